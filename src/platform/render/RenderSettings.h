#pragma once
// The look of the world that the game sets as it goes: fog, sky, ambient light and the
// curved-world bend. One set a world: world.Services().Get<RenderSettings>(). Main thread only.
#include "platform/core/Color.h"
#include "platform/core/FieldType.h"

struct RenderSettings {
    // Linear fog by distance from the camera; objects past fogEnd take the fog colour.
    bool fog = true;
    Color fogColor{0.80f, 0.86f, 0.93f, 1.0f};
    float fogStart = 60.0f;
    float fogEnd = 160.0f;

    // Hemispheric ambient: surfaces facing up get the sky colour, facing down the ground one.
    Color ambientSky{0.48f, 0.54f, 0.63f, 1.0f};
    Color ambientGround{0.30f, 0.27f, 0.25f, 1.0f};

    // The procedural sky: a gradient from horizon to zenith with drifting clouds; skyRotation
    // (degrees about the vertical) turns the clouds.
    Color skyZenith{0.36f, 0.60f, 0.92f, 1.0f};
    Color skyHorizon{0.80f, 0.86f, 0.93f, 1.0f};
    float skyRotation = 0.0f;

    // The curved world: with curvedWorld on, every curved material is bent away from the
    // camera: x += bendHorizontal * d², y -= bendVertical * d², where d is how far past
    // bendBias the vertex lies ahead of the camera along z.
    bool curvedWorld = true;
    float bendHorizontal = 0.0f;
    float bendVertical = 0.0015f;
    float bendBias = 10.0f;

    // The fields by name, for the console's get/set/expect.
    void Reflect(FieldVisitor& visitor);
};
