#pragma once
// The game's one gateway to adverts: interstitials between runs and rewarded videos (free keys
// and hoverboards). The desktop game has no advert service yet, so every load fails at once as
// a real one may: the log says so, the state goes to Error and a waiting rewarded-video callback
// hears false ("not completed"). The game grants a reward only on a completed video, so nothing
// is given away; callers already handle a failed load, and a real service slots in here.
#include <array>
#include <functional>
#include <string_view>

#include "platform/core/Behaviour.h"

enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

constexpr auto EnumNames(AdsState) {
    return std::to_array<std::string_view>({"None", "Created", "Loading", "Loaded", "Error"});
}

class ADSController : public Component<ADSController> {
public:
    static constexpr const char* className = "ADSController";

    bool interstitialAutoShow = false;
    AdsState interstitialState = AdsState::None;
    bool rewardVideoAutoShow = false;
    AdsState rewardState = AdsState::None;
    // How often the game asked to show an interstitial and a rewarded video (the console).
    int interstitialShowsAsked = 0;
    int rewardRequests = 0;

    // The one live controller, or nullptr when the scene has none.
    static ADSController* Instance();

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ADSController>& table);

    void RequestInterstitial(bool autoShow);
    // Shows a loaded interstitial; one that is not loaded is ignored.
    void ShowInterstitial();
    // callBack hears false when the video fails to load or is not completed, true only when it
    // was watched to the end.
    void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack);
    void ShowRewardBasedVideo();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InterstitialFailed();
    void RewardFailed();
    std::function<void(bool)> callBack;
    static inline ADSController* instance = nullptr;
};
