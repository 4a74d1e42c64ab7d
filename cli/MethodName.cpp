#include "cli/MethodName.h"

#include "cli/CommandLine.h"

#include <map>

RootMethod RootMethodNamed(const std::string& name) {
    static const std::map<std::string, RootMethod> codes = {
        {"newton", RootMethod::NewtonRaphson},      {"secante", RootMethod::Secant},
        {"biseccion", RootMethod::Bisection},       {"punto-fijo", RootMethod::FixedPoint},
        {"regla-falsa", RootMethod::FalsePosition},
    };
    const auto found = codes.find(name);
    if (found == codes.end())
        throw UsageError("método desconocido: " + Quoted(name));
    return found->second;
}

bool ReadsSecondLimit(RootMethod method) {
    return method != RootMethod::NewtonRaphson && method != RootMethod::FixedPoint;
}
