// graficar in a build without Qt: it cannot draw, and says so.
#include "cli/Commands.h"

#include "cli/CommandLine.h"

int RunPlotCommand(const std::vector<std::string>&, std::ostream&, std::ostream&) {
    throw UsageError("graficar no está disponible en esta construcción, que no tiene Qt");
}
