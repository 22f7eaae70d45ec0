#include "app/LaunchOptions.h"

#include <charconv>

#include "platform/core/FieldCodec.h"

namespace {

struct OptionHelp {
    const char* usage;
    const char* meaning;
};

constexpr OptionHelp optionHelp[] = {
    {"--headless", "run without window, audio or GPU, reading console commands"},
    {"--data-dir DIR", "keep the preferences and the log in DIR"},
    {"--seed N", "seed the random generator with N, making a run reproducible"},
    {"--frame-dt S", "seconds of one headless frame (default 1/60)"},
    {"--script FILE", "read console commands from FILE instead of standard input"},
    {"--help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

}  // namespace

std::string LaunchOptions::HelpText() {
    std::string text = "usage: tarvolo [options]\n";
    for (const OptionHelp& option : optionHelp) {
        std::string usage = option.usage;
        usage.resize(18, ' ');
        text += "  " + usage + option.meaning + "\n";
    }
    return text;
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            options.showHelp = true;
        } else if (option == "--version") {
            options.showVersion = true;
        } else if (option == "--data-dir") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.dataDirectory = *text;
        } else if (option == "--script") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.script = *text;
        } else if (option == "--seed") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            unsigned long long seed = 0;
            auto result = std::from_chars(text->data(), text->data() + text->size(), seed);
            if (result.ec != std::errc{} || result.ptr != text->data() + text->size()) {
                error = "--seed takes a whole non-negative number, not '" + *text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (option == "--frame-dt") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            float seconds = 0;
            if (!FieldText::ParseFloat(*text, seconds) || seconds <= 0.0f || seconds > 1.0f) {
                error = "--frame-dt takes seconds between 0 and 1, not '" + *text + "'";
                return std::nullopt;
            }
            options.frameSeconds = seconds;
        } else {
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
    }
    return options;
}
