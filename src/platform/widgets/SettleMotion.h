#pragma once
// A small 2D spring that lets a panel or button be knocked about and settle back: AddForce
// gives the element's offset a velocity (canvas units per second); every frame the offset
// springs back to rest (stiffness per second squared, damping per second) and is applied to
// the RectTransform's anchoredPosition on top of the rest position. The rest position is taken
// when a motion starts from stillness, so whatever placed the element (content, a layout)
// still decides where it rests. Runs on real time, so it moves while the game is paused.
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

class SettleMotion : public Component<SettleMotion> {
public:
    static constexpr const char* className = "SettleMotion";

    float stiffness = 180.0f;
    float damping = 14.0f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<SettleMotion>& table);

    void AddForce(glm::vec2 impulse);
    // Puts the element back at rest at once.
    void Stop();
    bool Moving() const { return moving; }
    glm::vec2 Offset() const { return offset; }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    glm::vec2 rest{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 velocity{0.0f};
    bool moving = false;
};
