/*
 * Defines the one shared number table and the append that names entries by letter.
 */
#include "expr/ConstantTable.h"

#include <cassert>
#include <utility>

ConstantTableData ConstantTable;

char ConstantTableData::Append(double value, std::string text) {
    assert(!Full());
    values[count] = value;
    texts[count] = std::move(text);
    // With count at 2 this returns 'C' and leaves count at 3.
    return static_cast<char>('A' + count++);
}
