#pragma once
// The number of the resume countdown (3, 2, 1): each count, called by its animation, shows one
// less; at 0 game time runs again, the countdown's owner hides and the number goes.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class UpdateCountTime : public Component<UpdateCountTime> {
public:
    static constexpr const char* className = "UpdateCountTime";

    Ref<GameObject> parentMe;
    int timeBegin = 3;
    Ref<Text> myText;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<UpdateCountTime>& table);

    void UpdateValueCount();

protected:
    void Start() override;
};
