#pragma once
// A magnet on a model the runner carries (the magnet, the sneakers, the hoverboard): ten times a
// second during a run it looks for shown coins within radiusMagnet and sets them flying
// (MoveToMagnet). The magnet pulls every coin around to itself; the sneakers and the hoverboard
// pull only the coins of the runner's lane it has jumped over, to the runner, and only while no
// stronger magnet is on (the sneakers while the magnet is off, the hoverboard while both are).
// Its values come from the model's scene data. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "runner/TypeMagnet.h"

class Collider;

class MagnetController : public Component<MagnetController> {
public:
    static constexpr const char* className = "MagnetController";

    float radiusMagnet = 10.0f;  // reach
    float speedMove = 0.1f;      // travel of a pulled coin per physics step
    float radiusEnd = 0.1f;      // distance at which a pulled coin counts as collected
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0.0f;  // game time of the last scan

    static constexpr float scanInterval = 0.1f;  // seconds of game time between scans

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MagnetController>& table);

    // Sets coinSet flying to objectFollow with this magnet's speed and reach.
    void SetupCoins(GameObject* coinSet, GameObject* objectFollow);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // Whether this kind of magnet works with the power-ups on now.
    bool WorksNow() const;
    // A shown coin not yet flying.
    static bool Pullable(const GameObject& object);
    // A sneaker or hoverboard magnet: a coin of the runner's lane, below and behind it.
    static bool JumpedOver(const GameObject& coin, const GameObject& runner);

    std::vector<Collider*> found;  // overlap results, kept so a scan allocates nothing
    uint32_t itemLayers = 0;       // the pickups' layer, as a query mask
};
