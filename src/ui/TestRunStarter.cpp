/*
 * Starts a run on a track file at a press and steers the hero through it with keys, touches or
 * mouse drags. Update picks the work from Modules::statusGame: the menu, or a game over that has
 * lasted restartDelay, waits for a press and calls StartRun, while play goes to Steer. TrackSwipe
 * carries a drag from frame to frame in pressing and pressedAt, and StartRun clears pressing so
 * that nothing leaks into the new run.
 */
#include "ui/TestRunStarter.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/UiEventSystem.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "track/TestTrackLoader.h"

namespace {

// The keys that start a run: any but the window's own (escape, f11).
constexpr KeyCode startKeys[] = {KeyCode::left,  KeyCode::right, KeyCode::up,        KeyCode::down,
                                 KeyCode::space, KeyCode::enter, KeyCode::backspace, KeyCode::a,
                                 KeyCode::d,     KeyCode::s,     KeyCode::w};

}  // namespace

void TestRunStarter::Reflect(FieldVisitor& v) {
    v.Field("trackFile", trackFile);
    v.Field("tapToPlay", tapToPlay);
    v.Field("swipeThreshold", swipeThreshold, FieldRange{0.001, 1});
    v.Field("restartDelay", restartDelay, FieldRange{0, 60});
}

void TestRunStarter::DeclareMethods(MethodTable<TestRunStarter>& table) {
    table.Add("StartRun", &TestRunStarter::StartRun);
}

// The found hero is kept in runner and searched for again only when that reference is empty, so a
// hero that appears later is still picked up.
HeroController* TestRunStarter::Runner() {
    if (HeroController* found = runner.Get()) return found;
    GameObject* object = GetWorld().FindObject("Hero");
    runner.Reset(object ? object->GetComponent<HeroController>() : nullptr);
    return runner.Get();
}

void TestRunStarter::Update() {
    const Input& input = GetWorld().Services().Get<Input>();
    HeroController* hero = Runner();
    if (!hero) return;
    const StatusGame status = Modules::statusGame;
    if (status == StatusGame::over) {
        overFor += Time().deltaTime;
    } else {
        // Zeroed in every other state, so each game over waits out the full restartDelay.
        overFor = 0.0f;
    }
    // Before the delay is over, presses during a game over do nothing, so the last frantic swipe
    // of a run does not start the next one.
    if (status == StatusGame::menu || (status == StatusGame::over && overFor >= restartDelay)) {
        if (AnyPress(input)) StartRun();
        return;
    }
    if (status == StatusGame::play) Steer(input, *hero);
}

bool TestRunStarter::AnyPress(const Input& input) const {
    // A press on a button (the language button) is the button's, not a start.
    const UiEventSystem* ui = GetWorld().Services().Find<UiEventSystem>();
    // Holds back mouse and touch presses only; the start keys work even while a button is pressed.
    const bool onButton = ui && ui->PressedHandler();
    if (input.GetMouseButtonDown(0) && !onButton) return true;
    for (int i = 0; i < input.TouchCount(); ++i) {
        if (input.GetTouch(i).phase == TouchPhase::began && !onButton) return true;
    }
    for (KeyCode key : startKeys) {
        if (input.GetKeyDown(key)) return true;
    }
    return false;
}

void TestRunStarter::StartRun() {
    HeroController* hero = Runner();
    const ContentLibrary* content = GetWorld().Services().Find<ContentLibrary>();
    if (!hero || !content) {
        spdlog::error("test run: no runner or no content to lay a track from");
        return;
    }
    std::string error;
    // Loading comes before any change to Modules, so after a failure the status stays as it was
    // and another press can try again.
    if (!TestTrackLoader(GetWorld(), *content).Load(content->Directory() / trackFile, error)) {
        spdlog::error("test run: {}", error);
        return;
    }
    // A fresh run: the chaser one step behind, full speed, no power-ups.
    Modules::mainCharacter = Ref<GameObject>(&hero->GetGameObject());
    Modules::distanceEnemy = 1;
    Modules::speedAddMoreUse = 1.0f;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = false;
    Modules::statusGame = StatusGame::play;
    hero->SetRigibodyNormal();
    hero->ReStart();
    if (GameObject* camera = GetWorld().FindObject("MainCamera")) {
        if (CameraController* follow = camera->GetComponent<CameraController>())
            follow->CallStart();
    }
    if (GameObject* words = tapToPlay.Get()) words->SetActive(false);
    // The press that started the run may still be held. With this cleared, TrackSwipe ignores it
    // until a new press begins, so dragging on does not move the hero.
    pressing = false;
    spdlog::info("test run started on {}", trackFile);
}

void TestRunStarter::Steer(const Input& input, HeroController& hero) {
    if (input.GetActionDown(InputAction::moveLeft)) hero.MoveLeft(true);
    if (input.GetActionDown(InputAction::moveRight)) hero.MoveRight(true);
    if (input.GetActionDown(InputAction::jump)) hero.MoveUp(true);
    if (input.GetActionDown(InputAction::roll)) hero.MoveDown(true);
    // Runs alongside the actions above, so keys and swipes both work in the same run.
    TrackSwipe(input, hero);
}

void TestRunStarter::TrackSwipe(const Input& input, HeroController& hero) {
    // A finger when there is one (the window may also report it as the mouse), else the mouse.
    bool began = false, held = false;
    glm::vec2 at{0.0f};
    if (input.TouchCount() > 0) {
        const Touch& touch = input.GetTouch(0);
        began = touch.phase == TouchPhase::began;
        held = touch.phase != TouchPhase::ended;
        at = touch.position;
    } else {
        began = input.GetMouseButtonDown(0);
        held = input.GetMouseButton(0);
        at = input.MousePosition();
    }
    if (began) {
        pressing = true;
        pressedAt = at;
    }
    // A press let go before passing the threshold is dropped here and moves nothing.
    if (!held) pressing = false;
    if (!pressing) return;
    glm::vec2 moved = at - pressedAt;
    // The threshold is a share of the screen's height on both axes: 0.05 on a screen 800 high asks
    // for more than 40 pixels. The move is made as soon as the drag passes it, without waiting for
    // the release.
    float threshold = swipeThreshold * static_cast<float>(input.ScreenSize().y);
    if (std::abs(moved.x) <= threshold && std::abs(moved.y) <= threshold) return;
    pressing = false;  // one swipe per press
    Swipe(moved, hero);
}

// The longer axis decides and a tie counts as vertical: (-45, 10) goes left, while (30, 30) goes
// up.
void TestRunStarter::Swipe(glm::vec2 moved, HeroController& hero) {
    // Screen positions have their origin at the lower left: up is +y.
    if (std::abs(moved.x) > std::abs(moved.y)) {
        moved.x < 0 ? hero.MoveLeft(true) : hero.MoveRight(true);
    } else {
        moved.y > 0 ? hero.MoveUp(true) : hero.MoveDown(true);
    }
}
