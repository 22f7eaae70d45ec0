#pragma once
// Counts a number label up to a new value with a short pulse of colour and size, in fixed steps
// of game time: timeEffect steps of counting, the pulse growing for half of them and shrinking
// for the other half, then the exact value.
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

class Text;

class EffectUpScore : public Component<EffectUpScore> {
public:
    static constexpr const char* className = "EffectUpScore";

    int timeEffect = 10;
    int timeHalfEffect = 5;
    Color colorEffect{1.0f, 0.9215686f, 0.0156863f, 1.0f};
    int addSizeFont = 5;
    Ref<Text> myText;
    bool mesEffect = false;
    Color oldColor{1, 1, 1, 1};
    float oldSize = 20.0f;
    float stepScore = 0.0f;
    Color stepColor{1, 1, 1, 1};
    float stepSize = 0.0f;
    bool runUp = true;
    float scoreNew = 0.0f;
    float scoreRun = 0.0f;
    int runTime = 0;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<EffectUpScore>& table);

    void StartEffect(float score);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Show(float value);
};
