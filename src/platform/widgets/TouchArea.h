#pragma once
// A region that reports presses on it, with no graphic needed: the whole-screen area under the
// game's buttons that swipes start on. It is hit anywhere in its rect (put it under the
// buttons, or they will not be reached). While pressed, PointerPosition() (also the field
// "pointerPosition", canvas units) follows the pointer.
//   onDown  the frame the press lands
//   onStay  every later frame while it lasts (moved or not)
//   onUp    the frame it ends
// Calls with no argument text are sent with none.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/UiCall.h"

class TouchArea : public Component<TouchArea>, public PointerHandler {
public:
    static constexpr const char* className = "TouchArea";

    std::vector<UiCall> onDown;
    std::vector<UiCall> onStay;
    std::vector<UiCall> onUp;

    void Reflect(FieldVisitor& v) override;

    bool Pressed() const { return pressed; }
    glm::vec2 PointerPosition() const { return pointerPosition; }  // canvas units
    glm::vec2 PressPosition() const { return pressPosition; }
    glm::vec2 ScreenPosition() const { return screenPosition; }  // pixels

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { pressed = false; }

private:
    void Track(const PointerEvent& event);

    bool pressed = false;
    glm::vec2 pointerPosition{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 screenPosition{0.0f};
};
