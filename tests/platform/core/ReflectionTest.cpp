/*
 * Exercises reflected fields as text, as JSON and by comparison, through components that list
 * their fields in Reflect. The fixture looks a field up by name on its subject, then prints or
 * parses it, with WorldNames turning object names into references. A text or value that does not
 * fit, whether malformed, unknown or out of range, must be refused, and refused texts must leave
 * the field as it was.
 */
#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace {

enum class Mood { calm, play, over };
// The parameter only selects the overload by type. Positions stand for enumerator values, so the
// names must keep the enum's order: text "1" reads as play, and "7" has no entry and is refused.
constexpr auto EnumNames(Mood) {
    return std::to_array<std::string_view>({"calm", "play", "over"});
}

class Everything : public Component<Everything> {
public:
    static constexpr const char* className = "Everything";
    int count = 3;
    float speed = 0.1f;
    double distance = 0.0;
    bool on = false;
    std::string text = "Null";
    glm::vec2 pair{35, 40};
    glm::vec3 point{1, 2, 3};
    Color tint;
    Mood mood = Mood::calm;
    std::vector<std::string> codes{"A00", "B01"};
    std::vector<int> numbers;
    Ref<GameObject> target;
    Ref<Everything> peer;

    void Reflect(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("distance", distance);
        v.Field("on", on);
        v.Field("text", text);
        v.Field("pair", pair);
        v.Field("point", point);
        v.Field("tint", tint);
        v.Field("mood", mood);
        v.Field("codes", codes);
        v.Field("numbers", numbers);
        v.Field("target", target);
        v.Field("peer", peer);
    }
};

// A record of a list field, with a range of its own.
struct Seat {
    int size = 1;
    // Not a component, so nothing is overridden here; the limits 1 to 3 apply to a record inside
    // the list field as well.
    void Reflect(FieldVisitor& v) { v.Field("size", size, {1, 3}); }
};

class Ranged : public Component<Ranged> {
public:
    static constexpr const char* className = "Ranged";
    int lane = 1;
    float volume = 0.5f;
    std::vector<Seat> seats;

    void Reflect(FieldVisitor& v) override {
        v.Field("lane", lane, {0, 2});
        v.Field("volume", volume, {0, 1});
        v.Field("seats", seats);
    }
};

class WorldNames : public TextContext {
public:
    explicit WorldNames(World& w) : world(w) {}
    GameObject* FindObject(std::string_view name) const override {
        return world.FindObject(name, true);
    }
    World& world;
};

class ReflectionTest : public ::testing::Test {
protected:
    std::string Text(std::string_view name) {
        return Reflection::FindField(Reflection::Of(*subject), name).ToText();
    }
    bool SetText(std::string_view name, std::string_view text) {
        return Reflection::FindField(Reflection::Of(*subject), name).FromText(text, &names);
    }
    // Declared first because members are built in order: names binds to the world and subject is
    // created in it.
    World world;
    WorldNames names{world};
    Everything* subject = world.CreateObject("Subject")->AddComponent<Everything>();
};

TEST_F(ReflectionTest, FieldsPrintInTheirConsoleForms) {
    subject->target = world.CreateObject("Street");
    EXPECT_EQ(Text("count"), "3");
    EXPECT_EQ(Text("speed"), "0.1");  // shortest form that reads back exactly
    EXPECT_EQ(Text("on"), "false");
    EXPECT_EQ(Text("text"), "Null");
    EXPECT_EQ(Text("pair"), "35,40");
    EXPECT_EQ(Text("tint"), "1,1,1,1");
    EXPECT_EQ(Text("mood"), "calm");
    EXPECT_EQ(Text("codes"), "A00;B01");
    EXPECT_EQ(Text("numbers"), "");
    EXPECT_EQ(Text("target"), "Street");
    EXPECT_EQ(Text("peer"), "none");
    EXPECT_FALSE(Reflection::FindField(Reflection::Of(*subject), "missing"));
}

TEST_F(ReflectionTest, TextsReadBackIntoEveryKindOfFieldAndBadOnesChangeNothing) {
    world.CreateObject("Other")->AddComponent<Everything>();
    struct Case {
        const char* field;
        const char* text;
        const char* expected;  // nullptr: refused, field unchanged
    };
    // Rows run in order on one subject, so a refused row is measured against what earlier rows
    // left: after "-12" is taken, "12.5" must leave count at -12. Empty text is refused for a
    // number yet clears a list. In "#ff000080" the alpha 0x80 is 128, and 128/255 prints as
    // 0.5019608.
    const Case cases[] = {
        {"count", "-12", "-12"},
        {"count", "12.5", nullptr},
        {"count", "", nullptr},
        {"count", "99999999999", nullptr},
        {"speed", "2.5e-3", "0.0025"},
        {"speed", "nan", nullptr},
        {"speed", "x", nullptr},
        {"distance", "1234.5", "1234.5"},
        {"on", "true", "true"},
        {"on", "yes", nullptr},
        {"text", "two words", "two words"},
        {"pair", "1, 2", "1,2"},
        {"pair", "1", nullptr},
        {"point", "0,-1,2.5", "0,-1,2.5"},
        {"tint", "#ff000080", "1,0,0,0.5019608"},
        {"tint", "#12", nullptr},
        {"mood", "over", "over"},
        {"mood", "1", "play"},
        {"mood", "7", nullptr},
        {"codes", "C02", "C02"},
        {"codes", "", ""},
        {"numbers", "1;2;3", "1;2;3"},
        {"numbers", "1;x", nullptr},
        {"target", "Other", "Other"},
        {"target", "none", "none"},
        {"target", "Nobody", nullptr},
        {"peer", "Other", "Other"},
    };
    for (const Case& c : cases) {
        std::string before = Text(c.field);
        bool accepted = SetText(c.field, c.text);
        EXPECT_EQ(accepted, c.expected != nullptr) << c.field << " <- '" << c.text << "'";
        EXPECT_EQ(Text(c.field), c.expected ? c.expected : before) << c.field << " <- " << c.text;
    }
}

TEST_F(ReflectionTest, JsonRoundTripRestoresEveryField) {
    subject->count = 7;
    subject->speed = 1.25f;
    subject->mood = Mood::over;
    subject->codes = {"X"};
    subject->tint = {0.5f, 0.25f, 1, 1};
    subject->target = world.CreateObject("Street");
    nlohmann::json data = Reflection::ToJson(Reflection::Of(*subject));

    auto* fresh = world.CreateObject("Fresh")->AddComponent<Everything>();
    std::string error;
    ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*fresh), data, &names, error)) << error;
    // Comparing the whole JSON also covers the fields left at their defaults.
    EXPECT_EQ(Reflection::ToJson(Reflection::Of(*fresh)), data);
    EXPECT_EQ(fresh->target.Get(), subject->target.Get());

    // An unknown key and a value of the wrong type both fail, and the error names the offending
    // field.
    EXPECT_FALSE(Reflection::FromJson(Reflection::Of(*fresh), {{"nope", 1}}, &names, error));
    EXPECT_NE(error.find("nope"), std::string::npos);
    EXPECT_FALSE(Reflection::FromJson(Reflection::Of(*fresh), {{"count", "many"}}, &names, error));
    EXPECT_NE(error.find("count"), std::string::npos);
}

TEST_F(ReflectionTest, ExpectedTextsCompareByValueNotBySpelling) {
    auto equals = [&](const char* field, const char* text) {
        FieldRef ref = Reflection::FindField(Reflection::Of(*subject), field);
        // Three answers come back: 1 for equal, 0 for different, -1 when the text cannot be read
        // as this type. So "+3" equals 3, while "three" is neither equal nor different.
        return ref.type->equalsText(ref.field, text, &names);
    };
    EXPECT_EQ(equals("count", "3"), 1);
    EXPECT_EQ(equals("count", "+3"), 1);
    EXPECT_EQ(equals("count", "4"), 0);
    EXPECT_EQ(equals("count", "three"), -1);
    EXPECT_EQ(equals("pair", "35.0,40"), 1);
    EXPECT_EQ(equals("mood", "0"), 1);
}

TEST_F(ReflectionTest, RangesDeclaredWithAFieldHoldForTextsAndData) {
    Ranged* ranged = world.CreateObject("Ranged")->AddComponent<Ranged>();
    Reflection::Reflector reflect = Reflection::Of(*ranged);
    struct Case {
        const char* field;
        const char* text;
        bool accepted;
    };
    // Both limits belong to the range, so lane takes 2 and refuses 3. NaN needs its own row
    // because its ordered comparisons with the limits are false, and a test for too low or too
    // high would let it through. The seats rows show a record's own limit holding when the list is
    // set from text.
    const Case texts[] = {
        {"lane", "2", true},
        {"lane", "3", false},
        {"lane", "-1", false},
        {"volume", "0", true},
        {"volume", "1.5", false},
        {"volume", "nan", false},
        {"seats", R"({"size": 3})", true},
        {"seats", R"({"size": 4})", false},
    };
    for (const Case& c : texts) {
        FieldRef field = Reflection::FindField(reflect, c.field);
        std::string before = field.ToText();
        EXPECT_EQ(field.FromText(c.text, &names), c.accepted) << c.field << " " << c.text;
        if (!c.accepted) EXPECT_EQ(field.ToText(), before) << c.field << " " << c.text;
    }

    std::string error;
    EXPECT_FALSE(Reflection::FromJson(reflect, {{"lane", 7}}, &names, error));
    // The message is matched whole, so a change to its wording, value, type or limits breaks this
    // test.
    EXPECT_EQ(error, "field \"lane\" cannot take 7 (it is a int from 0 to 2)");
    // The nested braces make a list of one record whose size 0 lies below its minimum of 1.
    EXPECT_FALSE(Reflection::FromJson(reflect, {{"seats", {{{"size", 0}}}}}, &names, error));
    EXPECT_TRUE(Reflection::FromJson(reflect, {{"lane", 0}, {"volume", 1}}, &names, error));
    EXPECT_EQ(ranged->lane, 0);
    EXPECT_EQ(ranged->volume, 1.0f);
}

}  // namespace
