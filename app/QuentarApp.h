#pragma once
// The application: runs the launcher until it is closed, one copy per data folder.

class CQuentarApp {
  public:
    // `size`: the size the program runs at (app/ProgramSize.h).
    explicit CQuentarApp(int size = 100) : size_(size) {}

    // When a copy already runs for the same data folder, asks it to come to the front and
    // returns before any window exists. Otherwise builds the launcher, runs it, destroys it
    // (which removes the notification icon); a copy that may run beside another without
    // hearing from it first says so and keeps its work apart. Returns false: the program then
    // ends with status 0.
    bool InitInstance();
    // The size the user chose in the launcher's menu, at which the program starts again; 0
    // when it just ends.
    int RestartSize() const { return restartSize_; }

  private:
    int size_;
    int restartSize_ = 0;
};
