/*
 * Tracks two separate load states, one for interstitials and one for rewarded videos, and moves
 * each through Loading to Error inside the request call itself. A rewarded video's callback
 * therefore runs before RequestRewardBasedVideo returns. Callers reach the live object through
 * Instance(), which Awake sets and OnDestroy clears.
 */
#include "ui/ADSController.h"

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"

ADSController* ADSController::Instance() {
    return instance;
}

void ADSController::Reflect(FieldVisitor& v) {
    v.Field("interstitialAutoShow", interstitialAutoShow);
    v.Field("interstitialState", interstitialState);
    v.Field("rewardVideoAutoShow", rewardVideoAutoShow);
    v.Field("rewardState", rewardState);
    v.Field("interstitialShowsAsked", interstitialShowsAsked);
    v.Field("rewardRequests", rewardRequests);
}

void ADSController::DeclareMethods(MethodTable<ADSController>& table) {
    table.Add("RequestInterstitial", &ADSController::RequestInterstitial);
    table.Add("ShowInterstitial", &ADSController::ShowInterstitial);
    table.Add("ShowRewardBasedVideo", &ADSController::ShowRewardBasedVideo);
}

void ADSController::Awake() {
    instance = this;
}

void ADSController::OnDestroy() {
    // If a second controller has woken since, instance points to that one, and destroying this
    // older one must leave it in place.
    if (instance == this) instance = nullptr;
}

void ADSController::RequestInterstitial(bool autoShow) {
    if (interstitialState == AdsState::Loaded && autoShow) {
        ShowInterstitial();
        return;
    }
    // A loaded interstitial is kept for later; one loading is not restarted.
    if (interstitialState != AdsState::Loading && interstitialState != AdsState::Loaded) {
        interstitialState = AdsState::Loading;
        InterstitialFailed();  // no advert service to load from
    }
    // Stored only when nothing was shown: the early return above leaves the flag false, as
    // ShowInterstitial set it.
    interstitialAutoShow = autoShow;
}

void ADSController::ShowInterstitial() {
    // Counted before the state check, so requests that show nothing are included.
    ++interstitialShowsAsked;
    if (interstitialState != AdsState::Loaded) {
        spdlog::info("adverts: no interstitial loaded, none shown");
        return;
    }
    interstitialAutoShow = false;
    interstitialState = AdsState::None;
}

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> reply) {
    ++rewardRequests;
    // The latest request's callback and flag replace those of one still loading.
    callBack = std::move(reply);
    rewardVideoAutoShow = autoShow;
    if (rewardState == AdsState::Loaded && autoShow) {
        ShowRewardBasedVideo();
        return;
    }
    if (rewardState != AdsState::Loading) {
        rewardState = AdsState::Loading;
        RewardFailed();  // no advert service to load from
    }
}

void ADSController::ShowRewardBasedVideo() {
    if (rewardState != AdsState::Loaded) return;
    rewardState = AdsState::None;
    rewardVideoAutoShow = false;
}

void ADSController::InterstitialFailed() {
    interstitialState = AdsState::Error;
    spdlog::info("Interstitial: Load lỗi (no advert service on this platform)");
}

void ADSController::RewardFailed() {
    // Error is set before the reply runs: a new request made inside the callback would be taken
    // for one still loading if the state were Loading.
    rewardState = AdsState::Error;
    spdlog::info("Reward Based Video: Load lỗi (no advert service on this platform)");
    // Taken out first: the callback may ask for another video.
    std::function<void(bool)> reply = std::move(callBack);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly. Doing this
    // after the reply would wipe the callback of a request made inside it.
    callBack = nullptr;
    if (reply) reply(false);
}
