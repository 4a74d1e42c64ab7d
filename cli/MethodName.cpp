/*
 * Finds a root-finding method by its name in a fixed table. MethodKey first reduces what was typed
 * to the plain lower-case form of the table's keys, so a new entry must be written in that form to
 * be found. An unknown name is quoted in the error as it was typed.
 */
#include "cli/MethodName.h"

#include "cli/CommandLine.h"

#include <map>

std::string MethodKey(const std::string& name) {
    // The accented letters of Spanish in UTF-8, upper and lower case, and their plain letter.
    static const std::map<std::string, char> plain = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'},
        {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ü", 'u'},
    };
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // An accented letter takes two bytes, so pairs are looked up first and a match skips its
        // second byte: in "Bisección" the pair at 7 gives 'o' and the loop goes on at 9.
        const auto found = i + 1 < name.size() ? plain.find(name.substr(i, 2)) : plain.end();
        if (found != plain.end()) {
            key.push_back(found->second);
            ++i;
        } else if (name[i] >= 'A' && name[i] <= 'Z') {
            key.push_back(static_cast<char>(name[i] - 'A' + 'a'));
        } else {
            key.push_back(name[i]);
        }
    }
    return key;
}

RootMethod RootMethodNamed(const std::string& name) {
    static const std::map<std::string, RootMethod> codes = {
        {"newton", RootMethod::NewtonRaphson},      {"secante", RootMethod::Secant},
        {"biseccion", RootMethod::Bisection},       {"punto-fijo", RootMethod::FixedPoint},
        {"regla-falsa", RootMethod::FalsePosition},
    };
    const auto found = codes.find(MethodKey(name));
    if (found == codes.end())
        throw UsageError("método desconocido: " + Quoted(name));
    return found->second;
}

bool ReadsSecondLimit(RootMethod method) {
    return method != RootMethod::NewtonRaphson && method != RootMethod::FixedPoint;
}
