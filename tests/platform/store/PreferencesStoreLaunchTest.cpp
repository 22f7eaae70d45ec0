// The game started on a preferences file it cannot use as it is (unreadable, read-only, no room,
// locked): it runs, and the player's saved file is there, intact, on the next launch.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

enum class Limit {
    none,
    unprivileged,   // as the user nobody when the tests run as root (root ignores permissions)
    smallFileSize,  // files cannot grow past 16 KiB, as on a full disk
};

struct Launch {
    bool ran = false;    // false: the condition could not be set up here
    bool hung = false;   // still running after a minute, then killed
    std::string output;  // standard output and error together
};

constexpr int cannotSetUp = 126;

// Sets the child process's limit; false when it cannot be had on this machine.
bool ApplyLimit(Limit limit) {
    if (limit == Limit::unprivileged && ::geteuid() == 0) {
        return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
    }
    if (limit == Limit::smallFileSize) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        rlimit size{};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = 16 * 1024;
        return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
    }
    return true;
}

// Runs the headless game on `directory` with `commands` on its standard input.
Launch RunGame(const fs::path& directory, const std::string& commands, Limit limit) {
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) return {};
    ssize_t written = ::write(input[1], commands.data(), commands.size());
    ::close(input[1]);
    if (written != static_cast<ssize_t>(commands.size())) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(input[0]);
        ::close(output[0]);
        ::close(output[1]);
        if (!ApplyLimit(limit)) ::_exit(cannotSetUp);
        ::execl(TARVOLO_EXECUTABLE, TARVOLO_EXECUTABLE, "--headless", "--data-dir",
                directory.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    Launch launch;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    char buffer[4096];
    while (true) {
        pollfd ready{output[0], POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0) {
            ssize_t got = ::read(output[0], buffer, sizeof buffer);
            if (got <= 0) break;
            launch.output.append(buffer, static_cast<size_t>(got));
        } else if (std::chrono::steady_clock::now() > giveUp) {
            launch.hung = true;
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    launch.ran = !(WIFEXITED(status) && WEXITSTATUS(status) == cannotSetUp);
    return launch;
}

bool SaysValue(const Launch& launch, const std::string& line) {
    return launch.output.find(line + '\n') != std::string::npos;
}

struct Condition {
    const char* name;
    Limit limit;
    fs::perms directoryPermissions;
    fs::perms filePermissions;
    bool valuesReadable;  // whether the game can still read what was saved
};

TEST(PreferencesStoreLaunchTest, AFileTheGameCannotUseIsLeftAsItIsAndReadOnceItCanBe) {
    using enum fs::perms;
    const fs::perms usual = owner_read | owner_write | group_read | others_read;
    const fs::perms openDirectory = all;
    const fs::perms usualDirectory =
        owner_all | group_read | group_exec | others_read | others_exec;
    const fs::perms readOnlyDirectory =
        owner_read | owner_exec | group_read | group_exec | others_read | others_exec;
    const Condition conditions[] = {
        {"unreadable file", Limit::unprivileged, openDirectory, none, false},
        {"read-only directory", Limit::unprivileged, readOnlyDirectory, usual, true},
        {"read-only file", Limit::unprivileged, openDirectory, owner_read | others_read, true},
        {"no room to grow", Limit::smallFileSize, usualDirectory, usual, true},
    };
    std::string notSetUp;
    for (const Condition& condition : conditions) {
        SCOPED_TRACE(condition.name);
        TempDirectory directory;
        fs::path file = directory / "prefs.db";
        {
            PreferencesStore store(file);
            store.SetString("Name", "Ann Lee");
            store.Save();
        }
        fs::permissions(file, condition.filePermissions);
        fs::permissions(directory.Path(), condition.directoryPermissions);
        Launch hampered =
            RunGame(directory.Path(), "prefs get Name\nprefs set Other 1\nprefs get Other\n",
                    condition.limit);
        fs::permissions(directory.Path(), usualDirectory);
        fs::permissions(file, usual);
        if (!hampered.ran) {
            notSetUp += std::string(" ") + condition.name + ";";
            continue;
        }
        EXPECT_FALSE(hampered.hung);
        EXPECT_TRUE(SaysValue(hampered, "Other=1")) << hampered.output;  // it plays on in memory
        if (condition.valuesReadable) {
            EXPECT_TRUE(SaysValue(hampered, "Name=Ann Lee")) << hampered.output;
        }
        EXPECT_TRUE(FilesStartingWith(directory.Path(), "prefs.db.broken").empty());

        Launch next = RunGame(directory.Path(), "prefs get Name\n", Limit::none);
        EXPECT_TRUE(SaysValue(next, "Name=Ann Lee")) << next.output;
    }
    if (!notSetUp.empty()) GTEST_SKIP() << "could not be set up here:" << notSetUp;
}

TEST(PreferencesStoreLaunchTest, ASaveCommandReturnsWhileAnotherProgramHoldsTheWriteLock) {
    TempDirectory directory;
    fs::path file = directory / "prefs.db";
    { PreferencesStore seed(file); }
    OtherConnection holder(file);
    holder.Run("BEGIN IMMEDIATE");
    Launch launch = RunGame(directory.Path(), "prefs set A 1\nprefs get A\n", Limit::none);
    holder.Run("COMMIT");
    EXPECT_FALSE(launch.hung);
    EXPECT_TRUE(SaysValue(launch, "A=1")) << launch.output;
}

}  // namespace
