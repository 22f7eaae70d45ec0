#pragma once
// The results page after a run: the run's score and coins, a play button that starts the next
// run at once and a home button back to the menu. The country, multiplayer and friends boards
// join this page with the online game. On the page's container; HandleGameOver shows the
// container and calls CallStart. Main thread only.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class PageAchievement : public Component<PageAchievement> {
public:
    static constexpr const char* className = "PageAchievement";

    Ref<Text> textScore;  // the run's score, as the run showed it
    Ref<Text> textCoin;   // the coins of the run

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<PageAchievement>& table);

    // Fills the page with the run just ended.
    void CallStart();
    // Back to the menu, and the next run starts at once.
    void ButtonPlayClick();
    // Back to the menu.
    void ButtonHomeClick();

private:
    void BackToMainScreen(bool playNow);
};
