/*
 * Builds a logger from a list of sinks and makes it spdlog's default, replacing the one before.
 * Both entry points start from the same standard error sink; InitWithFile adds a file sink when
 * the file opens.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Log {

namespace {

std::shared_ptr<spdlog::sinks::sink> MakeStderrSink() {
    // Standard error carries console errors as well, so it only gets warnings and worse.
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_level(spdlog::level::warn);
    sink->set_pattern("[%l] %v");
    return sink;
}

void Install(std::vector<spdlog::sink_ptr> sinks) {
    auto logger = std::make_shared<spdlog::logger>("tarvolo", sinks.begin(), sinks.end());
    // Checked before the sinks' own levels, so debug messages reach none of them.
    logger->set_level(spdlog::level::info);
    // Info lines may wait in the file's buffer until a warning or worse flushes them.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace

void InitConsoleOnly() {
    Install({MakeStderrSink()});
}

void InitWithFile(const std::filesystem::path& directory) {
    std::vector<spdlog::sink_ptr> sinks{MakeStderrSink()};
    try {
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(
            (directory / "tarvolo.log").string(), /*truncate=*/true);
        file->set_level(spdlog::level::info);
        file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        sinks.push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& error) {
        // Installed before the warning, so that it goes out through the new standard error sink.
        Install(sinks);
        spdlog::warn("log file in {} not opened: {}", directory.string(), error.what());
        return;
    }
    Install(std::move(sinks));
}

}  // namespace Log
