/*
 * Collects problem lines in the order first reported, dropping exact repeats, and builds the
 * pointers that place them.
 */
#include "platform/content/ContentErrors.h"

void ContentErrors::Add(std::string_view file, std::string_view entry, std::string_view what) {
    std::string line;
    // The 4 covers the two separators of two characters each.
    line.reserve(file.size() + entry.size() + what.size() + 4);
    line.append(file).append(": ").append(entry.empty() ? "/" : entry).append(": ").append(what);
    if (seen.insert(line).second) lines.push_back(std::move(line));
}

std::string ContentErrors::Entry(std::string_view parent, std::string_view key) {
    std::string entry(parent);
    entry += '/';
    for (char c : key) {
        // Escaping character by character keeps added tildes from being escaped again: "a~/b"
        // becomes "a~0~1b".
        if (c == '~') {
            entry += "~0";
        } else if (c == '/') {
            entry += "~1";
        } else {
            entry += c;
        }
    }
    return entry;
}

std::string ContentErrors::Entry(std::string_view parent, size_t index) {
    std::string entry(parent);
    entry += '/';
    entry += std::to_string(index);
    return entry;
}
