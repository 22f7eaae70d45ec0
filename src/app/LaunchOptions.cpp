/*
 * Turns the process arguments into one LaunchOptions value, and prints the help that describes
 * them. Parse walks the words from left to right, each branch checking its own value before
 * storing it, and gives up at the first mistake with a message for the user. It only records what
 * was asked: nothing is opened, seeded or saved here, so the caller decides when each choice takes
 * effect.
 */
#include "app/LaunchOptions.h"

#include <charconv>

#include "app/WindowPlacement.h"
#include "platform/core/FieldCodec.h"

namespace {

struct OptionHelp {
    const char* usage;
    const char* meaning;
};

// Feeds the help text only. Parse does not read this table, so adding or renaming an option means
// changing both this list and the branch there.
constexpr OptionHelp optionHelp[] = {
    {"--headless", "run without window, audio or GPU, reading console commands"},
    {"--data-dir DIR", "keep the preferences and the log in DIR"},
    {"--seed N", "seed the random generator with N, making a run reproducible"},
    {"--frame-dt S", "seconds of one headless frame (default 1/60)"},
    {"--script FILE", "read console commands from FILE instead of standard input"},
    {"--max-frames N", "fail the script once it would run more than N frames in all"},
    {"--device-id ID", "use ID as the device identifier"},
    {"--system-language NAME", "take NAME (English, German, ...) as the system language"},
    {"--clock \"DATE TIME\"", "fix the clock at YYYY-MM-DD HH:MM:SS"},
    {"--window WxH", "open at W by H points (64 to 16384 each), not the last size"},
    {"--fullscreen", "open the window fullscreen"},
    {"--antialiasing MODE", "smooth edges: auto (not on software GL), on or off; remembered"},
    {"--bot", "let the bot player drive the runner in every run (console: bot on|off)"},
    {"--setting NAME=VALUE", "override one build setting (saveKey, scoreServer, ...)"},
    {"--help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

}  // namespace

std::string LaunchOptions::HelpText() {
    std::string text = "usage: tarvolo [options]\n";
    for (const OptionHelp& option : optionHelp) {
        std::string usage = option.usage;
        // Pads the usage to a fixed column, and would cut off anything longer. The longest entry
        // now, `--system-language NAME`, has 22 characters, which leaves two spaces before its
        // meaning.
        usage.resize(24, ' ');
        text += "  " + usage + option.meaning + "\n";
    }
    return text;
}

// Options may come in any order. Repeating one that takes a value replaces the earlier value,
// except `--setting`, which adds to a list. On failure the partly filled options are dropped and
// `error` says why; on success `error` is left as it was.
std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Fetches the word after the option and moves `i` onto it, so the loop does not read it
        // again as an option. With `--seed 7`, `i` goes from the option to the 7, and the loop's
        // own step then passes it. The next word is taken whatever it looks like, even if it
        // starts with dashes. Call it at most once per option.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--bot") {
            options.bot = true;
        } else if (option == "--help" || option == "-h") {
            // Parsing goes on after this flag, so a mistake later on the line is still reported as
            // an error instead of the help being shown.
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
            // from_chars stops quietly at the first character it cannot use, so the end pointer is
            // checked too: `12x` would otherwise pass as 12. A minus sign or a number too large
            // for the type shows up in `ec`.
            if (result.ec != std::errc{} || result.ptr != text->data() + text->size()) {
                error = "--seed takes a whole non-negative number, not '" + *text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (option == "--frame-dt") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            float seconds = 0;
            // Zero is refused, while exactly 1 is accepted.
            if (!FieldText::ParseFloat(*text, seconds) || seconds <= 0.0f || seconds > 1.0f) {
                error = "--frame-dt takes seconds between 0 and 1, not '" + *text + "'";
                return std::nullopt;
            }
            options.frameSeconds = seconds;
        } else if (option == "--max-frames") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            long long frames = 0;
            // Zero is a valid limit and differs from leaving the option out, which keeps
            // `maxFrames` unset and the console unlimited.
            if (!FieldText::ParseInt64(*text, frames) || frames < 0) {
                error = "--max-frames takes a whole non-negative number, not '" + *text + "'";
                return std::nullopt;
            }
            options.maxFrames = frames;
        } else if (option == "--device-id") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (text->empty()) {
                error = "--device-id takes a non-empty identifier";
                return std::nullopt;
            }
            options.deviceId = *text;
        } else if (option == "--system-language") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            SystemLanguage language{};
            if (!FieldCodec<SystemLanguage>::FromText(language, *text, nullptr)) {
                error =
                    "--system-language takes a language name such as German, not '" + *text + "'";
                return std::nullopt;
            }
            options.systemLanguage = language;
        } else if (option == "--clock") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            // The parsed result goes straight into the optional field, and its emptiness is the
            // failure test. An empty clock therefore means the option was not given, since a bad
            // value ends the parse.
            options.clock = LocalDateTime::Parse(*text);
            if (!options.clock) {
                error = "--clock takes \"YYYY-MM-DD HH:MM:SS\", not '" + *text + "'";
                return std::nullopt;
            }
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--window") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.windowSize = WindowPlacement::SizeFromText(*text);
            if (!options.windowSize) {
                // The limits come from WindowPlacement's constants, but the help table spells them
                // out as text, so a change of range must be made there as well.
                error = "--window takes WIDTHxHEIGHT, each " +
                        std::to_string(WindowPlacement::smallestSide) + " to " +
                        std::to_string(WindowPlacement::largestSide) + ", not '" + *text + "'";
                return std::nullopt;
            }
        } else if (option == "--antialiasing") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            if (*text == "auto") {
                // These are the numbers GameWindow keeps under its AntiAliasing preference.
                // Without the option the field stays unset, and the stored preference is not
                // overwritten.
                options.antiAliasing = -1;
            } else if (*text == "on") {
                options.antiAliasing = 1;
            } else if (*text == "off") {
                options.antiAliasing = 0;
            } else {
                error = "--antialiasing takes auto, on or off, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (option == "--setting") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            size_t equals = text->find('=');
            // Splits at the first equals sign, so a value may contain more of them: `a=b=c` gives
            // the name `a` and the value `b=c`. `a=` is accepted with an empty value, but `=b` has
            // no name and is refused.
            if (equals == std::string::npos || equals == 0) {
                error = "--setting takes NAME=VALUE, not '" + *text + "'";
                return std::nullopt;
            }
            // Kept in command-line order, duplicates included; GameApp applies them in that order
            // after loading the settings file.
            options.settings.emplace_back(text->substr(0, equals), text->substr(equals + 1));
        } else {
            // Stray words without dashes end up here too, as there are no positional arguments.
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
    }
    return options;
}
