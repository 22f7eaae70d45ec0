#pragma once
// The pause dialog over a run: game time stands still while it is up. Resuming (its button or
// the back key) closes it and starts the 3-2-1 countdown, which lets time run again; the home
// button abandons the run: its score and coins are kept and the main screen is reset for the
// next one. The settings open over it; the back key then closes only them.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class MessagePauseGame : public Component<MessagePauseGame> {
public:
    static constexpr const char* className = "MessagePauseGame";

    Ref<GameObject> countTimeResume;  // carries MessageTimeCount
    Ref<GameObject> effectCount;      // the countdown number's template
    Ref<GameObject> butShareVideo;
    Ref<Text> textSetting, textGoHome, textButUpVideo;
    Ref<Text> textTitle, textResume;
    Ref<GameObject> settingBox;  // the settings dialog (MessageSetting)
    Ref<GameObject> box;         // what shows and hides (none: this object)

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessagePauseGame>& table);

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();
    void ButtonSettingClick();
    bool IsShown() const;

protected:
    void Update() override;

private:
    GameObject& Box() const { return box ? *box : GetGameObject(); }
    bool SettingsShown() const;
    bool shown = false;  // between showing and the player's choice
};
