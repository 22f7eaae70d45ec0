#pragma once
// On a model a character can carry (hoverboard, shoes, magnet, jetpack, hoverbike): where it
// goes on each body, as bone name and local placement.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f};  // Euler degrees
    glm::vec3 localScale{1.0f};

    void Reflect(FieldVisitor& v);
};

class ItemAddHero : public Component<ItemAddHero> {
public:
    static constexpr const char* className = "ItemAddHero";

    std::vector<SetupItemBody> setupItem;

    void Reflect(FieldVisitor& v) override;
    // The placement for a body code, or nullptr.
    const SetupItemBody* SetupFor(const std::string& codeBody) const;
};
