/*
 * Turns a skin button's index into the Spanish text of its tooltip and spoken name. Each function
 * is a plain switch returning string literals, so the caller frees nothing. The flag picks the
 * action, not the state: with `expanded` true the toggle reads "Reducir la ventana (F11)".
 */
#include "solver/SolverButtonNames.h"

using namespace SolverSkin;

const char* SolverStripName(StripIndex strip, bool expanded) {
    switch (strip) {
    case NewtonStrip:
        return "Newton-Raphson (Alt+1)";
    case SecantStrip:
        return "Secante (Alt+2)";
    case BisectionStrip:
        return "Bisección (Alt+3)";
    case FixedPointStrip:
        return "Punto fijo (Alt+4)";
    case FalsePositionStrip:
        return "Regla falsa (Alt+5)";
    case ExpandStrip:
        return expanded ? "Reducir la ventana (F11)" : "Ampliar la ventana (F11)";
    case PanStrip:
        return "Mover la vista";
    case ZoomStrip:
        return "Acercar y alejar la vista";
    case IntervalStrip:
        return "Elegir el intervalo y leer f(x)";
    case StripCount:
        break;
    }
    // Reached for StripCount, which names no button, or for a value outside the enum; the result
    // is an empty text, not null.
    return "";
}

const char* SolverButtonName(ButtonIndex button, bool rolled) {
    switch (button) {
    case AboutButton:
        return "Acerca de";
    case HideButton:
        return "Ocultar";
    case RollButton:
        return rolled ? "Desenrollar" : "Enrollar";
    case CloseButton:
        return "Cerrar (Esc)";
    case SolvePress:
    case SolveHover:
        return "Resolver (Intro o F5)";
    case ResetViewPress:
    case ResetViewHover:
        return "Vista inicial";
    case ButtonCount:
        break;
    }
    return "";
}
