// Command to first frame: starts the game executable the way a player does and times the wait
// until its first frame (the loading screen) has been presented. The game runs a console script
// that prints a line right after that frame; the clock stops when the line arrives. Three ways:
// in a window on $DISPLAY (skipped without one), on SDL's offscreen driver (no display, the
// same GL drawing), and headless. Each repetition is one launch, in a data directory that an
// untimed first launch has filled, as for a returning player; read the median.
//
// Beyond loading delays: the game plays in a window as for a player (frames paced in
// real time, no script) until its log says the street is on screen; the time reported is how
// much longer that took than the loading screen's own delays (the game time at that frame).
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Launch { window, offscreen, headless };

// A temporary folder with the script and the game's data, removed when the benchmark ends.
struct WorkFolder {
    std::filesystem::path path;
    WorkFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarvolo-start-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        path = pattern;
        std::ofstream(path / "script.txt") << "frames 1\nget Time.frameCount\nquit\n";
    }
    ~WorkFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& WorkDirectory() {
    static const WorkFolder folder;
    return folder.path;
}

// Seconds from the fork to the line printed after the first frame; negative when the game did
// not get there or did not exit cleanly.
double SecondsToFirstFrame(Launch launch) {
    const std::filesystem::path& directory = WorkDirectory();
    const std::string data = (directory / "data").string();
    const std::string script = (directory / "script.txt").string();
    int output[2];
    if (::pipe(output) != 0) return -1.0;

    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        if (launch == Launch::offscreen) {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
        }
        const char* exe = TARVOLO_EXECUTABLE;
        if (launch == Launch::headless) {
            ::execl(exe, exe, "--headless", "--data-dir", data.c_str(), "--script", script.c_str(),
                    nullptr);
        } else {
            ::execl(exe, exe, "--data-dir", data.c_str(), "--script", script.c_str(), nullptr);
        }
        ::_exit(127);
    }
    ::close(output[1]);
    if (child < 0) {
        ::close(output[0]);
        return -1.0;
    }

    // The console answers "Time.frameCount=1" once the first frame is on screen.
    std::string seen;
    double seconds = -1.0;
    char buffer[256];
    ssize_t count = 0;
    while ((count = ::read(output[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, static_cast<size_t>(count));
        if (seconds < 0.0 && seen.find("Time.frameCount=1\n") != std::string::npos) {
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return seconds;
}

void BM_CommandToFirstFrame(benchmark::State& state, Launch launch) {
    const char* display = std::getenv("DISPLAY");
    if (launch == Launch::window && (!display || !*display)) {
        state.SkipWithError("no DISPLAY to open a window on (start Xvfb and set DISPLAY)");
        return;
    }
    if (WorkDirectory().empty()) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    // The first launch makes the save and warms the disk cache and the GL shader cache.
    static bool warmed[3] = {};
    if (!warmed[static_cast<int>(launch)]) {
        warmed[static_cast<int>(launch)] = true;
        SecondsToFirstFrame(launch);
    }
    for (auto _ : state) {
        double seconds = SecondsToFirstFrame(launch);
        if (seconds < 0.0) {
            state.SkipWithError("the game did not reach its first frame (run it by hand to see)");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// Seconds from the fork until the log says the street is on screen, less the game time it
// names; negative when it did not appear within ten seconds.
double SecondsBeyondLoadingDelays() {
    const std::filesystem::path& directory = WorkDirectory();
    const std::filesystem::path data = directory / "street";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child == 0) {
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const char* exe = TARVOLO_EXECUTABLE;
        ::execl(exe, exe, "--data-dir", data.c_str(), nullptr);
        ::_exit(127);
    }
    if (child < 0) return -1.0;
    const std::string marker = "frame: MainGame on screen at game time ";
    double result = -1.0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        std::ifstream log(data / "tarvolo.log");
        std::string line;
        while (std::getline(log, line)) {
            size_t at = line.find(marker);
            if (at == std::string::npos) continue;
            double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            result = wall - std::atof(line.c_str() + at + marker.size());
        }
        if (result >= 0.0) break;
        ::usleep(2000);
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    return result;
}

void BM_BeyondLoadingDelays(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY to open a window on (start Xvfb and set DISPLAY)");
        return;
    }
    for (auto _ : state) {
        double seconds = SecondsBeyondLoadingDelays();
        if (seconds < 0.0) {
            state.SkipWithError("the street did not appear (run the game by hand to see)");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void Settings(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_CommandToFirstFrame, window, Launch::window)->Apply(Settings);
BENCHMARK_CAPTURE(BM_CommandToFirstFrame, offscreen, Launch::offscreen)->Apply(Settings);
BENCHMARK_CAPTURE(BM_CommandToFirstFrame, headless, Launch::headless)->Apply(Settings);
BENCHMARK(BM_BeyondLoadingDelays)->Apply(Settings);

}  // namespace
