// The runner's contacts with the real obstacle prefabs, laid out on small test tracks that slide
// into it: each contact class, stumbles and the chaser's catch, bounce backs, the hoverboard's
// wall ride and the crash it absorbs, and the four crashes with the offer to continue.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "platform/core/MethodTable.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "runner/CameraController.h"
#include "support/TempDirectory.h"
#include "track/BarrierInformation.h"
#include "track/TestTrackLoader.h"
#include "ui/PanelShowUseItem.h"

namespace {

using T = TypeAniRun;

// Stands in for the save-me dialog: counts the offers it is asked to start.
class OfferProbe : public Component<OfferProbe> {
public:
    static constexpr const char* className = "OfferProbe";
    static void DeclareMethods(MethodTable<OfferProbe>& table) {
        table.Add("StartShowMessage", &OfferProbe::StartShowMessage);
    }
    void StartShowMessage() { ++offers; }
    int offers = 0;
};

class HeroContactsTest : public HeroFixture {
protected:
    void SetUp() override {
        ComponentRegistry::Add<OfferProbe>();
        HeroFixture::SetUp();
        Modules::gameGuide = "NO";
        Modules::mainCharacter = heroObject;
        camera = world.CreateObject("MainCamera")->AddComponent<CameraController>();
        RunFrames(10);  // settled on the floor
        hero->ReStart();
        RunFrames(2);
    }

    // Lays out a test track of `obstacles` (JSON list entries) sliding at `speed`.
    GameObject* Track(const std::string& obstacles, float speed = 20.0f) {
        std::filesystem::path file = directory / "track.json";
        std::ofstream(file) << R"({"speed": )" << speed << R"(, "obstacles": [)" << obstacles
                            << "]}";
        std::string error;
        GameObject* root = TestTrackLoader(world, content).Load(file, error);
        EXPECT_NE(root, nullptr) << error;
        return root;
    }
    bool Over() const { return Modules::statusGame == StatusGame::over; }
    // What the contact logic does when a falling runner touches the ground from above.
    void Land() {
        hero->HandleOnTerrain();
        if (!hero->isDown) hero->SetReturnRunBasic(false);
        hero->AutoControlLast();
    }
    float X() const { return heroObject->GetTransform().Position().x; }
    float Y() const { return heroObject->GetTransform().Position().y; }
    // The z of an obstacle's root, as the track carries it.
    float Z(const char* name) {
        GameObject* object = world.FindObject(name);
        return object ? object->GetTransform().Position().z : -1000.0f;
    }

    // An obstacle's object as the prefabs make them: a collider's object with its information.
    GameObject* Obstacle(glm::vec3 at, float scaleY, TypeBarrier kind = TypeBarrier::normal) {
        GameObject* object = world.CreateObject("Obstacle");
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetLocalScale({1, scaleY, 1});
        object->AddComponent<BoxCollider>();
        BarrierInformation* info = object->AddComponent<BarrierInformation>();
        info->typeBarrier = kind;
        info->parentBarrier = object;
        return object;
    }
    // A contact with `other` at one point, given in the world and in the runner collider's frame.
    void Touch(GameObject& other, glm::vec3 point, glm::vec3 local) {
        ContactPoint contact;
        contact.point = point;
        contact.localPoint = local;
        Collision collision;
        collision.gameObject = &other;
        collision.contacts = std::span<const ContactPoint>(&contact, 1);
        hero->OnCollisionEnter(collision);
    }

    TempDirectory directory;
    CameraController* camera = nullptr;
};

// ---- crashes

TEST_F(HeroContactsTest, EachCrashKindPlaysItsClipEndsTheRunAndOffersToContinueAfterItsDelay) {
    struct Case {
        TypeFalling kind;
        StatusHero status;
        T clip;
        float delay;
    };
    for (const Case& c : {Case{TypeFalling::front, StatusHero::fallA, T::dieFront, 1.0f},
                          Case{TypeFalling::back, StatusHero::fallA, T::dieBack, 1.0f},
                          Case{TypeFalling::backScene, StatusHero::fallB, T::dieBackScene, 2.0f},
                          Case{TypeFalling::policeCatch, StatusHero::fallC, T::dieCatch, 3.0f}}) {
        const int kind = static_cast<int>(c.kind);
        GameObject* box = world.CreateObject("MessageSaveMe");
        OfferProbe* offer = box->AddComponent<OfferProbe>();
        box->SetActive(false);
        Modules::mesSaveMeBox = box;
        GameObject* challenge = world.CreateObject("PanelChallenge");
        Modules::panelChallenge = challenge;
        Modules::distanceEnemy = 2;

        hero->ColliderWithBarrier(c.kind);
        EXPECT_EQ(Modules::statusGame, StatusGame::over) << kind;
        EXPECT_EQ(hero->statusHero, c.status) << kind;
        EXPECT_EQ(hero->mesAniRunNow, c.clip) << kind;
        EXPECT_TRUE(player->IsPlaying()) << kind;
        EXPECT_FALSE(challenge->ActiveSelf()) << kind;
        EXPECT_FALSE(hero->IsInvoking("CheckCeintBlock")) << kind << ": the run's timers end";
        if (c.kind == TypeFalling::backScene) {
            EXPECT_FLOAT_EQ(camera->timeFollow, 0.01f);
        }
        if (c.kind == TypeFalling::policeCatch) {
            EXPECT_EQ(Modules::distanceEnemy, 0);
        }

        RunUntil([] { return false; }, c.delay - 0.05f);
        EXPECT_FALSE(box->ActiveSelf()) << kind << ": not before its delay";
        RunUntil([] { return false; }, 0.1f);
        EXPECT_TRUE(box->ActiveSelf()) << kind;
        EXPECT_EQ(offer->offers, 1) << kind;

        // Ready for the next kind.
        world.Destroy(box);
        world.Destroy(challenge);
        Modules::statusGame = StatusGame::play;
        hero->ReStart();
        RunFrames(2);
    }
}

TEST_F(HeroContactsTest, AStoppedRunIgnoresCrashesAndTheOffer) {
    GameObject* box = world.CreateObject("MessageSaveMe");
    box->SetActive(false);
    Modules::mesSaveMeBox = box;
    hero->SetStopGame();
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, T::idleMenu);
    hero->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    hero->ShowBoxSaveMe();
    EXPECT_FALSE(box->ActiveSelf());
}

// ---- contacts with the obstacles of a sliding track

// A low barrier, a high bar and a block in the runner's lane: a crash unless it jumps or rolls
// at the right moment (the jump clears the bar's top at 3, or lands on it), and the block cannot
// be passed at all.
TEST_F(HeroContactsTest, ObstaclesAheadCrashUnlessJumpedOrRolledUnder) {
    struct Case {
        const char* prefab;
        const char* action;  // "", "jump" or "roll", when the obstacle is 6 ahead
        bool crashes;
    };
    for (const Case& c : {Case{"BarrierLow", "", true}, Case{"BarrierLow", "jump", false},
                          Case{"BarrierLow", "roll", true}, Case{"BarrierHigh", "", true},
                          Case{"BarrierHigh", "roll", false}, Case{"BarrierHigh", "jump", false},
                          Case{"BlockFull", "", true}, Case{"BlockFull", "jump", true}}) {
        const std::string what = std::string(c.prefab) + " " + c.action;
        GameObject* track =
            Track(R"({"prefab": ")" + std::string(c.prefab) + R"(", "lane": 0, "z": 12})");
        RunUntil([&] { return Z(c.prefab) < 6.0f; }, 3.0f);
        if (std::string(c.action) == "jump") hero->MoveUp(false);
        if (std::string(c.action) == "roll") hero->MoveDown(false);
        RunUntil([&] { return Over() || Z(c.prefab) < -3.0f; }, 3.0f);
        EXPECT_EQ(Over(), c.crashes) << what;
        if (c.crashes) {
            EXPECT_EQ(hero->typeCollider, TypeCollider::front) << what;
            EXPECT_EQ(hero->mesAniRunNow, T::dieFront) << what;
            EXPECT_EQ(hero->statusHero, StatusHero::fallA) << what;
            // The track stands still once the run is over.
            float z = Z(c.prefab);
            RunFrames(5);
            EXPECT_FLOAT_EQ(Z(c.prefab), z) << what;
        }
        world.Destroy(track);
        Modules::statusGame = StatusGame::play;
        hero->SetRigibodyNormal();
        hero->ReStart();
        hero->HandleOnTerrain();
        RunFrames(90);  // a roll or jump clip runs out, the runner back on the street
        Land();
    }
}

TEST_F(HeroContactsTest, ARollUnderTheHighBarUsesTheShrunkCollider) {
    Track(R"({"prefab": "BarrierHigh", "lane": 0, "z": 12, "name": "Bar"})");
    RunUntil([&] { return Z("Bar") < 6.0f; }, 3.0f);
    hero->MoveDown(false);
    float lowest = 10.0f;
    RunUntil(
        [&] {
            if (std::abs(Z("Bar")) < 0.6f) {
                lowest = std::min(lowest, hero->myCollider->GetTransform().LocalScale().y);
                EXPECT_TRUE(hero->isDown);
            }
            return Z("Bar") < -1.0f;
        },
        3.0f);
    EXPECT_FALSE(Over());
    EXPECT_FLOAT_EQ(lowest, hero->originScaleY * 0.5f);
}

TEST_F(HeroContactsTest, ConesOnlySlowTheRunnerAndTheNextMoveSpeedsItUpAgain) {
    Modules::distanceEnemy = 2;
    Track(R"({"prefab": "ConesSlow", "lane": 0, "z": 8, "name": "Cones"})");
    RunUntil([&] { return hero->typeCollider == TypeCollider::slower; }, 3.0f);
    EXPECT_EQ(hero->typeCollider, TypeCollider::slower);
    EXPECT_EQ(Modules::distanceEnemy, 1) << "the chaser closes in";
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.0f);
    EXPECT_FALSE(Over());
    float z = Z("Cones");
    RunFrames(20);
    EXPECT_FLOAT_EQ(Z("Cones"), z) << "the track stands still";
    hero->MoveLeft(false);
    RunUntil([&] { return hero->doneMoveLeftRight; }, 2.0f);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    RunFrames(5);
    EXPECT_LT(Z("Cones"), z) << "moving again";
    // The chaser falls back a step timeFarEnemy seconds after the stumble.
    RunUntil([] { return Modules::distanceEnemy == 2; }, 6.0f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

// The chaser two steps behind falls one step back a stumble, and catches the runner on the
// second within timeFarEnemy seconds, unless the hoverboard is on: then only the board is lost.
TEST_F(HeroContactsTest, ASecondStumbleIsCaughtUnlessTheHoverboardTakesIt) {
    for (bool board : {false, true}) {
        GameObject* container = world.CreateObject("ContainMesItems");
        Modules::containMesItems = container;
        // The board's timer panel, while the board is on (without it the panel closes itself).
        Ref<GameObject> panelObject;
        if (board) {
            panelObject = world.CreateObject("PanelHoverboard", container);
            auto* panel = panelObject->AddComponent<PanelShowUseItem>();
            panel->codeItemNow = TypeItems::hoverboard;
            panel->timeUseItem = {10.0f, 10.0f};  // 500 steps, drawn at its start
        }
        Modules::useSkis = board;
        Modules::distanceEnemy = 2;
        hero->ColliderObjectSlowSpeed();
        EXPECT_EQ(Modules::distanceEnemy, 1) << board;
        EXPECT_FALSE(Over()) << board;
        RunFrames(30);
        hero->ColliderObjectSlowSpeed();
        if (board) {
            EXPECT_EQ(Modules::distanceEnemy, 2);
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            EXPECT_EQ(hero->statusHero, StatusHero::run);
            // The board's panel ends: run out, or gone already.
            auto* panel = panelObject ? panelObject->GetComponent<PanelShowUseItem>() : nullptr;
            if (panel) {
                EXPECT_EQ(panel->runTimeCool, panel->totalTime);
            }
        } else {
            EXPECT_TRUE(Over());
            EXPECT_EQ(hero->statusHero, StatusHero::fallC);
            EXPECT_EQ(hero->mesAniRunNow, T::dieCatch);
        }
        world.Destroy(container);
        Modules::statusGame = StatusGame::play;
        Modules::useSkis = false;
        hero->ReStart();
        RunFrames(2);
    }
}

TEST_F(HeroContactsTest, ARunStartsWithTheChaserCloseSoAnEarlyStumbleIsACatch) {
    Modules::distanceEnemy = 1;  // as every run starts
    hero->ReStart();
    RunUntil([] { return false; }, 2.0f);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    RunUntil([] { return Modules::distanceEnemy == 2; }, 3.5f);
    EXPECT_EQ(Modules::distanceEnemy, 2) << "timeFarEnemy seconds after the start";
    Modules::distanceEnemy = 1;
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
}

TEST_F(HeroContactsTest, DuringTheTutorialAStumbleNeitherSlowsNorBringsTheChaserCloser) {
    Modules::gameGuide = "YES";
    Modules::distanceEnemy = 1;
    hero->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FALSE(Over());
}

// A train passing in the next lane: stepping into its side is a stumble and a bounce back into
// the lane left.
TEST_F(HeroContactsTest, ASideHitStumblesAndBouncesBackToTheLaneLeft) {
    Modules::distanceEnemy = 2;
    Track(R"({"prefab": "TrainCar", "lane": 1, "z": 14, "name": "Car"})", 10.0f);
    RunUntil([&] { return Z("Car") < 0.0f; }, 3.0f);
    hero->MoveRight(false);
    RunUntil([&] { return !hero->doneBackHero; }, 1.0f);
    EXPECT_EQ(hero->typeCollider, TypeCollider::right);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_FALSE(hero->listCollCheck.empty()) << "the obstacles around are noted";
    RunUntil([&] { return hero->doneBackHero; }, 2.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_FALSE(Over());
    EXPECT_TRUE(hero->mesAniRunNow == T::seeSideLeft || hero->mesAniRunNow == T::seeSideRight);
}

// Stepping aside while an obstacle in the lane being left reaches the runner: its side touches
// the runner's, but it stands in the lane left, so it is a crash.
TEST_F(HeroContactsTest, ASideContactWithAnObstacleInTheLaneLeftIsAFrontalCrash) {
    Track(R"({"prefab": "BlockFull", "lane": 0, "z": 5, "name": "Block"})");
    RunUntil([&] { return Z("Block") < 2.5f; }, 2.0f);
    hero->MoveLeft(false);
    RunUntil([&] { return Over() || Z("Block") < -3.0f; }, 2.0f);
    EXPECT_TRUE(Over());
    EXPECT_EQ(hero->typeCollider, TypeCollider::front);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
}

TEST_F(HeroContactsTest, ASideHitWhileBouncingBackIsACrashBesideTheTrack) {
    for (bool board : {false, true}) {
        Modules::useSkis = board;
        GameObject* block = Obstacle({5, 2.75f, 3}, 5.5f);
        hero->HandleBackHero(1.0f);
        Touch(*block, {2.9f, 1.0f, 0.4f}, {0.3f, 0.0f, 0.3f});
        EXPECT_EQ(hero->typeCollider, TypeCollider::right) << board;
        EXPECT_EQ(Over(), !board) << board;
        if (!board) {
            EXPECT_EQ(hero->statusHero, StatusHero::fallB);
        }
        if (board) {
            EXPECT_FALSE(block->ActiveSelf()) << "cleared away by the board";
        }
        world.Destroy(block);
        Modules::statusGame = StatusGame::play;
        Modules::useSkis = false;
        hero->ResetStatus();
        hero->SetRigibodyNormal();
        hero->ReStart();
        RunFrames(5);
    }
}

// Where a contact touches the runner's collider and what the obstacle is decide its class.
// (Flying, so that only the classification happens.)
TEST_F(HeroContactsTest, ContactsAreClassifiedByWhereTheyTouchAndWhatWasHit) {
    struct Case {
        const char* what;
        bool barrier;
        TypeBarrier kind;
        bool wallLeft, wallRight;
        glm::vec3 at;     // the obstacle's position
        float scaleY;     // its local scale y: its top is at.y + scaleY / 2
        glm::vec3 point;  // the contact, in the world
        glm::vec3 local;  // ... and in the runner collider's frame
        bool rolling;
        TypeCollider expected;
        bool recordsGround;
    };
    using C = TypeCollider;
    const TypeBarrier normal = TypeBarrier::normal, never = TypeBarrier::neverFall;
    const Case cases[] = {
        {"the street",
         false,
         normal,
         false,
         false,
         {0, -0.5f, 0},
         1,
         {0, 0, 0},
         {0, -1.1f, 0},
         false,
         C::bottom,
         true},
        {"no points",
         false,
         normal,
         false,
         false,
         {0, 1, 3},
         1,
         {0, 0, 0},
         {0, 0, 0},
         false,
         C::front,
         false},
        {"a low barrier's top",
         true,
         normal,
         false,
         false,
         {0, 0.7f, 0},
         1.4f,
         {0, 1.4f, 0},
         {0, -1.1f, 0},
         false,
         C::bottom,
         true},
        {"a block's foot",
         true,
         normal,
         false,
         false,
         {0, 2.75f, 2},
         5.5f,
         {0, 0.3f, 1},
         {0, -0.8f, 0.4f},
         false,
         C::front,
         false},
        {"a roof's foot",
         true,
         never,
         false,
         false,
         {0, 2.75f, 2},
         5.5f,
         {0, 0.3f, 1},
         {0, -0.8f, 0.4f},
         false,
         C::bottom,
         true},
        {"a side on the right",
         true,
         normal,
         false,
         false,
         {5, 1, 0},
         2,
         {0.4f, 1, 0},
         {0.4f, 0, 0},
         false,
         C::right,
         false},
        {"a side on the left",
         true,
         normal,
         false,
         false,
         {-5, 1, 0},
         2,
         {-0.4f, 1, 0},
         {-0.4f, 0, 0},
         false,
         C::left,
         false},
        {"a side in the lane left",
         true,
         normal,
         false,
         false,
         {1, 1, 0},
         2,
         {0.4f, 1, 0},
         {0.4f, 0, 0},
         false,
         C::front,
         false},
        {"ahead",
         true,
         normal,
         false,
         false,
         {0, 1, 3},
         2,
         {0, 1, 0.4f},
         {0, 0, 0.4f},
         false,
         C::front,
         false},
        {"already passed",
         true,
         normal,
         false,
         false,
         {0, 1, -1},
         2,
         {0, 1, -0.4f},
         {0, 0, -0.4f},
         false,
         C::bottom,
         true},
        {"a roof ahead in the lane",
         true,
         never,
         false,
         false,
         {0, 1, 3},
         2,
         {0, 1, 0.4f},
         {0, 0, 0.4f},
         false,
         C::bottom,
         true},
        {"a roof ahead beside",
         true,
         never,
         false,
         false,
         {3, 1, 3},
         2,
         {0, 1, 0.4f},
         {0, 0, 0.4f},
         false,
         C::front,
         false},
        {"cones",
         true,
         TypeBarrier::slowSpeed,
         false,
         false,
         {0, 0.4f, 1},
         0.8f,
         {0, 0.5f, 0.4f},
         {0, -0.6f, 0.4f},
         false,
         C::slower,
         false},
        {"always a crash",
         true,
         TypeBarrier::alwaysFall,
         false,
         false,
         {0, 0.7f, 0},
         1.4f,
         {0, 1.4f, 0},
         {0, -1.1f, 0},
         false,
         C::front,
         false},
        {"a left wall ahead",
         true,
         normal,
         true,
         false,
         {-2.5f, 1.5f, 3},
         3,
         {0, 1, 0.4f},
         {0, 0, 0.4f},
         false,
         C::left,
         false},
        {"a right wall, always",
         true,
         TypeBarrier::alwaysFall,
         false,
         true,
         {2.5f, 1.5f, 3},
         3,
         {0, 1, 0.4f},
         {0, 0, 0.4f},
         false,
         C::right,
         false},
        {"a wall's side stays a side",
         true,
         normal,
         true,
         false,
         {-5, 1.5f, 0},
         3,
         {0.4f, 1, 0},
         {0.4f, 0, 0},
         false,
         C::right,
         false},
        {"low on a roller, standing",
         true,
         normal,
         false,
         false,
         {0, 1, 3},
         2,
         {0, 0.9f, 0.4f},
         {0, -0.2f, 0.4f},
         false,
         C::front,
         false},
        {"low on a roller, rolling",
         true,
         normal,
         false,
         false,
         {0, 1, 3},
         2,
         {0, 0.9f, 0.4f},
         {0, -0.2f, 0.4f},
         true,
         C::bottom,
         true},
    };
    Modules::useRocket = true;
    for (const Case& c : cases) {
        GameObject* other =
            c.barrier ? Obstacle(c.at, c.scaleY, c.kind) : world.CreateObject("Plain");
        if (!c.barrier) other->GetTransform().SetPosition(c.at);
        if (BarrierInformation* info = other->GetComponent<BarrierInformation>()) {
            info->isWallLeft = c.wallLeft;
            info->isWallRight = c.wallRight;
        }
        hero->isDown = c.rolling;
        hero->checkEnterExitCol = -1;
        hero->oldPointBefore = {0, 0, 0};
        if (std::string(c.what) == "no points") {
            Collision collision;
            collision.gameObject = other;
            hero->OnCollisionEnter(collision);
        } else {
            Touch(*other, c.point, c.local);
        }
        EXPECT_EQ(hero->typeCollider, c.expected) << c.what;
        EXPECT_EQ(hero->checkEnterExitCol == HeroController::IdentityOf(*other), c.recordsGround)
            << c.what;
        EXPECT_TRUE(hero->doneJumpHero) << c.what;
        world.Destroy(other);
        RunFrames(1);
    }
    hero->isDown = false;
    EXPECT_FALSE(Over()) << "flying: classified, nothing more";
}

TEST_F(HeroContactsTest, TheHoverboardAbsorbsACrashClearingTheObstaclesAround) {
    Modules::useSkis = true;
    Modules::distanceEnemy = 1;
    Track(R"({"prefab": "BlockFull", "lane": 0, "z": 8, "name": "Near"},
             {"prefab": "BarrierLow", "lane": 1, "z": 30, "name": "Around"},
             {"prefab": "TrainRamp", "lane": -1, "z": 30, "name": "Ramp"},
             {"prefab": "BlockFull", "lane": 0, "z": 200, "name": "Far"})");
    RunUntil([&] { return !world.FindObject("Near"); }, 2.0f);
    EXPECT_FALSE(Over());
    EXPECT_EQ(hero->typeCollider, TypeCollider::front);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(world.FindObject("Around"), nullptr) << "within rangeReborn x speedGame";
    EXPECT_NE(world.FindObject("Ramp"), nullptr) << "ground is never cleared";
    EXPECT_NE(world.FindObject("Far"), nullptr) << "out of range";
    EXPECT_NEAR(X(), 0.0f, 1e-4f) << "the runner is not moved";
}

// On the hoverboard, the side of a train is a wall to ride: up along it, then back into the
// lane at half the bounce speed from the top of the jump.
TEST_F(HeroContactsTest, OnTheHoverboardASideHitOnATrainIsAWallRide) {
    Modules::useSkis = true;
    hero->typeAniRun = T::runSkis;
    Track(R"({"prefab": "TrainCar", "lane": 1, "z": 14, "name": "Car"})", 10.0f);
    RunUntil([&] { return Z("Car") < 0.0f; }, 3.0f);
    hero->MoveRight(false);
    RunUntil([&] { return hero->handleJumpSkisWall != 0; }, 1.0f);
    EXPECT_EQ(hero->handleJumpSkisWall, 2);
    EXPECT_EQ(hero->mesAniRunNow, T::wallRightSkis);
    EXPECT_TRUE(hero->mesStartJump);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_EQ(Modules::distanceEnemy, 1) << "no stumble";
    hero->MoveRight(false);  // toward the wall: ignored
    EXPECT_TRUE(hero->doneMoveLeftRight);
    RunUntil([&] { return hero->handleJumpSkisWall == 0; }, 3.0f);
    EXPECT_FALSE(hero->doneBackHero) << "the apex ends the ride with a bounce back";
    EXPECT_FLOAT_EQ(hero->speedBack, hero->numSpeedAct * hero->speedMoveBack * 0.5f);
    RunUntil([&] { return hero->doneBackHero; }, 3.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(Over());
}

// ---- landings

TEST_F(HeroContactsTest, AJumpLandsOnATrainRoofAndTheRunnerDropsOffItsEnd) {
    Track(R"({"prefab": "TrainCar", "lane": 0, "z": 30, "name": "Car"})");
    // Jumping about 6 before the car's face, the climb clears its 4.5 high roof.
    RunUntil([&] { return Z("Car") < 12.5f + 7.0f; }, 3.0f);
    hero->MoveUp(false);
    RunUntil([&] { return hero->checkFalling; }, 2.0f);
    RunUntil([&] { return !hero->checkFalling || Over(); }, 2.0f);
    EXPECT_FALSE(Over());
    RunFrames(10);
    EXPECT_NEAR(Y(), 4.5f, 0.1f) << "on the roof";
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(hero->mesAniRunNow, T::runNormal);
    // Off the far end: 4.5 down is near enough to drop without the fall clip.
    RunUntil([&] { return Z("Car") < -13.5f; }, 3.0f);
    RunFrames(60);
    EXPECT_NEAR(Y(), 0.0f, 0.1f);
    EXPECT_FALSE(Over());
    EXPECT_NE(hero->mesAniRunNow, T::fallNormal);
}

TEST_F(HeroContactsTest, ARampCarriesTheRunnerOntoATrain) {
    Track(R"({"prefab": "TrainRamp", "lane": 0, "z": 10, "name": "Ramp"},
             {"prefab": "TrainCar", "lane": 0, "z": 28.5, "name": "Car"})",
          10.0f);
    float highest = 0.0f;
    RunUntil(
        [&] {
            highest = std::max(highest, Y());
            return Over() || Z("Car") < 0.0f;
        },
        6.0f);
    EXPECT_FALSE(Over());
    EXPECT_NEAR(highest, 4.5f, 0.2f);
    EXPECT_NEAR(Y(), 4.5f, 0.2f);
}

TEST_F(HeroContactsTest, ARollStartedInTheAirSlamsTheRunnerDownAndItLandsRolling) {
    hero->MoveUp(false);
    RunUntil([&] { return Y() > 2.0f; }, 1.0f);
    hero->MoveDown(false);
    EXPECT_TRUE(hero->isDown);
    EXPECT_TRUE(hero->doneJumpHero);
    float down = RunUntil([&] { return Y() < 0.05f; }, 2.0f);
    EXPECT_LT(down, 0.2f) << "pushed down at 20 x speedGame x numSpeedAct";
    EXPECT_TRUE(hero->isDown);
    EXPECT_FALSE(Over());
}

// A jump swiped in the air waits in the buffer and is taken on the landing.
TEST_F(HeroContactsTest, AJumpSwipedInTheAirIsTakenOnLanding) {
    hero->MoveUp(false);
    RunFrames(20);
    hero->MoveUp(true);
    EXPECT_EQ(hero->addMoreMove, 3);
    RunUntil([&] { return hero->checkFalling; }, 2.0f);
    RunUntil([&] { return !hero->checkFalling; }, 2.0f);
    EXPECT_TRUE(hero->mesStartJump) << "jumping again";
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
}

}  // namespace
