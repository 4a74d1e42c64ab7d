#include "tool/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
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
        if (!label->pixmap().isNull())
            ++pictures;
        else
            texts << label->text();
    }
    EXPECT_EQ(pictures, 2) << "emblem and sample plot come from the program's resources";
    EXPECT_TRUE(texts.contains("Quentar"));
    EXPECT_TRUE(texts.contains("Resolución de Ecuaciones"));

    const auto* ok = about.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
