/*
 * Builds the about box over plain owner widgets and inspects its child widgets, text and geometry.
 * Only the first test runs the box, through exec(); the others read what the constructor has
 * already set up.
 */
#include "tool/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AboutDlg, ShowsTitlePicturesAndClosesWithOk) {
    QWidget owner;
    CAboutDlg about(&owner);
    EXPECT_EQ(about.windowTitle(), "Acerca de . . .");
    EXPECT_EQ(about.windowModality(), Qt::WindowModal);
    EXPECT_EQ(about.parentWidget(), &owner);

    int pictures = 0;
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        // A label without a pixmap counts as text, so one pass sorts both kinds.
        if (!label->pixmap().isNull())
            ++pictures;
        else
            texts << label->text();
    }
    EXPECT_EQ(pictures, 2) << "emblem and sample plot come from the program's resources";
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            EXPECT_FALSE(label->accessibleName().isEmpty()) << "a screen reader names each picture";
        }
    }
    EXPECT_TRUE(texts.contains("Quentar"));
    EXPECT_TRUE(texts.contains("Resolución de Ecuaciones"));

    const auto* ok = about.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // The click must be queued before exec() blocks. The dialog's own event loop then delivers it;
    // without it exec() would wait for a user.
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

TEST(AboutDlg, OpensCentredOverTheWindowThatCalledIt) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    QWidget control(&owner);
    // The parent is a child control, yet the expected centre is that of its window: (499, 349) for
    // the geometry above.
    CAboutDlg about(&control);
    EXPECT_EQ(about.geometry().center(), owner.geometry().center());

    // Called from a window at the screen's edge, it stays whole on the screen.
    const QRect room = owner.screen()->availableGeometry();
    // Only a corner of the owner stays on the screen. Its centre lies about 200 pixels past the
    // right edge, so centring alone would put the box outside.
    owner.move(room.right() - 100, room.bottom() - 50);
    CAboutDlg edge(&owner);
    EXPECT_TRUE(room.contains(QRect(edge.pos(), edge.size())));
}

TEST(AboutDlg, ListsTheKeysOfTheThreeWindows) {
    QWidget owner;
    CAboutDlg about(&owner);
    const auto* keys = about.findChild<QTextBrowser*>();
    ASSERT_NE(keys, nullptr);
    const QString text = keys->toPlainText();
    for (const char* expected :
         {"Lanzadora", "Resolución de ecuaciones", "Ajuste de curvas", "Alt+E", "Alt+A", "F1",
          "Alt+1 ... Alt+5", "F6", "F7", "F11", "Alt+1 ... Alt+7", "Mayús+F10", "Ctrl+O, Ctrl+S",
          "Ctrl+Z, Ctrl+Y"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Nothing a screen reader would read that the eye does not see: no table cell marks.
    for (const QChar c : text)
        EXPECT_TRUE(c.isPrint() || c == '\n' || c == '\t')
            << "U+" << std::hex << static_cast<int>(c.unicode());
    EXPECT_TRUE(text.contains(QStringLiteral("F7\t"))) << "keys and action parted by a tab";
    // The box and its list stay whole on a 1024 x 768 screen.
    EXPECT_LE(about.height(), 700);
    // The list's geometry is relative to its parent, so this comparison needs the list to be a
    // direct child of the box.
    EXPECT_TRUE(about.rect().contains(keys->geometry()));
}

} // namespace
