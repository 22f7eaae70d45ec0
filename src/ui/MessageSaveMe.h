#pragma once
// The save-me offer after a crash: the price of a revival in keys (1, 2, 4 ... for the
// successive revivals of one run), the keys the player owns, and a ring that empties over
// timeCooldown seconds of game time. Paying continues the run; too few keys lead to the
// not-enough-keys dialog; letting the ring run out or tapping beside the dialog ends the offer,
// which ends the run (after the welcome bonus on the very first one).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Image;
class Text;

class MessageSaveMe : public Component<MessageSaveMe> {
public:
    static constexpr const char* className = "MessageSaveMe";

    Ref<Image> iconCooldown;  // radial fill
    Ref<Text> textKey;        // the price
    Ref<Text> totalTextKey;   // the keys owned
    int timeCooldown = 3;     // seconds
    bool mesShow = false;
    int totalTime = 0;  // fixed steps of the offer
    int tunTime = 0;    // fixed steps gone
    Ref<GameObject> butShareVideo;
    Ref<Text> textSaveMe, textButUpVideo;
    Ref<GameObject> box;  // what shows and hides (none: this object)

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageSaveMe>& table);

    void StartShowMessage();
    void ButtonSaveMeClick();
    void PanelOutsideClick();
    bool IsShown() const;
    // The end of the offer without a revival: the welcome bonus notice on the very first run,
    // else the end of the run.
    static void EndOffer(World& world);
    // 2^timeSaveMe keys.
    static int Price();

protected:
    void Awake() override;
    void FixedUpdate() override;
    // The back key declines the offer, as a tap beside it does.
    void Update() override;

private:
    GameObject& Box() const { return box ? *box : GetGameObject(); }
    void Hide();
};
