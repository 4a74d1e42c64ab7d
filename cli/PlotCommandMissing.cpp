// graficar and the PDF worksheets in a build without Qt: they cannot draw, and say so.
#include "cli/Commands.h"

#include "cli/CommandLine.h"

int RunPlotCommand(const std::vector<std::string>&, std::ostream&, std::ostream&) {
    throw UsageError("graficar no está disponible en esta construcción, que no tiene Qt");
}

int RunWorksheetCommand(const std::string&, const std::vector<std::string>&, std::ostream&,
                        std::ostream&) {
    throw UsageError("--formato pdf no está disponible en esta construcción, que no tiene Qt");
}
