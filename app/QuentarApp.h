#pragma once
// The application: runs the launcher until it is closed, one copy per data folder.

class CQuentarApp {
  public:
    // When a copy already runs for the same data folder, asks it to come to the front and
    // returns before any window exists. Otherwise builds the launcher, runs it, destroys it
    // (which removes the notification icon); a copy that may run beside another without
    // hearing from it first says so and keeps its work apart. Returns false: the program then
    // ends with status 0.
    bool InitInstance();
};
