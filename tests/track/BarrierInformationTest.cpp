/*
 * Checks how a barrier's descriptive fields are filled: from content, through the component
 * registry and reflection, and at start, when a missing parent is replaced. The first test goes by
 * names alone, so renaming a field or an enumeration value breaks it just as it would break
 * content that uses the old name.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/ComponentClass.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "state/GameSetup.h"
#include "track/BarrierInformation.h"

namespace {

// Content names every field, and the enumerations by their value names.
TEST(BarrierInformationTest, FieldsLoadFromDataByName) {
    GameSetup::RegisterComponents();
    const ComponentClass* barrierClass = ComponentRegistry::Find("BarrierInformation");
    ASSERT_NE(barrierClass, nullptr);
    struct Case {
        nlohmann::json data;
        const char* field;
        const char* expectedText;
    };
    // The two empty objects check the defaults. They are spelled json::object() because empty
    // braces would make a JSON null; a braced list of name and value pairs becomes an object by
    // itself.
    const Case cases[] = {
        {nlohmann::json::object(), "typeBarrier", "normal"},
        {nlohmann::json::object(), "typeFalling", "back"},
        {{{"typeBarrier", "alwaysFall"}}, "typeBarrier", "alwaysFall"},
        {{{"typeBarrier", "neverFall"}}, "typeBarrier", "neverFall"},
        {{{"typeBarrier", "slowSpeed"}}, "typeBarrier", "slowSpeed"},
        {{{"typeFalling", "front"}}, "typeFalling", "front"},
        {{{"typeFalling", "backScene"}}, "typeFalling", "backScene"},
        {{{"typeFalling", "policeCatch"}}, "typeFalling", "policeCatch"},
        {{{"supportSkis", true}}, "supportSkis", "true"},
        {{{"isWallLeft", true}}, "isWallLeft", "true"},
        {{{"isWallRight", true}}, "isWallRight", "true"},
        {{{"neverDestroy", true}}, "neverDestroy", "true"},
    };
    World world;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.data.dump());
        Behaviour* barrier = world.CreateObject("Barrier")->AddComponent(*barrierClass);
        std::string error;
        ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*barrier), test.data, nullptr, error))
            << error;
        FieldRef field = Reflection::FindField(Reflection::Of(*barrier), test.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field.ToText(), test.expectedText);
    }
    std::string error;
    // An unknown value name must make the load fail with a message, not fall back to a default.
    Behaviour* barrier = world.CreateObject("Barrier")->AddComponent(*barrierClass);
    EXPECT_FALSE(Reflection::FromJson(Reflection::Of(*barrier), {{"typeFalling", "sideways"}},
                                      nullptr, error));
    EXPECT_FALSE(error.empty());
}

TEST(BarrierInformationTest, AnEmptyParentBecomesItsOwnObjectAtStart) {
    World world;
    GameObject* car = world.CreateObject("TrainCar");
    GameObject* roof = world.CreateObject("Roof", car);
    auto* alone = car->AddComponent<BarrierInformation>();
    auto* part = roof->AddComponent<BarrierInformation>();
    part->parentBarrier = car;
    EXPECT_FALSE(alone->parentBarrier);
    // The parent is filled in by the first frame, not when the component is added, so content has
    // time to set it before then.
    world.RunFrame(0.02f);
    EXPECT_EQ(alone->parentBarrier.Get(), car);
    EXPECT_EQ(part->parentBarrier.Get(), car);  // a parent given in content is kept
}

}  // namespace
