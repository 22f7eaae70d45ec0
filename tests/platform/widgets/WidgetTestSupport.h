#pragma once
// What the interface toolkit's tests share: a world with input and interface events, a canvas
// the size of the screen (so canvas units are pixels unless a test changes the screen), boxes
// placed by their corners, a component that logs the calls it receives, and pointer helpers
// that go through the world's real Input queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UiCall.h"
#include "platform/widgets/UiEventSystem.h"

namespace widgettest {

class CallLog : public Component<CallLog> {
public:
    static constexpr const char* className = "WidgetTestCallLog";

    std::vector<std::string> calls;
    std::vector<float> values;

    void Mark(std::string label) { calls.push_back(label); }
    void Take(float value) { values.push_back(value); }
    static void DeclareMethods(MethodTable<CallLog>& table) {
        table.Add("Mark", &CallLog::Mark);
        table.Add("Take", &CallLog::Take);
    }
};

inline UiCall Call(GameObject* target, std::string method, std::string argument = {}) {
    UiCall call;
    call.target = target;
    call.method = std::move(method);
    call.argument = std::move(argument);
    return call;
}

class WidgetWorld : public ::testing::Test {
protected:
    void SetUp() override {
        WorldInput().SetScreenSize({480, 800});
        // Canvases laid out on the screen's size, as a game sets its own at start-up.
        Canvas::SetDefaultReferenceResolution({480, 800});
        inputRegistration = world.AddSystem(input);
        eventsRegistration = world.AddSystem(events);
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        receiver = world.CreateObject("Receiver");
        log = receiver->AddComponent<CallLog>();
    }
    void TearDown() override { Canvas::SetDefaultReferenceResolution(defaultReference); }
    // The world's input: its screen size and its event queue.
    Input& WorldInput() { return world.Services().Get<Input>(); }

    // An element by its corners in canvas units (anchored at its parent's lower-left corner).
    GameObject* Box(GameObject* parent, std::string name, glm::vec2 min, glm::vec2 max,
                    bool graphic = true) {
        GameObject* object = world.CreateObject(std::move(name), parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = min;
        rect->sizeDelta = max - min;
        if (graphic) object->AddComponent<Image>();
        return object;
    }
    static UiRect RectOf(GameObject* object) {
        return object->GetComponent<RectTransform>()->CanvasRect();
    }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world.RunFrame(seconds);
    }
    void Press(glm::vec2 at) {
        WorldInput().QueueMouseButton(0, true, at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        WorldInput().QueueMouseMove(at);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        WorldInput().QueueMouseButton(0, false, at);
        Frames(1);
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    // Press, move there in even steps (one a frame), release.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Release(to);
    }

    const glm::vec2 defaultReference = Canvas::DefaultReferenceResolution();  // put back after
    InputSystem input;
    UiEventSystem events;
    World world;
    SystemRegistration inputRegistration;
    SystemRegistration eventsRegistration;
    GameObject* canvas = nullptr;
    GameObject* receiver = nullptr;
    CallLog* log = nullptr;
};

}  // namespace widgettest
