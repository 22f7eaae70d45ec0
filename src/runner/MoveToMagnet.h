#pragma once
// A coin being pulled by a magnet: while it flies it is off its segment (it no longer slides with
// the track) and its trigger is off, so touching it does not count; it counts once it reaches
// the magnet. A run that ends meanwhile returns it to its segment hidden and uncounted.
//
// The component is the coin's own and is reused: a coin prefab may carry one disabled, and a
// coin pulled once keeps its disabled one, so pulling coins allocates nothing. "Carries a
// MoveToMagnet" therefore means carries an enabled one (Pulling). Main thread only.
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Collider;

class MoveToMagnet : public Component<MoveToMagnet> {
public:
    static constexpr const char* className = "MoveToMagnet";

    Ref<GameObject> myMagnet;   // what the coin flies to
    float speedMove = 0.1f;     // travel per physics step (not scaled by time)
    float radiusEnd = 0.1f;     // this near to myMagnet it is collected
    Ref<GameObject> oldParent;  // the coin's parent before the pull

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MoveToMagnet>& table);

    // Whether `coin` is flying to a magnet now.
    static bool Pulling(const GameObject& coin);
    // Starts pulling `coin` toward `magnet`: its own idle MoveToMagnet is taken up (one is added
    // the first time), the coin is detached and its trigger switched off.
    static MoveToMagnet* Attach(GameObject& coin, GameObject& magnet, float speedMove,
                                float radiusEnd);
    // The pull ends without counting: back on oldParent, trigger on, ResetItem, hidden.
    void DestroyMe();

protected:
    void FixedUpdate() override;

private:
    void Begin();
    void SetCollidersEnabled(bool on);

    glm::quat oldRotation{1, 0, 0, 0};  // the coin's own turn, given back with it
};
