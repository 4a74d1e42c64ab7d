#include "platform/EditStyle.h"
#include "platform/FieldExchange.h"
#include "platform/ReportList.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

TEST(EditStyle, LowerCaseAppliesToTypedLettersOnly) {
    QLineEdit edit;
    EditStyle style;
    style.lowerCase = true;
    style.maxLength = 6;
    ApplyEditStyle(edit, style);
    QTest::keyClicks(&edit, QStringLiteral("SEN(X)+1"));
    EXPECT_EQ(edit.text(), QStringLiteral("sen(x)")) << "lower case and at most 6 characters";

    edit.setText(QStringLiteral("Ln(X)"));
    EXPECT_EQ(edit.text(), QStringLiteral("Ln(X)"));
    EXPECT_FALSE(edit.hasFrame());
}

// The tolerance field: the program's "0.000001" stays, the user can type digits and one decimal
// point or comma, and deleting a character is still allowed.
TEST(EditStyle, DecimalOnlyTakesDigitsAndOneSeparator) {
    QLineEdit edit;
    EditStyle style;
    style.decimalOnly = true;
    style.centred = true;
    ApplyEditStyle(edit, style);
    edit.setText(QStringLiteral("0.000001"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("5x.,-e7"));
    EXPECT_EQ(edit.text(), QStringLiteral("0.0000057"));
    EXPECT_TRUE(edit.alignment() & Qt::AlignHCenter);

    // Typed from empty, "0.001" stays "0.001", and so does its comma form.
    for (const QString& typed : {QStringLiteral("0.001"), QStringLiteral("0,001")}) {
        edit.clear();
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), typed);
    }
    // A separator typed over the selected one replaces it.
    edit.setText(QStringLiteral("1.5"));
    edit.setSelection(1, 1);
    QTest::keyClicks(&edit, QStringLiteral(","));
    EXPECT_EQ(edit.text(), QStringLiteral("1,5"));
}

TEST(FieldExchange, WritesOnlyChangedControlsAndReadsThemAll) {
    QLineEdit first, second;
    first.setText(QStringLiteral("0"));
    second.setText(QStringLiteral("0"));
    std::string a = "0", b = "0";
    FieldExchange exchange;
    exchange.Bind(first, a);
    exchange.Bind(second, b);
    QSignalSpy firstChanged(&first, &QLineEdit::textChanged);
    QSignalSpy secondChanged(&second, &QLineEdit::textChanged);

    b = "2,5";
    exchange.UpdateData(false);
    EXPECT_EQ(firstChanged.count(), 0);
    EXPECT_EQ(secondChanged.count(), 1);
    EXPECT_EQ(second.text(), QStringLiteral("2,5"));

    first.setText(QStringLiteral("ráiz"));
    exchange.UpdateData(true);
    EXPECT_EQ(a, "ráiz");
    EXPECT_EQ(b, "2,5");
}

// Lines are drawn from the top in the list's colours (smoothed text: green, never blue).
TEST(ReportList, DrawsItsLinesInItsColours) {
    ReportList list;
    list.resize(120, 40);
    list.AddLine("XXXXXXXX");
    const QImage image = list.grab().toImage();
    EXPECT_EQ(image.pixel(110, 35), qRgb(0, 0, 0));
    int lit = 0;
    for (int y = 0; y < QFontMetrics(list.font()).height(); ++y)
        for (int x = 0; x < 60; ++x)
            lit += qGreen(image.pixel(x, y)) > 128 && qBlue(image.pixel(x, y)) == 0;
    EXPECT_GT(lit, 5);
}
