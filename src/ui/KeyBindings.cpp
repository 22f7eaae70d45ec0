/*
 * Keeps the Input service and the saved preferences in step on the player's bindings. Load goes
 * from the preferences to Input; Rebind and SetKey copy the map in use, change the copy and pass
 * it to SaveAndApply, which stores it and puts it to use. The map held by Input is what counts at
 * run time, so both edits start from it and not from the saved text.
 */
#include "ui/KeyBindings.h"

#include <span>

#include <spdlog/spdlog.h>

#include "platform/core/Console.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

namespace KeyBindings {

namespace {

void SaveAndApply(World& world, InputActionMap map) {
    PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
    // The text is taken before the map is moved into Input below; after the move its content can
    // no longer be relied on.
    prefs.SetString(prefsKey, map.ToText());
    prefs.Save();
    world.Services().Get<Input>().SetActions(std::move(map));
}

std::optional<InputAction> ActionNamed(std::string_view name) {
    InputAction action{};
    if (!FieldCodec<InputAction>::FromText(action, name, nullptr)) return std::nullopt;
    // `count` is an enumerator as well, but no action to bind, so its name is refused like an
    // unknown one.
    if (action == InputAction::count) return std::nullopt;
    return action;
}

std::string Command(World& world, std::span<const std::string> args, std::string_view rest) {
    if (args.empty()) return world.Services().Get<Input>().Actions().ToText();
    if (args.size() == 1 && args[0] == "reset") {
        Reset(world);
        return {};
    }
    if (args.size() < 2) return "bind takes ACTION KEY[,KEY...] or reset";
    // The names come from `rest` and not from `args`, so a list with spaces stays whole: skipping
    // one word of "jump a, w" leaves "a, w".
    std::string_view names = FieldText::Trim(FieldText::AfterWords(rest, 1));
    return Rebind(world, args[0], names);
}

}  // namespace

void Load(World& world) {
    std::optional<std::string> saved =
        world.Services().Get<PlayerPrefs>().Store().GetText(prefsKey);
    Input& input = world.Services().Get<Input>();
    if (!saved) {
        input.SetActions(InputActionMap::Defaults());
        return;
    }
    std::string problem;
    // Three outcomes: no saved text, text that does not parse, and a good map. Each one sets
    // Input's actions, and none writes to the preferences.
    std::optional<InputActionMap> map = InputActionMap::FromText(*saved, problem);
    if (!map) {
        spdlog::warn("key bindings: the saved ones do not read ({}); using the default keys",
                     problem);
        input.SetActions(InputActionMap::Defaults());
        return;
    }
    input.SetActions(std::move(*map));
}

std::string Rebind(World& world, std::string_view actionName, std::string_view names) {
    std::optional<InputAction> action = ActionNamed(actionName);
    if (!action) return "no action \"" + std::string(actionName) + "\"";
    // The edit is made on a copy, so a list of names that is refused leaves both the bindings in
    // use and the saved ones untouched.
    InputActionMap map = world.Services().Get<Input>().Actions();
    std::string problem;
    if (!map.Rebind(*action, names, problem)) return problem;
    SaveAndApply(world, std::move(map));
    return {};
}

std::optional<InputAction> SetKey(World& world, InputAction action, size_t slot, KeyCode key) {
    InputActionMap map = world.Services().Get<Input>().Actions();
    std::optional<InputAction> takenFrom = map.SetKey(action, slot, key);
    // Saved and applied whether or not another action lost the key; the return value is just for
    // the caller to act on.
    SaveAndApply(world, std::move(map));
    return takenFrom;
}

void Reset(World& world) {
    PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
    // The entry is deleted, not overwritten with the default text, so the next Load finds nothing
    // saved and takes the defaults of that build.
    prefs.DeleteKey(prefsKey);
    prefs.Save();
    world.Services().Get<Input>().SetActions(InputActionMap::Defaults());
}

void AddCommands(Console& console, World& world) {
    // The command holds references to the console and the world, so both must outlive it.
    console.AddCommand("bind", [&console, &world](auto args, auto rest) {
        std::string answer = Command(world, args, rest);
        // A listing is the answer itself; anything else that came back is an error.
        if (args.empty()) {
            console.Out() << "bind " << answer << '\n';
            return std::string();
        }
        return answer;
    });
}

}  // namespace KeyBindings
