#pragma once
// The one table of numbers that the letter leaves 'A'..'Z' name. Emptied by PrepareExpression
// at the start of every text; all trees of one text and its derivative share it.

#include <array>
#include <string>

struct ConstantTableData {
    static constexpr int kCapacity = 26;

    int count = 0;
    std::array<double, kCapacity> values{};
    std::array<std::string, kCapacity> texts{};

    bool Full() const { return count >= kCapacity; }
    // Appends an entry and returns its leaf code; the table must not be full.
    char Append(double value, std::string text);
    static int IndexOf(char code) { return code - 'A'; }
    static bool IsEntryCode(char code) { return code >= 'A' && code <= 'Z'; }
};

extern ConstantTableData ConstantTable;
