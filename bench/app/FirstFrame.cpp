// Starts a program and reports, in milliseconds, when its first frame reaches the screen: the
// moment any of the given screen pixels changes from what it showed before the start. Then
// waits a while and reports the program's resident memory, and ends it. The CPU time the
// program had used at its first frame is reported too: on a busy machine the wall time
// grows with the load, the CPU time does not.
// Usage: first-frame IDLE_MS PROGRAM X,Y [X,Y...]   (run from the program's folder)

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Probe {
    int x = 0;
    int y = 0;
    unsigned long before = 0;
};

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// CPU time of all threads of the process, from the scheduler's counters.
double CpuMs(pid_t pid) {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator(
             "/proc/" + std::to_string(pid) + "/task",
             std::filesystem::directory_options::skip_permission_denied)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long onCpuNs = 0;
        if (schedstat >> onCpuNs)
            total += static_cast<double>(onCpuNs) / 1e6;
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s IDLE_MS PROGRAM X,Y [X,Y...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const int idleMs = std::atoi(argv[1]);
    std::vector<Probe> probes;
    for (int i = 3; i < argc; ++i) {
        Probe probe;
        if (std::sscanf(argv[i], "%d,%d", &probe.x, &probe.y) != 2)
            return 2;
        probe.before = PixelAt(display, probe.x, probe.y);
        probes.push_back(probe);
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(argv[2], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }
    double firstFrameMs = -1;
    double cpuMs = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        bool changed = false;
        for (const Probe& probe : probes)
            changed = changed || PixelAt(display, probe.x, probe.y) != probe.before;
        if (changed) {
            firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            cpuMs = CpuMs(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long rssKb = ResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", firstFrameMs, cpuMs, rssKb);
    return firstFrameMs < 0 ? 1 : 0;
}
