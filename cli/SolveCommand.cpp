// resolver: one root-finding run, its report printed line by line.
#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/CompileFunction.h"
#include "methods/ReportSink.h"
#include "methods/RootFinding.h"

#include <map>
#include <ostream>

namespace {

class StreamSink : public ReportSink {
  public:
    explicit StreamSink(std::ostream& out) : out_(out) {}

    void ClearLines() override {}
    void SetTabStops(const std::vector<int>&) override {}
    void AddLine(const std::string& text) override { out_ << text << '\n'; }
    void SetRootText(const std::string& text) override { rootText = text; }

    std::string rootText;

  private:
    std::ostream& out_;
};

RootMethod MethodCode(const std::string& name) {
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

} // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
    const Arguments parsed = ParseArguments(args, {"--metodo", "-a", "-b", "--tolerancia"}, {});
    if (parsed.words.size() != 1)
        throw UsageError("resolver espera una sola FUNCION");
    const RootMethod method = MethodCode(parsed.Value("--metodo", "newton"));
    const double a = ParseNumber(parsed.Value("-a", "0"), "-a");
    const double b = ParseNumber(parsed.Value("-b", "0"), "-b");
    const std::string tolerance = parsed.Value("--tolerancia", "0.000001");

    ExprTree f;
    ExprTree fPrime;
    const bool valid = CompileFunction(parsed.words[0], f) == 0;
    // Only Newton-Raphson reads the derivative; the other methods need not pay for it.
    if (valid && method == RootMethod::NewtonRaphson)
        fPrime = SimplifiedDerivative(*f, true);
    StreamSink sink(out);
    SolveEquation(method, valid, f.get(), fPrime.get(), a, b, tolerance, sink);
    return sink.rootText.empty() ? 1 : 0;
}
