/*
 * Instantiates the referenced object at start and activates the copy, even if the source is
 * inactive; an empty reference adds nothing.
 */
#include "runner/AddChangeMesh.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void AddChangeMesh::Reflect(FieldVisitor& v) {
    v.Field("objectCheck", objectCheck);
}

void AddChangeMesh::Start() {
    if (GameObject* source = objectCheck.Get()) {
        GetWorld().Instantiate(*source, &GetGameObject())->SetActive(true);
    }
}
