#pragma once
// What is wrong with a clip or controller being built or loaded: where (a JSON pointer into its
// description, "/curves/2/keys/1"; code-built clips use the same positions) and what, the
// message naming the clip or controller and the curve, state or transition concerned.
#include <string>

struct AnimationLoadError {
    std::string entry;  // "" or "/" for the whole description
    std::string what;

    bool Empty() const { return what.empty(); }
    // "ENTRY: WHAT", for a log line.
    std::string ToString() const {
        return (entry.empty() ? std::string("/") : entry) + ": " + what;
    }
};
