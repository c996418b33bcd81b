#pragma once
// The real program in a virtual X display of its own, watched from outside: Xvfb keeps its screen
// in a file (-fbdir, XWD format), so the moment the window's first frame reaches the screen can be
// seen by reading that file, without asking the program anything. Used by bench-window.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ov::bench {

using Clock = std::chrono::steady_clock;

inline double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Starts a program with the given environment additions; its output goes nowhere.
inline pid_t launch(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

inline void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

inline bool tool_exists(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// Xvfb's screen file: an XWD header, a colour map, then the pixels (32 bits each at depth 24).
class ScreenFile {
  public:
    explicit ScreenFile(const std::filesystem::path& path) : path_(path) {}
    ~ScreenFile() {
        if (map_) munmap(const_cast<unsigned char*>(map_), size_);
    }
    ScreenFile(const ScreenFile&) = delete;
    ScreenFile& operator=(const ScreenFile&) = delete;

    bool open() {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        struct stat st {};
        fstat(fd, &st);
        size_ = static_cast<std::size_t>(st.st_size);
        void* map = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) return false;
        map_ = static_cast<const unsigned char*>(map);
        const std::uint32_t header = field(0), colours = field(19);
        width_ = field(4);
        height_ = field(5);
        bytes_per_line_ = field(12);
        pixels_ = map_ + header + 12u * colours;
        return field(11) == 32;
    }

    // Colours in a rectangle, sampled every `step` pixels, up to `limit` of them.
    std::size_t colours_in(int x0, int y0, int x1, int y1, int step, std::size_t limit) const {
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1 && y < static_cast<int>(height_); y += step)
            for (int x = x0; x < x1 && x < static_cast<int>(width_); x += step) {
                seen.insert(pixel(x, y) & 0xffffff);
                if (seen.size() >= limit) return seen.size();
            }
        return seen.size();
    }

    // A copy of a rectangle's pixels.
    std::vector<std::uint32_t> copy(int x0, int y0, int x1, int y1) const {
        std::vector<std::uint32_t> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) out.push_back(pixel(x, y));
        return out;
    }

    // A digest of a rectangle's pixels, to notice any change.
    std::uint64_t digest(int x0, int y0, int x1, int y1) const {
        std::uint64_t h = 1469598103934665603ull;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) h = (h ^ (pixel(x, y) & 0xffffff)) * 1099511628211ull;
        return h;
    }

  private:
    std::uint32_t field(int i) const {
        const unsigned char* p = map_ + 4 * i;
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
               p[3];
    }
    std::uint32_t pixel(int x, int y) const {
        std::uint32_t v;
        std::memcpy(&v, pixels_ + static_cast<std::size_t>(y) * bytes_per_line_ + 4u * x, 4);
        return v;
    }

    std::filesystem::path path_;
    const unsigned char* map_ = nullptr;
    std::size_t size_ = 0;
    const unsigned char* pixels_ = nullptr;
    std::uint32_t width_ = 0, height_ = 0, bytes_per_line_ = 0;
};

// A private Xvfb of 1400 x 900 at depth 24, its screen in a file.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        dir_ = std::filesystem::temp_directory_path() /
               ("orvane-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count()));
        std::filesystem::create_directories(dir_);
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int null = ::open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1400x900x24",
                   "-fbdir", dir_.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        std::string number;
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
            number.append(buffer, static_cast<std::size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
            number.pop_back();
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        stop(pid_);
        std::filesystem::remove_all(dir_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; }
    std::filesystem::path screen_file() const { return dir_ / "Xvfb_screen0"; }
    const std::filesystem::path& dir() const { return dir_; }

  private:
    static int& count() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string display_;
};

// Resident memory of a process in MiB (VmRSS), or nothing when it has gone.
inline std::optional<double> resident_mib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream in(line.substr(6));
            double kib = 0;
            in >> kib;
            return kib / 1024.0;
        }
    return std::nullopt;
}

// Processor time a process has used, all its threads together, in milliseconds (the scheduler's
// own count, in nanoseconds): on a busy machine it counts the program's work, not time spent
// queued for a processor.
inline double processor_ms(pid_t pid) {
    double total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns / 1e6;
    }
    return total;
}

// What one fresh run of the program shows from outside.
struct ProgramRun {
    double window_shown_ms = 0;   // process start to the first change of the window's area
    double first_frame_ms = 0;    // process start to the first frame with drawn content
    double first_frame_cpu_ms = 0;  // processor time the program used until then
    double resident_mib = 0;      // resident memory 3 s after the first frame
    double cached_key_ms = 0;     // a key typed into the empty ask box ("3") until it shows
    double uncached_key_ms = 0;   // the same for a character no earlier text used (Cyrillic Zhe)
};

namespace detail {

// Pixels that differ between two copies of a rectangle (32 bits each).
inline std::size_t changed_pixels(const std::vector<std::uint32_t>& a,
                                  const std::vector<std::uint32_t>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += (a[i] & 0xffffff) != (b[i] & 0xffffff);
    return n;
}

// Presses the key of an X keysym with xdotool and returns the milliseconds until at least `least` pixels of the
// rectangle changed (the ask box's hint text gives way to the typed text), or nothing.
inline std::optional<double> type_and_watch(const ScreenFile& screen, const std::string& display,
                                            const std::string& keysym, int x0, int y0, int x1,
                                            int y1, std::size_t least) {
    const std::vector<std::uint32_t> before = screen.copy(x0, y0, x1, y1);
    const Clock::time_point start = Clock::now();
    const pid_t tool = launch({"xdotool", "key", keysym}, {"DISPLAY=" + display});
    std::optional<double> latency;
    while (ms_between(start, Clock::now()) < 3000) {
        if (changed_pixels(before, screen.copy(x0, y0, x1, y1)) >= least) {
            latency = ms_between(start, Clock::now());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int status = 0;
    waitpid(tool, &status, 0);
    return latency;
}

inline void run_tool(const std::string& display, const std::vector<std::string>& argv) {
    const pid_t tool = launch(argv, {"DISPLAY=" + display});
    int status = 0;
    waitpid(tool, &status, 0);
}

inline std::optional<ProgramRun> fail(const char* why) {
    std::fprintf(stderr, "bench-window: %s\n", why);
    return std::nullopt;
}

}  // namespace detail

// Starts `program` on the box-model page in the light theme in a fresh virtual display, and
// watches it: its window, its first frame, its memory, and two keys typed into the ask box.
inline std::optional<ProgramRun> measure_program(const std::string& program) {
    VirtualDisplay display;
    if (!display.ok()) return detail::fail("Xvfb did not start");
    ScreenFile screen(display.screen_file());
    if (!screen.open()) return detail::fail("Xvfb's screen file cannot be read");
    const std::filesystem::path home = display.dir() / "home";
    std::filesystem::create_directories(home);
    constexpr int kWidth = 1320, kHeight = 860;
    const std::uint64_t root = screen.digest(0, 0, kWidth, kHeight);

    ProgramRun run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch({program, "--open", "environmental_engineering/enveng_box_model",
                              "--theme", "light"},
                             {"DISPLAY=" + display.display(), "HOME=" + home.string()});
    bool shown = false, drawn = false;
    while (ms_between(start, Clock::now()) < 20000) {
        const Clock::time_point now = Clock::now();
        if (!shown && screen.digest(0, 0, kWidth, kHeight) != root) {
            shown = true;
            run.window_shown_ms = ms_between(start, now);
        }
        if (shown && screen.colours_in(0, 0, kWidth, kHeight, 4, 16) >= 16) {
            drawn = true;
            run.first_frame_ms = ms_between(start, now);
            run.first_frame_cpu_ms = processor_ms(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    if (!drawn) {
        stop(pid);
        return detail::fail("no frame was drawn within 20 s");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    run.resident_mib = resident_mib(pid).value_or(0);

    // The ask box runs along the top bar; a click puts the keyboard focus in it.
    constexpr int kBarTop = 0, kBarBottom = 44, kBoxLeft = 100, kBoxRight = 900;
    detail::run_tool(display.display(), {"xdotool", "mousemove", "400", "22", "click", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const auto cached = detail::type_and_watch(screen, display.display(), "3", kBoxLeft, kBarTop,
                                               kBoxRight, kBarBottom, 150);
    detail::run_tool(display.display(), {"xdotool", "key", "BackSpace"});
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // xdotool puts a keysym the keyboard lacks on a spare key for a moment; when the program reads
    // the press after the key was given back, nothing is typed and no glyph was asked for: try again.
    std::optional<double> uncached;
    for (int attempt = 0; attempt < 8 && !uncached; ++attempt)
        uncached = detail::type_and_watch(screen, display.display(), "Cyrillic_zhe", kBoxLeft,
                                          kBarTop, kBoxRight, kBarBottom, 150);
    stop(pid);
    if (!cached) return detail::fail("the key 3 typed into the ask box did not show");
    if (!uncached) return detail::fail("a Cyrillic letter typed into the ask box did not show");
    run.cached_key_ms = *cached;
    run.uncached_key_ms = *uncached;
    return run;
}

}  // namespace ov::bench
