/*
 * Hands every look setting to a visitor under its own name.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/FieldCodec.h"

// A field added to the struct needs a line here as well, or the console cannot reach it by name.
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
