#pragma once
// The language chooser: one entry per supported language, each written in its own language and
// font; choosing one switches the game to it, saves it, relabels the open screens and closes.
// The back key closes it too.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class MessageListLanguage : public Component<MessageListLanguage> {
public:
    static constexpr const char* className = "MessageListLanguage";

    Ref<GameObject> settingBox;
    Ref<GameObject> pauseBox;
    Ref<GameObject> contentList;  // holds the entry template, a child named "Item"
    Ref<Text> textTitle;
    // What shows and hides (none: this object). Kept apart so that a closed chooser can still
    // be told to open: hidden objects receive no messages.
    Ref<GameObject> box;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageListLanguage>& table);

    // Shows the chooser and fills it.
    void OpenListLanguage();
    void StartShowMessage();
    // indexLang is one of AllLanguages::indices (a call by name outside them calls nothing).
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

protected:
    void Update() override;

private:
    void FillEntry(GameObject& entry, int language);
    GameObject& Box() const { return box ? *box : GetGameObject(); }
};
