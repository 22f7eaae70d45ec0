/*
 * Populate turns the element's rect into quads over one sprite. A simple or completely filled
 * image is one quad, a horizontal or vertical fill is one cut-down quad, and a radial fill goes to
 * AddRadial for a fan of wedges. Texture coordinates of partial shapes come from UvOf, measured
 * against the whole rect, so filling reveals the sprite instead of squeezing it.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/FieldCodec.h"

namespace {

// Corners, texture coordinates and colours share UiQuad's order, counter-clockwise from the
// lower-left.
UiQuad Quad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh, const Color& color) {
    return {{low, {high.x, low.y}, high, {low.x, high.y}},
            {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}},
            {color, color, color, color}};
}

glm::vec2 UvOf(const UiRect& rect, glm::vec2 point) {
    return (point - rect.min) / rect.Size();
}

}  // namespace

void Image::Reflect(FieldVisitor& v) {
    ReflectGraphic(v);
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
}

bool Image::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "fillAmount") {
        fillAmount = value;
        return true;
    }
    return Graphic::SetAnimatedFloat(property, value);
}

bool Image::Populate(UiDrawList& list, int index, const UiPixelGrid&) {
    RectTransform* rectTransform = Rect();
    // An image fits in one list, so a request for a second ends the caller's loop.
    if (index > 0 || !rectTransform) return false;
    list.Clear();
    list.sprite = sprite.get();
    UiRect rect = rectTransform->CanvasRect();
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (type == ImageType::simple || fill >= 1.0f) {
        list.quads.push_back(Quad(rect.min, rect.max, {0, 0}, {1, 1}, color));
    } else if (fillMethod == FillMethod::horizontal || fillMethod == FillMethod::vertical) {
        int axis = fillMethod == FillMethod::horizontal ? 0 : 1;
        UiRect part = rect;
        // With width 200 and fill 0.25 the extent is 50: origin 0 keeps the left 50 with u from 0
        // to 0.25, any other origin the right 50 with u from 0.75 to 1.
        float extent = rect.Size()[axis] * fill;
        if (fillOrigin == 0) {
            part.max[axis] = rect.min[axis] + extent;
        } else {
            part.min[axis] = rect.max[axis] - extent;
        }
        list.quads.push_back(
            Quad(part.min, part.max, UvOf(rect, part.min), UvOf(rect, part.max), color));
    } else {
        AddRadial(list, rect);
    }
    return true;
}

void Image::AddRadial(UiDrawList& list, const UiRect& rect) const {
    // The filled sweep as thin wedges from the centre, each a quad with two corners at the centre.
    constexpr int wedges = 48;
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // Each origin step is a quarter turn from -90 degrees: 1 gives 0 (right), 2 gives 90 (top), 3
    // gives 180 (left).
    float start = glm::half_pi<float>() * (static_cast<float>(fillOrigin) - 1.0f);  // 0 bottom
    // With y pointing up, growing angles run counter-clockwise, so a clockwise fill steps
    // backwards.
    float direction = fillClockwise ? -1.0f : 1.0f;
    glm::vec2 center = rect.Center();
    glm::vec2 half = rect.Size() * 0.5f;
    // A point on the rect's border in the direction of `angle`, so the wedges fill corners too.
    auto border = [&](float angle) {
        glm::vec2 ray(std::cos(angle), std::sin(angle));
        // The larger ratio belongs to the edge the ray meets first. For half sizes 100 and 50, a
        // 45 degree ray reaches about 70.7 and lands at (50, 50) from the centre, on the top edge.
        float reach = 1.0f / std::max(std::abs(ray.x) / half.x, std::abs(ray.y) / half.y);
        return center + ray * reach;
    };
    // Fewer wedges serve a smaller fill, 24 at one half, so none spans more than 7.5 degrees. At
    // zero fill the single wedge has no area.
    int count = std::max(1, static_cast<int>(std::ceil(fill * wedges)));
    for (int i = 0; i < count; ++i) {
        float a0 = start + direction * glm::two_pi<float>() * fill * i / count;
        float a1 = start + direction * glm::two_pi<float>() * fill * (i + 1) / count;
        glm::vec2 p0 = border(a0), p1 = border(a1);
        UiQuad quad{{center, p0, p1, center},
                    {UvOf(rect, center), UvOf(rect, p0), UvOf(rect, p1), UvOf(rect, center)},
                    {color, color, color, color}};
        list.quads.push_back(quad);
    }
}
