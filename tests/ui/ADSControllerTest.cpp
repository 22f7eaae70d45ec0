// The adverts gateway without an advert service: every load fails at once, a rewarded video
// reports "not completed" to the request that is waiting (and only to it), an interstitial that
// is not loaded is not shown, and one that is loaded stays loaded when asked for without showing.
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "ui/ADSController.h"

namespace {

class ADSControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads = world.CreateObject("Adverts")->AddComponent<ADSController>();
        world.RunFrame(0.02f);
    }
    World world;
    ADSController* ads = nullptr;
};

TEST_F(ADSControllerTest, ItIsTheOneInstanceWhileItLives) {
    EXPECT_EQ(ADSController::Instance(), ads);
    world.Destroy(&ads->GetGameObject());
    world.RunFrame(0.02f);
    EXPECT_EQ(ADSController::Instance(), nullptr);
}

TEST_F(ADSControllerTest, ARewardedVideoThatCannotLoadReportsNotCompletedOnce) {
    std::vector<bool> heard;
    ads->RequestRewardBasedVideo(true, [&](bool completed) { heard.push_back(completed); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(ads->rewardState, AdsState::Error);
    EXPECT_TRUE(ads->rewardVideoAutoShow);
    // A new request from Error loads afresh and reports to the new callback only.
    std::vector<bool> second;
    ads->RequestRewardBasedVideo(false, [&](bool completed) { second.push_back(completed); });
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(ads->rewardRequests, 2);
    // Showing a video that is not loaded does nothing.
    ads->ShowRewardBasedVideo();
    EXPECT_EQ(ads->rewardState, AdsState::Error);
}

TEST_F(ADSControllerTest, AnInterstitialIsShownOnlyWhenLoaded) {
    ads->RequestInterstitial(true);
    EXPECT_EQ(ads->interstitialState, AdsState::Error);
    EXPECT_TRUE(ads->interstitialAutoShow);
    ads->ShowInterstitial();
    EXPECT_EQ(ads->interstitialState, AdsState::Error);
    EXPECT_EQ(ads->interstitialShowsAsked, 1);

    // Loaded (as a service would report): asked for without showing, it stays loaded.
    ads->interstitialState = AdsState::Loaded;
    ads->RequestInterstitial(false);
    EXPECT_EQ(ads->interstitialState, AdsState::Loaded);
    EXPECT_FALSE(ads->interstitialAutoShow);
    ads->ShowInterstitial();
    EXPECT_EQ(ads->interstitialState, AdsState::None);
}

}  // namespace
