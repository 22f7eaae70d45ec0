#pragma once
// Opens a web page in the player's browser. Only http and https addresses are opened, and the
// address goes to xdg-open as one argument of an argument vector, never through a shell, so no
// character of it can become a command or an option.
#include <string>
#include <string_view>
#include <vector>

class UrlOpener {
public:
    // The program that opens the address (looked up on PATH).
    static constexpr const char* opener = "xdg-open";

    // Whether `url` is an http or https address with a host, and nothing in it a browser would
    // not take as part of the address (spaces, control characters).
    static bool IsWebAddress(std::string_view url);
    // The argument vector the opener is started with: {"xdg-open", url}.
    static std::vector<std::string> ArgumentsFor(std::string_view url);
    // Starts the opener on `url` and returns at once (a thread of its own waits for it to end).
    // False, with one log line, when the address is not a web address or the opener cannot be
    // started.
    static bool Open(std::string_view url);
};
