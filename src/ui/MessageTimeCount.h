#pragma once
// The resume countdown over a paused run: "Resume in" and a number that counts 3, 2, 1 in real
// time (a copy of effectTimeShow, whose UpdateCountTime restarts game time at zero and hides
// this object).
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class MessageTimeCount : public Component<MessageTimeCount> {
public:
    static constexpr const char* className = "MessageTimeCount";

    Ref<GameObject> effectTimeShow;  // the number's template
    glm::vec3 pointShow{0.0f, -35.0f, 0.0f};
    int numberBegin = 3;
    Ref<Text> textStartIn;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageTimeCount>& table);

    void StartCount();
    // Ends a countdown under way without restarting the game (paused again meanwhile).
    void StopCount();
};
