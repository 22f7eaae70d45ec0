#pragma once
// A free reward for watching a video, once per cooldown: the dialog shows how far the cooldown
// has run (a bar, "Please wait" or "Click to view"), and its button asks the adverts for a
// rewarded video. The cooldown is measured from a stored local date and time as the clock really
// ran, daylight changes included; a clock set back (the stamp in the future) costs the player
// the reward's whole counter and closes the dialog. CooldownKey and CooldownSkis are the two
// kinds; they differ only in their CooldownKind.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"

class Image;
class Text;

struct CooldownKind {
    const char* stampName;   // the stored date and time: "GetKey", "GetSkis"
    const char* rewardName;  // what Modules::itemBonusViewAds names: "Key", "Skis"
    int* counter;            // Modules::totalKey, Modules::totalSkis
    void (*save)();          // its save
    const std::string& (*title)(int language);
    const std::string& (*info)(int language);
};

// The fields of either dialog.
struct CooldownState {
    int secondsCooldown = 15;
    Ref<Image> runProgress;      // linear fill
    Ref<Text> textNumMenu;       // the counter on the main menu
    Ref<GameObject> messageBox;  // what shows and hides
    bool allowClick = false;
    Ref<Text> textTitle, textInfo, textStatus;
    Ref<Text> textButton;  // the video button's label
    bool shown = false;    // from showing to closing

    void ReflectState(FieldVisitor& v);
};

namespace CooldownDialogs {

void ShowMessageBox(Behaviour& owner, CooldownState& state, const CooldownKind& kind);
void UpdateTime(Behaviour& owner, CooldownState& state, const CooldownKind& kind);
void ButtonViewAdsClick(Behaviour& owner, CooldownState& state, const CooldownKind& kind);
void CallReward(CooldownState& state, const CooldownKind& kind, bool completed);
void ButtonCloseClick(Behaviour& owner, CooldownState& state);
bool IsShown(const CooldownState& state);
// The back key closes the dialog while it is up.
void Update(Behaviour& owner, CooldownState& state);

}  // namespace CooldownDialogs

template <class Derived>
class CooldownDialog : public Component<Derived>, public CooldownState {
public:
    void Reflect(FieldVisitor& v) override { ReflectState(v); }
    static void DeclareMethods(MethodTable<Derived>& table) {
        table.Add("ShowMessageBox", As(&CooldownDialog::ShowMessageBox));
        table.Add("UpdateTime", As(&CooldownDialog::UpdateTime));
        table.Add("ButtonViewAdsClick", As(&CooldownDialog::ButtonViewAdsClick));
        table.Add("CallReward", As(&CooldownDialog::CallReward));
        table.Add("ButtonCloseClick", As(&CooldownDialog::ButtonCloseClick));
        table.Add("IsShown", As(&CooldownDialog::IsShown));
    }

    void ShowMessageBox() { CooldownDialogs::ShowMessageBox(*this, *this, Derived::Kind()); }
    void UpdateTime() { CooldownDialogs::UpdateTime(*this, *this, Derived::Kind()); }
    void ButtonViewAdsClick() {
        CooldownDialogs::ButtonViewAdsClick(*this, *this, Derived::Kind());
    }
    void CallReward(bool completed) {
        CooldownDialogs::CallReward(*this, Derived::Kind(), completed);
    }
    void ButtonCloseClick() { CooldownDialogs::ButtonCloseClick(*this, *this); }
    bool IsShown() { return CooldownDialogs::IsShown(*this); }

protected:
    void Update() override { CooldownDialogs::Update(*this, *this); }

private:
    template <class R, class... A>
    static auto As(R (CooldownDialog::*method)(A...)) {
        return static_cast<R (Derived::*)(A...)>(method);
    }
};
