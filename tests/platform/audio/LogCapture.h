#pragma once
// Collects what is logged while it lives, so a test can check that bad input was reported.
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

class LogCapture {
public:
    LogCapture() : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        spdlog::default_logger()->sinks().push_back(sink);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, sink);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether any line logged so far contains `text`.
    bool Contains(std::string_view text) const {
        for (const std::string& line : sink->last_formatted()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    size_t Lines() const { return sink->last_formatted().size(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
};
