#pragma once
// Where the dialogs hand their decisions back to the run: the revival, the end of a run, the
// welcome bonus, the advert cadence, the track snapshot, the rewards of a video and the main
// screen's reset. Each is one function here so that the dialogs name the run's operations by
// their own names; they call the run lifecycle on Modules and the main screen (PageMainGame).
class GameObject;
class World;

namespace RunHandBack {

// Pays 2^timeSaveMe keys and continues the run; false (nothing changed) when keys are short.
bool HandleReborn();
// Ends the run: the advert cadence, the track snapshot, coins and best score, the next page.
void HandleGameOver(World& world);
// The one-time welcome bonus and its notice (Modules::bonusFirstBox).
void ShowBonusFirst();
// Every timeShowInterstitial-th call shows an interstitial.
void CheckShowAds();
void UpdateIndexRunTerrain(World& world);
// Grants what Modules::itemBonusViewAds names: "Key" or "Skis".
void RewardKeysSkis();
// The main screen's reset before the next run.
void ResetMainScreen(World& world);
// Tells the main screen how many keys a revival needs.
void UpdateNeedKeys(World& world, int needKeys);
// The share-video button's state (no social layer yet: left as it is).
void SetStatusButShareVideo(GameObject* button);

}  // namespace RunHandBack
