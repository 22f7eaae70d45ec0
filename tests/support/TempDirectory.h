/*
 * Creates an empty directory under the system's temporary path for as long as the object lives,
 * and deletes it with its contents in the destructor. The name joins the running test or suite,
 * the process id and a running count, so several objects in one test, or in processes running side
 * by side, get separate paths.
 */
#pragma once
// A fresh directory for one test, removed afterwards.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

class TempDirectory {
public:
    TempDirectory() {
        // Outside a test (a suite's shared set-up) the suite names the directory.
        const auto* unit = ::testing::UnitTest::GetInstance();
        const auto* test = unit->current_test_info();
        const auto* suite = unit->current_test_suite();
        std::string owner = test ? std::string(test->test_suite_name()) + "-" + test->name()
                                 : std::string(suite ? suite->name() : "shared");
        static int made = 0;
        std::string name =
            "tarvolo-" + owner + "-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        // Parameterised tests have a slash in their names, which would otherwise nest directories.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};
