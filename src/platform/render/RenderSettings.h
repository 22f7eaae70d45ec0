#pragma once
// The look of the world that the game sets as it goes: fog, sky, ambient light and the
// curved-world bend. One set for the process (main thread).
#include "platform/core/Color.h"
#include "platform/core/FieldType.h"

struct RenderSettings {
    // Linear fog by distance from the camera; objects past fogEnd take the fog colour.
    static inline bool fog = true;
    static inline Color fogColor{0.80f, 0.86f, 0.93f, 1.0f};
    static inline float fogStart = 60.0f;
    static inline float fogEnd = 160.0f;

    // Hemispheric ambient: surfaces facing up get the sky colour, facing down the ground one.
    static inline Color ambientSky{0.48f, 0.54f, 0.63f, 1.0f};
    static inline Color ambientGround{0.30f, 0.27f, 0.25f, 1.0f};

    // The procedural sky: a gradient from horizon to zenith with drifting clouds; skyRotation
    // (degrees about the vertical) turns the clouds.
    static inline Color skyZenith{0.36f, 0.60f, 0.92f, 1.0f};
    static inline Color skyHorizon{0.80f, 0.86f, 0.93f, 1.0f};
    static inline float skyRotation = 0.0f;

    // The curved world: with curvedWorld on, every curved material is bent away from the
    // camera: x += bendHorizontal * d², y -= bendVertical * d², where d is how far past
    // bendBias the vertex lies ahead of the camera along z.
    static inline bool curvedWorld = true;
    static inline float bendHorizontal = 0.0f;
    static inline float bendVertical = 0.0015f;
    static inline float bendBias = 10.0f;

    static void ResetToDefaults();
    static void Reflect(FieldVisitor& visitor);
};
