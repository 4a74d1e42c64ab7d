#pragma once
// The data folder's lock, held by the copy of the program that keeps its work there for as long
// as it runs. The system drops it when the process ends, also when it is killed, so a copy that
// died never leaves the folder locked.

#include <string>

enum class LockResult {
    Taken,       // this copy holds it
    Held,        // a live copy holds it
    Unavailable, // the folder cannot be made or written, or its file system has no locks
};

class DataFolderLock {
  public:
    // Makes the folder when missing and takes the lock without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    LockResult Result() const { return result_; }

    // The lock's file in the data folder.
    static constexpr const char* kFileName = ".lock";

  private:
    int fd_ = -1;
    LockResult result_ = LockResult::Unavailable;
};
