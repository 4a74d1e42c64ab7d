#pragma once
// What a screen reader says when a run ends: the root with its verdict and the iterations it
// took ("Raíz 1.414213562, aproximada, 5 iteraciones"), or the lines that say why there is
// none, as the report writes them less their decoration. No Qt.

#include "print/ReportTable.h"

#include <string>

std::string SpokenVerdict(const ReportTable& report);
