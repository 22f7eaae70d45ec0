#pragma once
// The icons of the run screen's power-up panels and boost buttons, drawn in code as 64 x 64
// sprites named "Icon.<Kind>": flat shapes with soft (supersampled) edges on a clear ground, in
// the colours of the carried models.
//   Hoverboard, Sneakers, Magnet, Jetpack, XPoint, Hoverbike   the timer panels (listIconItem)
//   HeadStart, ScoreBooster                                    the boost buttons
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

class HudIcons {
public:
    static constexpr int size = 64;
    static const std::vector<std::string>& Kinds();
    // The icon of that kind, named "Icon.<kind>"; a clear sprite for an unknown kind.
    static SpriteRef Build(const std::string& kind);
};
