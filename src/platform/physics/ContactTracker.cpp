#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Room for a busy scene; beyond it the lists grow once and keep the new size.
constexpr size_t reservedSamples = 4096;
constexpr size_t reservedPairs = 1024;

bool KeyLess(uint64_t aA, uint64_t aB, uint64_t bA, uint64_t bB) {
    return aA != bA ? aA < bA : aB < bB;
}

}  // namespace

ContactTracker::ContactTracker() {
    samples.reserve(reservedSamples);
    current.reserve(reservedPairs);
    previous.reserve(reservedPairs);
    contacts.reserve(reservedSamples);
}

void ContactTracker::BeginStep() {
    samples.clear();
}

void ContactTracker::Clear() {
    samples.clear();
    current.clear();
    previous.clear();
}

void ContactTracker::Add(Collider& a, Collider& b, const glm::vec3& point,
                         const glm::vec3& normalTowardA, float separation) {
    Sample sample;
    // Pairs are keyed with the lower id first, whichever order Bullet gave them in.
    bool swap = b.id < a.id;
    sample.idA = swap ? b.id : a.id;
    sample.idB = swap ? a.id : b.id;
    sample.a = swap ? &b : &a;
    sample.b = swap ? &a : &b;
    sample.trigger = a.isTrigger || b.isTrigger;
    sample.point = point;
    sample.normalTowardA = swap ? -normalTowardA : normalTowardA;
    sample.separation = separation;
    samples.push_back(sample);
}

void ContactTracker::GroupSamples() {
    std::sort(samples.begin(), samples.end(), [](const Sample& left, const Sample& right) {
        return KeyLess(left.idA, left.idB, right.idA, right.idB);
    });
    current.clear();
    for (uint32_t i = 0; i < samples.size(); ++i) {
        const Sample& sample = samples[i];
        if (!current.empty() && current.back().idA == sample.idA &&
            current.back().idB == sample.idB) {
            ++current.back().sampleCount;
            continue;
        }
        current.push_back({sample.idA, sample.idB, sample.a, sample.b, sample.trigger, i, 1});
    }
}

void ContactTracker::Dispatch() {
    GroupSamples();
    // Both lists are sorted by key: one merge walk finds the new, the kept and the gone pairs.
    // Hooks below may touch the physics world but never these lists.
    size_t now = 0, before = 0;
    while (now < current.size() || before < previous.size()) {
        if (before == previous.size() ||
            (now < current.size() && KeyLess(current[now].idA, current[now].idB,
                                             previous[before].idA, previous[before].idB))) {
            Notify(current[now++], Phase::enter, true);
        } else if (now == current.size() || KeyLess(previous[before].idA, previous[before].idB,
                                                    current[now].idA, current[now].idB)) {
            Notify(previous[before++], Phase::exit, false);
        } else {
            Notify(current[now++], Phase::stay, true);
            ++before;
        }
    }
    std::swap(current, previous);
}

void ContactTracker::Notify(const Pair& pair, Phase phase, bool pointsValid) {
    // Each side is looked up again before its hooks run: the other side's hooks may have
    // destroyed or disabled it.
    if (Collider* a = pair.a.Get()) {
        if (Collider* b = pair.b.Get()) NotifySide(*a, *b, pair, phase, true, pointsValid);
    }
    if (Collider* b = pair.b.Get()) {
        if (Collider* a = pair.a.Get()) NotifySide(*b, *a, pair, phase, false, pointsValid);
    }
}

void ContactTracker::NotifySide(Collider& receiver, Collider& other, const Pair& pair, Phase phase,
                                bool receiverIsA, bool pointsValid) {
    Collision collision;
    if (!pair.trigger) {
        if (pointsValid) FillContacts(receiver, pair, receiverIsA);
        collision.thisCollider = &receiver;
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = &other.GetGameObject();
        collision.contacts =
            pointsValid ? std::span<const ContactPoint>(contacts) : std::span<const ContactPoint>();
    }
    // The receiver's object hears of it, and so does its rigidbody's object when that is another
    // (a runner's controller on the root, its colliders on children).
    Rigidbody* rigidbody = receiver.AttachedRigidbody();
    GameObject* bodyObject = rigidbody ? &rigidbody->GetGameObject() : nullptr;
    Ref<Collider> receiverRef(&receiver);
    Ref<Collider> otherRef(&other);
    Ref<GameObject> audiences[] = {&receiver.GetGameObject(),
                                   bodyObject != &receiver.GetGameObject() ? bodyObject : nullptr};
    for (const Ref<GameObject>& audience : audiences) {
        // Indexes and fresh lookups: a hook may add components, or disable or unload anything.
        for (size_t i = 0;; ++i) {
            Collider* them = otherRef.Get();
            GameObject* listener = audience.Get();
            if (!receiverRef || !them || !listener) return;
            const auto& components = listener->Components();
            if (i >= components.size()) break;
            Behaviour& component = *components[i];
            if (!component.IsActiveAndEnabled()) continue;
            if (pair.trigger) {
                switch (phase) {
                    case Phase::enter:
                        component.OnTriggerEnter(*them);
                        break;
                    case Phase::stay:
                        component.OnTriggerStay(*them);
                        break;
                    case Phase::exit:
                        component.OnTriggerExit(*them);
                        break;
                }
            } else {
                switch (phase) {
                    case Phase::enter:
                        component.OnCollisionEnter(collision);
                        break;
                    case Phase::stay:
                        component.OnCollisionStay(collision);
                        break;
                    case Phase::exit:
                        component.OnCollisionExit(collision);
                        break;
                }
            }
        }
    }
}

void ContactTracker::FillContacts(Collider& receiver, const Pair& pair, bool receiverIsA) {
    contacts.clear();
    const Transform& frame = receiver.GetTransform();
    for (uint32_t i = 0; i < pair.sampleCount; ++i) {
        const Sample& sample = samples[pair.firstSample + i];
        ContactPoint point;
        point.point = sample.point;
        point.localPoint = frame.InverseTransformPoint(sample.point);
        point.normal = receiverIsA ? sample.normalTowardA : -sample.normalTowardA;
        point.separation = sample.separation;
        contacts.push_back(point);
    }
}
