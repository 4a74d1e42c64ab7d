// The standard boxes speak Spanish once Qt's translations are in, and the file boxes open in
// the user's documents the first time and in the last folder used afterwards.
#include "app/QtSpanish.h"
#include "tool/FileBoxFolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QStringList ButtonTexts(const QWidget& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

} // namespace

TEST(DesktopDialogs, StandardBoxesSpeakSpanish) {
    QTranslator spanish;
    ASSERT_TRUE(InstallQtSpanish(spanish));
    QMessageBox question(QMessageBox::Question, QStringLiteral("Quentar"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const QStringList answers = ButtonTexts(question);
    EXPECT_TRUE(answers.contains(QStringLiteral("&Sí"))) << answers.join(u'|').toStdString();
    EXPECT_TRUE(answers.contains(QStringLiteral("Cancelar"))) << answers.join(u'|').toStdString();

    QFileDialog files(nullptr, QStringLiteral("Guardar datos"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList buttons = ButtonTexts(files);
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Guardar"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Cancelar"))) << buttons.join(u'|').toStdString();
    QCoreApplication::removeTranslator(&spanish);
}

TEST(DesktopDialogs, FileBoxesStartInDocumentsThenInTheLastFolder) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    // No documents folder yet: the home folder.
    EXPECT_EQ(FileBoxFolder(), QDir::homePath());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(FileBoxFolder(), documents);
    EXPECT_EQ(InFileBoxFolder(QStringLiteral("datos.csv")),
              documents + QStringLiteral("/datos.csv"));

    const QString chosen = home.path() + QStringLiteral("/clase/semana 3");
    ASSERT_TRUE(QDir().mkpath(chosen));
    RememberFileBoxFolder(chosen + QStringLiteral("/notas.csv"));
    EXPECT_EQ(FileBoxFolder(), chosen);
    EXPECT_EQ(InFileBoxFolder(QStringLiteral("/tmp/a.csv")), QStringLiteral("/tmp/a.csv"));

    // A kept folder that is gone sends the box back to the documents.
    ASSERT_TRUE(QDir(chosen).removeRecursively());
    EXPECT_EQ(FileBoxFolder(), documents);
    qputenv("HOME", oldHome);
}
