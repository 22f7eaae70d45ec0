#include "app/PlatformCommands.h"

#include <fstream>
#include <optional>
#include <ostream>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "platform/core/Console.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/FrameTimes.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PreferencesStore.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace PlatformCommands {

namespace {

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
        store.SetString(key, FieldText::AfterWords(rest, 2));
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
        auto time = LocalDateTime::Parse(FieldText::Trim(FieldText::AfterWords(rest, 1)));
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
std::string Key(Input& input, std::span<const std::string> args) {
    KeyCode key = KeyCode::none;
    if (args.size() != 1 || !FieldCodec<KeyCode>::FromText(key, args[0], nullptr) ||
        key == KeyCode::none || key == KeyCode::count) {
        return "key takes a key by its place on a US keyboard: a..z, digit0..digit9, f1..f12, "
               "left, right, up, down, space, enter, escape, backspace, tab, leftShift, ...";
    }
    input.QueueKey(key, true);
    input.QueueKey(key, false);
    return {};
}

// A point of a 480x800 screen (origin lower left) at the same place of the real screen, each
// axis in proportion: a swipe's length is judged against the screen's width and height.
glm::vec2 ReferenceToScreen(const Input& input, glm::vec2 reference) {
    Canvas layout;
    return reference / layout.ReferenceSize() * glm::vec2(input.ScreenSize());
}

// Where an interface element's middle is on the screen: found by name among the active objects,
// in the canvas it is drawn in.
std::optional<glm::vec2> ElementOnScreen(World& world, const Input& input, std::string_view name) {
    GameObject* object = world.FindObject(name);
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
    if (!rect || !canvas) return std::nullopt;
    return canvas->CanvasToScreen(rect->CanvasRect().Center(), glm::vec2(input.ScreenSize()));
}

// `tap X Y`: a point of the 480x800 layout where the interface puts it, the reference area
// centred in the window, so a centred page or dialog is hit at the same place on every window
// shape. `tap @NAME`: the middle of a named element, wherever its anchors put it (the corner
// buttons sit at the window's corners, outside the reference area on a wide window).
std::string Tap(World& world, Input& input, std::span<const std::string> args) {
    glm::vec2 screen;
    if (args.size() == 1 && args[0].starts_with('@')) {
        auto found = ElementOnScreen(world, input, std::string_view(args[0]).substr(1));
        if (!found) return "no active interface element named " + args[0].substr(1);
        screen = *found;
    } else {
        glm::vec2 point;
        if (args.size() != 2 || !FieldText::ParseFloat(args[0], point.x) ||
            !FieldText::ParseFloat(args[1], point.y)) {
            return "tap takes X Y in the 480x800 layout, or @NAME of an interface element";
        }
        Canvas layout;
        glm::vec2 pixels(input.ScreenSize());
        screen = layout.CanvasToScreen(layout.ReferenceArea(pixels).min + point, pixels);
    }
    input.QueueMouseButton(0, true, screen);
    input.QueueMouseButton(0, false, screen);
    return {};
}

// A press in the middle of the screen, a drag of 160 units of the 480x800 screen over four
// frames, a release.
std::string Swipe(Console& console, Input& input, std::span<const std::string> args) {
    const std::pair<const char*, glm::vec2> directions[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    const glm::vec2* direction = nullptr;
    for (const auto& [name, vector] : directions) {
        if (args.size() == 1 && args[0] == name) direction = &vector;
    }
    if (!direction) return "swipe takes left, right, up or down";
    constexpr int steps = 4;
    constexpr float distance = 160.0f;
    glm::vec2 start(240.0f, 400.0f);
    input.QueueMouseButton(0, true, ReferenceToScreen(input, start));
    console.RunFrames(1);
    for (int step = 1; step <= steps; ++step) {
        glm::vec2 along = start + *direction * (distance * step / steps);
        input.QueueMouseMove(ReferenceToScreen(input, along));
        console.RunFrames(1);
    }
    input.QueueMouseButton(0, false, ReferenceToScreen(input, start + *direction * distance));
    return {};
}

// The process's resident memory now, in megabytes (0 where /proc does not tell).
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

}  // namespace

void Add(Console& console, World& world, PreferencesStore& store) {
    // The world's input lives as long as the world, which outlives its console.
    Input& input = world.Services().Get<Input>();
    console.AddCommand("tap",
                       [&world, &input](auto args, auto) { return Tap(world, input, args); });
    console.AddCommand("swipe",
                       [&console, &input](auto args, auto) { return Swipe(console, input, args); });
    console.AddCommand("key", [&input](auto args, auto) { return Key(input, args); });
    console.AddStaticTarget("RenderSettings", [&world](FieldVisitor& v) {
        world.Services().Get<RenderSettings>().Reflect(v);
    });
    console.AddCommand("prefs", [&console, &store](auto args, auto rest) {
        return Prefs(console, store, args, rest);
    });
    console.AddCommand("clock", [](auto args, auto rest) { return Clock(args, rest); });
    console.AddCommand("memory", [&console](auto args, auto) -> std::string {
        if (!args.empty()) return "memory takes nothing";
        // The heap's share: what is allocated, and what malloc holds free (fragmentation).
        struct mallinfo2 heap = mallinfo2();
        constexpr double megabyte = 1024.0 * 1024.0;
        console.Out() << fmt::format(
            "memory rss {:.1f} MB, peak {:.1f} MB; heap in use {:.1f} MB, held free {:.1f} MB\n",
            ResidentMegabytes(), FrameTimes::PeakResidentMegabytes(),
            static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte,
            static_cast<double>(heap.fordblks) / megabyte);
        return {};
    });
}

}  // namespace PlatformCommands
