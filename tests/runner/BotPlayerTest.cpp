// The bot player as the game runs it: it passes every fixed test track without a crash, also
// when the course is laid out after it drove the street, it runs three minutes of the endless
// track past a hundred obstacles and more, and a second run on the same seed plays out the
// same, frame for frame.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

LaunchResult Launch(const std::string& script, const char* seed) {
    TempDirectory directory;
    return LaunchGame({"--data-dir", directory.Path().string(), "--seed", seed, "--bot"}, script);
}

// The number the console's `bot` printed last: "bot on, N obstacles passed".
long long ObstaclesPassed(const std::string& out) {
    static const std::regex line("bot (on|off), ([0-9]+) obstacles passed");
    long long passed = -1;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator();
         ++it) {
        passed = std::stoll((*it)[2].str());
    }
    return passed;
}

// The console switches the bot; --bot starts it switched on; a run needs the street first.
TEST(BotPlayerTest, TheConsoleSwitchesItAndSaysWhatIsWrong) {
    struct Case {
        bool launchedWithBot;
        const char* script;
        int status;
        const char* printed;  // a line the output holds ("" for none)
    };
    for (const Case& c : {
             Case{false, "bot\n", 0, "bot off, 0 obstacles passed"},
             Case{true, "bot\n", 0, "bot on, 0 obstacles passed"},
             Case{false, "bot on\nbot\n", 0, "bot on, 0 obstacles passed"},
             Case{true, "bot off\nbot\n", 0, "bot off, 0 obstacles passed"},
             Case{false, "bot fly\n", 1, "bot takes on, off, run [SEED], map or reset"},
             Case{false, "bot run\n", 1, "bot run: "},  // the loading screen is still up
             Case{false, "seconds 4\nbot run\nframes 1\nexpect Modules.statusGame play\nbot\n", 0,
                  "bot on, 0 obstacles passed"},
         }) {
        TempDirectory directory;
        std::vector<std::string> arguments = {"--data-dir", directory.Path().string()};
        if (c.launchedWithBot) arguments.push_back("--bot");
        LaunchResult result = LaunchGame(arguments, c.script);
        EXPECT_EQ(result.status, c.status) << c.script << result.err;
        EXPECT_NE((result.out + result.err).find(c.printed), std::string::npos)
            << c.script << "\n"
            << result.out << result.err;
    }
}

// The test tracks, in name order.
std::vector<std::filesystem::path> TestTracks() {
    const std::filesystem::path folder = TARVOLO_SOURCE_DIR "/assets/tracks/test";
    std::vector<std::filesystem::path> tracks;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") tracks.push_back(entry.path());
    }
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

// The obstacles a test track lays out: its entries (a whole segment counts as one at least).
long long Entries(const std::filesystem::path& track) {
    std::ifstream in(track);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long long entries = 0;
    for (size_t at = text.find("\"prefab\""); at != std::string::npos;
         at = text.find("\"prefab\"", at + 1)) {
        ++entries;
    }
    return entries;
}

// Every test track, laid out in front of the runner in play: the bot gets past every obstacle.
// The slowest reaches its last obstacle after about 30 s (210 ahead at 7.8 a second).
TEST(BotPlayerTest, PassesEveryTestTrackWithoutACrash) {
    const std::vector<std::filesystem::path> tracks = TestTracks();
    ASSERT_GE(tracks.size(), 4u);
    for (const auto& track : tracks) {
        const std::string script =
            "seconds 4\n"
            "set Modules.gameGuide NO\n"
            "set Modules.statusGame play\n"
            "call HeroController.ReStart\n"
            "track test " +
            track.string() +
            "\n"
            "seconds 34\n"
            "bot\n"
            "expect Modules.statusGame play\n"
            "expect HeroController.statusHero run\n";
        LaunchResult result = Launch(script, "5");
        EXPECT_EQ(result.status, 0) << track.filename() << "\n" << result.out << result.err;
        EXPECT_GE(ObstaclesPassed(result.out), Entries(track)) << track.filename() << "\n"
                                                               << result.out;
    }
}

// A run started as a player starts it, the bot driving the endless street for a while (mid-jump
// or mid-change at some of these moments), then a test track laid out in place of the street:
// the bot drives the course from the next frame, with nothing of the street left in what it
// sees, and gets past every obstacle.
TEST(BotPlayerTest, DrivesATestTrackLaidOutAfterTheStreet) {
    for (const auto& track : TestTracks()) {
        for (const char* moment : {"0", "7"}) {
            const std::string script =
                "seconds 4\n"
                "set Modules.gameGuide NO\n"
                "tap 240 400\n"
                "seconds 4\n"
                "expect Modules.statusGame play\n"
                "seconds 3\n"
                "frames " +
                std::string(moment) +
                "\n"
                "bot reset\n"
                "track test " +
                track.string() +
                "\n"
                "seconds 34\n"
                "bot\n"
                "expect Modules.statusGame play\n"
                "expect HeroController.statusHero run\n";
            LaunchResult result = Launch(script, "5");
            EXPECT_EQ(result.status, 0) << track.filename() << " after " << moment << " frames\n"
                                        << result.out << result.err;
            EXPECT_GE(ObstaclesPassed(result.out), Entries(track))
                << track.filename() << " after " << moment << " frames\n"
                << result.out;
        }
    }
}

// Three minutes of the endless track at its starting speed, printed frame by frame.
TEST(BotPlayerTest, RunsThreeMinutesOfTheEndlessTrackTheSameWayOnTheSameSeed) {
    std::string script = "seconds 4\nbot run\n";
    for (int frame = 0; frame < 60 * 180; ++frame) {
        script +=
            "frames 1\nget Modules.scorePlayer\nget @Hero.position\n"
            "get HeroController.statusHero\n";
    }
    script += "bot\nexpect Modules.statusGame play\n";
    LaunchResult first = Launch(script, "21");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_GE(ObstaclesPassed(first.out), 100);
    std::smatch score;
    std::string tail = first.out.substr(first.out.rfind("Modules.scorePlayer="));
    ASSERT_TRUE(std::regex_search(tail, score, std::regex("Modules.scorePlayer=([0-9.]+)")));
    EXPECT_GT(std::stod(score[1].str()), 0.0);

    LaunchResult second = Launch(script, "21");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(first.out == second.out) << "the two runs differ";
}

}  // namespace
