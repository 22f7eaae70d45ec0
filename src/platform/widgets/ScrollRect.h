#pragma once
// A scroll view: its content RectTransform is dragged inside a viewport (the `viewport` rect,
// or the scroll view's own), along the axes turned on. Content may not leave the viewport
// uncovered: with `elastic` movement it can be pulled past an edge with growing resistance and
// springs back (in about `elasticity` seconds) once let go; `clamped` stops it at the edges;
// `unrestricted` lets it go anywhere. Let go while moving, it keeps going and slows down when
// `inertia` is on (decelerationRate: the share of its speed it keeps each second). Content
// smaller than the viewport rests where its pivot says (a top pivot: at the top).
// Layout under the content is brought up to date before each move, so rows added this frame
// already count. Runs on real time.
#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/RectTransform.h"

enum class MovementType { unrestricted, elastic, clamped };

constexpr auto EnumNames(MovementType) {
    return std::to_array<std::string_view>({"unrestricted", "elastic", "clamped"});
}

class ScrollRect : public Component<ScrollRect>, public PointerHandler {
public:
    static constexpr const char* className = "ScrollRect";

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ScrollRect>& table);

    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool Dragging() const { return dragging; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // How far the content must move so it covers the viewport, had it moved by `delta` first.
    glm::vec2 OffsetFor(glm::vec2 delta) const;
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }

    glm::vec2 velocity{0.0f};
    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 previousPosition{0.0f};
};
