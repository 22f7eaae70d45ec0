/*
 * Checks how a running track is laid out, moved, recycled, scored, saved and laid out again. A
 * test typically registers segment templates by code, turns lists of codes into scenes with Track,
 * and then drives the controller by world frames or by direct calls. Results are read back as the
 * codes and z positions of the shown segments, and through the static Modules state, which also
 * carries the saved position that ResetTerrain reads. Templates are registered before Track, and
 * saved-position fields are set before ResetTerrain, because both calls work from what is there at
 * that moment.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/LogCapture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "track/BarrierController.h"
#include "track/TrackFixture.h"
#include "track/TrackSnapshotCheck.h"

namespace {

using Strings = std::vector<std::string>;

class TerrainControllerTest : public TrackFixture {
protected:
    // Six plain codes in scene 0 and three in scene 1, all 5 long.
    void PlainTrack() {
        // Every code gets one template here, while the second scene lists P and Q twice. A
        // template is thus registered once however often a scene repeats its code.
        for (const char* code : {"A", "B", "C", "D", "E", "F", "P", "Q", "R"}) Template(code);
        Track({{"A", "B", "C", "D", "E", "F"}, {"P", "Q", "R", "P", "Q"}});
    }
    // Puts the game into a run before stepping, whatever status was set earlier. A test that needs
    // the menu or the end of a run has to set that status and call world.RunFrame itself.
    void Play(int frames, float seconds = 0.1f) {
        Modules::statusGame = StatusGame::play;
        for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    }
};

// Four of the five listed positions are laid out. With lengths 5, 10, 20 and 5 and a start at
// -2.5, the middles are -2.5, -2.5 + 2.5 + 5 = 5, 5 + 5 + 10 = 20 and 20 + 10 + 2.5 = 32.5.
// Unequal lengths make a spacing that used one segment's length alone show up.
TEST_F(TerrainControllerTest, LaysOutTheCodeListInOrderEndToEnd) {
    Template("A", 5);
    Template("B", 10);
    Template("C", 20);
    Template("D", 5);
    Track({{"A", "B", "C", "D", "A"}}, {0});
    Modules::pointRunTerrain = -2.5f;
    controller->ResetTerrain();
    EXPECT_EQ(Codes(), (Strings{"A", "B", "C", "D"}));
    // Each segment's middle sits half its own length and half the previous one's beyond it.
    EXPECT_EQ(Zs(), (std::vector<float>{-2.5f, 5.0f, 20.0f, 32.5f}));
    // The list position to lay out next: 0 to 3 are in use, so the second A at position 4 is
    // waiting.
    EXPECT_EQ(controller->runCodeTerrain, 4);
    EXPECT_TRUE(controller->IsInvoking("UpdateSpeedMap"));
}

// Uses one-second frames at game speed 1, so numEditSpeed is the distance moved in a frame. That
// allows the test to place the first segment just short of the passing point, then exactly on it,
// then far beyond it.
TEST_F(TerrainControllerTest, RecyclesPassedSegmentsOneAFrameInOrder) {
    PlainTrack();
    controller->ResetTerrain();
    // Far end 15 behind the runner: the first segment (middle 0, length 5) at z -17.5.
    Modules::speedGame = 1.0f;
    // The first middle starts at 0, so 17 units leave it at -17 and its far end at -14.5, still
    // half a unit short of 15 behind. The next half unit brings the far end to exactly -15, which
    // already counts as passed.
    controller->numEditSpeed = 17.0f;
    Play(1, 1.0f);  // moves 17: first segment at -17, not yet passed
    EXPECT_EQ(Codes(), (Strings{"A", "B", "C", "D"}));
    controller->numEditSpeed = 0.5f;
    Play(1, 1.0f);  // -17.5: passed
    EXPECT_EQ(Codes(), (Strings{"B", "C", "D", "E"}));
    // A jump far past several segments still recycles only one a frame.
    controller->numEditSpeed = 100.0f;
    // The jump puts all four segments past the limit, yet B alone leaves in this frame. The others
    // wait for the next frames.
    Play(1, 1.0f);
    EXPECT_EQ(Codes(), (Strings{"C", "D", "E", "F"}));
    // With the track standing still, the three frames do nothing but work off the backlog: C D E F
    // becomes D E F A, then E F A B, then F A B C.
    controller->numEditSpeed = 0.0f;
    Play(3, 1.0f);
    // The list wraps to its start; the last segment laid out follows the one before it.
    EXPECT_EQ(Codes(), (Strings{"F", "A", "B", "C"}));
    std::vector<float> zs = Zs();
    // All lengths are 5, so neighbouring middles must be 2.5 + 2.5 apart. This holds after the big
    // jump only if a new segment is placed from the current position of the last one, not from a
    // fixed spot ahead.
    for (size_t i = 1; i < zs.size(); ++i) EXPECT_FLOAT_EQ(zs[i] - zs[i - 1], 5.0f);
    EXPECT_FALSE(world.FindObject("SegmentA(Clone)", true)->ActiveSelf() && Codes().front() == "A");
}

TEST_F(TerrainControllerTest, ScoreCountsDistanceTimesMultiplierAndIsShownPadded) {
    PlainTrack();
    GameObject* label = world.CreateObject("Score");
    Text* text = label->AddComponent<Text>();
    Modules::textScorePlay = label;
    controller->ResetTerrain();
    Modules::speedGame = 1.0f;
    Modules::xPointPlayer = 3;
    // Ten frames cover 0.75 units, and the multiplier 3 makes that 2.25 points. The label shows
    // the rounded score padded to seven digits, while Modules::scorePlayer keeps the fraction.
    Play(10, 0.1f);  // 0.75 units a second for 1 s, times 3
    EXPECT_NEAR(Modules::scorePlayer, 2.25f, 1e-4f);
    EXPECT_EQ(text->text, "0000002");
    // No score during the tutorial.
    Modules::gameGuide = "YES";
    // The expected score is the same 2.25 as before, so the tutorial must leave earlier points
    // alone as well as add none.
    Play(10, 0.1f);
    EXPECT_NEAR(Modules::scorePlayer, 2.25f, 1e-4f);
    // Nothing moves or counts outside a run.
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::menu;
    std::vector<float> before = Zs();
    // Stepped directly because Play would switch the status back to a run.
    world.RunFrame(0.1f);
    EXPECT_EQ(Zs(), before);
}

// The scores ending in .5 are exact in binary, so they are true ties: 1234.5 goes down to 1234,
// 1235.5 up to 1236 and 2.5 down to 2. Seven digits is a minimum width, so 12345678 keeps all
// eight, and a score that is not a number is shown as zeros.
TEST(TerrainControllerScoreText, RoundsHalvesToEvenAndPadsToSevenDigits) {
    struct Case {
        float score;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0000000"},       {1234.5f, "0001234"},      {1235.5f, "0001236"}, {2.5f, "0000002"},
        {9999999.0f, "9999999"}, {12345678.0f, "12345678"}, {NAN, "0000000"},
    };
    for (const Case& c : cases) {
        char out[32];
        int length = TerrainController::FormatScore(c.score, out);
        EXPECT_STREQ(out, c.text) << c.score;
        // The returned length counts the characters without the terminating null.
        EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
    }
}

// The cap is compared before the step is added. At 1.5 the speed still goes to 1.501 and another
// call is scheduled; a speed already above the cap is set back to 1.5 and the chain of calls ends.
// Outside a run the speed stays as it is but the chain must go on, or the speed would not rise
// again later.
TEST_F(TerrainControllerTest, SpeedRisesInStepsUpToTheCap) {
    PlainTrack();
    controller->ResetTerrain();
    struct Case {
        StatusGame status;
        float speed;
        float after;
        bool again;  // rescheduled
    };
    const Case cases[] = {
        {StatusGame::play, 0.78f, 0.781f, true},
        {StatusGame::play, 1.5f, 1.501f, true},  // at the cap still rises once more
        {StatusGame::play, 1.6f, 1.5f, false},   // past it: held at the cap, no more steps
        {StatusGame::menu, 0.78f, 0.78f, true},  // outside a run it waits
    };
    for (const Case& c : cases) {
        // Clears the call left by ResetTerrain or by the previous case, so that IsInvoking below
        // tells whether this one call scheduled another.
        controller->CancelInvoke();
        Modules::statusGame = c.status;
        Modules::speedGame = c.speed;
        controller->UpdateSpeedMap();
        EXPECT_NEAR(Modules::speedGame, c.after, 1e-6f) << c.speed;
        EXPECT_EQ(controller->IsInvoking("UpdateSpeedMap"), c.again) << c.speed;
    }
    // Driven by its timer: one step every 3 s of play.
    controller->CancelInvoke();
    Modules::speedGame = 0.78f;
    controller->ResetTerrain();
    controller->numEditSpeed = 0.0f;
    // Steps fall at 3, 6 and 9 seconds, giving 0.78 + 3 * 0.001 = 0.783. The extra frame beyond 9
    // seconds leaves room for rounding in the summed frame times. Play also undoes the menu status
    // left by the last case.
    Play(91, 0.1f);  // 9.1 s
    EXPECT_NEAR(Modules::speedGame, 0.783f, 1e-5f);
}

// The track moves away from the runner by 0.25 a frame, and 13 steps give 3.25. Half-second frames
// would produce a different distance if the step were scaled by time.
TEST_F(TerrainControllerTest, EndOfRunRecoilMovesThirteenStepsThenStops) {
    PlainTrack();
    controller->ResetTerrain();
    Modules::statusGame = StatusGame::over;
    int frames = 0;
    // The limit of 100 frames makes a recoil that does not finish fail the count below instead of
    // looping forever.
    while (!Modules::runGameOverEffect && frames < 100) {
        world.RunFrame(0.5f);  // the step is per frame, whatever its length
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    EXPECT_TRUE(Modules::getPointFirst);
    EXPECT_FLOAT_EQ(Zs().front(), 3.25f);
    // One more frame after the end must not move the track, so the finished recoil stays finished.
    world.RunFrame(0.5f);
    EXPECT_FLOAT_EQ(Zs().front(), 3.25f);
}

// Position 1 is B, whose alternative X replaces it with the given chance. The ends must be exact,
// 0 of 400 and 400 of 400; for 25 percent the mean is 100 and a margin of 20 either way is
// allowed.
TEST_F(TerrainControllerTest, AlternativesAreDrawnAtTheirPercentage) {
    struct Case {
        int percent;
        int low, high;  // alternatives shown at position 1, out of 400 lay-outs
    };
    const Case cases[] = {{0, 0, 0}, {25, 80, 120}, {100, 400, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // The percentage belongs to B's template, so each case builds its track anew. The world is
        // destroyed and constructed again in the same storage, which keeps the member name valid,
        // but pointers into the old world are dead. SetUp has to run before controller is used
        // again.
        TearDown();
        world.~World();
        new (&world) World();
        SetUp();
        Template("A");
        Template("B", 5, {"X"}, c.percent);
        Template("C");
        Template("D");
        Template("X");
        // X stands at position 5, beyond the four positions laid out, so its instance is free to
        // stand in for B.
        Track({{"A", "B", "C", "D", "A", "X"}}, {0});
        // A fixed seed makes the count repeatable, so the margin cannot fail by chance from one
        // run to the next.
        Random::InitState(11);
        int shown = 0;
        for (int run = 0; run < 400; ++run) {
            controller->ResetTerrain();
            if (Codes()[1] == "X") ++shown;
        }
        EXPECT_GE(shown, c.low);
        EXPECT_LE(shown, c.high);
    }
}

// The chance is 100 percent, so the alternative C is sure to be drawn for position 0. Seeing A
// there can therefore come only from the fallback, not from a draw that happened to miss.
TEST_F(TerrainControllerTest, AnAlternativeWithNoFreeInstanceFallsBackToTheDefault) {
    Template("A", 5, {"C"}, 100);
    Template("B");
    Template("C");
    Template("D");
    // The only C is at position 2, among the next positions, which alternatives never take.
    Track({{"A", "B", "C", "D", "B"}}, {0});
    controller->ResetTerrain();
    EXPECT_EQ(Codes(), (Strings{"A", "B", "C", "D"}));
}

// B may become X or Y and C may become Y, each at 50 percent, so a fresh lay-out could differ from
// the recorded one. Y is listed twice because the recorded stretch shows it at two positions at
// once.
TEST_F(TerrainControllerTest, ASnapshotIsLaidOutAgainWithTheSameAlternatives) {
    Template("A");
    Template("B", 5, {"X", "Y"}, 50);
    Template("C", 5, {"Y"}, 50);
    Template("D");
    Template("X");
    Template("Y");
    Track({{"A", "B", "C", "D", "A", "B", "C", "D", "X", "Y", "Y"}}, {0, 1}, {});
    // A recorded stretch: each code is used at its position when it is an alternative there.
    Modules::indexRunTerrain = 0;
    Modules::listCodeTerrain = "A;Y;Y;D";
    controller->ResetTerrain();
    EXPECT_EQ(Codes(), (Strings{"A", "Y", "Y", "D"}));
    // The recorded codes are used up by the lay-out. If they stayed, they would also be applied to
    // segments added later in the run.
    EXPECT_EQ(controller->listCodeTerrain, "");
    // A code that is not an alternative of its position is skipped and replay goes on.
    Modules::listCodeTerrain = "A;D;Y";
    controller->ResetTerrain();
    // D is no alternative of B, so position 1 shows its own B. The entry is still consumed, which
    // keeps the third one, Y, matched to position 2.
    EXPECT_EQ(Codes()[1], "B");
    EXPECT_EQ(Codes()[2], "Y");
    // Round trip: a run goes on, the snapshot is taken, and the menu lays out the same stretch.
    Modules::speedGame = 1.0f;
    controller->numEditSpeed = 10.0f;
    // Seven frames of 10 units pass several segments, so the snapshot starts inside the list and
    // not at position 0.
    Play(7, 1.0f);
    Strings seen = Codes();
    std::vector<float> zs = Zs();
    controller->SaveRunPosition();
    controller->ResetTerrain();
    EXPECT_EQ(Codes(), seen);
    EXPECT_FLOAT_EQ(Zs().front(), zs.front());
    // The saved index is that of the first shown segment, four before the next one to lay out.
    // Adding 11, the list's length, keeps the result from going negative after a wrap: with 2 as
    // the next position, (2 - 4 + 11) % 11 is 9.
    EXPECT_EQ(Modules::indexRunTerrain, (controller->runCodeTerrain - 4 + 11) % 11);
}

// With -1 the controller chooses the scene: another normal one during normal running, and the
// scene it left when it is on the bonus road. Scenes 0 to 2 are normal here and scene 3 is the
// bonus road.
TEST_F(TerrainControllerTest, ANewSceneDiffersFromTheCurrentAndTheBonusRoadReturnsHome) {
    for (const char* code : {"A", "B", "C", "D", "E", "P", "Q"}) Template(code);
    Track({{"A", "B", "C", "D", "E"},
           {"P", "Q", "P", "Q", "P"},
           {"E", "D", "C", "B", "A"},
           {"Q", "P", "Q", "P", "Q", "P"}},
          {0, 1, 2}, {3});
    controller->ResetTerrain();
    for (int seed = 0; seed < 20; ++seed) {
        // Twenty seeds vary the draw, because a choice that could repeat the current scene might
        // pass a single try by luck.
        Random::InitState(static_cast<uint64_t>(seed));
        int before = controller->indexScenesNow;
        controller->SetNewScene(-1);
        EXPECT_NE(controller->indexScenesNow, before);
        EXPECT_EQ(controller->listShowTerrain.size(), 4u);
        EXPECT_FLOAT_EQ(Zs().front(), 0.0f);
    }
    // Entering the bonus road must remember this scene, since the last part of the test expects to
    // come back to it.
    int home = controller->indexScenesNow;
    Modules::speedGame = 1.2f;
    controller->SetBonusScene();
    EXPECT_EQ(controller->indexScenesNow, 3);
    EXPECT_EQ(controller->runFront, -1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.0f);
    // Laid out backwards from the end of its list, toward -z.
    EXPECT_EQ(Codes(), (Strings{"P", "Q", "P", "Q", "P"}));
    EXPECT_EQ(Zs(), (std::vector<float>{0, -5, -10, -15, -20}));
    // No score on the reversed road, and the speed climbs after the chest is shown.
    Modules::statusGame = StatusGame::play;
    world.RunFrame(1.6f);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 0.0f);
    controller->SetNewScene(-1);
    // The return clears the remembered scene to -1 and restores the forward direction, so the next
    // change of scene is an ordinary one again.
    EXPECT_EQ(controller->indexScenesNow, home);
    EXPECT_EQ(controller->oldIndexScenesNow, -1);
    EXPECT_EQ(controller->runFront, 1);
}

// The bonus list has seven entries. Five are laid out from its end, positions 6 down to 2, which
// reads P R Q P R; two more calls take positions 1 and 0 and leave the index at -1.
TEST_F(TerrainControllerTest, TheReversedBonusRoadTurnsAroundAndEndsWithTheList) {
    for (const char* code : {"A", "B", "C", "D", "E", "P", "Q", "R"}) Template(code);
    Track(
        {{"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}, {"P", "Q", "R", "P", "Q", "R", "P"}},
        {0, 1}, {2});
    Modules::speedGame = 1.1f;
    controller->SetBonusScene();
    EXPECT_EQ(controller->maxShowTerrainBack, 5);
    EXPECT_EQ(Codes(), (Strings{"P", "R", "Q", "P", "R"}));
    controller->AddNewTerrain(true);
    controller->AddNewTerrain(true);
    EXPECT_EQ(controller->runCodeTerrain, -1);  // the whole list is used
    Modules::useBonus = true;
    // With the list used up and useBonus set, this call adds no segment. It turns the running
    // direction, restores the 1.1 from before the bonus road in place of a gradual climb, and
    // leaves the index at 7, just past the list.
    controller->AddNewTerrain(true);  // the turn-around
    EXPECT_EQ(controller->runFront, 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.1f);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FALSE(controller->IsInvoking("UpdateSpeedBack"));
    // Oldest first again, now running forward; past the list's end on the bonus road nothing
    // more comes.
    EXPECT_EQ(Codes(), (Strings{"P", "Q", "R", "P", "Q", "R", "P"}));
    EXPECT_EQ(controller->runCodeTerrain, 7);
    controller->AddNewTerrain(true);
    EXPECT_EQ(Codes().size(), 7u);
}

// After D the track goes back to A although scene 0 continues with E and F, so the tutorial stays
// within the first four positions.
TEST_F(TerrainControllerTest, TheTutorialCyclesTheFirstSegments) {
    PlainTrack();
    Modules::gameGuide = "YES";
    controller->ResetTerrain();
    for (int i = 0; i < 3; ++i) {
        // Retires the first segment by hand, switched off and taken from the list, so that new
        // segments can be asked for without moving the track.
        controller->listShowTerrain.front()->SetActive(false);
        controller->listShowTerrain.erase(controller->listShowTerrain.begin());
        controller->AddNewTerrain(true);
    }
    EXPECT_EQ(Codes(), (Strings{"D", "A", "B", "C"}));
}

// The bonus road is no place to resume from. A negative y from GetPointRunTerrain says there is
// nothing to store, and SaveRunPosition must then leave both the Modules fields and the stored
// values alone.
TEST_F(TerrainControllerTest, ABonusSceneSnapshotKeepsThePreviousRecord) {
    for (const char* code : {"A", "B", "C", "D", "E", "P", "Q", "R"}) Template(code);
    Track({{"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}, {"P", "Q", "R"}}, {0, 1}, {2});
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = -1.5f;
    Modules::listCodeTerrain = "D;E;A;B";
    controller->ResetTerrain();
    controller->SetBonusScene();
    glm::vec4 point = controller->GetPointRunTerrain();
    EXPECT_LT(point.y, 0.0f);
    // Set again just before the save, so the comparison below concerns SaveRunPosition and not
    // what the earlier lay-outs did to the field.
    Modules::indexRunTerrain = 3;
    controller->SaveRunPosition();
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 3);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -1.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "D;E;A;B");
    EXPECT_EQ(store.GetString("SaveIndexRunTerrain", "none"), "none");  // nothing written
}

// The lay-out starts at position 2, so C and D are the first two segments shown. The returned y is
// the list position to resume from, or -1 for none. Codes are kept only when that position is the
// first shown one, since they describe the stretch starting there.
TEST_F(TerrainControllerTest, ASnapshotNotOnAMenuSegmentGoesBackToOne) {
    for (const char* code : {"A", "B", "C", "D", "E", "F"}) Template(code);
    Track({{"A", "B", "C", "D", "E", "F"}}, {0});
    Modules::indexRunTerrain = 2;
    controller->ResetTerrain();
    struct Case {
        Strings noMenu;  // codes whose segments the menu cannot show
        float y;
        bool codes;
    };
    const Case cases[] = {
        {{}, 2, true},                 // both shown: the position and the codes
        {{"C"}, 1, false},             // the first cannot: the nearest earlier one that can
        {{"A", "B", "C"}, -1, false},  // none before: nothing to store
        {{"D"}, 2, true},              // the second cannot, and is near: this one, z 0
    };
    for (const Case& c : cases) {
        // Rewrites the flag on every instance of scene 0, so one case's choice does not carry over
        // into the next.
        for (const auto& segment : pool->listUseTerrain[0].listTerrain) {
            auto* information = segment->GetComponent<TerrainInformation>();
            information->supportMenu = std::find(c.noMenu.begin(), c.noMenu.end(),
                                                 information->codeTerrain) == c.noMenu.end();
        }
        glm::vec4 point = controller->GetPointRunTerrain();
        EXPECT_FLOAT_EQ(point.y, c.y) << c.noMenu.size();
        // The cases without codes follow ones that had them or stand alone, so the call must also
        // clear codes left from an earlier snapshot.
        EXPECT_EQ(!controller->listCodeTerrain.empty(), c.codes) << c.noMenu.size();
    }
}

// Each case breaks one part of the record: the scene, the position, the starting point or the
// codes. One bad part rejects the whole record, and the track starts at position 0 of scene 0 with
// z 0.
TEST_F(TerrainControllerTest, ASavedTrackThatNoLongerFitsGivesAFreshTrack) {
    PlainTrack();
    struct Case {
        int scene;
        int position;
        float point;
        const char* codes;
        const char* said;
    };
    const Case cases[] = {
        {5, 0, 0, "", "scene 5 is not a scene of normal running"},
        {0, 9, 0, "", "segment 9 is outside scene 0"},
        {0, 1, INFINITY, "", "out of reach"},
        {0, 1, 0, "B;;D", "entry 1 is empty"},
        {0, 1, 0, "B;Z9;D", "entry 1 \"Z9\" is not a code of scene 0"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Modules::indexTypeTerrain = c.scene;
        Modules::indexRunTerrain = c.position;
        Modules::pointRunTerrain = c.point;
        Modules::listCodeTerrain = c.codes;
        controller->ResetTerrain();
        EXPECT_TRUE(log.Contains(c.said)) << c.said;
        EXPECT_TRUE(log.Contains("a fresh track is laid out")) << c.said;
        EXPECT_EQ(Codes(), (Strings{"A", "B", "C", "D"})) << c.said;
        EXPECT_FLOAT_EQ(Zs().front(), 0.0f);
        // The record itself is left for the next run's end to replace.
        EXPECT_EQ(Modules::indexRunTerrain, c.position);
    }
    // A valid record must pass without the message, which shows that the checks do not reject
    // everything.
    LogCapture quiet;
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 2;
    Modules::pointRunTerrain = -2.0f;
    Modules::listCodeTerrain = "R;P;Q;R";
    controller->ResetTerrain();
    EXPECT_FALSE(quiet.Contains("fresh track"));
    // From position 2 of P Q R P Q the track reads R, P, Q and wraps to P. The recorded fourth
    // code R belongs to the scene but is no alternative of P, so that entry is passed over without
    // rejecting the record.
    EXPECT_EQ(Codes(), (Strings{"R", "P", "Q", "P"}));
}

// Covers a code used by two templates, an alternative without a template, a replacement group
// holding something other than a pickup, a scene naming an unknown code, and scene lists pointing
// at empty or absent scenes.
TEST_F(TerrainControllerTest, BadSceneListsAndTemplatesAreSaidOnceAndLeftOut) {
    Template("A", 5, {"Q7"});
    TerrainInformation* b = Template("B");
    GameObject* barrier = world.CreateObject("Train", &b->GetGameObject());
    GameObject* group = world.CreateObject("Instead", &b->GetGameObject());
    world.CreateObject("Lamp", group);
    barrier->AddComponent<BarrierController>()->objectOther = group;
    Template("A");
    for (const char* code : {"C", "D", "E"}) Template(code);
    // Started before Track, because the complaints are logged while the track is being built.
    LogCapture log;
    Track({{"A", "B", "C", "D", "E"}, {}, {"A", "B", "Z1", "C", "D"}}, {0, 1, 7, 2}, {9});
    EXPECT_TRUE(log.Contains("listTypeTerrain[2] (SegmentA): code A is already taken"));
    EXPECT_TRUE(log.Contains("listTerrainRan[0] names code \"Q7\""));
    EXPECT_TRUE(log.Contains("SegmentA (code A): coinDisplays or coinInsteads is not set"));
    EXPECT_TRUE(
        log.Contains("SegmentB: Train's replacement Instead holds Lamp, which is no pickup"));
    EXPECT_TRUE(log.Contains("no segment template has the code Z1"));
    EXPECT_TRUE(log.Contains("listIndexScenesNormal[1]: scene 1 has no segments"));
    EXPECT_TRUE(log.Contains("listIndexScenesNormal[2]: scene 7 does not exist"));
    EXPECT_TRUE(log.Contains("listIndexScenesBonus[0]: scene 9 does not exist"));
    // Unusable scenes are taken out of the lists and the rest keep their order, so later draws
    // cannot pick them.
    EXPECT_EQ(controller->listIndexScenesNormal, (std::vector<int>{0, 2}));
    EXPECT_TRUE(controller->listIndexScenesBonus.empty());
    // Scene 2's missing segment is passed over; no bonus scene leaves the track as it is.
    Modules::indexTypeTerrain = 2;
    controller->ResetTerrain();
    EXPECT_EQ(Codes(), (Strings{"A", "B", "C", "D"}));
    controller->SetBonusScene();
    EXPECT_EQ(controller->runFront, 1);
    EXPECT_EQ(Codes().size(), 4u);
}

}  // namespace

namespace {

// Adds the panel for the score to beat and the effect shown on passing it. At game speed 1 and
// numEditSpeed 10, a frame of 0.1 s moves one unit and scores one point, so frame counts in these
// tests can be read as scores.
class TerrainControllerRivalTest : public TerrainControllerTest {
protected:
    void SetUp() override {
        TerrainControllerTest::SetUp();
        PlainTrack();
        panel = world.CreateObject("PanelHighScoreNow");
        world.CreateObject("Avatar", panel)->AddComponent<Image>();
        rivalName = world.CreateObject("TextHighScore", panel)->AddComponent<Text>();
        missing = world.CreateObject("Missing")->AddComponent<Text>();
        Modules::panelHighScoreNow = panel;
        Modules::textHighScore = &missing->GetGameObject();
        GameObject* effect = world.CreateObject("EffectAvatar", templates);
        world.CreateObject("Avatar", effect)->AddComponent<Image>();
        world.CreateObject("TextHighScore", effect)->AddComponent<Text>();
        controller->effectAvatar = effect;
        controller->containEffectAvatar = world.CreateObject("Effects");
        controller->ResetTerrain();
        Modules::speedGame = 1.0f;
        controller->numEditSpeed = 10.0f;
    }
    // Counts the effects alive now, not those made so far, so it falls back to 0 when they expire.
    size_t Effects() { return controller->containEffectAvatar->Children().size(); }

    GameObject* panel = nullptr;
    Text* rivalName = nullptr;
    Text* missing = nullptr;
};

// No rivals are listed, so nothing follows the passed mark and the panel goes away. After two
// frames 5 - 2 = 3 points are missing.
TEST_F(TerrainControllerRivalTest, PassingTheOwnBestHidesThePanelAfterOneEffect) {
    Modules::totalScoreNow = 5.0f;
    Play(2, 0.1f);  // score 2
    EXPECT_EQ(missing->text, "3");
    EXPECT_TRUE(panel->ActiveSelf());
    Play(4, 0.1f);  // past 5
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Effects(), 1u);
    // The score stays above the mark for these 1.2 seconds. A count of 0 therefore shows that the
    // effect expired and also that no new one was made.
    Play(12, 0.1f);  // the effect lasts a second
    EXPECT_EQ(Effects(), 0u);
}

// The three rival lists run in parallel from the highest score to the nearest, so the next to beat
// is at the back. Passing 3 removes the last entry and moves the target to 40.
TEST_F(TerrainControllerRivalTest, PassingARivalShowsTheNextOne) {
    rivalName->text = "ANA";
    Modules::totalScoreNow = 3.0f;
    Modules::fbHighScore = {900.0f, 40.0f, 3.0f};
    Modules::fbNameEnemy = {"zoe", "bo", "ana"};
    Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
    Play(4, 0.1f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(rivalName->text, "BO");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 40.0f);
    EXPECT_EQ(Modules::fbHighScore.size(), 2u);
    EXPECT_EQ(Modules::fbNameEnemy.back(), "bo");
    ASSERT_EQ(Effects(), 1u);
    GameObject* effect = controller->containEffectAvatar->Children()[0];
    // The effect carries the name of the rival just passed, while the panel already shows the next
    // one in capitals.
    EXPECT_EQ(effect->FindChild("TextHighScore")->GetComponent<Text>()->text, "ANA");
}

}  // namespace

namespace {

// Builds its own controller and pool, since the order matters here: the controller starts first
// and the pool is published later.
TEST_F(TrackFixture, APoolPublishedAfterTheStartIsTakenWhenTheTrackIsLaidOut) {
    GameObject* camera = world.CreateObject("MainCamera");
    auto* late = camera->AddComponent<TerrainController>();
    late->listIndexScenesNormal = {0, 1};
    {
        LogCapture log;
        world.RunFrame(0.02f);
        // Without a pool the call must leave the track empty and say why, and it must remain
        // possible to call it again.
        late->ResetTerrain();
        EXPECT_TRUE(late->listShowTerrain.empty());
        EXPECT_TRUE(log.Contains("MainCamera has no segment pool (Modules.poolTerrains) yet"));
    }
    for (const char* code : {"A", "B", "C", "D", "E"}) Template(code);
    GameObject* poolObject = world.CreateObject("Pool");
    auto* built = poolObject->AddComponent<CreatePoolTerrains>();
    for (GameObject* segment : templates->Children()) built->listTypeTerrain.emplace_back(segment);
    built->listSceneTerrain = {{{"A", "B", "C", "D", "E"}}};
    built->CallStart();
    while (built->GetPercent() < 1.0f) world.RunFrame(0.02f);
    // Published after the pool reports itself complete, so the controller does not take a
    // half-built one.
    Modules::poolTerrains = poolObject;
    LogCapture log;
    late->ResetTerrain();
    EXPECT_EQ(late->listShowTerrain.size(), 4u);
    // The scene numbers can be checked only against a pool, so the complaint about scene 1 comes
    // with this later lay-out.
    EXPECT_TRUE(log.Contains("listIndexScenesNormal[1]: scene 1 does not exist"));
}

}  // namespace
