#include "tool/WorkFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WorkFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previous_); }

    static std::string Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }

    QTemporaryDir home_;
    QByteArray previous_;
    std::string text_ = "quentar solver 1\nfuncion=x\n";
};

TEST_F(WorkFileTest, WritesInTheDataFolderAndReadsBack) {
    WorkFile file("solver.txt", [this] { return text_; });
    EXPECT_TRUE(file.Path().startsWith(home_.path()));
    std::string note;
    EXPECT_FALSE(file.Read(note));
    EXPECT_EQ(file.WriteNow(), "");
    EXPECT_EQ(file.Read(note), text_);
    EXPECT_EQ(note, "");

    // A change is written once it settles, not at once.
    text_ = "quentar solver 1\nfuncion=x^2\n";
    file.Changed();
    EXPECT_NE(Contents(file.Path()), text_);
    QElapsedTimer waited;
    waited.start();
    while (Contents(file.Path()) != text_ && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(Contents(file.Path()), text_);
}

TEST_F(WorkFileTest, AFileThatCannotBeReadIsSetAsideNeverOverAnOlderOne) {
    WorkFile file("ajuste.txt", [this] { return text_; });
    QDir().mkpath(QFileInfo(file.Path()).path());
    QFile older(file.Path() + ".bak");
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QDir().mkpath(file.Path()));
    std::string note;
    EXPECT_FALSE(file.Read(note));
    EXPECT_NE(note.find(".1.bak"), std::string::npos) << note;
    EXPECT_TRUE(QFileInfo(file.Path() + ".1.bak").isDir());
    EXPECT_EQ(Contents(file.Path() + ".bak"), "older");
    // The window then starts afresh and keeps its work again.
    EXPECT_EQ(file.WriteNow(), "");
    EXPECT_EQ(Contents(file.Path()), text_);
}

TEST_F(WorkFileTest, AnUnwritableFolderIsToldOnceAndLosesNothing) {
    // A file where the data folder should be: no one can write there.
    QFile blocker(home_.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", home_.filePath("blocker").toUtf8());
    WorkFile file("solver.txt", [this] { return text_; });
    const std::string note = file.WriteNow();
    EXPECT_NE(note.find("No se puede guardar el trabajo"), std::string::npos) << note;
    EXPECT_EQ(file.WriteNow(), "");
    EXPECT_EQ(Contents(home_.filePath("blocker")), "");
}

} // namespace
