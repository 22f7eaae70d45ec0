/*
 * Adds the engine's component classes to ComponentRegistry, one call per type, and leaves the
 * remaining interface widgets to WidgetComponents. Register takes no arguments and keeps no state
 * of its own; its whole effect is on the registry.
 */
#include "platform/PlatformComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentClass.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/StaticBatch.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetComponents.h"

namespace PlatformComponents {

// The list is written out by hand, so a new engine component needs both its header above and its
// own Add line here; including the header alone registers nothing through this function.
void Register() {
    ComponentRegistry::Add<Camera>();
    ComponentRegistry::Add<MeshRenderer>();
    ComponentRegistry::Add<Light>();
    ComponentRegistry::Add<BlobShadow>();
    ComponentRegistry::Add<ParticleSystem>();
    ComponentRegistry::Add<StaticBatch>();
    ComponentRegistry::Add<ClipPlayer>();
    ComponentRegistry::Add<Animator>();
    ComponentRegistry::Add<AudioSource>();
    ComponentRegistry::Add<Rigidbody>();
    ComponentRegistry::Add<BoxCollider>();
    ComponentRegistry::Add<SphereCollider>();
    ComponentRegistry::Add<CapsuleCollider>();
    ComponentRegistry::Add<MeshCollider>();
    ComponentRegistry::Add<Canvas>();
    ComponentRegistry::Add<RectTransform>();
    ComponentRegistry::Add<Image>();
    ComponentRegistry::Add<Text>();
    // The widget classes keep their own list, so a new one of those belongs there.
    WidgetComponents::Register();
}

}  // namespace PlatformComponents
