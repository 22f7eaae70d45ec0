/*
 * Runs a counting and pulsing effect on the Text of its own object as a small state machine
 * stepped by FixedUpdate. Start must come first, since it captures the colour and size that
 * StartEffect works from and the end puts back. StartEffect derives the size of each step and sets
 * mesEffect, which keeps FixedUpdate working until the pulse is over.
 */
#include "ui/EffectUpScore.h"

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/widgets/Text.h"

namespace {

Color Plus(const Color& a, const Color& b, float sign) {
    return {a.r + sign * b.r, a.g + sign * b.g, a.b + sign * b.b, a.a + sign * b.a};
}

}  // namespace

void EffectUpScore::Reflect(FieldVisitor& v) {
    v.Field("timeEffect", timeEffect);
    v.Field("timeHalfEffect", timeHalfEffect);
    v.Field("colorEffect", colorEffect);
    v.Field("addSizeFont", addSizeFont);
    v.Field("myText", myText);
    v.Field("mesEffect", mesEffect);
    v.Field("oldColor", oldColor);
    v.Field("oldSize", oldSize);
    v.Field("scoreNew", scoreNew);
    v.Field("scoreRun", scoreRun);
    v.Field("runTime", runTime);
}

void EffectUpScore::DeclareMethods(MethodTable<EffectUpScore>& table) {
    table.Add("StartEffect", &EffectUpScore::StartEffect);
}

void EffectUpScore::Start() {
    // Derived here, so a value loaded for timeHalfEffect is replaced. The division drops the
    // remainder: 10 and 11 both give 5.
    timeHalfEffect = timeEffect / 2;
    myText = GetGameObject().GetComponent<Text>();
    if (!myText) return;
    oldColor = myText->color;
    oldSize = myText->fontSize;
}

void EffectUpScore::StartEffect(float score) {
    scoreNew = score;
    // At least one step, so a zero or negative time does not divide by zero. With the default 10
    // steps a score of 200 counts in twenties.
    float steps = static_cast<float>(timeEffect > 0 ? timeEffect : 1);
    float halfSteps = static_cast<float>(timeHalfEffect > 0 ? timeHalfEffect : 1);
    stepScore = score / steps;
    stepColor = {(colorEffect.r - oldColor.r) / halfSteps, (colorEffect.g - oldColor.g) / halfSteps,
                 (colorEffect.b - oldColor.b) / halfSteps,
                 (colorEffect.a - oldColor.a) / halfSteps};
    stepSize = static_cast<float>(addSizeFont) / halfSteps;
    scoreRun = 0.0f;
    runTime = 0;
    mesEffect = true;
    runUp = true;
}

void EffectUpScore::Show(float value) {
    if (myText) myText->text = std::to_string(Mathf::RoundToInt(value));
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    scoreRun += stepScore;
    Show(scoreRun);
    // With timeHalfEffect 5 the pulse grows for five steps, spends one turning round, shrinks for
    // five and settles in one more.
    if (runTime < timeHalfEffect) {
        ++runTime;
        if (!myText) return;
        float sign = runUp ? 1.0f : -1.0f;
        myText->color = Plus(myText->color, stepColor, sign);
        myText->fontSize =
            static_cast<float>(Mathf::RoundToInt(myText->fontSize + sign * stepSize));
    } else if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        mesEffect = false;
        // The exact score and the captured look replace the running values, whose steps were
        // rounded or may not add up exactly.
        Show(scoreNew);
        if (!myText) return;
        myText->color = oldColor;
        myText->fontSize = static_cast<float>(Mathf::RoundToInt(oldSize));
    }
}
