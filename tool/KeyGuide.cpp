/*
 * Holds the key list as constant tables of UTF-8 text, one per window, gathered in a section table
 * that is handed out as a span. Nothing is built at run time, and readers walking the spans show
 * the entries in the order written here.
 */
#include "tool/KeyGuide.h"

namespace {

// Texts are plain, as the About box escapes them for HTML. A tab inside a keys text would upset
// its columns, which a tab parts.
constexpr KeyGuideEntry kLauncher[] = {
    {"Alt+E", "abre la resolución de ecuaciones"},
    {"Alt+A", "abre el ajuste de curvas"},
    {"Tab, flechas", "mueven la marca entre los botones"},
    {"Espacio", "pulsa el botón marcado"},
    {"F1", "muestra esta ventana"},
    {"Intro, Esc", "terminan el programa"},
};

// Neighbouring literals join into one string, so a blank at the break has to be written inside one
// of them.
constexpr KeyGuideEntry kSolver[] = {
    {"Alt+1 ... Alt+5",
     "eligen el método: 1 Newton-Raphson, 2 secante, 3 bisección, 4 punto fijo, 5 regla falsa"},
    {"Intro, F5", "resuelven"},
    {"F6", "encuadra la gráfica en la construcción del método (el botón Inicio vuelve a la vista "
           "inicial)"},
    {"F7", "cambia los ángulos de sen, cos y tan entre grados (los de partida) y radianes; la "
           "unidad se lee junto a f(x) y se guarda con el trabajo"},
    {"F11", "amplía o reduce la ventana"},
    {"Tab", "pasa por los campos, el informe y la gráfica"},
    {"En el informe",
     "flechas, Inicio y Fin eligen la fila cuyo paso se dibuja; Ctrl+C lo copia; la tecla de menú "
     "y Mayús+F10 abren el menú para copiar y guardar el informe y la gráfica"},
    {"En la gráfica",
     "las flechas la desplazan 10 píxeles (1 con Ctrl); + y - acercan y alejan; 0 vuelve a la "
     "vista inicial"},
    {"Esc", "cierra la ventana"},
};

// A long keys text here widens the About box's first column for all the windows.
constexpr KeyGuideEntry kFit[] = {
    {"Alt+1 ... Alt+7",
     "eligen el método: 1 reescribir, 2 Gauss, 3 Gauss-Jordan, 4 inversa, 5 recta por mínimos "
     "cuadrados, 6 regresión, 7 Lagrange"},
    {"F5", "ejecuta el método"},
    {"Flechas, RePág, AvPág, Inicio, Fin",
     "recorren la tabla; Intro pasa a la celda de la derecha"},
    {"Supr", "borra el bloque elegido"},
    {"Ctrl+X, Ctrl+C, Ctrl+V", "cortan, copian y pegan"},
    {"Ctrl+Z, Ctrl+Y",
     "deshacen y rehacen los cambios de la tabla paso a paso (también Ctrl+Mayús+Z rehace)"},
    {"Ctrl+O, Ctrl+S", "abren y guardan un archivo de datos"},
    {"Tecla de menú, Mayús+F10", "abren el menú de la tabla"},
    {"En la gráfica",
     "las mismas teclas que en la resolución; con la herramienta de punto, Espacio pone el punto "
     "en el centro"},
    {"Esc", "cierra la ventana"},
};

// Each span takes its length from its array, so a new entry needs no count changed.
constexpr KeyGuideSection kSections[] = {
    {"Lanzadora", kLauncher},
    {"Resolución de ecuaciones", kSolver},
    {"Ajuste de curvas", kFit},
};

} // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const KeyGuideSection> KeyGuide() {
    return kSections;
}
