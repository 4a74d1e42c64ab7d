// One running copy per data folder: the socket's name, the data folder's lock, and the steps a
// start takes from what each step finds.
#include "app/InstanceChoice.h"
#include "app/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Step = InstanceChoice::Step;

// Gives the words the expected paths below are written in, so a failure prints a readable path.
const char* Name(Step step) {
    switch (step) {
    case Step::Connect:
        return "Connect";
    case Step::Lock:
        return "Lock";
    case Step::Listen:
        return "Listen";
    case Step::ConnectAgain:
        return "ConnectAgain";
    case Step::RaiseOther:
        return "RaiseOther";
    case Step::Serve:
        return "Serve";
    case Step::RunUnserved:
        return "RunUnserved";
    case Step::KeepApart:
        return "KeepApart";
    }
    return "?";
}

// What each step would find; only the steps a start takes read theirs.
struct Found {
    bool connect;
    LockResult lock;
    bool listen;
    bool connectAgain;
};

// The steps taken, the last being where the start ends.
std::string Walk(bool haveSocket, const Found& found) {
    // Plays one start against the choice: ask for the next step, hand back what that step finds,
    // and go on until it is done.
    InstanceChoice choice(haveSocket);
    std::string steps;
    // The guard stops the walk after ten rounds, so a choice that does not finish fails as a wrong
    // path and not as a hang.
    for (int guard = 0; guard < 10 && !choice.Done(); ++guard) {
        steps += std::string(Name(choice.Next())) + " ";
        // Next is read twice in a round, so the walk relies on reading it not to move the choice
        // on; the answers below do that.
        switch (choice.Next()) {
        case Step::Connect:
            choice.Connected(found.connect);
            break;
        case Step::Lock:
            choice.Locked(found.lock);
            break;
        case Step::Listen:
            choice.Listened(found.listen);
            break;
        case Step::ConnectAgain:
            // The second attempt answers through the same call as the first, so the choice must
            // know by its own state which one it is.
            choice.Connected(found.connectAgain);
            break;
        default:
            break;
        }
    }
    // The loop ends before it writes the final step, so that one is added here, without a trailing
    // blank.
    return steps + Name(choice.Next());
}

} // namespace

// Compares whole paths, so a step skipped, added or out of order fails as much as a wrong ending.
// Findings a path does not reach have no effect: in the first row the connection succeeds at once,
// and the lock and listen values go unread.
TEST(InstanceChoice, EveryStartEndsOnce) {
    const auto taken = LockResult::Taken, held = LockResult::Held;
    const auto none = LockResult::Unavailable;
    struct Case {
        const char* what;
        bool haveSocket;
        Found found;
        const char* steps;
    } cases[] = {
        {"a running copy answers", true, {true, taken, true, true}, "Connect RaiseOther"},
        {"the first copy, or one after a copy that died",
         true,
         {false, taken, true, false},
         "Connect Lock Listen Serve"},
        {"the socket cannot be made",
         true,
         {false, taken, false, false},
         "Connect Lock Listen RunUnserved"},
        {"a copy started at the same moment listens",
         true,
         {false, held, true, true},
         "Connect Lock ConnectAgain RaiseOther"},
        {"a copy runs but cannot be asked",
         true,
         {false, held, true, false},
         "Connect Lock ConnectAgain KeepApart"},
        {"no lock to be had: the socket decides",
         true,
         {false, none, true, false},
         "Connect Lock Listen Serve"},
        {"no runtime folder, the first copy", false, {true, taken, true, true}, "Lock RunUnserved"},
        {"no runtime folder, another copy runs", false, {true, held, true, true}, "Lock KeepApart"},
        {"no runtime folder and no lock", false, {true, none, true, true}, "Lock RunUnserved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Walk(c.haveSocket, c.found), c.steps);
    }
}

TEST(InstanceSocketPath, OneSocketPerDataFolderInTheRuntimeFolder) {
    // The name is the same in every build: a newer program must find a copy an older one
    // started.
    const std::string ana = InstanceSocketPath("/run/user/1000", "/home/ana/.local/share/quentar");
    // The literal pins the name: a change in how it is derived fails here, even if two calls would
    // still agree with each other.
    EXPECT_EQ(ana, "/run/user/1000/quentar-70f66ebb6a9a9483");
    // A trailing slash on the runtime folder must not lead to a second name for the same data
    // folder.
    EXPECT_EQ(InstanceSocketPath("/run/user/1000/", "/home/ana/.local/share/quentar"), ana);
    EXPECT_NE(InstanceSocketPath("/run/user/1000", "/tmp/prueba/quentar"), ana);
    EXPECT_NE(InstanceSocketPath("/run/user/1000", "/home/ana/.local/share/quentar2"), ana);
}

TEST(InstanceSocketPath, NoneWithoutARuntimeFolderOrWhenTooLong) {
    EXPECT_EQ(InstanceSocketPath("", "/home/ana/.local/share/quentar"), "");
    // The folder, "/quentar-" and 16 digits: 107 characters fit a local socket's path, 108 do not.
    const std::string fits = "/" + std::string(81, 'r');
    // The folder is 1 + 81 = 82 characters, "/quentar-" is 9 and the digits 16, which makes 107;
    // one more "r" gives the empty path.
    EXPECT_EQ(InstanceSocketPath(fits, "/d").size(), 107u);
    EXPECT_EQ(InstanceSocketPath(fits + "r", "/d"), "");
}

namespace {

// Gives each test an empty folder under the temporary directory; the process id keeps test
// programs running at the same time apart.
class DataFolderLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quentar-lock-" + std::to_string(::getpid()));
        // An interrupted run may have left a folder under the same id. Removing one that does not
        // exist is no error.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

} // namespace

// The inner block sets the holders' lifetime: first, second and other are destroyed at its closing
// brace, and after can take the lock only because first has let it go. Here second is in the same
// process as first, so the lock must hold between two objects and not just between two processes.
TEST_F(DataFolderLockTest, OneHolderAtATimeUntilItEnds) {
    // Neither of these two levels exists yet, so taking the lock has to create both.
    const std::string folder = (root / "datos" / "quentar").string();
    {
        DataFolderLock first(folder);
        EXPECT_EQ(first.Result(), LockResult::Taken);
        EXPECT_TRUE(fs::exists(fs::path(folder) / DataFolderLock::kFileName));
        DataFolderLock second(folder);
        EXPECT_EQ(second.Result(), LockResult::Held);
        // Another folder has a lock of its own.
        DataFolderLock other((root / "otra").string());
        EXPECT_EQ(other.Result(), LockResult::Taken);
    }
    DataFolderLock after(folder);
    EXPECT_EQ(after.Result(), LockResult::Taken);
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeHasNoLock) {
    // A plain file stands where the parent folder would be, so nothing can be created below it.
    // The temporary stream closes at the end of this statement, before the lock is tried.
    std::ofstream(root / "archivo") << "no es una carpeta";
    DataFolderLock lock((root / "archivo" / "quentar").string());
    EXPECT_EQ(lock.Result(), LockResult::Unavailable);
}
