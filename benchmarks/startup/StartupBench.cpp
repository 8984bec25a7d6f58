// Starts the program and a bare Qt window in turn, each until its first painted frame, and prints
// the medians of the paired ratios of start time and of peak resident memory.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TStart {
    double seconds = 0;
    long peakKiB = 0;
};

bool Launch(const char* program, TStart& result, const char* option = nullptr) {
    int output[2];
    if (pipe(output) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(option), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return false;
    }
    std::string said;
    char buffer[64];
    for (ssize_t n; said.find('\n') == std::string::npos && (n = read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakKiB = usage.ru_maxrss;
    return said.rfind("first-frame", 0) == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Flags meant for the other benchmarks are ignored; --pairs=N sets how many runs are paired.
    int pairs = 15;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--pairs=", 8) == 0) pairs = std::max(1, std::atoi(argv[i] + 8));
    // On a display the programs start as a user sees them; without one, on the offscreen platform.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char runtimeDir[] = "/tmp/catseye-bench-XXXXXX";
    if (!getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeDir)) setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
    std::vector<double> startRatios, memoryRatios, textStartRatios, textMemoryRatios;
    TStart warm;
    Launch(CATSEYE_PROBE, warm);  // fills the file cache for both
    Launch(BARE_QT_PROBE, warm);
    for (int i = 0; i < pairs; ++i) {
        TStart program, bare, bareWithText;
        if (!Launch(CATSEYE_PROBE, program) || !Launch(BARE_QT_PROBE, bare) ||
            !Launch(BARE_QT_PROBE, bareWithText, "--with-text")) {
            std::fprintf(stderr, "startup: a probe did not reach its first frame\n");
            return 1;
        }
        std::printf(
            "run %2d: catseye %.1f ms %ld KiB, bare Qt %.1f ms %ld KiB, bare Qt with a label %.1f ms %ld "
            "KiB\n",
            i + 1, program.seconds * 1e3, program.peakKiB, bare.seconds * 1e3, bare.peakKiB,
            bareWithText.seconds * 1e3, bareWithText.peakKiB);
        textStartRatios.push_back(program.seconds / bareWithText.seconds);
        textMemoryRatios.push_back(static_cast<double>(program.peakKiB) /
                                   static_cast<double>(bareWithText.peakKiB));
        startRatios.push_back(program.seconds / bare.seconds);
        memoryRatios.push_back(static_cast<double>(program.peakKiB) / static_cast<double>(bare.peakKiB));
    }
    std::printf("ratio startup_vs_bare_qt %.3f\n", Median(startRatios));
    std::printf("ratio rss_vs_bare_qt %.3f\n", Median(memoryRatios));
    // The same against a bare window that shows one line of text: what the program adds beyond
    // starting the font system, which any window with text pays for.
    std::printf("ratio startup_vs_bare_qt_with_text %.3f\n", Median(textStartRatios));
    std::printf("ratio rss_vs_bare_qt_with_text %.3f\n", Median(textMemoryRatios));
    return 0;
}
