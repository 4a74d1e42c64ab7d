#include "tool/WorkFile.h"

#include "tests/platform/ModalAnswers.h"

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
    // Runs the event loop until `done` holds, for at most five seconds (the settle time is one).
    template <typename Done> static bool WaitFor(const Done& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }
    // A file where the data folder should be: nothing can be written under it.
    void BlockDataFolder() {
        QFile blocker(home_.filePath("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", home_.filePath("blocker").toUtf8());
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
    EXPECT_TRUE(file.WriteNow());
    EXPECT_EQ(file.Read(note), text_);
    EXPECT_EQ(note, "");

    // A change is written once it settles, not at once.
    text_ = "quentar solver 1\nfuncion=x^2\n";
    file.Changed();
    EXPECT_NE(Contents(file.Path()), text_);
    EXPECT_TRUE(WaitFor([&] { return Contents(file.Path()) == text_; }));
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
    EXPECT_EQ(note, "No se pudo leer ajuste.txt (es una carpeta, no un archivo); queda aparte "
                    "como ajuste.txt.1.bak y la ventana empieza vacía.");
    EXPECT_TRUE(QFileInfo(file.Path() + ".1.bak").isDir());
    EXPECT_EQ(Contents(file.Path() + ".bak"), "older");
    // The window then starts afresh and keeps its work again.
    EXPECT_TRUE(file.WriteNow());
    EXPECT_EQ(Contents(file.Path()), text_);

    // Contents that make no sense to the window are set aside as damaged.
    EXPECT_EQ(file.SetAside(), "ajuste.txt estaba dañado; queda aparte como ajuste.txt.2.bak y la "
                               "ventana empieza vacía.");
    EXPECT_EQ(Contents(file.Path() + ".2.bak"), text_);
    EXPECT_FALSE(QFileInfo::exists(file.Path()));
}

TEST_F(WorkFileTest, AFailureIsToldUntilAWriteSucceedsAndEachNewOneAgain) {
    BlockDataFolder();
    WorkFile file("solver.txt", [this] { return text_; });
    int told = 0;
    QObject::connect(&file, &WorkFile::NoteChanged, [&told] { ++told; });
    EXPECT_FALSE(file.WriteNow());
    EXPECT_EQ(file.Note(), "No se puede guardar el trabajo en solver.txt: una parte del camino "
                           "no es una carpeta.");
    EXPECT_EQ(told, 1);
    // The same failure again is no news.
    EXPECT_FALSE(file.WriteNow());
    EXPECT_EQ(told, 1);

    // Once the way is clear the work is written without a further change, and the note goes.
    ASSERT_TRUE(QFile::remove(home_.filePath("blocker")));
    EXPECT_TRUE(WaitFor([&] { return file.Note().empty(); }));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(Contents(file.Path()), text_);

    // A new failure is told again.
    ASSERT_TRUE(QFile::remove(file.Path()));
    ASSERT_TRUE(QDir().mkpath(file.Path()));
    file.Changed();
    EXPECT_TRUE(WaitFor([&] { return !file.Note().empty(); }));
    EXPECT_NE(file.Note().find("solver.txt: es una carpeta, no un archivo."), std::string::npos)
        << file.Note();
    EXPECT_EQ(told, 3);
}

TEST_F(WorkFileTest, AFailureAsTheWindowClosesIsToldInABoxOverIt) {
    QWidget window;
    WorkFile file("ajuste.txt", [this] { return text_; });
    ModalAnswers modals;
    file.WriteOnClosing(&window);
    EXPECT_TRUE(modals.prompts.empty());
    EXPECT_EQ(Contents(file.Path()), text_);

    BlockDataFolder();
    file.WriteOnClosing(&window);
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "No se pudo guardar el trabajo en ajuste.txt: una parte del "
                                 "camino no es una carpeta. Los cambios sin guardar se pierden "
                                 "al cerrar la ventana.");
}

} // namespace
