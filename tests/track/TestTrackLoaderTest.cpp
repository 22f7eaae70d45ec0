/*
 * Checks the console command that lays out a test track from a JSON file, and the sliding of that
 * track during a run. Most tests write a file to a temporary directory, run a short script and
 * inspect the world or the error text; the last one launches the game with the example tracks. The
 * obstacles hang under a single root named TestTrack, so moving the root moves them all. Loading
 * another file replaces that root.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/Modules.h"
#include "support/GameContent.h"
#include "support/GameLaunch.h"
#include "support/TempDirectory.h"
#include "track/BarrierInformation.h"
#include "track/TestTrack.h"
#include "track/TrackCommands.h"

namespace {

// The world is declared before the content library and the console that refer to it, and the
// output streams before the console. Members are destroyed in reverse, so nothing outlives what it
// refers to.
class TestTrackLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A run under way at game speed 1: the track slides at its own speed factor.
        Modules::ResetToDefaults();
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 1.0f;
        LoadGameContent(content);
        // The track command has to be added before a script uses it, and the prefabs it places
        // come from the content loaded just above.
        TrackCommands::Add(console, world, content);
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    // The stream is a temporary that closes at the end of its statement, so the text is completely
    // written before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(directory / name) << text;
        return (directory / name).string();
    }
    // Returns the console's status, 0 when the script went through and 1 when a command failed.
    // World and console persist between calls, so a later script continues where the earlier one
    // stopped.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return console.Run(in);
    }
    // Gives nullptr when no track is laid out, which the tests for bad files rely on.
    GameObject* Track() const { return world.FindObject("TestTrack"); }

    TempDirectory directory;
    World world;
    ContentLibrary content{world};
    std::ostringstream out, err;
    Console console{world, 0.02f, out, err};
};

// Lanes are 5 units apart, so lane -1 stands at x -5. An obstacle without a name takes its
// prefab's, and one without y stands at 0.
TEST_F(TestTrackLoaderTest, ObstaclesStandWhereTheFileSaysUnderOneSlidingRoot) {
    std::string file = Write("track.json", R"({
        // comments are fine
        "speed": 20,
        "obstacles": [
            {"prefab": "BarrierLow", "lane": -1, "z": 10},
            {"prefab": "BarrierHigh", "lane": 0, "z": 25.5, "name": "Bar"},
            {"prefab": "TrainCar", "lane": 1, "z": 40, "y": 0.5}
        ]})");
    ASSERT_EQ(Run("track test " + file + "\n"), 0) << err.str();
    GameObject* root = Track();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<TestTrack>(), nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<TestTrack>()->speed, 20.0f);
    struct Expected {
        const char* name;
        glm::vec3 position;
    };
    const Expected expected[] = {
        {"BarrierLow", {-5, 0, 10}}, {"Bar", {0, 0, 25.5f}}, {"TrainCar", {5, 0.5f, 40}}};
    // Must stop the test on a mismatch, since the loop below indexes the children by the expected
    // count.
    ASSERT_EQ(root->Children().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        GameObject* obstacle = root->Children()[i];
        EXPECT_EQ(obstacle->Name(), expected[i].name);
        EXPECT_EQ(obstacle->GetTransform().Position(), expected[i].position);
        EXPECT_TRUE(obstacle->ActiveInHierarchy());
        EXPECT_NE(obstacle->GetComponentInChildren<BarrierInformation>(), nullptr);
    }

    // Ten frames of 0.02 s at 20 units a second: 4 units toward the runner, bodies and all.
    ASSERT_EQ(Run("frames 10\n"), 0) << err.str();
    EXPECT_NEAR(root->GetTransform().Position().z, -4.0f, 1e-4f);
    RaycastHit hit;
    // The ray runs forward along lane -1, where the low barrier has slid from 10 to 6. Its front
    // face lies 0.25 nearer, so the hit is at 5.75. A collision body left behind at its starting
    // place would be hit at 9.75.
    ASSERT_TRUE(PhysicsWorld::Of(world).Raycast({-5, 0.5f, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_NEAR(hit.point.z, 10.0f - 4.0f - 0.25f, 1e-3f);
}

TEST_F(TestTrackLoaderTest, SpeedDefaultsToTenAndANewTrackReplacesTheOld) {
    std::string first =
        Write("first.json", R"({"obstacles": [{"prefab": "ConesSlow", "lane": 0, "z": 5}]})");
    std::string second = Write("second.json", R"({"speed": 0, "obstacles": []})");
    ASSERT_EQ(Run("track test " + first + "\nframes 5\n"), 0) << err.str();
    GameObject* old = Track();
    ASSERT_NE(old, nullptr);
    // Five frames of 0.02 s at the default factor 10 make one unit.
    EXPECT_NEAR(old->GetTransform().Position().z, -1.0f, 1e-4f);
    ASSERT_EQ(Run("track test " + second + "\n"), 0) << err.str();
    GameObject* replacement = Track();
    ASSERT_NE(replacement, nullptr);
    // The old root is gone by now, so its pointer is compared but no longer followed.
    EXPECT_NE(replacement, old);
    EXPECT_TRUE(replacement->Children().empty());
    // The earlier obstacle must have left the world together with its root.
    EXPECT_EQ(world.FindObject("ConesSlow"), nullptr);
    // A speed of 0 is accepted and keeps the track in place; it is not taken as a missing value
    // that falls back to 10.
    ASSERT_EQ(Run("frames 3\n"), 0);
    EXPECT_EQ(replacement->GetTransform().Position().z, 0.0f);
}

// Whatever is wrong with a file, the console says so on one line and stops with status 1, and
// nothing is laid out.
TEST_F(TestTrackLoaderTest, ABadFileIsOneErrorLineAndNothingIsMade) {
    struct Case {
        const char* text;  // nullptr: no such file
        const char* said;
    };
    // Expected texts that start with a slash give the path to the faulty value, with list entries
    // counted from 0, so /obstacles/1/z is in the second obstacle. The values 1e39 and 1e300 are
    // valid JSON numbers but too large for a float, and are refused like any other bad number.
    const Case cases[] = {
        {nullptr, "/: cannot be read"},
        {R"({"obstacles": [)", "syntax error"},
        {R"([1, 2])", "/: a test track is a JSON object"},
        {R"({"obstacles": 3})", "/obstacles: obstacles is a list"},
        {R"({"speed": -1, "obstacles": []})", "/speed: speed is a number"},
        {R"({"speed": "fast", "obstacles": []})", "/speed: speed is a number"},
        {R"({"sped": 3, "obstacles": []})", "/sped: unknown key"},
        {R"({"obstacles": [{"prefab": "Barrel", "lane": 0, "z": 5}]})",
         "/obstacles/0/prefab: no prefab named \"Barrel\""},
        {R"({"obstacles": [{"lane": 0, "z": 5}]})", "/obstacles/0/prefab: prefab names"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 2, "z": 5}]})",
         "/obstacles/0/lane: lane is -1, 0 or 1"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 0.5, "z": 5}]})",
         "/obstacles/0/lane: lane is -1, 0 or 1"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": "left", "z": 5}]})",
         "/obstacles/0/lane: lane is -1, 0 or 1"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "z": 5}]})", "/obstacles/0/lane"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 0, "z": 5},
                           {"prefab": "BarrierLow", "lane": 0, "z": -3}]})",
         "/obstacles/1/z: z is a distance ahead"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 0}]})", "/obstacles/0/z"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 0, "z": 1e39}]})", "/obstacles/0/z"},
        {R"({"speed": 1e300, "obstacles": []})", "/speed: speed is a number"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 0, "z": 5, "y": "up"}]})",
         "/obstacles/0/y: y is a number"},
        {R"({"obstacles": [{"prefab": "BarrierLow", "lane": 0, "z": 5, "lame": 1}]})",
         "/obstacles/0/lame: unknown key"},
        {R"({"obstacles": ["BarrierLow"]})", "/obstacles/0: an obstacle is"},
    };
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text ? test.text : "(no file)");
        // The index gives every case its own file name, so the case without a file cannot find one
        // written by another case.
        std::string name = "bad" + std::to_string(index++) + ".json";
        std::string file = test.text ? Write(name, test.text) : (directory / name).string();
        err.str("");
        // The frames command after the failing one is there to show that the script stops; the
        // single error line is checked below.
        EXPECT_EQ(Run("track test " + file + "\nframes 1\n"), 1);
        std::string said = err.str();
        // A search from the end limited to position 0 tests whether the text starts with this
        // prefix.
        EXPECT_EQ(said.rfind("error: line 1: track test: " + file + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(test.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(Track(), nullptr);
    }
    err.str("");
    // Leaving out the file is a fault in the command itself, so the answer is its usage and not a
    // message about a file.
    EXPECT_EQ(Run("track test\n"), 1);
    EXPECT_NE(err.str().find("track takes test FILE"), std::string::npos);
}

// The track slides only while a run is under way, at its factor times the game's speed and the
// slowdown of a stumble.
TEST_F(TestTrackLoaderTest, TheTrackSlidesAtTheGamesSpeedOnlyDuringARun) {
    std::string file = Write("track.json", R"({"speed": 10, "obstacles": []})");
    struct Case {
        StatusGame status;
        float speedGame;
        float speedAddMoreUse;
        float unitsPerSecond;
    };
    // The expected rate is the product of the file's 10, the game speed and the slowdown: 10 *
    // 0.78 * 1 is 7.8. The bonus effect counts as a run under way, while menu, over and pause do
    // not.
    for (const Case& c :
         {Case{StatusGame::play, 1.0f, 1.0f, 10.0f}, Case{StatusGame::play, 0.78f, 1.0f, 7.8f},
          Case{StatusGame::bonusEffect, 1.5f, 1.0f, 15.0f},
          Case{StatusGame::play, 1.0f, 0.0f, 0.0f}, Case{StatusGame::menu, 1.0f, 1.0f, 0.0f},
          Case{StatusGame::over, 1.0f, 1.0f, 0.0f}, Case{StatusGame::pause, 1.0f, 1.0f, 0.0f}}) {
        Modules::statusGame = c.status;
        Modules::speedGame = c.speedGame;
        Modules::speedAddMoreUse = c.speedAddMoreUse;
        // Loading the file again replaces the previous case's track. The start is read after one
        // frame, and the distance is taken from there, so that first frame's movement does not
        // count.
        ASSERT_EQ(Run("track test " + file + "\nframes 1\n"), 0) << err.str();
        float start = Track()->GetTransform().Position().z;
        ASSERT_EQ(Run("frames 50\n"), 0) << err.str();  // one second
        EXPECT_NEAR(start - Track()->GetTransform().Position().z, c.unitsPerSecond, 1e-3f)
            << static_cast<int>(c.status) << " " << c.speedGame << " " << c.speedAddMoreUse;
    }
}

// The example tracks load in the game itself, from its console, and their obstacles are
// reached there by name.
TEST(TestTrackGameTest, TheExampleTracksLoadInTheGame) {
    // Joined with the path as adjacent string literals, so the macro has to expand to a literal.
    std::string folder = TARVOLO_SOURCE_DIR "/assets/tracks/test/";
    // The ramp car is checked by its local position, which sliding does not change. Jump is
    // checked before another frame runs. Then the track is stopped and its root put at -10, so
    // that world positions stay put over the next frames: Roll, at 60 under the root, reads 50.
    LaunchResult result = LaunchGame(
        {}, "frames 2\ntrack test " + folder + "AllObstacles.json\nframes 5\n" +
                "expect @RampCar.localPosition -5,0,118.5\n" + "track test " + folder +
                "JumpRollDodge.json\nexpect @Jump.position 0,0,30\n" +
                "expect @TestTrack/TestTrack.speed 10\nset @TestTrack/TestTrack.speed 0\n" +
                "set @TestTrack.position 0,0,-10\nframes 5\nexpect @Roll.position 0,0,50\n" +
                "get @Dodge.position\n" + "track test " + folder + "StreetScenes.json\nframes 5\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // The script has a single get command, and its line is the entire output, so the passing
    // expect and set commands and the last track load print nothing.
    EXPECT_EQ(result.out, "@Dodge.position=0,0,80\n");
}

}  // namespace
