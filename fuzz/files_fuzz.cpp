// Any bytes as a data file and as kept work of both windows: the readers refuse or accept, and
// what they accept fills a grid and a table without writing outside the 99 x 99 data cells.
#include "fit/FitWork.h"
#include "fit/GridEditing.h"
#include "methods/DataFile.h"
#include "solver/SolverWork.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GridModel grid;
    DataMatrix table;
    const DataFileContents contents = ReadDataFile(bytes);
    if (contents.error.empty() == contents.rows.empty())
        std::abort(); // read with no rows, or refused with some
    ReplaceTable(grid, table, contents.rows);
    if (table.rows > GridModel::kLastRow || table.cols > GridModel::kLastCol)
        std::abort();
    if (const std::optional<FitWork> work = ReadFitWork(bytes)) {
        ReplaceTable(grid, table, work->rows);
        if (ReadFitWork(WriteFitWork(*work)) != work)
            std::abort(); // what is kept must read back the same
    }
    if (const std::optional<SolverWork> work = ReadSolverWork(bytes))
        if (ReadSolverWork(WriteSolverWork(*work)) != work)
            std::abort();
    return 0;
}
