// A tooltip taken apart into the spoken name and the key of its button.
#include "platform/AccessibleButton.h"

#include <gtest/gtest.h>

TEST(SplitToolTip, KeyOnlyWhenTheClosingPartReadsAsOne) {
    struct Case {
        const char* tip;
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"Gauss (Alt+2)", "Gauss", "Alt+2"},
        {"Resolución de ecuaciones (Alt+E)", "Resolución de ecuaciones", "Alt+E"},
        {"Resolver (F5)", "Resolver", "F5"},
        {"Ampliar (F11)", "Ampliar", "F11"},
        {"Cerrar (Esc)", "Cerrar", "Esc"},
        {"Resolver (Intro o F5)", "Resolver", "Intro o F5"},
        {"Resolver (Intro o)", "Resolver (Intro o)", ""},
        {"Elegir el intervalo y leer f(x)", "Elegir el intervalo y leer f(x)", ""},
        {"Vista inicial", "Vista inicial", ""},
        // Parentheses that are part of the name stay in it.
        {"Recta (mín. cuadrados)", "Recta (mín. cuadrados)", ""},
        {"Tolerancia (%)", "Tolerancia (%)", ""},
        {"Raro (Alt+)", "Raro (Alt+)", ""},
        {"Fila (F)", "Fila (F)", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        const NameAndKey parts = SplitToolTip(c.tip);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.key, c.key);
    }
}
