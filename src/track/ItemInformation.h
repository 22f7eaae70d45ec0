#pragma once
// A pickup lying on the track (a coin, a key, a power-up, a marker). When its segment is laid
// out, CallStart decides whether it shows, gives way to a replacement, or stays hidden; a coin
// or a high pickup then keeps its visible children hidden until it comes into range ahead of the
// runner. The pickup object itself stays active; its first child is its visible body.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "state/TypeItems.h"

class ItemInformation : public Component<ItemInformation> {
public:
    static constexpr const char* className = "ItemInformation";

    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;        // chance in percent that it shows when laid out
    Ref<GameObject> objectOther;  // shown instead when it does not
    Ref<GameObject> pointFllow;   // gates: the point the camera follows
    Ref<GameObject> meshShow;     // model of a mission token or challenge letter
    float speedRotate = 50.0f;    // spin of meshShow, degrees a second about y
    bool heightItem = false;      // hangs high: reachable only while flying
    std::string valueText;        // challenge letter carried
    int indexText = -1;           // place of that letter in the challenge word
    bool checkShowItems = false;  // its children still wait to come into range
    bool startNow = false;        // set up and live

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ItemInformation>& table);

    // Decides the pickup's appearance; called whenever its segment or group is laid out.
    void CallStart();
    // No longer live (collected, pulled away or cleared); meshShow turns back to rest.
    void ResetItem();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // May it be set up in this game state, at this distance ahead?
    bool AllowedNow() const;
    // Shows the children once the pickup is in range ahead of the runner.
    void UpdateShowItems();
    void SetChildrenActive(bool active);
    // A challenge letter takes the letter the word needs next and its model; false when that
    // letter has none.
    bool ShowChallengeLetter();
    // A mission token takes the model of the running mission's token.
    void ShowMissionToken();
    // meshShow becomes a copy of `model` under the pickup, at its middle.
    void PlaceModel(const GameObject& model);
};
