#pragma once
// How an element is turned where it is drawn: by its Transform's rotation about z and those of
// the elements above it, each about its own rect's pivot (the interface is flat: rotations about
// x and y are not drawn). In canvas units. Pointer hits and mask clips do not turn.
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

class GameObject;

struct UiTurn {
    glm::mat2 rotation{1.0f};
    glm::vec2 offset{0.0f};

    bool IsIdentity() const { return rotation == glm::mat2(1.0f) && offset == glm::vec2(0.0f); }
    glm::vec2 Apply(glm::vec2 point) const { return rotation * point + offset; }
    // This turn, with `inner` (an element's own, below this one) turning inside it.
    UiTurn Then(const UiTurn& inner) const;
    // The element's own turn about its pivot; none for an element without a rect.
    static UiTurn Own(const GameObject& element);
};
