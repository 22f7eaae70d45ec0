#pragma once
// The city's colours: brick red, teal, mustard, cream and slate, with street greys, the greens of
// the parks, the blues of the harbour, and the warning colours of obstacles, which stand out
// against the street.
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

// Street and buildings.
// Road paint stays a shade off white: lit by the sun it must not outshine the menu's light
// words drawn over the street.
inline constexpr Color lineWhite{0.74f, 0.75f, 0.72f, 1};
inline constexpr Color lineYellow{0.90f, 0.62f, 0.18f, 1};
inline constexpr Color paving{0.60f, 0.58f, 0.55f, 1};  // the blocks between distant streets
inline constexpr Color sandstone{0.80f, 0.70f, 0.52f, 1};
inline constexpr Color roofTar{0.30f, 0.31f, 0.34f, 1};
inline constexpr Color concrete{0.68f, 0.67f, 0.64f, 1};
inline constexpr Color terracotta{0.78f, 0.42f, 0.28f, 1};
inline constexpr Color rose{0.86f, 0.56f, 0.52f, 1};
inline constexpr Color sky{0.55f, 0.68f, 0.82f, 1};  // far towers melting into the haze
inline constexpr Color haze{0.68f, 0.74f, 0.82f, 1};
inline constexpr Color awningRed{0.80f, 0.22f, 0.20f, 1};
inline constexpr Color awningGreen{0.20f, 0.50f, 0.34f, 1};

// Harbour.
inline constexpr Color water{0.20f, 0.45f, 0.62f, 1};
inline constexpr Color waterDeep{0.14f, 0.34f, 0.50f, 1};
inline constexpr Color rust{0.60f, 0.33f, 0.20f, 1};
inline constexpr Color steelBlue{0.24f, 0.40f, 0.62f, 1};
inline constexpr Color craneYellow{0.95f, 0.72f, 0.12f, 1};
inline constexpr Color corrugated{0.58f, 0.62f, 0.64f, 1};

// Parks and suburbs.
inline constexpr Color grass{0.42f, 0.66f, 0.33f, 1};
inline constexpr Color grassDark{0.32f, 0.55f, 0.28f, 1};
inline constexpr Color hedge{0.24f, 0.46f, 0.24f, 1};
inline constexpr Color pine{0.18f, 0.40f, 0.28f, 1};
inline constexpr Color path{0.80f, 0.72f, 0.56f, 1};
inline constexpr Color hill{0.46f, 0.62f, 0.44f, 1};

// The bonus road: bright, a little unreal.
inline constexpr Color gold{0.98f, 0.78f, 0.20f, 1};
inline constexpr Color candy{0.95f, 0.45f, 0.62f, 1};
inline constexpr Color violet{0.50f, 0.38f, 0.78f, 1};
inline constexpr Color cloud{0.97f, 0.97f, 1.00f, 1};

}  // namespace CityPalette
