#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/CanvasRegistry.h"

namespace {

glm::vec2 defaultReference{1280.0f, 720.0f};

}  // namespace

glm::vec2 Canvas::DefaultReferenceResolution() {
    return defaultReference;
}

void Canvas::SetDefaultReferenceResolution(glm::vec2 size) {
    if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f)) {
        spdlog::error("canvas: reference size {}x{} is not a size; keeping {}x{}", size.x, size.y,
                      defaultReference.x, defaultReference.y);
        return;
    }
    defaultReference = size;
}

void Canvas::Reflect(FieldVisitor& v) {
    v.Field("referenceResolution", referenceResolution);
    v.Field("sortingOrder", sortingOrder);
}

float Canvas::ScaleFactor(glm::vec2 screen) const {
    // The tighter of the two axes decides: a portrait layout in a landscape window is scaled by
    // height (and gains room at the sides), in a tall phone-shaped one by width.
    glm::vec2 ratio = screen / referenceResolution;
    float scale = std::min(ratio.x, ratio.y);
    return std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

glm::vec2 Canvas::Size(glm::vec2 screen) const {
    float scale = ScaleFactor(screen);
    return scale > 0.0f ? screen / scale : glm::vec2(0.0f);
}

UiRect Canvas::ReferenceArea(glm::vec2 screen) const {
    glm::vec2 low = (Size(screen) - referenceResolution) * 0.5f;
    return {low, low + referenceResolution};
}

glm::vec2 Canvas::Size() const {
    return Size(glm::vec2(GetWorld().Services().Get<Input>().ScreenSize()));
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint, glm::vec2 screen) const {
    float scale = ScaleFactor(screen);
    return scale > 0.0f ? screenPoint / scale : glm::vec2(0.0f);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint, glm::vec2 screen) const {
    return canvasPoint * ScaleFactor(screen);
}

void Canvas::OnEnable() {
    GetWorld().Services().Get<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    GetWorld().Services().Get<CanvasRegistry>().Remove(*this);
}
