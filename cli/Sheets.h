#pragma once
// resolver's and ajustar's worksheets, as their LaTeX documents (--documento) and their PDF pages
// (--formato pdf -o ARCHIVO) both write them.

#include "cli/CommandLine.h"
#include "cli/OutputFormat.h"
#include "expr/AngleUnit.h"
#include "methods/FitMethods.h"
#include "methods/RootMethod.h"
#include "print/HandoutSheet.h"
#include "print/ReportTable.h"

#include <string>

// Checks --documento (LaTeX only) and -o (the PDF's file, which it needs, and nothing else
// takes: the other formats go to the standard output). Whether a document is asked for.
bool CheckSheetOptions(const Arguments& parsed, OutputFormat format);

// f and f', the settings as the command line gave them, the table and the verdict.
HandoutSheet SolveSheet(const ReportTable& report, const ExprNode* f, const ExprNode* fPrime,
                        RootMethod method, const Arguments& parsed, AngleUnit unit);

// ajustar's whole document: the points with p(x), the polynomial and R².
std::string FitLatexDocument(const FitState& state, const TableRun& run);
