/*
 * Decides whether a pickup shows, gives mission and challenge pickups their model, and turns and
 * retires pickups during play. CallStart goes through the refusals first, then the chance roll,
 * and sets startNow, without which FixedUpdate does nothing. Coins and high items begin with their
 * children hidden, and UpdateShowItems reveals them once they are in range. PlaceModel stores its
 * copy in meshShow, the object that FixedUpdate spins and ResetItem turns back.
 */
#include "track/ItemInformation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "runner/MoveToMagnet.h"
#include "state/Modules.h"
#include "track/ContentStart.h"
#include "track/HighItemsController.h"
#include "track/TrackRunner.h"

void ItemInformation::Reflect(FieldVisitor& v) {
    v.Field("typeItem", typeItem);
    v.Field("percentShow", percentShow, FieldRange{0, 100});
    v.Field("objectOther", objectOther);
    v.Field("pointFllow", pointFllow);
    v.Field("meshShow", meshShow);
    v.Field("speedRotate", speedRotate);
    v.Field("heightItem", heightItem);
    v.Field("valueText", valueText);
    v.Field("indexText", indexText);
    v.Field("checkShowItems", checkShowItems);
    v.Field("startNow", startNow);
}

void ItemInformation::DeclareMethods(MethodTable<ItemInformation>& table) {
    table.Add("CallStart", &ItemInformation::CallStart);
    table.Add("ResetItem", &ItemInformation::ResetItem);
}

bool ItemInformation::AllowedNow() const {
    // Near the start, outside a run, the way stays clear for the runner's first steps.
    bool farAhead = GetTransform().Position().z > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
        case StatusGame::play:
            return true;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            return farAhead;
        case StatusGame::bonusEffect:
            return Modules::useBonus || farAhead;
        default:
            return false;
    }
}

void ItemInformation::Awake() {
    // The effects pool hangs its sparkle on a coin or a high pickup as it shows.
    GameObject& self = GetGameObject();
    self.ReserveChildren(self.Children().size() + 1);
}

void ItemInformation::CallStart() {
    GameObject& self = GetGameObject();
    if (Modules::gameGuide == "YES" || !AllowedNow()) {
        self.SetActive(false);
        return;
    }
    // useJumper is left out on purpose of the flags: it does not hold back ground pickups, here or
    // in UpdateShowItems.
    bool groundedByFlight = Modules::useRocket || Modules::useCable;
    if (groundedByFlight && !heightItem) {
        self.SetActive(false);
        return;
    }
    // Empty mission or challenge data refuses the pickup before the roll, so no replacement is
    // shown.
    if ((typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
        (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
        self.SetActive(false);
        return;
    }
    // Rolls 0 to 99: with percentShow 30, results 0 to 29 show the pickup and 30 to 99 give way to
    // the replacement, if there is one.
    if (Random::Range(0, 100) >= percentShow) {
        if (GameObject* other = objectOther.Get()) ContentStart::ShowReplacement(*other);
        self.SetActive(false);
        return;
    }
    self.SetActive(true);
    if (typeItem == TypeItems::coin || heightItem) {
        // Hides a sparkle still hanging here from an earlier showing along with the pickup's own
        // children.
        SetChildrenActive(false);
        checkShowItems = true;
    }
    if (typeItem == TypeItems::challenge && !ShowChallengeLetter()) {
        self.SetActive(false);
        return;
    }
    if (typeItem == TypeItems::missions) ShowMissionToken();
    startNow = true;
}

bool ItemInformation::ShowChallengeLetter() {
    // The letter the word needs next: a letter placed now is worth taking only in that turn.
    size_t taken = Modules::listTextColect.size();
    // The number of letters collected is also the index of the next one: with 2 of 5 taken, entry
    // 2 is wanted; with all 5 taken, none is left and the pickup goes off.
    if (taken >= Modules::listTextRequire.size()) return false;
    valueText = Modules::listTextRequire[taken];
    indexText = static_cast<int>(taken);
    for (const ListChallengeClass& entry : Modules::listChallenge) {
        if (entry.value != valueText) continue;
        GameObject* model = entry.model.Get();
        // The first entry with the wanted value settles it: if it has no model, the search ends
        // and CallStart switches the pickup off.
        if (!model) break;
        PlaceModel(*model);
        return true;
    }
    return false;
}

// An index out of range or a missing model leaves the pickup on with the mesh it had, unlike a
// missing letter.
void ItemInformation::ShowMissionToken() {
    int index = Modules::indexItemMissions;
    if (index < 0 || index >= static_cast<int>(Modules::listMissions.size())) return;
    if (GameObject* model = Modules::listMissions[index].model.Get()) PlaceModel(*model);
}

void ItemInformation::PlaceModel(const GameObject& model) {
    World& world = GetWorld();
    // The previous mesh goes first, so a pickup started again and again does not gather copies.
    if (GameObject* old = meshShow.Get()) world.Destroy(old);
    GameObject* copy = world.Instantiate(model, &GetGameObject());
    // Switched on explicitly, as the model it was copied from may be inactive.
    copy->SetActive(true);
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    meshShow = copy;
}

// Until a later CallStart sets startNow again, the pickup is neither spun, hidden nor revealed by
// FixedUpdate; its active state stays as it is.
void ItemInformation::ResetItem() {
    startNow = false;
    if (GameObject* mesh = meshShow.Get())
        mesh->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    if (GameObject* mesh = meshShow.Get(); mesh && mesh->ActiveInHierarchy()) {
        // speedRotate is in degrees per second: 180 with a step of 0.02 s gives 3.6 degrees.
        float step = speedRotate * GetWorld().Time().fixedDeltaTime;
        Transform& spin = mesh->GetTransform();
        // The step is multiplied in from the left, so the mesh turns about its parent's y axis
        // even when it is tilted itself.
        spin.SetLocalRotation(glm::angleAxis(glm::radians(step), glm::vec3(0, 1, 0)) *
                              spin.LocalRotation());
    }
    if (Modules::statusGame == StatusGame::play &&
        GetTransform().Position().z <= -Modules::rangeHireBack) {
        // Passed behind the runner: off until its segment is laid out again.
        GetGameObject().SetActive(false);
        return;
    }
    if (typeItem == TypeItems::coin || heightItem) UpdateShowItems();
}

// The returns after the first leave checkShowItems set, so the next step tries again; clearing it
// at the end makes the reveal happen once per start.
void ItemInformation::UpdateShowItems() {
    if (!checkShowItems) return;
    bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable;
    // High items wait for any of the three flights, while ground coins are held back only by
    // useRocket and useCable.
    if (heightItem ? !flying : (Modules::useRocket || Modules::useCable)) return;
    float z = GetTransform().Position().z;
    // Reveals only between the runner and rangeShowCoin; a pickup level with the runner or behind
    // stays hidden.
    if (z > Modules::rangeShowCoin || z <= TrackRunner::Position().z) return;
    // Last, as the dearest test: few items are waiting in range at once.
    if (MoveToMagnet::Pulling(GetGameObject())) return;
    // From reducedEffect 2 up the sparkle is left out, but the children are shown all the same.
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play) {
        if (HighItemsController* effects = HighItemsController::Shared())
            effects->PlayEffectCoin(&GetGameObject());
    }
    SetChildrenActive(true);
    checkShowItems = false;
}

// Works on direct children only. The pickup itself stays active, so its FixedUpdate can go on
// checking the range while they are hidden.
void ItemInformation::SetChildrenActive(bool active) {
    for (GameObject* child : GetGameObject().Children()) child->SetActive(active);
}
