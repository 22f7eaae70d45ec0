#include "platform/widgets/text/TextWarnings.h"

#include <unordered_set>

#include <spdlog/spdlog.h>

namespace {

// Enough for every distinct problem a session's texts can have; past it, one last line says that
// the rest is no longer reported, so a stream of generated bad texts cannot grow the set forever.
constexpr size_t maxRemembered = 1024;

std::unordered_set<std::string>& Logged() {
    static std::unordered_set<std::string> logged;
    return logged;
}

}  // namespace

void TextWarnings::Once(const std::string& message) {
    auto& logged = Logged();
    if (logged.size() >= maxRemembered) return;
    if (!logged.insert(message).second) return;
    spdlog::warn("text: {}", message);
    if (logged.size() == maxRemembered) spdlog::warn("text: further text warnings are not logged");
}
