// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/support/FirstFrameLaunch.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

// Spawns a program with its stdout on a pipe, times it until its first line arrives, then reaps it
// for exit status and peak memory. PrepareLaunches has to run before Launch, since the variables
// it sets reach the children through environ. Median reduces a list of figures to one.
extern char** environ;

bool Launch(const char* program, TStart& result, const char* option) {
    int output[2];
    if (pipe(output) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // A null option ends the list early, so the child then sees only its own name.
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(option), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, a child that died silently would never give read its
    // end of file.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return false;
    }
    std::string said;
    char buffer[64];
    for (ssize_t n; said.find('\n') == std::string::npos && (n = read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    // Taken before wait4, so the child's shutdown is not counted.
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakKiB = usage.ru_maxrss;
    return said.rfind("first-frame", 0) == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Needs at least one value; of four sorted values it averages those at 1 and 2.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int PrepareLaunches(int argc, char** argv) {
    int rounds = 15;
    // The last --pairs wins, and "--pairs=0" or a non-number gives 1 round.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--pairs=", 8) == 0) rounds = std::max(1, std::atoi(argv[i] + 8));
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept to the end of the program, whose children use it.
    static char runtimeDir[] = "/tmp/catseye-bench-XXXXXX";
    // mkdtemp writes the name into the array, which therefore must be writable.
    if (!getenv("XDG_RUNTIME_DIR") && mkdtemp(runtimeDir)) setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
    return rounds;
}
