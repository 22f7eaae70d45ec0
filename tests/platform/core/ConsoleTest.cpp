/*
 * Feeds scripts to a console over a test world and checks the values, output, error lines and
 * frame counts they lead to. The fixture registers a static record and a component class as
 * targets, and Run passes a script through the same console each time, so the world and the
 * streams carry over between calls within a test. The record's fields are static and outlive each
 * test, which is why SetUp puts starting values back. The last test checks the shortening of long
 * texts on its own, without a world.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/core/World.h"

namespace {

enum class Stage { menu, play };
// The names stand in the order of the enumerators, so the position of a name matches the value it
// stands for: play is 1 and "play" is at index 1. Keep both lists in step when adding a stage,
// since scripts read and write the names.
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
    static inline int lives = 3;

    static void Reflect(FieldVisitor& v) {
        v.Field("coins", coins);
        v.Field("speed", speed);
        v.Field("name", name);
        v.Field("stage", stage);
        v.Field("codes", codes);
        // The range belongs to the field's declaration: `set` refuses 6 and -1, while 0 and 5 are
        // accepted.
        v.Field("lives", lives, {0, 5});
    }
    // Returns the new total, which `call` prints, so adding 5 and then 2 prints 5 and 7.
    static int AddCoins(int amount) { return coins += amount; }
    static void Greet(std::string who) { name = "Hello " + who; }
    static void SetLives(int count) { lives = count; }
    static void Methods(StaticMethodTable& table) {
        table.Add("AddCoins", &Record::AddCoins);
        table.Add("Greet", &Record::Greet);
        // A method's argument has a range of its own, apart from the range of the field it writes.
        // SetLives checks nothing itself, so this entry is what makes `call Record.SetLives 6`
        // fail before the method runs.
        table.Add("SetLives", &Record::SetLives, {FieldRange{0, 5}});
    }
};

// Scripts name this component by class alone, without an object, and the console picks the first
// active one in the world.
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
    // Runs after the members are built and before each test body, so every test starts with coins
    // 0, speed 30, lives 3 and the menu stage, whatever an earlier test wrote.
    void SetUp() override {
        Record::coins = 0;
        Record::name = "Null";
        Record::stage = Stage::menu;
        Record::speed = 30.0f;
        Record::lives = 3;
        Record::Methods(methods);
        ComponentRegistry::Add<Runner>();
        // The console is given the address of the method table. The table is declared ahead of the
        // console below, so it is built first and destroyed last; keep that order.
        console.AddStaticTarget("Record", &Record::Reflect, &methods);
    }
    // Returns the console's status: 0 for a run without errors, 1 when a line failed. Output and
    // error text pile up in the streams over several calls, so a test that compares errors in a
    // loop has to empty `err` first.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return console.Run(in);
    }
    World world;
    StaticMethodTable methods;
    std::ostringstream out, err;
    // Each frame lasts 1/60 s here, which turns `seconds 0.5` into 30 frames.
    Console console{world, 1.0f / 60.0f, out, err};
};

TEST_F(ConsoleTest, RunsFramesAndReadsAndWritesFields) {
    // Comment lines, blank lines and leading spaces are accepted. The frame count is 3 + 0.5 * 60
    // = 33. `set` takes the rest of the line as its value, so "two words" needs no quotes. The
    // last line names a field that doesn't exist, and the status is still 0 because `quit` ends
    // the run before it.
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
    // The fixed time is two steps of the float nearest to 0.02, which lies slightly below it,
    // shown with double digits; hence a value just under 0.04. The step length itself prints as a
    // short float. The fraction is (0.05 - 0.04) / 0.02, about 0.5.
    EXPECT_EQ(out.str(),
              "Time.fixedTime=0.03999999910593033\nTime.fixedDeltaTime=0.02\n"
              "Time.interpolationFraction=0.5000002\n");
}

TEST_F(ConsoleTest, CallsMethodsOfStaticRecordsAndOfTheFirstActiveComponent) {
    GameObject* hidden = world.CreateObject("hidden");
    // This runner comes first but is switched off. If the console picked it, MoveRight would print
    // lane 6 instead of 1.
    hidden->AddComponent<Runner>()->lane = 5;
    hidden->SetActive(false);
    world.CreateObject("runner")->AddComponent<Runner>();
    // The quotes make "Ann Lee" a single argument, where a bare space would split it in two. The
    // lane field declares no range, so -1 is a valid value for it.
    EXPECT_EQ(Run("call Record.AddCoins 5\ncall Record.AddCoins 2\ncall Record.Greet \"Ann Lee\"\n"
                  "call ConsoleRunner.MoveRight\nget ConsoleRunner.lane\n"
                  "set ConsoleRunner.lane -1\nexpect ConsoleRunner.lane -1\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "Record.AddCoins=5\nRecord.AddCoins=7\nConsoleRunner.lane=1\n");
    // Greet returns nothing and leaves no line in the output, so its effect is read from the
    // record itself.
    EXPECT_EQ(Record::name, "Hello Ann Lee");
}

TEST_F(ConsoleTest, TheFirstBadLineStopsTheRunWithItsLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The cases share one console and one world. Each is refused before it changes the record, so
    // the coins stay 0 throughout, and only the first case gets as far as running a frame.
    const Case cases[] = {
        {"frames 1\nexpect Record.coins 4\nframes 1\n",
         "error: line 2: Record.coins is 0, expected 4\n"},
        {"jump\n", "error: line 1: unknown command 'jump'\n"},
        {"frames -1\n",
         "error: line 1: frames takes one whole number of frames from 0 to 10000000\n"},
        {"frames\n", "error: line 1: frames takes one whole number of frames from 0 to 10000000\n"},
        {"seconds soon\n", "error: line 1: seconds takes one number of seconds from 0 to 100000\n"},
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
        // Drops the previous case's error line; the comparison below is with the whole stream.
        err.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(err.str(), c.error) << c.script;
    }
    EXPECT_EQ(world.Time().frameCount, 1);  // the first case stopped before its third line
}

TEST_F(ConsoleTest, SecondsRoundUpToWholeFramesWithoutDriftingOnExactMultiples) {
    EXPECT_EQ(Run("seconds 1\n"), 0);
    // An exact multiple of the frame time must not gain a frame from float rounding: 1 s at 1/60 s
    // is 60 frames, not 61.
    EXPECT_EQ(world.Time().frameCount, 60);
    EXPECT_EQ(Run("seconds 0.001\n"), 0);
    // 0.001 s is shorter than a frame but still runs a whole one, which brings the count from 60
    // to 61.
    EXPECT_EQ(world.Time().frameCount, 61);
}

TEST_F(ConsoleTest, ValuesOutsideTheDeclaredRangeOrNotFiniteAreRefusedAndChangeNothing) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Refusals come from different limits. 1e39 is beyond the largest float (about 3.4e38), while
    // 1e38 fits a float but lies outside the range of timeScale. 10000001 is one frame over the
    // limit of a single command. 1e300 is a finite double, so for `seconds` it is the range that
    // rejects it.
    const Case cases[] = {
        {"set Record.lives 6\n", "cannot set Record.lives to '6' (a int from 0 to 5)"},
        {"set Record.lives -1\n", "cannot set Record.lives to '-1' (a int from 0 to 5)"},
        {"call Record.SetLives 6\n", "Record.SetLives: argument 1 must be from 0 to 5"},
        {"set Record.speed nan\n", "cannot set Record.speed to 'nan' (a float)"},
        {"set Record.speed inf\n", "cannot set Record.speed to 'inf' (a float)"},
        {"set Record.speed -inf\n", "cannot set Record.speed to '-inf' (a float)"},
        {"set Record.speed 1e39\n", "cannot set Record.speed to '1e39' (a float)"},
        {"set Time.timeScale 1e38\n",
         "cannot set Time.timeScale to '1e38' (a float from 0 to 100)"},
        {"set Time.timeScale -1\n", "cannot set Time.timeScale to '-1' (a float from 0 to 100)"},
        {"set Time.time 1e20\n", "cannot set Time.time to '1e20' (a float from 0 to 1000000000)"},
        {"frames 10000001\n", "frames takes one whole number of frames from 0 to 10000000"},
        {"seconds 1e300\n", "seconds takes one number of seconds from 0 to 100000"},
        {"seconds inf\n", "seconds takes one number of seconds from 0 to 100000"},
        {"seconds nan\n", "seconds takes one number of seconds from 0 to 100000"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(err.str(), "error: line 1: " + std::string(c.error) + "\n") << c.script;
    }
    // The starting values are still in place, so a refused `set` or `call` wrote nothing, and no
    // refused `frames` or `seconds` ran part of its frames.
    EXPECT_EQ(Record::lives, 3);
    EXPECT_EQ(Record::speed, 30.0f);
    EXPECT_EQ(world.Time().timeScale, 1.0f);
    EXPECT_EQ(world.Time().frameCount, 0);
    // The ends of a range are inside it.
    EXPECT_EQ(Run("set Record.lives 5\ncall Record.SetLives 0\nset Time.timeScale 100\n"), 0)
        << err.str();
    // The script first sets 5, the upper end, and then calls SetLives with 0, the lower end, so
    // the last value is 0.
    EXPECT_EQ(Record::lives, 0);
}

TEST_F(ConsoleTest, SecondsThatComeToMoreFramesThanOneCommandRunsAreRefused) {
    // A second console on the same world with a much shorter frame. 100 seconds is within the
    // range of the command, but at 1e-6 s a frame it comes to 100,000,000 frames, ten times the
    // limit. The check therefore needs the frame time, not just the number typed.
    Console fine{world, 1e-6f, out, err};
    std::istringstream in("seconds 100\n");
    EXPECT_EQ(fine.Run(in), 1);
    EXPECT_EQ(err.str(),
              "error: line 1: seconds 100 is more than 10000000 frames at this frame time\n");
    EXPECT_EQ(world.Time().frameCount, 0);
}

TEST_F(ConsoleTest, ErrorLinesQuoteAShortPieceOfTheInputAndOverlongLinesAreNotKept) {
    const std::string word(100'000, 'x');
    EXPECT_EQ(Run(word + "\n"), 1);
    std::string expected = "error: line 1: unknown command '" + word;
    expected.resize(std::string("error: line 1: ").size() + Console::maxErrorBytes - 3);
    EXPECT_EQ(err.str(), expected + "...\n");

    // A line past the limit is refused as a whole, and the next one does not run.
    err.str("");
    // The run of y alone fills the line limit, and the command in front of it takes the line past
    // it. The frame count of 1 below shows that the first line ran and the third did not.
    EXPECT_EQ(Run("frames 1\nset Record.name " + std::string(Console::maxLineBytes, 'y') +
                  "\nframes 1\n"),
              1);
    EXPECT_EQ(err.str(), "error: line 2: the line is longer than 1048576 bytes\n");
    EXPECT_EQ(world.Time().frameCount, 1);
    EXPECT_EQ(Record::name, "Null");
}

TEST_F(ConsoleTest, AFrameLimitEndsTheRunAtTheCommandThatWouldPassIt) {
    console.LimitFrames(5);
    // The limit covers the whole run, not one command. The first line uses 3 of the 5 frames; the
    // second asks for 60, runs the remaining 2 and then fails, so the third is never reached.
    EXPECT_EQ(Run("frames 3\nseconds 1\nframes 1\n"), 1);
    EXPECT_EQ(err.str(), "error: line 2: the run has reached its limit of 5 frames\n");
    EXPECT_EQ(world.Time().frameCount, 5);
}

TEST(ConsoleAbbreviateTest, CutsLongTextsAtAWholeCharacterWithAnEllipsis) {
    struct Case {
        std::string text;
        size_t limit;
        std::string cut;
    };
    // The limit is in bytes and includes the three dots. With limit 6, three bytes are left for
    // text: they hold one two-byte letter and half of the next, so the half is dropped. With limit
    // 7, four bytes hold one three-byte character. A text of exactly the limit stays whole. A
    // limit of 2 still gives all three dots, so the result can be longer than a limit below 3.
    const Case cases[] = {
        {"short", 10, "short"},
        {"exactly10!", 10, "exactly10!"},
        {"abcdefghijk", 6, "abc..."},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9", 6, "\u00e9..."},  // two-byte letters: never half of one
        {"\u65e5\u672c\u8a9e", 7, "\u65e5..."},
        {"abcdef", 2, "..."},
    };
    for (const Case& c : cases) EXPECT_EQ(Console::Abbreviate(c.text, c.limit), c.cut) << c.text;
}

}  // namespace
