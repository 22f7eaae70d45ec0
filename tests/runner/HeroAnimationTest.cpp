/*
 * Checks which clip the runner starts for an action, at what speed and wrap mode, and what its
 * record mesAniRunNow holds afterwards. The tests set the hero's fields and the Modules flags by
 * hand, act through the hero's own methods or a short-lived HeroAnimation built on it, then read
 * the player and the record. Clip and record are separate state: the gates and the return to
 * running go by the record, so several tests set it without playing a matching clip. HeroPoseTest
 * instead lets clips run and measures where the bones end up.
 */
#include <string>

#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroAnimation.h"

namespace {

using T = TypeAniRun;

class HeroAnimationTest : public HeroFixture {
protected:
    // No contacts, which forget the clip started last: the runner held kinematic in the air.
    void HoldStill() {
        heroObject->GetComponent<Rigidbody>()->isKinematic = true;
        heroObject->GetTransform().SetPosition({0, 3, 0});
        RunFrames(2);
    }
};

// Every clip field of the runner in play names a clip (or a non-empty list of clips).
TEST_F(HeroAnimationTest, ThePrefabSetsEveryClipField) {
    // The fields come from reflection, so a newly added clip field is covered here without being
    // listed by hand.
    nlohmann::json fields = Reflection::ToJson(Reflection::Of(*hero));
    int clipFields = 0;
    for (const auto& [name, value] : fields.items()) {
        // rfind with position 0 matches only at the start, which makes it a prefix test. aniHero
        // shares the prefix but is not counted as a clip field.
        if (name.rfind("ani", 0) != 0 || name == "aniHero") continue;
        ++clipFields;
        if (value.is_array()) {
            EXPECT_FALSE(value.empty()) << name;
            for (const auto& entry : value) EXPECT_NE(entry, "none") << name;
        } else {
            EXPECT_NE(value, "none") << name;
        }
    }
    // The exact count keeps the loop from passing because it matched too few names; it has to
    // change whenever a clip field is added or removed.
    EXPECT_EQ(clipFields, 62);
}

// Every case plays the same clip under the same record, so a difference in speed or wrap mode can
// come only from the profile.
TEST_F(HeroAnimationTest, ProfilesGiveTheDefaultSpeedsAndWrapModes) {
    HeroAnimation animation(*hero);
    struct Case {
        const char* what;
        HeroAnimation::Profile profile;
        float speed;
        WrapMode wrap;
    };
    for (const Case& c : {
             Case{"running", HeroAnimation::Running(), 1.75f, WrapMode::loop},
             Case{"one-shot", HeroAnimation::OneShot(), 3.0f, WrapMode::once},
             Case{"side step", HeroAnimation::SideStep(), 2.25f, WrapMode::once},
             Case{"jump", HeroAnimation::Jump(false), 5.25f, WrapMode::once},
             Case{"power jump", HeroAnimation::Jump(true), 6.0f, WrapMode::once},
             Case{"idle", HeroAnimation::Idle(), 1.0f, WrapMode::loop},
             Case{"driving", HeroAnimation::Driving(), 1.75f, WrapMode::loop},
         }) {
        animation.Play(hero->aniRunBonus, T::runBonus, c.profile);
        ClipState* state = player->GetState(hero->aniRunBonus->Name());
        // Stops the test here, since the next lines dereference the state.
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->Speed(), c.speed) << c.what;
        EXPECT_EQ(state->GetWrapMode(), c.wrap) << c.what;
        EXPECT_EQ(hero->mesAniRunNow, T::runBonus);
    }
}

// The last argument of CallAniNew is the cap, and -1 means none: 100 + 0.5 plays at 100.5, while a
// cap of 2 brings the same sum down to 2. The Running profile takes its addition and cap from
// Modules instead: 3 + 0.25 = 3.25, below the cap of 10.
TEST_F(HeroAnimationTest, SpeedIsCappedOnlyWhenACapIsGiven) {
    hero->numSpeedAni = 100.0f;
    hero->CallAniNew(hero->aniRunNormal, T::runNormal, true, 1.0f, 0.5f, -1.0f);
    EXPECT_FLOAT_EQ(PlayingSpeed(), 100.5f);
    hero->CallAniNew(hero->aniRunNormal, T::runNormal, true, 1.0f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(PlayingSpeed(), 2.0f);
    Modules::moreSpeedAni = 0.25f;
    Modules::maxSpeedAni = 10.0f;
    hero->numSpeedAni = 3.0f;
    HeroAnimation(*hero).Play(hero->aniRunNormal, T::runNormal, HeroAnimation::Running());
    EXPECT_FLOAT_EQ(PlayingSpeed(), 3.25f);
}

TEST_F(HeroAnimationTest, CallAniMenuReturnsTheDurationAndLeavesTheRecordAlone) {
    // A record unrelated to the menu clip, so that any write by CallAniMenu would show.
    hero->mesAniRunNow = T::dieFront;
    float seconds = hero->CallAniMenu(hero->aniActionMenu, 2.0f, false);
    // The duration is in played time: at speed 2 a clip takes half its length. A null clip gives
    // 0, checked below.
    EXPECT_FLOAT_EQ(seconds, hero->aniActionMenu->Length() / 2.0f);
    EXPECT_EQ(player->CurrentClipName(), hero->aniActionMenu->Name());
    EXPECT_EQ(hero->mesAniRunNow, T::dieFront);
    EXPECT_EQ(hero->CallAniMenu(nullptr, 1.0f, true), 0.0f);
}

// The clip each action starts, per run family; "-" families play nothing and keep the record.
TEST_F(HeroAnimationTest, EachFamilyChoosesItsOwnClipPerAction) {
    struct Case {
        T family;
        T left, right, jump, powerJump, roll, fall;
    };
    const T keep = T::idleMenu;  // the record before each action
    for (const Case& c : {
             Case{T::runNormal, T::moveNormalLeft, T::moveNormalRight, T::jumpNormal, T::jumpPower,
                  T::downNormal, T::fallNormal},
             Case{T::runMagnet, T::moveMagnetLeft, T::moveMagnetRight, T::jumpMagnet,
                  T::jumpMagnetPower, T::downMagnet, T::fallMagnet},
             Case{T::runSkis, T::moveSkisLeft, T::moveSkisRight, T::jumpSkis, T::jumpSkisPower,
                  T::downSkis, T::fallSkis},
             Case{T::runSkisMagnet, T::moveSkisMagnetLeft, T::moveSkisMagnetRight,
                  T::jumpSkisMagnet, T::jumpSkisMagnetPower, T::downSkisMagnet, T::fallSkisMagnet},
             Case{T::runRocket, T::moveRocketLeft, T::moveRocketRight, keep, keep, keep, keep},
             Case{T::runRocketMagnet, T::moveRocketMagnetLeft, T::moveRocketMagnetRight, keep, keep,
                  keep, keep},
             Case{T::runCable, T::moveCableLeft, T::moveCableRight, keep, keep, keep, keep},
             Case{T::runCableMagnet, T::moveCableMagnetLeft, T::moveCableMagnetRight, keep, keep,
                  keep, keep},
             Case{T::runJumper, keep, keep, keep, keep, keep, keep},
             Case{T::runBonus, keep, keep, keep, keep, keep, keep},
         }) {
        hero->typeAniRun = c.family;
        HeroAnimation animation(*hero);
        // Resets the record before the action, so reading `keep` back means that nothing was
        // recorded. The power flag is also set on each call, so the one power jump does not leak
        // into the roll and the fall after it.
        auto after = [&](auto action, bool power = false) {
            Modules::usePower = power;
            hero->mesAniRunNow = keep;
            action();
            return hero->mesAniRunNow;
        };
        // Indexing by the enum's value relies on the names being listed in the enum's order from
        // 0.
        std::string family(EnumNames(T{})[static_cast<size_t>(c.family)]);
        EXPECT_EQ(after([&] { animation.PlaySideStep(true); }), c.left) << family;
        EXPECT_EQ(after([&] { animation.PlaySideStep(false); }), c.right) << family;
        EXPECT_EQ(after([&] { animation.PlayJump(); }), c.jump) << family;
        EXPECT_EQ(after([&] { animation.PlayJump(); }, true), c.powerJump) << family;
        EXPECT_EQ(after([&] { animation.PlayRoll(); }), c.roll) << family;
        EXPECT_EQ(after([&] { hero->SetAniFalling(); }), c.fall) << family;
        // The status must be fall for the "-" families too: with runRocket the record stays at
        // idleMenu, yet the runner counts as falling.
        EXPECT_EQ(hero->statusHero, StatusHero::fall) << family;
    }
}

TEST_F(HeroAnimationTest, OnlyTheTwoJumpsOnFootTakeThePowerSpeed) {
    Modules::usePower = true;
    struct Case {
        T family;
        float speed;
    };
    for (const Case& c : {Case{T::runNormal, 6.0f}, Case{T::runMagnet, 6.0f},
                          Case{T::runSkis, 5.25f}, Case{T::runSkisMagnet, 5.25f}}) {
        hero->typeAniRun = c.family;
        HeroAnimation(*hero).PlayJump();
        EXPECT_FLOAT_EQ(PlayingSpeed(), c.speed);
    }
}

TEST_F(HeroAnimationTest, AnEmptyFieldPlaysNothingAndKeepsTheRecord) {
    // Covers both ways a field can be empty: a null single clip, and a list with no clip to choose
    // from.
    hero->aniLeftNormal = nullptr;
    hero->aniJumpNormal.clear();
    // Gives the player and the record a known state, which the refused actions must leave as it
    // is.
    HeroAnimation(*hero).PlayRunning();
    // The unary plus turns each lambda into a plain function pointer; without it the two have
    // different types and cannot share one initializer list.
    for (auto action : {+[](HeroAnimation& a) { a.PlaySideStep(true); },
                        +[](HeroAnimation& a) { a.PlayJump(); }}) {
        HeroAnimation animation(*hero);
        action(animation);
        EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
        EXPECT_EQ(player->CurrentClipName(), hero->aniRunNormal->Name());
    }
}

// Jump clips close all three gates. Fall clips still allow a jump but no return to running, and
// runBonus does not count as a basic run although it is a run family.
TEST_F(HeroAnimationTest, ChecksGateOnTheClipStartedLastAndOnFlying) {
    struct Case {
        T now;
        bool runBasic, returnRun, jump;
    };
    for (const Case& c :
         {Case{T::none, false, true, true}, Case{T::idleMenu, false, true, true},
          Case{T::runNormal, true, true, true}, Case{T::runJumper, true, true, true},
          Case{T::runBonus, false, true, true}, Case{T::jumpNormal, false, false, false},
          Case{T::jumpSkisMagnetPower, false, false, false},
          Case{T::fallNormal, false, false, true}, Case{T::fallJumper, false, false, true},
          Case{T::moveNormalLeft, false, true, true}, Case{T::dieCatch, false, true, true}}) {
        // Only the record is set and no clip is played, so the answers depend on the record alone.
        hero->mesAniRunNow = c.now;
        std::string now(EnumNames(T{})[static_cast<size_t>(c.now)]);
        EXPECT_EQ(hero->CheckAniRunBasic(), c.runBasic) << now;
        EXPECT_EQ(hero->CheckAniAllowReturnRun(), c.returnRun) << now;
        EXPECT_EQ(hero->CheckAniAllowJump(), c.jump) << now;
    }
    hero->mesAniRunNow = T::runNormal;
    EXPECT_TRUE(hero->CheckAniAllowDown());
    EXPECT_TRUE(hero->CheckAniAllowSkis());
    Modules::useSkis = true;
    EXPECT_FALSE(hero->CheckAniAllowSkis());
    for (bool* flying : {&Modules::useRocket, &Modules::useJumper, &Modules::useCable}) {
        // Clears the flag of the previous round and useSkis from above, so that each refusal is
        // owed to the one flag set next. The record is still runNormal, which by itself would
        // allow all three moves.
        Modules::ResetToDefaults();
        *flying = true;
        EXPECT_FALSE(hero->CheckAniAllowJump());
        EXPECT_FALSE(hero->CheckAniAllowDown());
        EXPECT_FALSE(hero->CheckAniAllowSkis());
    }
}

TEST_F(HeroAnimationTest, AfterAFallTheFamilyFollowsTheBoardAndTheMagnet) {
    struct Case {
        bool skis, magnet;
        T family;
    };
    for (const Case& c : {Case{false, false, T::runNormal}, Case{false, true, T::runMagnet},
                          Case{true, false, T::runSkis}, Case{true, true, T::runSkisMagnet}}) {
        Modules::useSkis = c.skis;
        Modules::useMagnet = c.magnet;
        // Starts from a family that none of the cases expects, so each one has to replace it.
        hero->typeAniRun = T::runRocket;
        hero->mesAniRunNow = T::fallRocket;
        hero->SetAniAfterFall();
        EXPECT_EQ(hero->typeAniRun, c.family);
        EXPECT_EQ(hero->mesAniRunNow, T::fallRocket);  // plays nothing
    }
}

// A one-shot clip that ends while playing hands back to running; a jump or a fall holds its
// last pose until the landing; a looping run is never replaced.
TEST_F(HeroAnimationTest, TheFrameCheckReturnsToRunningOnlyAfterClipsThatAllowIt) {
    HoldStill();
    struct Case {
        T started;
        T afterwards;
    };
    for (const Case& c : {Case{T::moveNormalLeft, T::runNormal}, Case{T::downNormal, T::runNormal},
                          Case{T::seeSideLeft, T::runNormal}, Case{T::jumpNormal, T::jumpNormal},
                          Case{T::fallNormal, T::fallNormal}, Case{T::none, T::runNormal}}) {
        hero->typeAniRun = T::runNormal;
        // The same clip is started under a different record each time: what follows its end is
        // decided by the record, not by the clip. At 3x the 1 s clip lasts about 20 frames, well
        // within the 60 run below.
        hero->CallAniNew(hero->aniRightNormal, c.started, false, 1.0f, 0.0f, -1.0f);
        // Set to jump so that a return to running is visible in the status as well.
        hero->statusHero = StatusHero::jump;
        RunFrames(60);  // the clip (1 s at 3x) has ended
        std::string started(EnumNames(T{})[static_cast<size_t>(c.started)]);
        EXPECT_EQ(hero->mesAniRunNow, c.afterwards) << started;
        if (c.afterwards == T::runNormal) {
            EXPECT_EQ(player->CurrentClipName(), "Runner.Run") << started;
            EXPECT_EQ(hero->statusHero, StatusHero::run) << started;
        }
    }
    // The last case left the runner running; two more seconds check that the looping clip stays.
    RunFrames(120);
    EXPECT_EQ(player->CurrentClipName(), "Runner.Run");
}

TEST_F(HeroAnimationTest, AfterSummoningTheBoardTheRunnerRidesIt) {
    HoldStill();
    for (bool magnet : {false, true}) {
        Modules::useMagnet = magnet;
        // Lowered first, so that the return to 1 when the board is ridden can be seen.
        Modules::speedAddMoreUse = 0.5f;
        hero->CallAniNew(hero->aniCallSkis, T::callSkis, false, 1.0f, 0.0f, -1.0f);
        RunFrames(40);
        EXPECT_EQ(hero->typeAniRun, magnet ? T::runSkisMagnet : T::runSkis);
        EXPECT_EQ(hero->mesAniRunNow, magnet ? T::runSkisMagnet : T::runSkis);
        // Both families share this clip; only the record and the family tell the magnet apart.
        EXPECT_EQ(player->CurrentClipName(), "Runner.RunSkis");
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    }
}

// The rise and the landing are both one-shot clips whose end triggers the next state. At 3x, 70
// frames cover 3.5 s of clip and 50 frames cover 2.5 s, so a longer clip would need more frames
// here.
TEST_F(HeroAnimationTest, TheBalloonRiseTurnsIntoDrivingAndTheLandingIntoPlay) {
    Modules::statusGame = StatusGame::flyScene;
    hero->CallAniNew(hero->aniMoveUp, T::balloonUp, false, 1.0f, 0.0f, -1.0f);
    RunFrames(70);
    EXPECT_EQ(hero->mesAniRunNow, T::balloonDriver);
    EXPECT_EQ(player->CurrentClipName(), "Runner.BalloonDrive");
    EXPECT_FLOAT_EQ(PlayingSpeed(), 1.75f);
    hero->CallAniNew(hero->aniMoveDown, T::balloonDown, false, 1.0f, 0.0f, -1.0f);
    RunFrames(50);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
}

// Where a bone of the figure is in the world, after the clip has played `seconds` of its own
// time (the player runs it at speed 1 here).
class HeroPoseTest : public HeroFixture {
protected:
    glm::vec3 BoneAt(const ClipRef& clip, float seconds, const char* bone) {
        hero->CallAniMenu(clip, 1.0f, false);
        // Rounds to the nearest frame at 60 a second, so 1.1 s gives 66 frames even if the product
        // falls just short of it.
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        RunFrames(frames);
        GameObject* found = Modules::GetChildGameObject(heroObject, bone);
        // A missing bone gives -99 on each axis, which lies below the lowest height allowed in the
        // pose cases and so fails them.
        return found ? found->GetTransform().Position() : glm::vec3(-99.0f);
    }
};

TEST_F(HeroPoseTest, SideStepsLeanTowardTheirSide) {
    float left = BoneAt(hero->aniLeftNormal, 0.5f, "Head").x;
    float right = BoneAt(hero->aniRightNormal, 0.5f, "Head").x;
    EXPECT_LT(left, -0.2f);
    EXPECT_GT(right, 0.2f);
    // On the board only the order of the two sides is checked, not how far each leans.
    EXPECT_LT(BoneAt(hero->aniLeftSkis, 0.5f, "Head").x,
              BoneAt(hero->aniRightSkis, 0.5f, "Head").x);
}

TEST_F(HeroPoseTest, ActionsPoseTheWholeBody) {
    // The height of the standing head is the measure for the low poses below, whose limits for the
    // head run from 0.6 to 1.3.
    const float standingHead = BoneAt(hero->aniIdleMenu, 0.1f, "Head").y;
    EXPECT_GT(standingHead, 1.5f);
    struct Case {
        const char* what;
        ClipRef clip;
        float seconds;
        const char* bone;
        float lowest, highest;  // of the bone's height
    };
    for (const Case& c : {
             // A jump pulls the knees up: the feet come up off the figure's ground.
             Case{"jump tuck", hero->aniJumpNormal[0], 2.0f, "FootL", 0.35f, 2.0f},
             Case{"rolls low", hero->aniDownNormal[0], 1.1f, "Head", -1.0f, 0.9f},
             Case{"slides low", hero->aniDownNormal[1], 1.0f, "Head", -1.0f, 1.2f},
             Case{"ducks on the board", hero->aniDownSkis[0], 1.0f, "Head", -1.0f, 1.3f},
             Case{"crash to the front ends lying", hero->aniDieFront, 3.0f, "Head", -1.0f, 0.6f},
             Case{"crash from behind ends lying", hero->aniDieBack, 3.0f, "Head", -1.0f, 0.6f},
             Case{"crash beside ends lying", hero->aniDieBackScene, 3.0f, "Head", -1.0f, 0.7f},
             Case{"caught: hands up", hero->aniDieCatch, 1.5f, "LowerArmL", 1.6f, 3.0f},
             Case{"hanging from the balloon", hero->aniDriver, 0.5f, "LowerArmR", 1.7f, 3.0f},
             Case{"landing on the feet", hero->aniMoveDown, 2.1f, "Head", 1.5f, 2.0f},
         }) {
        float height = BoneAt(c.clip, c.seconds, c.bone).y;
        EXPECT_GE(height, c.lowest) << c.what;
        EXPECT_LE(height, c.highest) << c.what;
    }
}

TEST_F(HeroPoseTest, LookingBackTurnsTheHeadOverTheShoulder) {
    auto facing = [&](const ClipRef& clip) {
        hero->CallAniMenu(clip, 1.0f, false);
        RunFrames(72);
        GameObject* head = Modules::GetChildGameObject(heroObject, "Head");
        // The third column of the matrix is the head's own z axis in the world, the way it faces.
        return glm::vec3(head->GetTransform().LocalToWorldMatrix()[2]);
    };
    // For an unscaled head, 0.5 is the sine of 30 degrees: the face must be turned at least that
    // far from straight ahead, toward negative x for left.
    EXPECT_LT(facing(hero->aniSideLeft).x, -0.5f);
    EXPECT_GT(facing(hero->aniSideRight).x, 0.5f);
}

}  // namespace
