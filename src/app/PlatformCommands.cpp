#include "app/PlatformCommands.h"

#include <ostream>

#include "platform/core/Console.h"
#include "platform/core/FieldCodec.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PreferencesStore.h"

namespace PlatformCommands {

namespace {

// The text after the first `words` words of `rest`, spaces inside it kept.
std::string_view TextAfter(std::string_view rest, int words) {
    for (int i = 0; i < words; ++i) {
        rest = FieldText::Trim(rest);
        size_t space = rest.find(' ');
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return rest;
}

std::string Prefs(Console& console, PreferencesStore& store, std::span<const std::string> args,
                  std::string_view rest) {
    const std::string usage = "prefs takes get|has|set|set-int|delete KEY [VALUE]";
    if (args.size() < 2) return usage;
    const std::string& action = args[0];
    const std::string& key = args[1];
    if (action == "get" && args.size() == 2) {
        console.Out() << key << '=' << store.GetText(key).value_or("") << '\n';
    } else if (action == "has" && args.size() == 2) {
        console.Out() << key << '=' << (store.HasKey(key) ? "true" : "false") << '\n';
    } else if (action == "set") {
        store.SetString(key, TextAfter(rest, 2));
    } else if (action == "set-int" && args.size() == 3) {
        int value = 0;
        if (!FieldText::ParseInt(args[2], value)) return "prefs set-int takes a whole number";
        store.SetInt(key, value);
    } else if (action == "delete" && args.size() == 2) {
        store.DeleteKey(key);
    } else {
        return usage;
    }
    store.Save();
    store.Flush();
    return {};
}

std::string Clock(std::span<const std::string> args, std::string_view rest) {
    if (args.size() == 3 && args[0] == "set") {
        auto time = LocalDateTime::Parse(FieldText::Trim(TextAfter(rest, 1)));
        if (!time) return "clock set takes YYYY-MM-DD HH:MM:SS";
        Device::OverrideClock(*time);
        return {};
    }
    long long seconds = 0;
    if (args.size() == 2 && args[0] == "advance" && FieldText::ParseInt64(args[1], seconds)) {
        Device::AdvanceClock(seconds);
        return {};
    }
    return "clock takes set YYYY-MM-DD HH:MM:SS or advance SECONDS";
}

// A press and a release, each seen by the game for one frame.
std::string Key(std::span<const std::string> args) {
    KeyCode key = KeyCode::none;
    if (args.size() != 1 || !FieldCodec<KeyCode>::FromText(key, args[0], nullptr) ||
        key == KeyCode::none || key == KeyCode::count) {
        return "key takes one of escape, left, right, up, down, space, f11, enter, backspace";
    }
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    return {};
}

}  // namespace

void Add(Console& console, PreferencesStore& store) {
    console.AddCommand("key", [](auto args, auto) { return Key(args); });
    console.AddStaticTarget("RenderSettings", &RenderSettings::Reflect);
    console.AddCommand("prefs", [&console, &store](auto args, auto rest) {
        return Prefs(console, store, args, rest);
    });
    console.AddCommand("clock", [](auto args, auto rest) { return Clock(args, rest); });
}

}  // namespace PlatformCommands
