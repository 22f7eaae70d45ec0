/*
 * Converts between screen pixels and canvas units through one scale factor, worked out from the
 * screen size and the canvas's reference resolution. Enabled canvases are listed in the world's
 * CanvasRegistry, and a shared default reference size can be replaced at run time.
 */
#include "platform/widgets/Canvas.h"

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
    // Stated as "not all valid" so that NaN is refused along with infinity, zero and negative
    // sizes; the old default then stays.
    if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f)) {
        spdlog::error("canvas: reference size {}x{} is not a size; keeping {}x{}", size.x, size.y,
                      defaultReference.x, defaultReference.y);
        return;
    }
    defaultReference = size;
}

void Canvas::Reflect(FieldVisitor& v) {
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("sortingOrder", sortingOrder);
}

float Canvas::ScaleFactor(glm::vec2 screen) const {
    // A blend in log space, so matching halfway between a wide and a tall screen is fair to both.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    // With reference 1280x720, screen 2560x720 and a match of 0.5, the logs are 1 and 0, the blend
    // is 0.5 and the factor about 1.41. A match of 0 follows width alone, 1 height alone.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

glm::vec2 Canvas::Size() const {
    return Size(glm::vec2(GetWorld().Services().Get<Input>().ScreenSize()));
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint, glm::vec2 screen) const {
    // At a factor of 2, screen point (200, 100) becomes (100, 50); CanvasToScreen() reverses this
    // if given the same screen size.
    return screenPoint / ScaleFactor(screen);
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
