/*
 * Moves the solver's work between the fields, a plain struct and a keyed text. Saving goes through
 * SolverWorkOf and WriteSolverWork; loading goes through ReadSolverWork, which gives a whole work
 * or nothing, and then RestoreSolverWork. Writer and reader share the kind, the keys and the byte
 * limit, so a change on one side needs its match on the other.
 */
#include "solver/SolverWork.h"

#include "tool/WorkText.h"

namespace {

constexpr const char* kKind = "solver";
// The limits and the tolerance are kept up to this many bytes; no number is nearly as long.
constexpr std::size_t kMaxFieldText = 255;

} // namespace

SolverWork SolverWorkOf(const SolverFields& fields) {
    // Filled by position, so the order must follow the struct's members; four of them are strings,
    // and a swap among those would still compile.
    return {fields.functionText,  fields.firstLimitText, fields.secondLimitText,
            fields.toleranceText, fields.method,         fields.angleUnit};
}

void RestoreSolverWork(const SolverWork& work, SolverFields& fields) {
    fields.functionText = work.functionText;
    fields.firstLimitText = work.firstLimitText;
    fields.secondLimitText = work.secondLimitText;
    fields.toleranceText = work.toleranceText;
    fields.method = work.method;
    fields.angleUnit = work.angleUnit;
}

std::string WriteSolverWork(const SolverWork& work) {
    WorkText text;
    text.kind = kKind;
    text.Add("funcion", work.functionText);
    // Cut to the byte limit ReadSolverWork enforces; left longer, one text would make it turn down
    // the whole work.
    text.Add("a", CutBetweenCharacters(work.firstLimitText, kMaxFieldText));
    text.Add("b", CutBetweenCharacters(work.secondLimitText, kMaxFieldText));
    text.Add("tolerancia", CutBetweenCharacters(work.toleranceText, kMaxFieldText));
    text.Add("metodo", std::to_string(static_cast<int>(work.method)));
    text.Add("angulos", std::string(AngleUnitName(work.angleUnit)));
    return WriteWorkText(text);
}

std::optional<SolverWork> ReadSolverWork(std::string_view text) {
    const std::optional<WorkText> read = ReadWorkText(text);
    if (!read || read->kind != kKind)
        return std::nullopt;
    const std::string* function = read->Find("funcion");
    const std::string* a = read->Find("a");
    const std::string* b = read->Find("b");
    const std::string* tolerance = read->Find("tolerancia");
    const std::string* method = read->Find("metodo");
    if (!function || !a || !b || !tolerance || !method)
        return std::nullopt;
    // The function field counts characters, and one may take several bytes.
    if (CharacterCount(*function) > SolverFields::kMaxFunctionLength || a->size() > kMaxFieldText ||
        b->size() > kMaxFieldText || tolerance->size() > kMaxFieldText)
        return std::nullopt;
    // One digit from 1 to 5, checked before the cast below: "3" passes, "0", "6" and "12" do not.
    if (method->size() != 1 || (*method)[0] < '1' || (*method)[0] > '5')
        return std::nullopt;
    const std::string* angles = read->Find("angulos");
    const std::optional<AngleUnit> unit = angles ? AngleUnitNamed(*angles) : AngleUnit::Degrees;
    if (!unit)
        return std::nullopt;
    return SolverWork{*function, *a, *b, *tolerance, static_cast<RootMethod>((*method)[0] - '0'),
                      *unit};
}
