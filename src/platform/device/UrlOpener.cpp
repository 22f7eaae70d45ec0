#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spdlog/spdlog.h>

extern char** environ;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeEnd = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeEnd = 7;
    } else {
        return false;
    }
    std::string_view rest = url.substr(schemeEnd);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.front() == ':' || host.front() == '@') return false;
    // Bytes from 0x80 up are the UTF-8 of international addresses; browsers take those.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::vector<std::string> UrlOpener::ArgumentsFor(std::string_view url) {
    return {opener, std::string(url)};
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        spdlog::warn(
            "open url: refusing \"{}\": not a web address (http or https, a host, no spaces)", url);
        return false;
    }
    std::vector<std::string> arguments = ArgumentsFor(url);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    int error = ::posix_spawnp(&child, opener, nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        spdlog::warn("open url: cannot start {} for {}: {}", opener, url, std::strerror(error));
        return false;
    }
    spdlog::info("open url: {} {}", opener, url);
    // The opener may take its time (it can wait on the browser): waited for off the main thread,
    // so that it leaves no zombie behind and the game never stalls on it.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
