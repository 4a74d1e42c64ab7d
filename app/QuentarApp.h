#pragma once
// The application: runs the launcher until it is closed.

class CQuentarApp {
  public:
    // Builds the launcher, runs it, destroys it (which removes the notification icon).
    // Returns false: the program then ends with status 0.
    bool InitInstance();
};
