// Start-up and memory of a program as the screen shows them, in a running X server with a
// window manager. The first frame is the moment a pixel of the page background shows at a
// point of the screen that the maximised page leaves bare; memory is the peak resident set
// (VmHWM) of the process.
//
//   frame_probe startup PROGRAM BARE PAIRS WARMUP
//       launches PROGRAM and BARE alternately, WARMUP pairs unrecorded, then PAIRS pairs
//   frame_probe pages PROGRAM
//       launches PROGRAM, waits for its first frame, then shows every page by real clicks
//
// Prints key=value lines.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where the maximised first page shows its bare background, and which colour that is.
constexpr int probeX = 1100, probeY = 600;
constexpr int pageRed = 128, pageGreen = 128, pageBlue = 255;

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "frame_probe: %s\n", what.c_str());
    std::exit(2);
}

class Screen {
  public:
    Screen() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            die("cannot open the display");
        root_ = DefaultRootWindow(display_);
        const Visual* visual = DefaultVisual(display_, DefaultScreen(display_));
        masks_[0] = visual->red_mask;
        masks_[1] = visual->green_mask;
        masks_[2] = visual->blue_mask;
    }
    ~Screen() { XCloseDisplay(display_); }

    // Whether the pixel of the root window at x, y shows the page background.
    bool showsPage(int x, int y) {
        XImage* image = XGetImage(display_, root_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return channel(pixel, 0) == pageRed && channel(pixel, 1) == pageGreen &&
               channel(pixel, 2) == pageBlue;
    }

    // The active top-level window, if it belongs to the process.
    std::optional<Window> activeWindowOf(pid_t pid) {
        const auto active = cardinal(root_, "_NET_ACTIVE_WINDOW");
        if (!active || *active == 0)
            return std::nullopt;
        const auto owner = cardinal(Window(*active), "_NET_WM_PID");
        if (!owner || pid_t(*owner) != pid)
            return std::nullopt;
        return Window(*active);
    }

    // The corner of a window's client area on the screen.
    void origin(Window window, int& x, int& y) {
        Window child;
        XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    }

    void click(int x, int y) {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
    }

  private:
    int channel(unsigned long pixel, int i) const {
        const unsigned long mask = masks_[i];
        const int shift = __builtin_ctzl(mask);
        const unsigned long max = mask >> shift;
        return int(((pixel & mask) >> shift) * 255 / max);
    }

    std::optional<unsigned long> cardinal(Window window, const char* name) {
        const Atom atom = XInternAtom(display_, name, False);
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        // A window that went away in between answers with an error: ignored.
        XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        const int status = XGetWindowProperty(display_, window, atom, 0, 1, False, AnyPropertyType,
                                              &type, &format, &items, &after, &data);
        XSync(display_, False);
        XSetErrorHandler(previous);
        std::optional<unsigned long> value;
        if (status == Success && data && items == 1 && format == 32)
            value = *reinterpret_cast<unsigned long*>(data);
        if (data)
            XFree(data);
        return value;
    }

    Display* display_;
    Window root_;
    unsigned long masks_[3];
};

pid_t launch(const std::string& program) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        die("cannot start " + program);
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// A KiB figure of /proc/PID/status: "VmHWM", "VmRSS", "RssShmem" and so on.
long statusKib(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

long vmHwmKib(pid_t pid) {
    return statusKib(pid, "VmHWM");
}

bool alive(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

template <class Condition> bool waitFor(Condition condition, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

struct Start {
    double ms;
    long hwmKib;
};

// Launches a program and waits until its page background shows on the screen.
Start startAndWait(Screen& screen, const std::string& program, pid_t& pid) {
    if (!waitFor([&] { return !screen.showsPage(probeX, probeY); }, 5s))
        die("the screen still shows an earlier window");
    const auto t0 = Clock::now();
    pid = launch(program);
    if (!waitFor([&] { return screen.showsPage(probeX, probeY) || !alive(pid); }, 20s) ||
        !alive(pid))
        die(program + " showed no frame");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return {ms, vmHwmKib(pid)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int startup(const std::string& program, const std::string& bare, int pairs, int warmup) {
    Screen screen;
    std::vector<double> programMs, bareMs, ratios, programKib, bareKib;
    for (int i = 0; i < warmup + pairs; ++i) {
        pid_t pid;
        const Start a = startAndWait(screen, program, pid);
        stop(pid);
        const Start b = startAndWait(screen, bare, pid);
        stop(pid);
        if (i < warmup)
            continue;
        programMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        ratios.push_back(a.ms / b.ms);
        programKib.push_back(double(a.hwmKib));
        bareKib.push_back(double(b.hwmKib));
    }
    std::printf("pairs=%d\n", pairs);
    std::printf("startup_program_ms=%.1f\n", median(programMs));
    std::printf("startup_bare_ms=%.1f\n", median(bareMs));
    std::printf("startup_ratio=%.3f\n", median(ratios));
    std::printf("hwm_program_kib=%.0f\n", median(programKib));
    std::printf("hwm_bare_kib=%.0f\n", median(bareKib));
    return 0;
}

// One page switch by a click at a point of the page's client area (pixels), then the wait
// until the target page is the active window and shows its bare background at a known point.
struct Step {
    const char* control;
    int x, y;         // the control's middle on the page it is clicked on
    int bareX, bareY; // a point of the target page where its background shows
};

constexpr Step round[] = {
    {"В библиотеку", 348, 548, 50, 600}, // Quorvat1 Command4 -> library
    {"К тесту", 436, 596, 1000, 300},    // library Command1 -> Quorvat1
    {"Далее", 348, 396, 1000, 300},      // Quorvat1 Command1 -> Quorvat2
    {"Вперёд", 368, 476, 100, 450},      // Quorvat2 Vpered -> Quorvat3
};

int allPages(const std::string& program) {
    Screen screen;
    pid_t pid;
    const Start first = startAndWait(screen, program, pid);
    const long firstShmem = statusKib(pid, "RssShmem"), firstAnon = statusKib(pid, "RssAnon");
    std::optional<Window> page;
    if (!waitFor([&] { return bool(page = screen.activeWindowOf(pid)); }, 5s))
        die("the first page never became active");
    for (const Step& step : round) {
        int x0, y0;
        screen.origin(*page, x0, y0);
        screen.click(x0 + step.x, y0 + step.y);
        const Window from = *page;
        std::optional<Window> to;
        if (!waitFor(
                [&] {
                    to = screen.activeWindowOf(pid);
                    if (!to || *to == from)
                        return false;
                    int x, y;
                    screen.origin(*to, x, y);
                    return screen.showsPage(x + step.bareX, y + step.bareY);
                },
                10s))
            die(std::string("no page came after \"") + step.control + "\"");
        page = to;
    }
    std::this_thread::sleep_for(300ms); // whatever the last page still draws
    std::printf("hwm_first_frame_kib=%ld\n", first.hwmKib);
    std::printf("shmem_first_frame_kib=%ld\n", firstShmem);
    std::printf("anon_first_frame_kib=%ld\n", firstAnon);
    std::printf("hwm_all_pages_kib=%ld\n", vmHwmKib(pid));
    // Shared memory is what the window system's image buffers of the windows take.
    std::printf("shmem_all_pages_kib=%ld\n", statusKib(pid, "RssShmem"));
    std::printf("anon_all_pages_kib=%ld\n", statusKib(pid, "RssAnon"));
    stop(pid);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "startup")
        return startup(args[1], args[2], std::atoi(args[3].c_str()), std::atoi(args[4].c_str()));
    if (args.size() == 2 && args[0] == "pages")
        return allPages(args[1]);
    std::fprintf(stderr, "usage: frame_probe startup PROGRAM BARE PAIRS WARMUP\n"
                         "       frame_probe pages PROGRAM\n");
    return 2;
}
