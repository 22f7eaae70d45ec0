/*
 * Turns the object's transform and the lens fields into view and projection matrices, computed
 * anew on each call so they follow any change. While enabled, the camera is listed in its world's
 * RenderRegistry.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

void Camera::Reflect(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClip", nearClip);
    v.Field("farClip", farClip);
    v.Field("clear", clear);
    v.Field("background", background);
    v.Field("cullingMask", cullingMask);
    v.Field("depth", depth);
    v.Field("viewport", viewport);
}

glm::mat4 Camera::ViewMatrix() const {
    // The world is left-handed (x right, y up, z forward), as the game's rules place it.
    const Transform& transform = GetTransform();
    glm::vec3 eye = transform.Position();
    // lookAtLH wants a point to look at, not a direction, hence eye plus forward. The object's own
    // up axis carries its roll into the view.
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // NO maps depth to -1..1, OpenGL's default clip range.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

void Camera::OnEnable() {
    GetWorld().Services().Get<RenderRegistry>().cameras.Add(this);
}

void Camera::OnDisable() {
    GetWorld().Services().Get<RenderRegistry>().cameras.Remove(this);
}
