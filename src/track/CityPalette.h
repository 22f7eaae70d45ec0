#pragma once
// The city's colours: brick red, teal, mustard, cream and slate, with street greys, and the
// warning colours of obstacles, which stand out against the street.
#include "platform/core/Color.h"

namespace CityPalette {

inline constexpr Color brick{0.70f, 0.29f, 0.22f, 1};
inline constexpr Color teal{0.16f, 0.55f, 0.55f, 1};
inline constexpr Color mustard{0.89f, 0.69f, 0.24f, 1};
inline constexpr Color cream{0.93f, 0.88f, 0.76f, 1};
inline constexpr Color slate{0.36f, 0.41f, 0.48f, 1};
inline constexpr Color asphalt{0.26f, 0.27f, 0.30f, 1};
inline constexpr Color gravel{0.45f, 0.42f, 0.38f, 1};
inline constexpr Color rail{0.62f, 0.64f, 0.66f, 1};
inline constexpr Color sleeper{0.40f, 0.30f, 0.22f, 1};
inline constexpr Color curb{0.66f, 0.64f, 0.62f, 1};
inline constexpr Color sidewalk{0.72f, 0.66f, 0.58f, 1};
inline constexpr Color glass{0.55f, 0.75f, 0.86f, 1};
inline constexpr Color glassLit{0.98f, 0.86f, 0.55f, 1};
inline constexpr Color leaf{0.36f, 0.62f, 0.30f, 1};
inline constexpr Color bark{0.42f, 0.30f, 0.20f, 1};
inline constexpr Color white{0.96f, 0.96f, 0.94f, 1};
inline constexpr Color danger{0.85f, 0.16f, 0.14f, 1};
inline constexpr Color cone{0.97f, 0.48f, 0.10f, 1};
inline constexpr Color soot{0.12f, 0.12f, 0.14f, 1};

}  // namespace CityPalette
