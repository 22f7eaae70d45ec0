/*
 * Integrates a damped spring around a rest position and writes rest plus offset to the
 * RectTransform. AddForce and MoveRest both go through StartMoving, which takes the rest position
 * only from stillness; Stop ends a motion by writing that position back. During a motion Update
 * overwrites anchoredPosition, so a new place has to come through MoveRest to last.
 */
#include "platform/widgets/SettleMotion.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/widgets/RectTransform.h"

namespace {

constexpr float maxStep = 1.0f / 120.0f;  // substeps keep a stiff spring stable at low rates
constexpr float settled = 0.01f;          // canvas units (and units per second)
constexpr float forceSeconds = 0.02f;     // a force pushes for one fixed step

}  // namespace

void SettleMotion::Reflect(FieldVisitor& v) {
    v.Field("stiffness", stiffness);
    v.Field("damping", damping);
    v.Field("mass", mass);
}

void SettleMotion::DeclareMethods(MethodTable<SettleMotion>& table) {
    table.Add("AddForce", &SettleMotion::AddForce);
    table.Add("MoveRest", &SettleMotion::MoveRest);
    table.Add("Stop", &SettleMotion::Stop);
}

void SettleMotion::AddForce(glm::vec2 force) {
    if (!StartMoving()) return;
    velocity += force * (forceSeconds / std::max(mass, 1e-3f));
}

void SettleMotion::MoveRest(glm::vec2 delta) {
    if (!StartMoving()) return;
    rest += delta;
    // The sum of rest and offset stays the same: a delta of -40 from stillness gives rest 40 lower
    // and offset 40.
    offset -= delta;
}

bool SettleMotion::StartMoving() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) {
        spdlog::warn("SettleMotion on {}: no RectTransform to move", GetGameObject().Name());
        return false;
    }
    // A push during a motion must not take the displaced position as the rest.
    if (!moving) {
        rest = rect->anchoredPosition;
        offset = glm::vec2(0.0f);
        velocity = glm::vec2(0.0f);
        moving = true;
    }
    return true;
}

void SettleMotion::Stop() {
    if (!moving) return;
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) rect->anchoredPosition = rest;
    offset = velocity = glm::vec2(0.0f);
    moving = false;
}

void SettleMotion::Update() {
    if (!moving) return;
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    float k = std::max(stiffness, 0.0f), c = std::max(damping, 0.0f);
    // After a long hitch the spring advances by 0.1 s at most, which bounds the number of
    // substeps.
    float remaining = std::min(Time().unscaledDeltaTime, 0.1f);
    while (remaining > 0.0f) {
        float h = std::min(remaining, maxStep);
        // Velocity is updated first and the offset uses the new value; this order helps keep the
        // spring stable.
        velocity += (-k * offset - c * velocity) * h;
        offset += velocity * h;
        remaining -= h;
    }
    // Both must be small, since a swinging element crosses rest at full speed. A non-finite offset
    // also ends at rest.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) ||
        (glm::length(offset) < settled && glm::length(velocity) < settled)) {
        Stop();
        return;
    }
    rect->anchoredPosition = rest + offset;
}
