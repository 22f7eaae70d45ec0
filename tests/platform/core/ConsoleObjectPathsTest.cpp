/*
 * Runs small console scripts against a scene of named objects and compares exit status, printed
 * text and error text with a table. Scripts reach an object's own fields as @NAME.FIELD and a
 * component's fields and methods as @NAME/COMPONENT.MEMBER. BuildScene makes a new scene for each
 * script, so a write in one scenario can't leak into the next. The probe class is registered once,
 * before the first script names it.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

// The component that scripts address by its className, not by the C++ name. Its speed starts at 3,
// and the expected outputs below build on that value.
class Probe : public Component<Probe> {
public:
    static constexpr const char* className = "ConsolePathProbe";
    float speed = 3.0f;
    void Reflect(FieldVisitor& v) override { v.Field("speed", speed); }
    // Returns the new speed because `call` prints what a method returns: 3 plus 2 prints as 5.
    // Stop returns nothing, so calling it prints no line.
    float Faster(float by) { return speed += by; }
    void Stop() { speed = 0.0f; }
    // The strings here are the names a script may write after the dot. A name that is not in the
    // table, such as Jump, ends in a "has no method" error.
    static void DeclareMethods(MethodTable<Probe>& table) {
        table.Add("Faster", &Probe::Faster);
        table.Add("Stop", &Probe::Stop);
    }
};

// A crate at (1, 2, 3) with a lid one above it, a probe on the crate, a "Main Camera" (a name
// with a space), and two objects named Twin of which only the second is active.
void BuildScene(World& world) {
    GameObject* crate = world.CreateObject("Crate");
    crate->GetTransform().SetLocalPosition({1, 2, 3});
    crate->AddComponent<Probe>();
    // The lid's offset is local: (0, 1, 0) under the crate at (1, 2, 3) gives the world position
    // (1, 3, 3) that the first scenario reads.
    world.CreateObject("Lid", crate)->GetTransform().SetLocalPosition({0, 1, 0});
    world.CreateObject("Main Camera")->GetTransform().SetLocalPosition({0, 6, -9});
    // The inactive Twin is created first, so a lookup that ignored the active state would find it
    // and print -1,0,0 instead of 2,0,0.
    GameObject* sleeping = world.CreateObject("Twin");
    sleeping->GetTransform().SetLocalPosition({-1, 0, 0});
    sleeping->SetActive(false);
    world.CreateObject("Twin")->GetTransform().SetLocalPosition({2, 0, 0});
}

TEST(ConsoleObjectPathsTest, ScenariosReadAndWriteObjectsAndTheirComponents) {
    ComponentRegistry::Add<Probe>();
    // `printed` must match the whole output, while `error` only has to occur somewhere in the
    // error text.
    struct Scenario {
        const char* script;
        int status;
        const char* printed;
        const char* error;  // a part of the one error line; "" for none
    };
    // Position is in world space and localPosition is relative to the parent. Setting the lid's
    // position to 0,0,0 under the crate at 1,2,3 therefore leaves a local position of -1,-2,-3.
    // Scaling the crate by 2 doubles the lid's offset of 1, so its height becomes 2 + 2 = 4. A
    // successful `set` or `expect` prints nothing.
    const Scenario scenarios[] = {
        {"get @Crate.position\nget @Lid.position\nget @Lid.localPosition\n", 0,
         "@Crate.position=1,2,3\n@Lid.position=1,3,3\n@Lid.localPosition=0,1,0\n", ""},
        {"set @Lid.position 0,0,0\nget @Lid.localPosition\n", 0, "@Lid.localPosition=-1,-2,-3\n",
         ""},
        {"set @Crate.localPosition 0,0,10\nexpect @Lid.position 0,1,10\n", 0, "", ""},
        {"set @Crate.rotation 0,90,0\nget @Crate.rotation\nget @Lid.rotation\n", 0,
         "@Crate.rotation=0,90,0\n@Lid.rotation=0,90,0\n", ""},
        {"set @Crate.scale 2,2,2\nexpect @Crate.scale 2,2,2\nget @Lid.position\n", 0,
         "@Lid.position=1,4,3\n", ""},
        {"get \"@Main Camera.position\"\nexpect @Crate.active true\n", 0,
         "@Main Camera.position=0,6,-9\n", ""},
        {"get @Twin.position\n", 0, "@Twin.position=2,0,0\n", ""},
        {"get @Crate/ConsolePathProbe.speed\nset @Crate/ConsolePathProbe.speed 7\n"
         "expect @Crate/ConsolePathProbe.speed 7\n",
         0, "@Crate/ConsolePathProbe.speed=3\n", ""},
        {"call @Crate/ConsolePathProbe.Faster 2\ncall @Crate/ConsolePathProbe.Stop\n"
         "get @Crate/ConsolePathProbe.speed\n",
         0, "@Crate/ConsolePathProbe.Faster=5\n@Crate/ConsolePathProbe.speed=0\n", ""},
        {"get Time.frameCount\n", 0, "Time.frameCount=0\n", ""},  // plain targets as before
        // A switched-off object is out of reach, as it is for the game's lookups by name.
        {"set @Lid.active false\nget @Lid.position\n", 1, "",
         "line 2: no active object named 'Lid' in the loaded scenes"},
        {"get @Nobody.position\n", 1, "", "line 1: no active object named 'Nobody'"},
        {"get @Crate.colour\n", 1, "", "@Crate has no field 'colour'"},
        {"get @Crate\n", 1, "", "expected @NAME.FIELD or @NAME/COMPONENT.FIELD, got '@Crate'"},
        {"get @Crate/.speed\n", 1, "", "expected @NAME.FIELD"},
        {"get @Crate/Bogus.speed\n", 1, "", "unknown component class 'Bogus'"},
        {"get @Lid/ConsolePathProbe.speed\n", 1, "", "'Lid' has no ConsolePathProbe"},
        {"get @Crate/ConsolePathProbe.pace\n", 1, "", "has no field 'pace'"},
        {"expect @Crate.position 9,9,9\n", 1, "", "@Crate.position is 1,2,3, expected 9,9,9"},
        {"expect @Crate.position up\n", 1, "", "'up' is not a valid vector for @Crate.position"},
        {"set @Crate.position up\n", 1, "", "cannot set @Crate.position to 'up' (a vector)"},
        {"set @Crate.active maybe\n", 1, "", "cannot set @Crate.active to 'maybe'"},
        {"call @Crate.position\n", 1, "", "call takes @NAME/COMPONENT.METHOD"},
        {"call @Crate/ConsolePathProbe.Jump\n", 1, "", "has no method 'Jump'"},
        {"call @Crate/ConsolePathProbe.Faster quick\n", 1, "", "@Crate/ConsolePathProbe.Faster: "},
        {"get @Crate.position extra\n", 1, "", "get takes TARGET.FIELD"},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.script);
        World world;  // each scenario on a scene of its own
        BuildScene(world);
        std::ostringstream out, err;
        // No script here runs a frame, so the frame time of 0.02 has no effect on the results and
        // Time.frameCount reads 0.
        Console console(world, 0.02f, out, err);
        std::istringstream in(scenario.script);
        EXPECT_EQ(console.Run(in), scenario.status);
        EXPECT_EQ(out.str(), scenario.printed);
        std::string said = err.str();
        // The first character of "" is the terminating zero, so this branch is taken only when an
        // error is expected. The other branch demands an error stream with nothing in it at all.
        if (*scenario.error) {
            EXPECT_NE(said.find(scenario.error), std::string::npos) << said;
            // One newline means one error line: the run stops at the first failure instead of
            // reporting further ones.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

}  // namespace
