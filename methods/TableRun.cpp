/*
 * Supplies the sentence for each reason a table run refuses or warns, and fills in the row number
 * where the sentence has a place for one. RefusalText returns constant text; RefusalMessage copies
 * it and edits the copy. The two rely on NamesRow: a reason listed there needs a sentence with a
 * separate " N ".
 */
#include "methods/TableRun.h"

std::string_view RefusalText(RefusalReason reason) {
    switch (reason) {
    case RefusalReason::None:
        return "";
    case RefusalReason::FitLocked:
        return "Tras un ajuste solo se repite ese método: cierre y abra la ventana para usar otro "
               "(la tabla se conserva).";
    case RefusalReason::RepeatedX:
        return "Lagrange necesita x distintas: dos puntos tienen la misma x.";
    case RefusalReason::TooManyNumbers:
        return "El polinomio pasa de 26 números, el máximo de una función: use menos puntos o "
               "menor grado.";
    case RefusalReason::TooFewPoints:
        return "La recta necesita al menos dos puntos con x distintas.";
    case RefusalReason::NotFinite:
        return "Los números del ajuste se desbordan: use valores más pequeños.";
    case RefusalReason::EngineRefused:
        return "El polinomio del ajuste no es una función válida.";
    case RefusalReason::SolutionTooWide:
        return "El resultado no cabe: pasaría de la columna 99 de la tabla.";
    // The inverse of n rows takes 2n columns and column 99 is the last: 49 rows need 98, while 50
    // would need 100.
    case RefusalReason::InverseTooLarge:
        return "La inversa no cabe en la tabla: admite como máximo 49 filas.";
    case RefusalReason::SingularSystem:
        return "Pivote nulo o casi nulo: el sistema es singular y lo mostrado no es una solución.";
    case RefusalReason::SingularMatrix:
        return "Pivote nulo o casi nulo: la matriz es singular y lo mostrado no es su inversa.";
    case RefusalReason::NoRoomForPoint:
        return "No hay sitio para el punto: la fila 99 y la columna 99 son las últimas.";
    case RefusalReason::PasteDidNotFit:
        return "Lo pegado no cabe entero: se dejó fuera lo que pasaba de la fila o columna 99.";
    case RefusalReason::MissingX:
        return "La fila N no tiene x: un ajuste toma cada fila como un punto (x, y); escriba la "
               "x o vacíe la fila entera al final de la tabla.";
    case RefusalReason::MissingY:
        return "La fila N no tiene y: un ajuste toma cada fila como un punto (x, y); escriba la "
               "y o vacíe la fila entera al final de la tabla.";
    case RefusalReason::EmptyRow:
        return "La fila N está vacía entre los puntos: un ajuste toma cada fila como un punto "
               "(x, y); complétela o escriba los puntos sin huecos.";
    }
    return "";
}

std::string RefusalMessage(RefusalReason reason, int gridRow) {
    std::string text(RefusalText(reason));
    // For other reasons gridRow is ignored, so a run's default row of 0 does not show up in its
    // message.
    if (NamesRow(reason)) {
        // The blanks keep a capital N inside a word from matching. In "La fila N no tiene x" the
        // match is at 7 and the letter at 8, so row 12 gives "La fila 12 no tiene x".
        const std::size_t mark = text.find(" N ");
        // Without this test, npos + 1 would wrap to 0 and the number would replace the sentence's
        // first letter.
        if (mark != std::string::npos)
            text.replace(mark + 1, 1, std::to_string(gridRow));
    }
    return text;
}
