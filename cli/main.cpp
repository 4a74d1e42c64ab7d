// quentar-cli: the engine and the methods of Quentar for scripts, handouts and homework.
#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Guarded.h"
#include "cli/OutputBuffer.h"
#include "cli/TableInput.h"
#include "print/FileErrorText.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Run prints this first, then LimitsText and kExitStatus, as one help text, so each of the three
// must end in a newline. The defaults named here are plain text: changing one in a command means
// changing it here too.
const char* const kUsage =
    "Uso: quentar-cli ORDEN [OPCIONES] ...\n"
    "\n"
    "  resolver [--metodo newton|secante|biseccion|punto-fijo|regla-falsa]\n"
    "           [-a A] [-b B] [--tolerancia T] [--formato texto|csv|latex|markdown|pdf]\n"
    "           [--separador ,|;] [--documento] [-o ARCHIVO] [--pasos]\n"
    "           [--radianes] FUNCION\n"
    "      Busca una raíz de FUNCION = 0 y escribe la tabla de iteraciones.\n"
    "      --pasos: cada fila con su paso resuelto (en csv, columnas f(xi), f'(xi), paso).\n"
    "      --documento (con latex): un documento completo que pdflatex compila.\n"
    "      pdf: la hoja de ejercicios con la gráfica, en el ARCHIVO de -o.\n"
    "      Por omisión: newton, A = B = 0, tolerancia 0.000001 (en %), texto.\n"
    "      csv: la corrida (función, a, b, tolerancia, método) en líneas \"# ...\", la\n"
    "      tabla con todas las cifras y el veredicto, que va también a la salida de\n"
    "      errores. latex y markdown: los números redondeados a 10 cifras.\n"
    "  derivar [--formato texto|latex] [--radianes] FUNCION\n"
    "      Escribe f(x) simplificada y su derivada f'(x).\n"
    "  evaluar [--derivada] [--radianes] FUNCION X...\n"
    "      Escribe para cada X su valor de f (o de f') y el estado: ok, indefinida,\n"
    "      imaginaria o no es un número finito (inf, -inf o nan).\n"
    "  ajustar --metodo recta|regresion|lagrange [--grado M]\n"
    "          [--formato texto|csv|latex|pdf] [--separador ,|;] [--documento]\n"
    "          [-o ARCHIVO]\n"
    "      Lee los puntos, x en la primera columna e y en la segunda, y escribe el\n"
    "      polinomio ajustado (csv y latex: los puntos con el valor del polinomio;\n"
    "      --documento y pdf como en resolver).\n"
    "  matriz --metodo reescribir|gauss|gauss-jordan|inversa [--formato texto|csv|latex]\n"
    "         [--separador ,|;]\n"
    "      Lee una tabla, una fila por línea, y escribe la tabla que deja el método.\n"
    "  --separador ';' (con --formato csv de resolver, ajustar y matriz): punto y coma\n"
    "      y coma decimal, como los lee una hoja de cálculo en español; por omisión\n"
    "      ',' con punto decimal, como en inglés.\n"
    "  ajustar y matriz leen la entrada como la ventana de ajuste abre un archivo de\n"
    "  datos: columnas separadas por comas, por punto y coma (con coma decimal), por\n"
    "  tabuladores o por blancos; una fila de títulos y las comillas se aceptan, y un\n"
    "  campo vacío es una celda vacía. Los métodos se escriben con o sin tilde.\n"
    "  graficar [--desde X1] [--hasta X2] [--derivada] [--ancho W] [--alto H]\n"
    "           [--metodo M -a A [-b B] [--tolerancia T]] [--radianes] -o ARCHIVO FUNCION\n"
    "      Dibuja f (y f') de X1 a X2 para imprimir, en SVG o PNG según la extensión de\n"
    "      ARCHIVO. Por omisión: de -10 a 10, 800 x 600 píxeles (de 200 a 4000).\n"
    "      Con --metodo (los de resolver; -b con secante, biseccion y regla-falsa)\n"
    "      dibuja encima cada iteración, la última más marcada; sin --desde ni\n"
    "      --hasta, la vista abarca el arranque y las iteraciones. Si el método no\n"
    "      da raíz, dibuja las iteraciones que hizo y termina con el estado 1.\n"
    "\n"
    "  --ayuda, --help, -h\n"
    "      Escribe esta ayuda.\n"
    "  --version\n"
    "      Escribe la versión del programa.\n"
    "\n"
    "Los ángulos de sen, cos y tan van en grados; con --radianes, en radianes. La\n"
    "derivada es la de la función tal como se evalúa: en grados lleva el factor\n"
    "pi/180. Con funciones trigonométricas, la salida dice la unidad.\n";
// Kept apart from kUsage because LimitsText, which is built at run time, is printed between the
// two.
const char* const kExitStatus =
    "Estado de salida: 0 con resultado, 1 sin resultado, 2 error de uso.\n";

// The budgets of cli/Budget.h, as the manual page states them too.
std::string LimitsText() {
    // The numbers come from the constants that set the budgets, so the help follows a changed
    // limit. The division by 1024 * 1024 drops any remainder: a limit of one and a half megabytes
    // would be shown as 1 MB. The line breaks are fixed in the literals, so a much longer number
    // makes its line longer.
    return "Límites: una FUNCION de hasta " + std::to_string(kMaxFunctionText) +
           " caracteres, una derivada de hasta " + std::to_string(kMaxDerivativeNodes) +
           "\nnodos, tablas de hasta " + std::to_string(kGridDataCells) + " filas y " +
           std::to_string(kGridDataCells) + " columnas leídas de una entrada de hasta\n" +
           std::to_string(kMaxInputBytes / (1024 * 1024)) + " MB y, en evaluar, hasta " +
           std::to_string(kMaxEvaluations) +
           " nodos evaluados (nodos de la función por\nvalores de X). Lo que los supera se "
           "rechaza con un mensaje y el estado 1.\n";
}

// Picks the command by its exact name, case included, and returns the command's own status. The
// arguments no longer hold that name, so args[0] is the first word after it.
int Dispatch(const std::string& command, const std::vector<std::string>& args) {
    if (command == "resolver")
        return RunSolveCommand(args, std::cout, std::cerr);
    if (command == "derivar")
        return RunDeriveCommand(args, std::cout, std::cerr);
    if (command == "evaluar")
        return RunEvaluateCommand(args, std::cout, std::cerr);
    // This command and matriz read a table, so they are the two that are handed std::cin; the
    // others take all they need from their arguments.
    if (command == "ajustar")
        return RunFitCommand(args, std::cin, std::cout, std::cerr);
    if (command == "matriz")
        return RunMatrixCommand(args, std::cin, std::cout, std::cerr);
    if (command == "graficar")
        return RunPlotCommand(args, std::cout, std::cerr);
    // Run calls Dispatch inside RunGuarded, so this error takes the same path as a usage error
    // thrown while a command runs.
    throw UsageError("orden desconocida: " + Quoted(command) + " (pruebe --ayuda)");
}

// The command's status once its output is written out: a full disk or a closed output is said
// in one line and ends with status 1, never taken for a result.
int WithOutputWritten(int status, OutputBuffer& output) {
    // The flush must come before Error() is read: text still waiting in the buffer has not met the
    // disk or pipe yet, and its failure would go unseen.
    std::cout.flush();
    // With the output written, the command's status passes unchanged, whether it was success or
    // failure.
    if (output.Error() == 0)
        return status;
    std::cerr << "quentar-cli: no se pudo escribir la salida: " << FileErrorReason(output.Error())
              << '\n';
    // A write failure replaces whatever status the command had, so even a usage error's 2 becomes
    // 1 here.
    return 1;
}

// Looks for help and version among all the words before it runs anything, so "resolver --ayuda"
// prints the help and solves nothing. The first match wins: "--version --ayuda" prints the
// version.
int Run(const std::vector<std::string>& words, OutputBuffer& output) {
    for (const std::string& word : words) {
        // Words after "--" are left to the command, so in "evaluar -- -h" the -h is not a call for
        // help. The "--" itself stays in the list and reaches the command with the rest.
        if (word == "--")
            break;
        if (word == "--ayuda" || word == "--help" || word == "-h") {
            std::cout << kUsage << LimitsText() << kExitStatus;
            // Help and version go through the same check as a command's result, so help sent to a
            // full disk ends with status 1.
            return WithOutputWritten(0, output);
        }
        if (word == "--version") {
            std::cout << "quentar-cli " << QUENTAR_VERSION << '\n';
            return WithOutputWritten(0, output);
        }
    }
    const int status = RunGuarded([&] {
        // Tested inside the guarded call so that the error is handled like the commands' own, and
        // before words[0] and begin() + 1, which need at least one word.
        if (words.empty())
            throw UsageError("falta la orden (pruebe --ayuda)");
        return Dispatch(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
    });
    // Runs after RunGuarded has returned, so whatever a command wrote before it failed is flushed
    // and checked too.
    return WithOutputWritten(status, output);
}

} // namespace

int main(int argc, char** argv) {
    // Unsynchronised with C stdio, the input is read in large blocks.
    std::ios::sync_with_stdio(false);
    // Declared in main so that it outlives every write Run makes through std::cout.
    OutputBuffer output(STDOUT_FILENO);
    // From here on std::cout writes into output; the buffer it had before is kept to be put back.
    std::streambuf* const standard = std::cout.rdbuf(&output);
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc), output);
    // std::cout outlives main's locals and is flushed again when the program ends. Without this
    // line it would then use a buffer that no longer exists.
    std::cout.rdbuf(standard);
    return status;
}
