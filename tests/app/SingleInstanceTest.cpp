// The built program started more than once on Qt's offscreen platform, each test with data and
// runtime folders of its own: one copy runs per data folder, a second start brings it to the
// front and ends, and a copy that cannot ask the running one keeps its work apart.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// Deadlines for a busy machine; the tests pass as soon as the program has done its part.
constexpr int kStartMs = 30000;

// Retries the condition every 50 ms until it holds or the deadline passes.
bool WaitFor(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kStartMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        data = root.filePath("datos");
        runtime = root.filePath("run");
        MakeRuntimeFolder(runtime);
    }

    static void MakeRuntimeFolder(const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(folder));
        // The runtime folder is the user's alone, or Qt does not take it.
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }

    // Starts the program with the data and runtime folders, from the folder of its skins.
    std::unique_ptr<QProcess> Start(const QString& dataHome, const QString& runtimeFolder) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_DATA_HOME", dataHome);
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(QUENTAR_SKIN_DIR);
        program->start(QUENTAR_PATH, {});
        EXPECT_TRUE(program->waitForStarted(kStartMs));
        return program;
    }

    // The sockets in a runtime folder, also those left by a copy that died.
    static QStringList Sockets(const QString& runtimeFolder) {
        QStringList sockets;
        for (const QFileInfo& entry : QDir(runtimeFolder).entryInfoList(QDir::System)) {
            struct stat status {};
            if (::stat(QFile::encodeName(entry.filePath()).constData(), &status) == 0 &&
                S_ISSOCK(status.st_mode))
                sockets << entry.filePath();
        }
        return sockets;
    }

    // How many copies listen in a runtime folder: a connection that is taken and says nothing.
    static int Listening(const QString& runtimeFolder) {
        int count = 0;
        for (const QString& path : Sockets(runtimeFolder)) {
            QLocalSocket socket;
            socket.connectToServer(path);
            count += socket.waitForConnected(1000) ? 1 : 0;
        }
        return count;
    }

    // Whether the program ended; waitForFinished answers that only once.
    static bool Ended(QProcess& program) {
        return program.state() == QProcess::NotRunning || program.waitForFinished(0);
    }

    // A start that found the program running: it ends with 0 and says the other came to the
    // front, which the running copy confirms only after its windows did.
    static void ExpectRaisedOther(QProcess& program) {
        ASSERT_TRUE(Ended(program) || program.waitForFinished(kStartMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(program.readAllStandardOutput()).contains("pasa al frente"))
            << program.readAllStandardError().toStdString();
    }

    QTemporaryDir root;
    QString data;
    QString runtime;
};

} // namespace

TEST_F(SingleInstanceTest, ASecondStartBringsTheFirstToTheFrontAndEnds) {
    auto first = Start(data, runtime);
    ASSERT_TRUE(WaitFor([&] { return Listening(runtime) == 1; }))
        << "the first copy never listened";

    auto second = Start(data, runtime);
    ExpectRaisedOther(*second);
    EXPECT_EQ(first->state(), QProcess::Running);

    // Another data folder has a copy of its own.
    auto other = Start(root.filePath("otros"), runtime);
    EXPECT_TRUE(WaitFor([&] { return Listening(runtime) == 2; }));
    EXPECT_EQ(other->state(), QProcess::Running);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, ACopyThatWasKilledLeavesTheWayFree) {
    auto killed = Start(data, runtime);
    ASSERT_TRUE(WaitFor([&] { return Listening(runtime) == 1; }));
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(kStartMs));
    ASSERT_EQ(Sockets(runtime).size(), 1) << "a killed copy leaves its socket behind";
    ASSERT_EQ(Listening(runtime), 0);

    // The next start takes the socket over, and a start after it finds it running.
    auto next = Start(data, runtime);
    ASSERT_TRUE(WaitFor([&] { return Listening(runtime) == 1; }))
        << next->readAllStandardOutput().toStdString();
    auto after = Start(data, runtime);
    ExpectRaisedOther(*after);
    EXPECT_EQ(next->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, CopiesStartedTogetherLeaveOneRunning) {
    auto one = Start(data, runtime);
    auto two = Start(data, runtime);
    ASSERT_TRUE(WaitFor([&] { return Ended(*one) || Ended(*two); }))
        << "both copies run for one data folder";
    QProcess& ended = Ended(*one) ? *one : *two;
    QProcess& running = Ended(*one) ? *two : *one;
    ExpectRaisedOther(ended);
    EXPECT_EQ(running.state(), QProcess::Running);
    EXPECT_EQ(Listening(runtime), 1);
}

TEST_F(SingleInstanceTest, WithoutASocketTheSecondCopyKeepsItsWorkApart) {
    // A runtime folder too deep for a local socket's path: no copy can listen or be asked.
    const QString deep = root.filePath(QString(60, 'r') + "/" + QString(60, 'r'));
    MakeRuntimeFolder(deep);
    auto first = Start(data, deep);
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(data + "/quentar/.lock"); }));
    auto second = Start(data, deep);

    // The second says where its work goes, shows its message and runs on.
    QString said;
    ASSERT_TRUE(WaitFor([&] {
        second->waitForReadyRead(0);
        said += QString::fromUtf8(second->readAllStandardError());
        return said.contains("guarda su trabajo en");
    })) << said.toStdString();
    const QStringList apart = QDir(data).entryList({"quentar-aparte-*"}, QDir::Dirs);
    ASSERT_EQ(apart.size(), 1) << QDir(data).entryList().join(' ').toStdString();
    EXPECT_TRUE(QFileInfo(data + "/" + apart[0] + "/quentar").isDir());
    EXPECT_TRUE(said.contains(data + "/" + apart[0] + "/quentar")) << said.toStdString();
    EXPECT_EQ(second->state(), QProcess::Running);

    // The first copy ran on in the data folder without a word.
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_FALSE(QString::fromUtf8(first->readAllStandardError()).contains("guarda su trabajo"));
}
