/*
 * Paints each icon from geometric tests instead of image files. A Shape answers whether a point
 * lies inside; the small factories make shapes, and lambdas join them. Canvas samples a shape over
 * its pixels and blends the colour in, so later fills cover earlier ones and the order of calls in
 * the Draw functions matters. Build picks the Draw function by name and moves the finished pixels
 * into a sprite.
 */
#include "ui/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "runner/PowerUpColors.h"

namespace {

using glm::vec2;

constexpr const Color& neonGreen = PowerUpColors::neonGreen;
constexpr const Color& white = PowerUpColors::soleWhite;
constexpr const Color& orange = PowerUpColors::heelOrange;
constexpr const Color& red = PowerUpColors::magnetRed;
constexpr Color silver{0.84f, 0.86f, 0.90f, 1};
constexpr const Color& yellow = PowerUpColors::flameYellow;
constexpr const Color& teal = PowerUpColors::bikeTeal;
constexpr const Color& dark = PowerUpColors::bikeDark;
constexpr const Color& glass = PowerUpColors::glassBlue;
constexpr const Color& glow = PowerUpColors::padGlow;
constexpr const Color& mustard = PowerUpColors::boardMustard;
constexpr Color gold{0.98f, 0.78f, 0.20f, 1};

// A shape: whether a point (pixel units, y down) lies inside.
using Shape = std::function<bool(vec2)>;

// Captured by value, as in the other factories, so the shape stays valid after the call that made
// it. Points on the edge count as inside.
Shape Box(float x0, float y0, float x1, float y1) {
    return [=](vec2 p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
}
Shape Circle(float cx, float cy, float r) {
    return [=](vec2 p) { return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r; };
}
Shape Ring(float cx, float cy, float r0, float r1) {
    return [=](vec2 p) {
        float d = std::hypot(p.x - cx, p.y - cy);
        return d >= r0 && d <= r1;
    };
}
// A box of half-size (hx, hy) about (cx, cy), turned by `degrees`.
Shape TurnedBox(float cx, float cy, float hx, float hy, float degrees) {
    float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return [=](vec2 p) {
        vec2 d = p - vec2(cx, cy);
        // The point is turned back by the angle, so the test becomes that of an upright box. As y
        // runs down, positive degrees turn the box clockwise on screen, and -20 raises its right
        // end.
        vec2 local(d.x * c + d.y * s, -d.x * s + d.y * c);
        return std::abs(local.x) <= hx && std::abs(local.y) <= hy;
    };
}
Shape Triangle(vec2 a, vec2 b, vec2 c) {
    return [=](vec2 p) {
        auto side = [](vec2 u, vec2 v, vec2 w) {
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        // Each side value tells on which side of an edge the point lies. Mixed signs mean outside,
        // so the corners may be given in either direction, and a point on an edge is inside.
        return !(negative && positive);
    };
}
Shape Below(Shape shape, float y) {
    // Below means lower on screen, which is the larger y.
    return [=](vec2 p) { return p.y >= y && shape(p); };
}

// An RGBA canvas, painted shape over shape with 4 x 4 samples a pixel.
class Canvas {
public:
    // Four bytes a pixel, all zero, so unpainted pixels stay fully clear.
    Canvas() : pixels(HudIcons::size * HudIcons::size * 4, 0) {}

    void Fill(const Shape& shape, const Color& color) {
        const int n = HudIcons::size;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        // Samples sit at the middle of each sixteenth of the pixel, at 0.125,
                        // 0.375, 0.625 and 0.875 both ways. An edge covering 8 of the 16 gives a
                        // coverage of 0.5.
                        inside += shape({x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f}) ? 1 : 0;
                    }
                }
                if (inside > 0) Blend(x, y, color, inside / 16.0f);
            }
        }
    }
    // The shape with a dark outline `width` pixels wide, so icons read on any ground.
    void Outlined(const Shape& shape, const Color& color, float width = 2.0f) {
        Fill(
            [=](vec2 p) {
                // The shape is widened by asking whether it holds the point moved by the width in
                // any of four directions. A box from x 8 to 34 with width 2 gets an outline from 6
                // to 36.
                for (vec2 d : {vec2(width, 0), vec2(-width, 0), vec2(0, width), vec2(0, -width)}) {
                    if (shape(p + d)) return true;
                }
                return false;
            },
            dark);
        // Painted second, so the colour covers the middle and leaves only the rim dark.
        Fill(shape, color);
    }
    // Moves the pixels out, so the canvas must not be painted after this.
    std::vector<uint8_t> Take() { return std::move(pixels); }

private:
    // Lays the colour over what is there, with colour not multiplied by alpha. Half coverage of an
    // opaque colour on a clear pixel gives alpha 128 and the full colour, so soft edges do not
    // darken. The division by the resulting alpha is skipped when that is zero.
    void Blend(int x, int y, const Color& color, float coverage) {
        // Rows from the top of the sprite down, as the shapes are drawn.
        uint8_t* px = &pixels[(static_cast<size_t>(y) * HudIcons::size + x) * 4];
        float a = coverage * color.a;
        float under = px[3] / 255.0f;
        float out = a + under * (1.0f - a);
        auto mix = [&](uint8_t old, float value) {
            float blended = out > 0 ? (value * a + old / 255.0f * under * (1 - a)) / out : 0;
            return static_cast<uint8_t>(std::clamp(blended, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        px[0] = mix(px[0], color.r);
        px[1] = mix(px[1], color.g);
        px[2] = mix(px[2], color.b);
        px[3] = static_cast<uint8_t>(std::clamp(out, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    std::vector<uint8_t> pixels;
};

void DrawHoverboard(Canvas& c) {
    c.Outlined(TurnedBox(32, 34, 26, 7, -20), mustard);
    c.Fill(TurnedBox(32, 34, 22, 1.5f, -20), teal);
    c.Fill(TurnedBox(18, 44, 5, 2.5f, -20), glow);
    // 160 is -20 plus half a turn, which leaves a box with the same slant as the board.
    c.Fill(TurnedBox(46, 24, 5, 2.5f, 160), glow);
}

void DrawSneakers(Canvas& c) {
    // Joined into one shape so the outline runs round the whole and not across the joins.
    auto upper = [](vec2 p) {
        return Box(12, 24, 34, 44)(p) || Circle(44, 38, 10)(p) || Box(30, 30, 46, 44)(p);
    };
    c.Outlined(upper, neonGreen);
    // Starts at y 44, where the upper ends, and so covers the outline beneath it.
    c.Fill(Box(9, 44, 56, 51), white);
    c.Fill(Box(12, 20, 20, 30), orange);
    c.Fill(Box(24, 33, 40, 36), white);
    for (int ring = 0; ring < 3; ++ring)
        c.Fill(Box(13, 53 + ring * 3, 23, 54.5f + ring * 3), silver);
}

void DrawMagnet(Canvas& c) {
    auto shape = [](vec2 p) {
        // The half ring about x 32 with radii 9 and 21 spans 11 to 23 and 41 to 53 at y 30,
        // exactly the widths of the two arms, so they meet without a step.
        return Below(Ring(32, 30, 9, 21), 30)(p) || Box(11, 10, 23, 30)(p) ||
               Box(41, 10, 53, 30)(p);
    };
    c.Outlined(shape, red);
    c.Fill(Box(11, 8, 23, 17), silver);
    c.Fill(Box(41, 8, 53, 17), silver);
}

void DrawJetpack(Canvas& c) {
    for (float x : {22.0f, 42.0f}) {
        // The flames come before the tank, whose outline then overlaps their tops. The smaller
        // yellow flame must follow the orange one to be seen.
        c.Fill(Triangle({x - 5, 44}, {x + 5, 44}, {x, 62}), orange);
        c.Fill(Triangle({x - 3, 44}, {x + 3, 44}, {x, 55}), yellow);
        c.Outlined(Box(x - 8, 16, x + 8, 44), silver);
        c.Fill(Box(x - 8, 26, x + 8, 30), red);
        c.Outlined(Triangle({x - 8, 16}, {x + 8, 16}, {x, 4}), red);
    }
}

// "x2": a cross and a 2 of bars.
void DrawXPoint(Canvas& c) {
    c.Outlined(
        [](vec2 p) { return TurnedBox(18, 38, 10, 3, 45)(p) || TurnedBox(18, 38, 10, 3, -45)(p); },
        gold);
    c.Outlined(
        [](vec2 p) {
            return Box(34, 14, 54, 20)(p) || Box(48, 14, 54, 34)(p) || Box(34, 31, 54, 37)(p) ||
                   Box(34, 31, 40, 52)(p) || Box(34, 46, 56, 52)(p);
        },
        gold);
}

void DrawHoverbike(Canvas& c) {
    // The glow lies under the body's outline, which reaches down to y 46.
    c.Fill(Box(12, 46, 52, 50), glow);
    c.Outlined(
        [](vec2 p) {
            return Box(8, 32, 48, 44)(p) || Triangle({48, 32}, {48, 44}, {60, 40})(p);
        },
        teal);
    c.Fill(Triangle({40, 32}, {50, 32}, {44, 20}), glass);
    c.Fill(Box(16, 28, 34, 32), dark);
    c.Fill(Box(4, 34, 9, 42), orange);
}

void DrawHeadStart(Canvas& c) {
    // The streaks go on last, at y 12 to 15 and 20 to 23, above the body.
    DrawHoverbike(c);
    for (float y : {12.0f, 20.0f}) c.Fill(Box(4, y, 28, y + 3), white);  // speed streaks
}

void DrawScoreBooster(Canvas& c) {
    // The bars share the centre (21, 33) and make a plus; the second shape is a 1 with its flag.
    c.Outlined([](vec2 p) { return Box(8, 29, 34, 37)(p) || Box(17, 20, 25, 46)(p); }, gold);
    c.Outlined(
        [](vec2 p) {
            return Box(42, 12, 51, 52)(p) || Triangle({42, 12}, {42, 22}, {34, 20})(p);
        },
        gold);
}

}  // namespace

// These names must match the comparisons in Build letter for letter. The list is built once, so
// the returned reference stays valid between calls.
const std::vector<std::string>& HudIcons::Kinds() {
    static const std::vector<std::string> kinds{"Hoverboard", "Sneakers",    "Magnet",
                                                "Jetpack",    "XPoint",      "Hoverbike",
                                                "HeadStart",  "ScoreBooster"};
    return kinds;
}

// Draws afresh on each call and keeps nothing, so a caller that needs an icon often should hold on
// to the sprite.
SpriteRef HudIcons::Build(const std::string& kind) {
    Canvas canvas;
    if (kind == "Hoverboard") DrawHoverboard(canvas);
    if (kind == "Sneakers") DrawSneakers(canvas);
    if (kind == "Magnet") DrawMagnet(canvas);
    if (kind == "Jetpack") DrawJetpack(canvas);
    if (kind == "XPoint") DrawXPoint(canvas);
    if (kind == "Hoverbike") DrawHoverbike(canvas);
    if (kind == "HeadStart") DrawHeadStart(canvas);
    if (kind == "ScoreBooster") DrawScoreBooster(canvas);
    return std::make_shared<Sprite>("Icon." + kind, size, size, canvas.Take());
}
