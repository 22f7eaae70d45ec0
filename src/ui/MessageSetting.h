#pragma once
// The settings dialog: the player's language, music, sounds, level of effects, sky effects
// (shown only), swipe sensitivity, kind of online competitor and curved-world look, each
// written to Modules and saved the moment it changes; and the privacy-policy page and quitting.
// The back key closes it. The language chooser relabels it through StartShowMessage.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;
class Image;
class Slider;

class MessageSetting : public Component<MessageSetting> {
public:
    static constexpr const char* className = "MessageSetting";

    // Value labels.
    Ref<Text> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    Ref<Image> iconFlag;
    Ref<Slider> sliderSensitivity;  // range 0..1
    Ref<GameObject> listLanguages;  // the language chooser
    // What carries the curved-world look; none: the renderer's bend is switched itself.
    Ref<GameObject> curvedWorld;
    // Captions.
    Ref<Text> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy,
        textButtonQuitGame;
    // What shows and hides (none: this object). Kept apart so that a closed dialog can still be
    // told to open and to relabel itself: hidden objects receive no messages.
    Ref<GameObject> box;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageSetting>& table);

    // Shows the dialog, every page labelled afresh, with its opening animation.
    void OpenSetting();
    // Every caption and value label in the current language, the flag and the slider.
    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    // value: the slider's 0..1.
    void SliderSensitivity(float value);
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    // Whether the dialog is showing (for the console).
    bool IsShown() const;

    // The labels the values show, in the current language.
    static std::string OnOffLabel(int value);
    static std::string ReducedEffectLabel(int value);
    static std::string CountryEnemyLabel(int value);

protected:
    void Start() override;
    void Update() override;

private:
    GameObject& Box() const { return box ? *box : GetGameObject(); }
    void ShowValues();
    void ApplyCurvedWorld();
    bool LanguageChooserShown() const;
};
