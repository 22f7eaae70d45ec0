#pragma once
// The colours of the power-ups' carried models, which their run-screen icons share so that an
// icon reads as the thing on the runner.
#include "platform/core/Color.h"

namespace PowerUpColors {

inline constexpr Color neonGreen{0.45f, 0.95f, 0.20f, 1};
inline constexpr Color soleWhite{0.97f, 0.97f, 0.94f, 1};
inline constexpr Color heelOrange{1.00f, 0.55f, 0.10f, 1};
inline constexpr Color magnetRed{0.88f, 0.16f, 0.14f, 1};
inline constexpr Color flameYellow{1.00f, 0.86f, 0.25f, 1};
inline constexpr Color bikeTeal{0.10f, 0.60f, 0.62f, 1};
inline constexpr Color bikeDark{0.15f, 0.17f, 0.22f, 1};
inline constexpr Color glassBlue{0.55f, 0.80f, 0.95f, 1};
inline constexpr Color padGlow{0.35f, 0.85f, 1.00f, 1};
inline constexpr Color boardMustard{0.93f, 0.72f, 0.18f, 1};

}  // namespace PowerUpColors
