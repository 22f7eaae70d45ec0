#pragma once
// A small 2D spring that stands in for a rigid body under the interface's panels and buttons:
// they are knocked about and settle back. AddForce pushes like a force on a 2D body of `mass`
// for one fixed step (0.02 s), so a force of (1, -7000) on mass 1 starts the element moving down
// at 140 canvas units per second; every frame the offset springs back to rest (stiffness per
// second squared, damping per second) and is applied to the RectTransform's anchoredPosition on
// top of the rest position. The rest position is taken when a motion starts from stillness, so
// whatever placed the element (content, a layout) still decides where it rests; MoveRest gives
// it a new place to fall into (a panel dropping a row). Runs on real time, so it moves while the
// game is paused.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

class SettleMotion : public Component<SettleMotion> {
public:
    static constexpr const char* className = "SettleMotion";

    float stiffness = 180.0f;
    float damping = 14.0f;
    float mass = 1.0f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<SettleMotion>& table);

    void AddForce(glm::vec2 force);
    // Moves the place of rest by `delta` (canvas units) while the element stays where it is for
    // now, so it springs over to its new place.
    void MoveRest(glm::vec2 delta);
    // Puts the element back at rest at once.
    void Stop();
    bool Moving() const { return moving; }
    glm::vec2 Offset() const { return offset; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    // Takes the rest position when starting from stillness; false without a RectTransform.
    bool StartMoving();

    glm::vec2 rest{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 velocity{0.0f};
    bool moving = false;
};
