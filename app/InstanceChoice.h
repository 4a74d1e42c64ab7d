#pragma once
// One running copy per data folder. A copy that runs listens on a local socket named after its
// data folder and comes to the front when another start asks; the data folder's lock tells a
// copy that runs but cannot be asked (no socket) from a socket left behind by one that died.
// This is the pure part: the socket's name, and the step a start takes next after each answer.

#include "app/DataFolderLock.h"

#include <string>

// The socket's path in the runtime folder, named after the data folder, so that each data
// folder has its own running copy. Empty when there is no runtime folder, or when the path is
// too long for a local socket.
std::string InstanceSocketPath(const std::string& runtimeFolder, const std::string& dataFolder);

class InstanceChoice {
  public:
    enum class Step {
        Connect,      // ask a running copy to come to the front
        Lock,         // take the data folder's lock
        Listen,       // remove a socket left by a copy that died, and listen on it
        ConnectAgain, // a live copy holds the lock: ask it, waiting a moment for it to listen
        // Where a start ends:
        RaiseOther,  // the other copy comes to the front; this one ends with status 0
        Serve,       // this copy runs and comes to the front when asked
        RunUnserved, // this copy runs with the data folder, but no start can reach it
        KeepApart,   // a copy may run that cannot be asked: this one keeps its work elsewhere
    };

    explicit InstanceChoice(bool haveSocket);

    Step Next() const { return next_; }
    bool Done() const;

    // After Connect or ConnectAgain: whether a copy took the connection.
    void Connected(bool taken);
    // After Lock.
    void Locked(LockResult result);
    // After Listen.
    void Listened(bool listening);

  private:
    bool haveSocket_;
    Step next_;
};
