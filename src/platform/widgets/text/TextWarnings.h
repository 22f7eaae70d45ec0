#pragma once
// Problems with a label's text or font (broken UTF-8, an unknown tag or font) are logged once:
// labels are laid out again and again, and the same complaint every frame would drown the log.
#include <string>

class TextWarnings {
public:
    // Logs `message` as a warning the first time it is given; repeats are silent.
    static void Once(const std::string& message);
};
