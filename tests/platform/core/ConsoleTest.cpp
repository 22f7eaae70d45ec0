#include <sstream>

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/core/World.h"

namespace {

enum class Stage { menu, play };
constexpr auto EnumNames(Stage) {
    return std::to_array<std::string_view>({"menu", "play"});
}

// A static record of the same shape as the game's state record.
struct Record {
    static inline int coins = 0;
    static inline float speed = 30.0f;
    static inline std::string name = "Null";
    static inline Stage stage = Stage::menu;
    static inline std::vector<std::string> codes;

    static void Reflect(FieldVisitor& v) {
        v.Field("coins", coins);
        v.Field("speed", speed);
        v.Field("name", name);
        v.Field("stage", stage);
        v.Field("codes", codes);
    }
    static int AddCoins(int amount) { return coins += amount; }
    static void Greet(std::string who) { name = "Hello " + who; }
    static void Methods(StaticMethodTable& table) {
        table.Add("AddCoins", &Record::AddCoins);
        table.Add("Greet", &Record::Greet);
    }
};

class Runner : public Component<Runner> {
public:
    static constexpr const char* className = "ConsoleRunner";
    int lane = 0;
    void Reflect(FieldVisitor& v) override { v.Field("lane", lane); }
    void MoveRight() { ++lane; }
    static void DeclareMethods(MethodTable<Runner>& table) {
        table.Add("MoveRight", &Runner::MoveRight);
    }
};

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Record::coins = 0;
        Record::name = "Null";
        Record::stage = Stage::menu;
        Record::Methods(methods);
        ComponentRegistry::Add<Runner>();
        console.AddStaticTarget("Record", &Record::Reflect, &methods);
    }
    int Run(const std::string& script) {
        std::istringstream in(script);
        return console.Run(in);
    }
    World world;
    StaticMethodTable methods;
    std::ostringstream out, err;
    Console console{world, 1.0f / 60.0f, out, err};
};

TEST_F(ConsoleTest, RunsFramesAndReadsAndWritesFields) {
    EXPECT_EQ(Run("# a comment\n\n  frames 3\nseconds 0.5\nget Time.frameCount\n"
                  "set Record.name two words\nget Record.name\nset Record.stage play\n"
                  "get Record.stage\nset Record.codes A00;B01\nget Record.codes\n"
                  "expect Record.speed 30.0\nquit\nget Record.nothing\n"),
              0);
    EXPECT_EQ(out.str(),
              "Time.frameCount=33\nRecord.name=two words\nRecord.stage=play\n"
              "Record.codes=A00;B01\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ConsoleTest, TimeShowsTheFixedStepAndHowFarTheFrameIsPastIt) {
    // Three frames of 1/60 s: 0.05 s of game time, the second step at 0.04 (each in float
    // steps), half a step past it.
    EXPECT_EQ(Run("frames 3\nget Time.fixedTime\nget Time.fixedDeltaTime\n"
                  "get Time.interpolationFraction\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(),
              "Time.fixedTime=0.03999999910593033\nTime.fixedDeltaTime=0.02\n"
              "Time.interpolationFraction=0.5000002\n");
}

TEST_F(ConsoleTest, CallsMethodsOfStaticRecordsAndOfTheFirstActiveComponent) {
    GameObject* hidden = world.CreateObject("hidden");
    hidden->AddComponent<Runner>()->lane = 5;
    hidden->SetActive(false);
    world.CreateObject("runner")->AddComponent<Runner>();
    EXPECT_EQ(Run("call Record.AddCoins 5\ncall Record.AddCoins 2\ncall Record.Greet \"Ann Lee\"\n"
                  "call ConsoleRunner.MoveRight\nget ConsoleRunner.lane\n"
                  "set ConsoleRunner.lane -1\nexpect ConsoleRunner.lane -1\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "Record.AddCoins=5\nRecord.AddCoins=7\nConsoleRunner.lane=1\n");
    EXPECT_EQ(Record::name, "Hello Ann Lee");
}

TEST_F(ConsoleTest, TheFirstBadLineStopsTheRunWithItsLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\nexpect Record.coins 4\nframes 1\n",
         "error: line 2: Record.coins is 0, expected 4\n"},
        {"jump\n", "error: line 1: unknown command 'jump'\n"},
        {"frames -1\n", "error: line 1: frames takes one whole number of frames\n"},
        {"frames\n", "error: line 1: frames takes one whole number of frames\n"},
        {"seconds soon\n", "error: line 1: seconds takes one non-negative number of seconds\n"},
        {"get Nobody.coins\n", "error: line 1: unknown target 'Nobody'\n"},
        {"get Record\n", "error: line 1: expected TARGET.FIELD, got 'Record'\n"},
        {"get Record.gold\n", "error: line 1: Record has no field 'gold'\n"},
        {"set Record.coins lots\n", "error: line 1: cannot set Record.coins to 'lots' (a int)\n"},
        {"expect Record.stage sleeping\n",
         "error: line 1: 'sleeping' is not a valid enum for Record.stage\n"},
        {"call Record.AddCoins\n", "error: line 1: Record.AddCoins: takes 1 argument(s), got 0\n"},
        {"call Record.AddCoins x\n",
         "error: line 1: Record.AddCoins: argument 1 is not a valid int\n"},
        {"call Record.Fly\n", "error: line 1: Record has no method 'Fly'\n"},
        {"get ConsoleRunner.lane\n",
         "error: line 1: no active ConsoleRunner in the loaded scenes\n"},
        {"call Record.Greet \"open\n", "error: line 1: unclosed quote\n"},
        {"quit now\n", "error: line 1: quit takes no arguments\n"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(err.str(), c.error) << c.script;
    }
    EXPECT_EQ(world.Time().frameCount, 1);  // the first case stopped before its third line
}

TEST_F(ConsoleTest, SecondsRoundUpToWholeFramesWithoutDriftingOnExactMultiples) {
    EXPECT_EQ(Run("seconds 1\n"), 0);
    EXPECT_EQ(world.Time().frameCount, 60);
    EXPECT_EQ(Run("seconds 0.001\n"), 0);
    EXPECT_EQ(world.Time().frameCount, 61);
}

}  // namespace
