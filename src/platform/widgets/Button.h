#pragma once
// A pressable element: clicks when a press that began on it ends over it (a press that slides
// off, or turns into a scroll, does not click), then sends its onClick calls. Its look follows
// its state: the target graphic (its own Graphic unless `targetGraphic` names another) is
// tinted by normalColor / pressedColor / disabledColor times the graphic's own colour, and
// while pressed its RectTransform is scaled by pressedScale (1: no change).
// A button that is not interactable swallows presses without clicking.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/UiCall.h"

class Graphic;
class GameObject;

class Button : public Component<Button>, public PointerHandler {
public:
    static constexpr const char* className = "Button";

    bool interactable = true;
    std::vector<UiCall> onClick;
    Ref<GameObject> targetGraphic;  // the object whose Graphic is tinted; none: this one
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 1.0f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<Button>& table);

    // Clicks as if tapped (when interactable): the console's and tests' way in.
    void Click();
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return pressed && over; }
    int ClickCount() const { return clicks; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Look { normal, pressed, disabled };
    Graphic* Target();
    void ShowLook(Look look);

    Ref<Graphic> lastTarget;  // the Graphic Target() found last, not looked for every frame
    bool pressed = false;
    bool over = false;
    int clicks = 0;
    Look shown = Look::normal;
    bool scaled = false;
    glm::vec2 restScale{1.0f};
    Color baseColor{1, 1, 1, 1};
    Color written{1, 1, 1, 1};  // what this button last wrote into the graphic
    bool hasWritten = false;
};
