/*
 * Hands a component's requests on to its object and its world: timed calls go to the world's
 * timers, coroutines to its routine runner. Methods given by name are first looked up in the
 * class's method table. The work goes through gameObject, which starts out null, so a component's
 * constructor must not call these.
 */
#include "platform/core/Behaviour.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

Transform& Behaviour::GetTransform() const {
    return gameObject->GetTransform();
}

World& Behaviour::GetWorld() const {
    return gameObject->GetWorld();
}

const GameTime& Behaviour::Time() const {
    return GetWorld().Time();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    // The flag changes before the world is told, so IsActiveAndEnabled already gives the new
    // answer inside EnabledChanged.
    enabled = value;
    GetWorld().EnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && gameObject->ActiveInHierarchy() && !gameObject->IsDestroying();
}

namespace {

// Logs a miss itself, so callers just skip their work on null.
const MethodEntry* FindNamed(const Behaviour& component, std::string_view method) {
    const MethodEntry* entry = component.Class().methods.Find(method);
    if (!entry) {
        spdlog::error("{} on {} has no method named {}", component.Class().name,
                      component.GetGameObject().Name(), method);
    }
    return entry;
}

}  // namespace

void Behaviour::Invoke(std::string_view method, float delaySeconds) {
    if (const MethodEntry* entry = FindNamed(*this, method)) {
        // The due time is absolute: at time 12 a delay of 3 gives 15. The negative repeat marks a
        // single call.
        GetWorld().Timers().Add(*this, *entry, Time().time + delaySeconds, -1.0f);
    }
}

void Behaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    // A rate of zero would fire forever within one frame; a millisecond is the floor.
    constexpr float shortestRepeat = 0.001f;
    // Negative rates are raised too, so the negative value Invoke passes can't come from here.
    if (repeatSeconds < shortestRepeat) {
        spdlog::warn("InvokeRepeating({}) every {} s raised to {} s", method, repeatSeconds,
                     shortestRepeat);
        repeatSeconds = shortestRepeat;
    }
    if (const MethodEntry* entry = FindNamed(*this, method)) {
        GetWorld().Timers().Add(*this, *entry, Time().time + delaySeconds, repeatSeconds);
    }
}

void Behaviour::CancelInvoke() {
    GetWorld().Timers().Cancel(*this, {});
}

void Behaviour::CancelInvoke(std::string_view method) {
    // CancelInvoke() passes an empty name to mean every timer of the component, so an empty
    // argument is ignored here instead of cancelling them all.
    if (!method.empty()) GetWorld().Timers().Cancel(*this, method);
}

bool Behaviour::IsInvoking() const {
    return GetWorld().Timers().IsInvoking(*this, {});
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return !method.empty() && GetWorld().Timers().IsInvoking(*this, method);
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject->ActiveInHierarchy() || gameObject->IsDestroying()) {
        // An inactive object runs no routines.
        spdlog::warn("{} on {} is not active; routine not started", Class().name,
                     gameObject->Name());
        // Zero tells the caller that no routine was started.
        return 0;
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    GetWorld().Routines().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    GetWorld().Routines().StopAll(*this);
}

bool Behaviour::CallMethod(std::string_view method, const Value& argument) {
    const MethodEntry* entry = FindNamed(*this, method);
    if (!entry) return false;
    bool hasArgument = !std::holds_alternative<std::monostate>(argument);
    std::span<const Value> arguments;
    // A value is passed on only if the method takes parameters; otherwise it is dropped and the
    // call still goes ahead.
    if (hasArgument && entry->arity > 0) arguments = std::span<const Value>(&argument, 1);
    std::string error;
    if (!entry->invoke(this, arguments, nullptr, nullptr, error)) {
        spdlog::error("{}.{} on {}: {}", Class().name, method, gameObject->Name(), error);
        return false;
    }
    return true;
}
