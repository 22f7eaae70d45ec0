/*
 * Turns a table stored language by language into lookups that name the message first and the
 * language second. Each message constant is an empty Column or ListColumn whose type holds a
 * pointer to one LanguageTexts member; indexing it calls Editions(), picks that language's struct
 * and reads the member. The first lookup composes all the editions together, so
 * Modules::coinBonusInvite needs its final value by then. From then on the texts are constant and
 * shared, while listIconLang and listSupport stay writable by other code.
 */
#pragma once
// Every text the player sees, in the eleven languages of the game: a message's text in the
// current language is AllLanguages::<message>[Modules::indexLanguage], shown in font A
// (titles, buttons, labels) or font B (explanations) of that language. The table is built once,
// on first use; texts built from the game's title or the invitation reward take their values
// then.
//
// Texts that take a count hold choices of forms that only CountedText can resolve, so they are
// always shown through it, with the language's code (listLangShort):
//   CountedText::Fill(playWinXTimes[i], code, wins)  // "?" is the count
//   CountedText::Around(menuInforStart[i], score, menuInforEnd[i], code)
//   CountedText::Around(topNoteGetStart[i], coins, topNoteGetEnd[i], code)
//   CountedText::Around(shopStartPurchase[i], n, shopEndCoinPurchase[i], code)  // or ...Keys...
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldType.h"
#include "platform/render/Sprite.h"
#include "services/LanguageTexts.h"

// Nothing here needs an instance, since the data members and Editions() are static. A new message
// takes a member in LanguageTexts, a text from each language's factory and a constant below. A new
// language takes an entry in the list inside Editions() and a higher languageCount in the same
// change: with only one of the two, code that counts up to languageCount would stop short of the
// table's end or run past it.
class AllLanguages {
public:
    // One message across the languages: column[language].
    template <std::string LanguageTexts::*Member>
    struct Column {
        // The language must already be in range, because the vector's operator[] does not check
        // it. The result refers to the string inside the shared table, so nothing is copied and
        // the reference outlives the call. For example, menuPlay[2] goes to the third edition,
        // French, and returns its menuPlay member.
        const std::string& operator[](int language) const { return Editions()[language].*Member; }
        // Asks the table itself, so a call composes the texts if no lookup has done so yet;
        // languageCount gives the number without that work.
        int Count() const { return static_cast<int>(Editions().size()); }
        // The first language whose text equals `text`, or -1.
        int IndexOf(std::string_view text) const;
    };
    // One list of messages (runner cards, package names, ...): list[item][language].
    template <std::vector<std::string> LanguageTexts::*Member>
    struct ListColumn {
        // Keeps the first index until the second one arrives. In shopPackage[1][4] the first
        // brackets make an Item holding 1, and the second go to edition 4, Spanish, and return
        // element 1 of its shopPackage list.
        struct Item {
            size_t item;
            // Neither index is checked here: the language must be below languageCount and the item
            // below the length of that language's list. As with Column, the reference points into
            // the shared table.
            const std::string& operator[](int language) const {
                return (Editions()[language].*Member)[item];
            }
        };
        // Does not touch the table; the texts are first needed when the returned Item is indexed
        // by language.
        Item operator[](size_t item) const { return {item}; }
        // Takes the length of the first edition's list, English, as the length for all. Each
        // factory must therefore give lists of equal length, or a loop up to Count() would read
        // past the end of a shorter one.
        size_t Count() const { return (Editions().front().*Member).size(); }
    };

    // Each factory receives this same title, so a change here reaches every text that quotes the
    // parameter instead of spelling the title out.
    static inline const std::string gameName = "Tarvolo";

    // How many languages Editions() holds, known without building them; a language index
    // (Modules::indexLanguage, the chooser's ChangeLanguage) is valid from 0 to languageCount-1.
    static constexpr int languageCount = 11;
    // Both ends are valid indices: with eleven languages the range is 0 to 10. It is derived from
    // languageCount, so the two cannot drift apart.
    static constexpr FieldRange indices{0, languageCount - 1};

    // Flag icons, filled by the scene that shows the chooser (may hold fewer than 11).
    static inline std::vector<SpriteRef> listIconLang;
    // A language whose entry is false is hidden from the chooser and never chosen by itself.
    static inline std::vector<bool> listSupport = std::vector<bool>(languageCount, true);

    // The constants can be constexpr although the texts are composed at run time, because a Column
    // stores no text, only a member pointer in its type. All single texts have the same member
    // type, so a constant given the wrong pointer still compiles and quietly shows another
    // message; check the pointer against the name when adding a line.
    static constexpr Column<&LanguageTexts::listLanguage> listLanguage{};
    // CountedText compares this code letter by letter: "JP" and "CN" put no spaces around a count,
    // "KR" puts one only before it, and other codes get one on both sides. A changed spelling in a
    // factory would silently change that spacing. It is also the code the settings store, and
    // IndexOf on this column leads from a code back to a language index.
    static constexpr Column<&LanguageTexts::listLangShort> listLangShort{};
    // Font families (fontconfig names) of font A and font B of each language.
    static constexpr Column<&LanguageTexts::fontFamilyA> listFontFamilyA{};
    // The two font constants are the only ones named differently from their member (fontFamilyA
    // and fontFamilyB, without the "list" prefix).
    static constexpr Column<&LanguageTexts::fontFamilyB> listFontFamilyB{};
    // From here on each constant has exactly the name of its member. Interface files also name
    // messages by these words, through LanguageMessages, so a rename has to reach them too.
    static constexpr Column<&LanguageTexts::menuWaitMoment> menuWaitMoment{};
    static constexpr Column<&LanguageTexts::menuTapToPlay> menuTapToPlay{};
    static constexpr Column<&LanguageTexts::menuComingSoon> menuComingSoon{};
    static constexpr Column<&LanguageTexts::menuGetFree> menuGetFree{};
    static constexpr Column<&LanguageTexts::menuOn> menuOn{};
    static constexpr Column<&LanguageTexts::menuOff> menuOff{};
    static constexpr Column<&LanguageTexts::menuLow> menuLow{};
    static constexpr Column<&LanguageTexts::menuMedium> menuMedium{};
    static constexpr Column<&LanguageTexts::menuHigh> menuHigh{};
    static constexpr Column<&LanguageTexts::menuFriend> menuFriend{};
    static constexpr Column<&LanguageTexts::menuCountry> menuCountry{};
    static constexpr Column<&LanguageTexts::menuApply> menuApply{};
    static constexpr Column<&LanguageTexts::menuCancel> menuCancel{};
    static constexpr Column<&LanguageTexts::menuUpVideo> menuUpVideo{};
    static constexpr Column<&LanguageTexts::menuMissions> menuMissions{};
    static constexpr Column<&LanguageTexts::menuChallenge> menuChallenge{};
    static constexpr Column<&LanguageTexts::menuTitleMissions> menuTitleMissions{};
    static constexpr Column<&LanguageTexts::menuTitleChallenge> menuTitleChallenge{};
    static constexpr Column<&LanguageTexts::menuNoMissions> menuNoMissions{};
    static constexpr Column<&LanguageTexts::menuNoChallenge> menuNoChallenge{};
    static constexpr Column<&LanguageTexts::menuNoteMissions> menuNoteMissions{};
    static constexpr Column<&LanguageTexts::menuNoteChallenge> menuNoteChallenge{};
    static constexpr Column<&LanguageTexts::menuTopRun> menuTopRun{};
    static constexpr Column<&LanguageTexts::menuHero> menuHero{};
    static constexpr Column<&LanguageTexts::menuShop> menuShop{};
    static constexpr Column<&LanguageTexts::menuOnline> menuOnline{};
    static constexpr Column<&LanguageTexts::menuPlay> menuPlay{};
    static constexpr Column<&LanguageTexts::menuGetHoverboard> menuGetHoverboard{};
    static constexpr Column<&LanguageTexts::menuGetKeys> menuGetKeys{};
    static constexpr Column<&LanguageTexts::menuShare> menuShare{};
    static constexpr Column<&LanguageTexts::menuButtonShare> menuButtonShare{};
    static constexpr Column<&LanguageTexts::menuNoteShare> menuNoteShare{};
    static constexpr Column<&LanguageTexts::menuInvite> menuInvite{};
    static constexpr Column<&LanguageTexts::menuButtonInvite> menuButtonInvite{};
    // The reward quoted by the invitation note is written in by the factory when the table is
    // composed, so no count is passed when the note is shown.
    static constexpr Column<&LanguageTexts::menuNoteInvite> menuNoteInvite{};
    static constexpr Column<&LanguageTexts::menuFindOpponents> menuFindOpponents{};
    static constexpr Column<&LanguageTexts::menuRate> menuRate{};
    static constexpr Column<&LanguageTexts::menuButtonRate> menuButtonRate{};
    static constexpr Column<&LanguageTexts::menuNoteRate> menuNoteRate{};
    static constexpr Column<&LanguageTexts::menuNoteHoverboard> menuNoteHoverboard{};
    static constexpr Column<&LanguageTexts::menuNoteKeys> menuNoteKeys{};
    static constexpr Column<&LanguageTexts::menuPleaseWait> menuPleaseWait{};
    static constexpr Column<&LanguageTexts::menuClickView> menuClickView{};
    static constexpr Column<&LanguageTexts::menuSetting> menuSetting{};
    static constexpr Column<&LanguageTexts::menuLanguage> menuLanguage{};
    static constexpr Column<&LanguageTexts::menuBGMusic> menuBGMusic{};
    static constexpr Column<&LanguageTexts::menuActionSound> menuActionSound{};
    static constexpr Column<&LanguageTexts::menuLevelEffect> menuLevelEffect{};
    static constexpr Column<&LanguageTexts::menuSkyEffect> menuSkyEffect{};
    static constexpr Column<&LanguageTexts::menuSensitivity> menuSensitivity{};
    static constexpr Column<&LanguageTexts::menuSpeedJump> menuSpeedJump{};
    static constexpr Column<&LanguageTexts::menuCompititor> menuCompititor{};
    static constexpr Column<&LanguageTexts::menuCurvedWorld> menuCurvedWorld{};
    static constexpr Column<&LanguageTexts::menuPrivacyPolicy> menuPrivacyPolicy{};
    static constexpr Column<&LanguageTexts::menuQuitGame> menuQuitGame{};
    static constexpr Column<&LanguageTexts::menuInforDetail> menuInforDetail{};
    static constexpr Column<&LanguageTexts::menuInforStart> menuInforStart{};
    // Second half of the same sentence. If a choice of forms in either half contains `#`, that
    // half places the number itself, and Around writes no digits between the two.
    static constexpr Column<&LanguageTexts::menuInforEnd> menuInforEnd{};
    static constexpr Column<&LanguageTexts::menuMessageInvite> menuMessageInvite{};
    static constexpr Column<&LanguageTexts::menuTitleInvite> menuTitleInvite{};
    static constexpr Column<&LanguageTexts::playBonus> playBonus{};
    static constexpr Column<&LanguageTexts::playRoad> playRoad{};
    static constexpr Column<&LanguageTexts::playWinTop> playWinTop{};
    static constexpr Column<&LanguageTexts::playLoseTop> playLoseTop{};
    static constexpr Column<&LanguageTexts::playWinDown> playWinDown{};
    static constexpr Column<&LanguageTexts::playLoseDown> playLoseDown{};
    static constexpr Column<&LanguageTexts::playYouWin> playYouWin{};
    static constexpr Column<&LanguageTexts::playYouLose> playYouLose{};
    static constexpr Column<&LanguageTexts::playCoins> playCoins{};
    // Goes through Fill and not Around, since only Fill replaces `?`. A text such as "?
    // {one=win|other=wins}" in English becomes "1 win" for 1 and "3 wins" for 3.
    static constexpr Column<&LanguageTexts::playWinXTimes> playWinXTimes{};
    static constexpr Column<&LanguageTexts::playBonusTitle> playBonusTitle{};
    static constexpr Column<&LanguageTexts::playBonusButton> playBonusButton{};
    static constexpr Column<&LanguageTexts::playBonusContent> playBonusContent{};
    static constexpr Column<&LanguageTexts::playHighScore> playHighScore{};
    static constexpr Column<&LanguageTexts::playSwipeLeft> playSwipeLeft{};
    static constexpr Column<&LanguageTexts::playSwipeRight> playSwipeRight{};
    static constexpr Column<&LanguageTexts::playSwipeUp> playSwipeUp{};
    static constexpr Column<&LanguageTexts::playSwipeDown> playSwipeDown{};
    static constexpr Column<&LanguageTexts::playUseHoverboard> playUseHoverboard{};
    static constexpr Column<&LanguageTexts::playUseHoverbike> playUseHoverbike{};
    static constexpr Column<&LanguageTexts::playBeginMove> playBeginMove{};
    static constexpr Column<&LanguageTexts::playSaveMe> playSaveMe{};
    static constexpr Column<&LanguageTexts::playSetting> playSetting{};
    static constexpr Column<&LanguageTexts::playGoHome> playGoHome{};
    static constexpr Column<&LanguageTexts::playScore> playScore{};
    static constexpr Column<&LanguageTexts::playStartIn> playStartIn{};
    static constexpr Column<&LanguageTexts::playKeyNeed> playKeyNeed{};
    static constexpr Column<&LanguageTexts::heroCharacters> heroCharacters{};
    static constexpr Column<&LanguageTexts::heroHoverboard> heroHoverboard{};
    static constexpr Column<&LanguageTexts::heroNotEnough> heroNotEnough{};
    static constexpr Column<&LanguageTexts::heroSelected> heroSelected{};
    static constexpr Column<&LanguageTexts::heroUnlocked> heroUnlocked{};
    static constexpr Column<&LanguageTexts::topScore> topScore{};
    static constexpr Column<&LanguageTexts::topNoName> topNoName{};
    static constexpr Column<&LanguageTexts::topDoubleCoin> topDoubleCoin{};
    static constexpr Column<&LanguageTexts::topLoading> topLoading{};
    static constexpr Column<&LanguageTexts::topTopFriend> topTopFriend{};
    static constexpr Column<&LanguageTexts::topTopCountry> topTopCountry{};
    static constexpr Column<&LanguageTexts::topTopWorld> topTopWorld{};
    static constexpr Column<&LanguageTexts::topTopMultiplayer> topTopMultiplayer{};
    static constexpr Column<&LanguageTexts::topLoginFacebook> topLoginFacebook{};
    // Pairs with topNoteGetEnd. Each half resolves its own choices with the same coin count, so
    // words on both sides of the number can agree with it.
    static constexpr Column<&LanguageTexts::topNoteGetStart> topNoteGetStart{};
    static constexpr Column<&LanguageTexts::topNoteGetEnd> topNoteGetEnd{};
    static constexpr Column<&LanguageTexts::shopButtonBuy> shopButtonBuy{};
    static constexpr Column<&LanguageTexts::shopBuyItem> shopBuyItem{};
    static constexpr Column<&LanguageTexts::shopUpgrades> shopUpgrades{};
    static constexpr Column<&LanguageTexts::shopBuyCoin> shopBuyCoin{};
    static constexpr Column<&LanguageTexts::shopBuyKey> shopBuyKey{};
    static constexpr Column<&LanguageTexts::shopSingleUse> shopSingleUse{};
    static constexpr Column<&LanguageTexts::shopTotal> shopTotal{};
    static constexpr Column<&LanguageTexts::shopUseRight> shopUseRight{};
    static constexpr Column<&LanguageTexts::shopNotEnough> shopNotEnough{};
    static constexpr Column<&LanguageTexts::shopMaxLevel> shopMaxLevel{};
    static constexpr Column<&LanguageTexts::shopMaxNumber> shopMaxNumber{};
    // One opening serves both endings below, so in every language it has to read well before the
    // coin ending and before the keys ending.
    static constexpr Column<&LanguageTexts::shopStartPurchase> shopStartPurchase{};
    static constexpr Column<&LanguageTexts::shopEndCoinPurchase> shopEndCoinPurchase{};
    static constexpr Column<&LanguageTexts::shopEndKeysPurchase> shopEndKeysPurchase{};
    static constexpr Column<&LanguageTexts::shopHoverboard> shopHoverboard{};
    static constexpr Column<&LanguageTexts::shopChestBox> shopChestBox{};
    static constexpr Column<&LanguageTexts::shopHeadStart> shopHeadStart{};
    static constexpr Column<&LanguageTexts::shopScoreBooster> shopScoreBooster{};
    static constexpr Column<&LanguageTexts::shopJetpack> shopJetpack{};
    static constexpr Column<&LanguageTexts::shopSneaker> shopSneaker{};
    static constexpr Column<&LanguageTexts::shopCoinMagnet> shopCoinMagnet{};
    static constexpr Column<&LanguageTexts::shop2xMultiplier> shop2xMultiplier{};
    static constexpr Column<&LanguageTexts::shopHoverbike> shopHoverbike{};
    static constexpr Column<&LanguageTexts::shopDetailUpgrades> shopDetailUpgrades{};
    static constexpr Column<&LanguageTexts::shopDetailHoverboard> shopDetailHoverboard{};
    static constexpr Column<&LanguageTexts::shopDetailChestbox> shopDetailChestbox{};
    static constexpr Column<&LanguageTexts::shopDetailHeadstart> shopDetailHeadstart{};
    static constexpr Column<&LanguageTexts::shopDetailScoreBooster> shopDetailScoreBooster{};
    static constexpr Column<&LanguageTexts::otherNewHighScore> otherNewHighScore{};
    static constexpr Column<&LanguageTexts::otherTapContinue> otherTapContinue{};
    static constexpr Column<&LanguageTexts::otherTapOpen> otherTapOpen{};
    static constexpr Column<&LanguageTexts::notifiTitle> notifiTitle{};
    static constexpr Column<&LanguageTexts::notifiContent> notifiContent{};
    static constexpr Column<&LanguageTexts::noticeSaveProblem> noticeSaveProblem{};
    static constexpr Column<&LanguageTexts::menuTabGame> menuTabGame{};
    static constexpr Column<&LanguageTexts::menuTabSystem> menuTabSystem{};
    static constexpr Column<&LanguageTexts::menuFullscreen> menuFullscreen{};
    static constexpr Column<&LanguageTexts::menuVsync> menuVsync{};
    static constexpr Column<&LanguageTexts::menuFrameLimit> menuFrameLimit{};
    static constexpr Column<&LanguageTexts::menuNoLimit> menuNoLimit{};
    static constexpr Column<&LanguageTexts::menuMasterVolume> menuMasterVolume{};
    static constexpr Column<&LanguageTexts::menuAntiAliasing> menuAntiAliasing{};
    static constexpr Column<&LanguageTexts::menuAuto> menuAuto{};
    static constexpr Column<&LanguageTexts::menuSoftwareNote> menuSoftwareNote{};
    static constexpr Column<&LanguageTexts::menuTabKeys> menuTabKeys{};
    static constexpr Column<&LanguageTexts::menuKeyMoveLeft> menuKeyMoveLeft{};
    static constexpr Column<&LanguageTexts::menuKeyMoveRight> menuKeyMoveRight{};
    static constexpr Column<&LanguageTexts::menuKeyJump> menuKeyJump{};
    static constexpr Column<&LanguageTexts::menuKeyRoll> menuKeyRoll{};
    static constexpr Column<&LanguageTexts::menuKeyHoverboard> menuKeyHoverboard{};
    static constexpr Column<&LanguageTexts::menuKeyPause> menuKeyPause{};
    static constexpr Column<&LanguageTexts::menuKeyBack> menuKeyBack{};
    static constexpr Column<&LanguageTexts::menuKeysDefault> menuKeysDefault{};
    static constexpr Column<&LanguageTexts::menuKeyPress> menuKeyPress{};
    static constexpr Column<&LanguageTexts::menuKeyMoved> menuKeyMoved{};
    static constexpr Column<&LanguageTexts::menuKeysReset> menuKeysReset{};
    static constexpr Column<&LanguageTexts::playPaused> playPaused{};
    static constexpr Column<&LanguageTexts::playResume> playResume{};
    static constexpr Column<&LanguageTexts::playKeysOwned> playKeysOwned{};
    // The first index is the runner's row in CardTable, so heroInfoHero[1][0] is the English card
    // of Viziz. Anything that selects a card by runner number relies on that order.
    static constexpr ListColumn<&LanguageTexts::heroInfoHero> heroInfoHero{};
    // Follows the board rows of CardTable in the same way: item 0 is Curbstone C1 and item 9 is
    // Boulevard Bolt.
    static constexpr ListColumn<&LanguageTexts::heroInfoHoverboard> heroInfoHoverboard{};
    // Item 0 is the smallest package and item 2 the largest, in every language.
    static constexpr ListColumn<&LanguageTexts::shopPackage> shopPackage{};
    // Shares its item numbers with otherInfoItemBonus: item 1 is the keys in both lists. A prize
    // added or moved in one must be added or moved in the other, or a name would appear with
    // another prize's explanation.
    static constexpr ListColumn<&LanguageTexts::otherNameItemBonus> otherNameItemBonus{};
    static constexpr ListColumn<&LanguageTexts::otherInfoItemBonus> otherInfoItemBonus{};

    // The languages in chooser order, built on first use.
    static const std::vector<LanguageTexts>& Editions();
};

// Walks one message through the editions in index order. It identifies a language reliably only on
// a column whose texts differ between languages, such as the codes; for an ordinary word that two
// languages share, the lower index wins.
template <std::string LanguageTexts::*Member>
int AllLanguages::Column<Member>::IndexOf(std::string_view text) const {
    const auto& editions = Editions();
    for (size_t i = 0; i < editions.size(); ++i) {
        // The comparison is exact, byte for byte, so a difference in letter case or a stray space
        // means no match.
        if (editions[i].*Member == text) return static_cast<int>(i);
    }
    // This is not a usable language index, so a caller must test for it before indexing a column
    // with the result.
    return -1;
}
