#include "solver/SolverButtonNames.h"

using namespace SolverSkin;

const char* SolverStripName(StripIndex strip) {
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
        return "Ampliar (F11)";
    case PanStrip:
        return "Mover la vista";
    case ZoomStrip:
        return "Acercar y alejar la vista";
    case IntervalStrip:
        return "Marcar el intervalo";
    case StripCount:
        break;
    }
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
        return "Resolver (F5)";
    case ResetViewPress:
    case ResetViewHover:
        return "Vista inicial";
    case ButtonCount:
        break;
    }
    return "";
}
