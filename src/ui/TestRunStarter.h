#pragma once
// A stand-in for the main screen's start of a run, until that screen exists: on the street, a
// tap, a click or a key lays out a test track of obstacles (TestTrackLoader) and sets the runner
// running; then the arrow keys (or WASD, space) and swipes move, jump and roll it. After a crash,
// once the crash has been seen for `restartDelay` seconds, another tap starts the run again.
//
// Swipes: a press that has moved farther than `swipeThreshold` (a share of the screen height)
// is one swipe, of the stronger axis; the console's `swipe` and `key` come the same way. Moves
// that cannot start at once are buffered (HeroController's one slot). Main thread only.
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class HeroController;
class Input;

class TestRunStarter : public Component<TestRunStarter> {
public:
    static constexpr const char* className = "TestRunStarter";

    std::string trackFile = "tracks/test/RunnerCourse.json";  // under the content folder
    Ref<GameObject> tapToPlay;     // the "tap to play" words, hidden while running
    float swipeThreshold = 0.06f;  // share of the screen height a press moves to be a swipe
    float restartDelay = 1.5f;     // seconds after a crash before a tap starts again

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<TestRunStarter>& table);

    // Lays out the test track and starts the runner on it.
    void StartRun();

protected:
    void Update() override;

private:
    HeroController* Runner();
    bool AnyPress(const Input& input) const;
    void Steer(const Input& input, HeroController& hero);
    // The pointer's press, drag and release, as one swipe at most per press.
    void TrackSwipe(const Input& input, HeroController& hero);
    void Swipe(glm::vec2 moved, HeroController& hero);

    Ref<HeroController> runner;
    bool pressing = false;
    glm::vec2 pressedAt{0.0f};
    float overFor = 0.0f;  // seconds since the run ended
};
