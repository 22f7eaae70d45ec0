/*
 * Builds a list of languages by cloning a template child, and turns a choice into a saved index
 * and relabelling messages. OpenListLanguage shows Box() and calls StartShowMessage, which clears
 * old entries and hands each new one to FillEntry. ChangeLanguage ends in CloseListLanguage, as
 * does the back action polled in Update. Modules::indexLanguage is the state they share: it picks
 * the title's text and the marked entry.
 */
#include "services/MessageListLanguage.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/ButtonLanguage.h"
#include "state/Modules.h"

void MessageListLanguage::Reflect(FieldVisitor& v) {
    v.Field("settingBox", settingBox);
    v.Field("pauseBox", pauseBox);
    v.Field("contentList", contentList);
    v.Field("textTitle", textTitle);
    v.Field("box", box);
}

void MessageListLanguage::DeclareMethods(MethodTable<MessageListLanguage>& table) {
    table.Add("OpenListLanguage", &MessageListLanguage::OpenListLanguage);
    table.Add("StartShowMessage", &MessageListLanguage::StartShowMessage);
    table.Add("ChangeLanguage", &MessageListLanguage::ChangeLanguage, {AllLanguages::indices});
    table.Add("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

void MessageListLanguage::OpenListLanguage() {
    Box().SetActive(true);
    StartShowMessage();
    if (auto* animator = Box().GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::StartShowMessage() {
    int current = Modules::indexLanguage;
    if (textTitle) {
        textTitle->text = AllLanguages::menuLanguage[current];
        textTitle->font = AllLanguages::listFontFamilyA[current];
    }
    if (!contentList) return;
    GameObject* item = contentList->FindChild("Item");
    // Entries of an earlier showing go; the template stays.
    for (GameObject* child : contentList->Children()) {
        // Entries are told from the template by name alone, so a copy must not be called "Item",
        // or it would outlive the refill and show up twice.
        if (child->Name() != "Item") GetWorld().Destroy(child);
    }
    if (!item) return;
    const auto& supported = AllLanguages::listSupport;
    for (int language = 0; language < AllLanguages::listLanguage.Count(); ++language) {
        // The bound is tested before the flag is read, so a support list shorter than the language
        // list means "not supported" for the rest: with 11 languages and 9 flags, 9 and 10 are
        // skipped.
        if (static_cast<size_t>(language) >= supported.size() || !supported[language]) continue;
        // Language 0 uses the template itself, so languages 0, 1 and 2 need only two copies. The
        // copies are taken after entry 0 was filled and start with its values, which is why
        // FillEntry sets the mark both on and off.
        GameObject* entry = language == 0 ? item : GetWorld().Instantiate(*item, contentList.Get());
        FillEntry(*entry, language);
    }
}

void MessageListLanguage::FillEntry(GameObject& entry, int language) {
    const auto& icons = AllLanguages::listIconLang;
    if (GameObject* avatar = entry.FindChild("Avatar")) {
        auto* image = avatar->GetComponent<Image>();
        if (image && static_cast<size_t>(language) < icons.size()) image->sprite = icons[language];
    }
    if (GameObject* name = entry.FindChild("Name")) {
        if (auto* label = name->GetComponent<Text>()) {
            label->text = AllLanguages::listLanguage[language];
            label->font = AllLanguages::listFontFamilyA[language];
        }
    }
    // The language the game speaks now is marked, so the player sees where they are.
    if (GameObject* mark = entry.FindChild("Current")) {
        mark->SetActive(language == Modules::indexLanguage);
    }
    if (auto* button = entry.GetComponent<ButtonLanguage>()) {
        button->indexLang = language;
        button->listLanguageBox = &GetGameObject();
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // Set before the messages go out, so that a receiver reading the index while it relabels
    // itself finds the new language.
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    // The screens that show texts relabel themselves, where they exist.
    if (settingBox) settingBox->SendMessage("StartShowMessage", {}, /*requireReceiver=*/false);
    if (pauseBox) pauseBox->SendMessage("UpdateLanguages", {}, false);
    if (GameObject* camera = GetWorld().FindObject("MainCamera")) {
        camera->SendMessage("ChangeAllLanguage", {}, false);
    }
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    if (auto* animator = Box().GetComponent<Animator>()) {
        animator->SetTrigger("TriClose");
    } else {
        Box().SetActive(false);  // no closing animation to end it
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::Update() {
    // The back action, wherever the player bound it (Escape and the pad's B by default).
    bool back = GetWorld().Services().Get<Input>().GetActionDown(InputAction::back);
    // Without the test for a visible box, each back press elsewhere in the game would trigger a
    // close and play the button sound.
    if (back && Box().ActiveInHierarchy()) CloseListLanguage();
}
