/*
 * Adds the console command that gives the runner an item. The name is turned into a TypeItems
 * value, the runner is looked up each time the command runs, and HeroController applies the item;
 * failures return a message, success an empty string.
 */
#include "runner/PowerUpCommands.h"

#include <optional>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/GameObject.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "state/TypeItems.h"

namespace PowerUpCommands {

namespace {

// The match is exact, case included. The name's index is cast straight to the enum, which holds
// only while TypeItems counts from zero without gaps.
std::optional<TypeItems> KindNamed(const std::string& name) {
    const auto names = EnumNames(TypeItems{});
    for (size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) return static_cast<TypeItems>(index);
    }
    return std::nullopt;
}

}  // namespace

// The runner in play is Modules::mainCharacter.
void Add(Console& console) {
    console.AddCommand("item", [](auto args, auto) -> std::string {
        if (args.size() != 1) return "item takes KIND (sneaker, magnet, jetpack, ...)";
        std::optional<TypeItems> kind = KindNamed(std::string(args[0]));
        if (!kind) return "item: there is no kind \"" + std::string(args[0]) + "\"";
        GameObject* runner = Modules::mainCharacter.Get();
        auto* hero = runner ? runner->GetComponent<HeroController>() : nullptr;
        if (!hero) return "item: there is no runner in play";
        hero->RunFunctionItem(*kind, hero->GetTransform().Position().x, false);
        return {};
    });
}

}  // namespace PowerUpCommands
