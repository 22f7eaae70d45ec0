#include "platform/render/RenderSettings.h"

#include "platform/core/FieldCodec.h"

void RenderSettings::ResetToDefaults() {
    fog = true;
    fogColor = {0.80f, 0.86f, 0.93f, 1.0f};
    fogStart = 60.0f;
    fogEnd = 160.0f;
    ambientSky = {0.48f, 0.54f, 0.63f, 1.0f};
    ambientGround = {0.30f, 0.27f, 0.25f, 1.0f};
    skyZenith = {0.36f, 0.60f, 0.92f, 1.0f};
    skyHorizon = {0.80f, 0.86f, 0.93f, 1.0f};
    skyRotation = 0.0f;
    curvedWorld = true;
    bendHorizontal = 0.0f;
    bendVertical = 0.0015f;
    bendBias = 10.0f;
}

void RenderSettings::Reflect(FieldVisitor& v) {
    v.Field("fog", fog);
    v.Field("fogColor", fogColor);
    v.Field("fogStart", fogStart);
    v.Field("fogEnd", fogEnd);
    v.Field("ambientSky", ambientSky);
    v.Field("ambientGround", ambientGround);
    v.Field("skyZenith", skyZenith);
    v.Field("skyHorizon", skyHorizon);
    v.Field("skyRotation", skyRotation);
    v.Field("curvedWorld", curvedWorld);
    v.Field("bendHorizontal", bendHorizontal);
    v.Field("bendVertical", bendVertical);
    v.Field("bendBias", bendBias);
}
