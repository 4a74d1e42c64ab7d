/*
 * Joins the package names with commas, amsmath first, and gives an empty string, with no comment
 * line at all, when neither flag is set.
 */
#include "print/LatexPreamble.h"

std::string LatexPackagesComment(bool table, bool formula) {
    std::string packages;
    const auto add = [&packages](const char* name) {
        packages += (packages.empty() ? "" : ",") + std::string(name);
    };
    if (formula)
        add("amsmath");
    if (table) {
        add("booktabs");
        add("longtable");
    }
    if (packages.empty())
        return {};
    return "% Necesita en el preámbulo: \\usepackage{" + packages + "}\n";
}
