/*
 * Drives calls that a component schedules by method name and checks when they fire, repeat, hold
 * and end. A fixture owns one world and one counting component. Tests usually schedule a call,
 * step the world in frames of 0.1 s and compare the counters. The far-clock test hands a game time
 * straight to the timer queue, because no run of frames could reach it.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

class Ticker : public Component<Ticker> {
public:
    static constexpr const char* className = "Ticker";
    int ticks = 0;
    int pings = 0;
    bool stopAfterThird = false;
    int giveUpAt = 0;  // a test's safety net: cancels itself after this many ticks

    void Tick() {
        ++ticks;
        // The count goes up first, so the default giveUpAt of 0 never matches. The cancel happens
        // while this very timer is being fired.
        if ((stopAfterThird && ticks == 3) || ticks == giveUpAt) CancelInvoke("Tick");
    }
    void Ping() { ++pings; }
    int NeedsArgument(int value) { return value; }

    static void DeclareMethods(MethodTable<Ticker>& table) {
        table.Add("Tick", &Ticker::Tick);
        table.Add("Ping", &Ticker::Ping);
        table.Add("NeedsArgument", &Ticker::NeedsArgument);
    }
};

class TimerTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame(0.1f);
    }
    World world;
    // Declared after world because members are initialised in order and this one uses it.
    Ticker* ticker = world.CreateObject("t")->AddComponent<Ticker>();
};

TEST_F(TimerTest, InvokeFiresOnceAfterItsDelayAndRepeatingKeepsItsRate) {
    ticker->Invoke("Ping", 0.25f);
    ticker->InvokeRepeating("Tick", 0.05f, 0.2f);
    EXPECT_TRUE(ticker->IsInvoking("Ping"));
    EXPECT_TRUE(ticker->IsInvoking());
    Run(2);  // t = 0.2: Tick at 0.05
    EXPECT_EQ(ticker->pings, 0);
    EXPECT_EQ(ticker->ticks, 1);
    Run(1);  // t = 0.3: Ping and Tick at 0.25
    EXPECT_EQ(ticker->pings, 1);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_FALSE(ticker->IsInvoking("Ping"));
    // The next tick would be due at 1.05, so three more bring the count to 5.
    Run(7);  // t = 1.0: Tick at 0.45, 0.65, 0.85
    EXPECT_EQ(ticker->ticks, 5);
}

TEST_F(TimerTest, CancelByNameOrAllAndFromInsideTheTimer) {
    ticker->InvokeRepeating("Tick", 0.0f, 0.1f);
    ticker->InvokeRepeating("Ping", 0.0f, 0.1f);
    ticker->stopAfterThird = true;
    Run(5);
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
    EXPECT_TRUE(ticker->IsInvoking("Ping"));
    ticker->CancelInvoke();
    int pings = ticker->pings;
    Run(3);
    EXPECT_EQ(ticker->pings, pings);
    EXPECT_FALSE(ticker->IsInvoking());
}

TEST_F(TimerTest, TimeScaleZeroHoldsTimersAndTheyResumeAfter) {
    ticker->Invoke("Ping", 0.15f);
    world.Time().timeScale = 0.0f;
    // Two seconds of frames, far beyond the 0.15 s delay, add nothing to game time while the scale
    // is 0.
    Run(20);
    EXPECT_EQ(ticker->pings, 0);
    EXPECT_TRUE(ticker->IsInvoking("Ping"));
    world.Time().timeScale = 1.0f;
    Run(2);
    EXPECT_EQ(ticker->pings, 1);
}

TEST_F(TimerTest, TimersEndWithTheirComponentButNotWithDisabling) {
    ticker->InvokeRepeating("Tick", 0.0f, 0.15f);
    ticker->GetGameObject().SetActive(false);
    Run(2);  // t = 0.2: Tick at 0 and 0.15
    EXPECT_EQ(ticker->ticks, 2);
    // From here the queue is asked and not the ticker, whose object is being destroyed.
    world.Destroy(&ticker->GetGameObject());
    Run(3);
    EXPECT_EQ(world.Timers().Count(), 0u);
}

TEST_F(TimerTest, UnknownOrArgumentTakingMethodsAreRefusedWithoutHarm) {
    ticker->Invoke("Nope", 0.0f);
    EXPECT_FALSE(ticker->IsInvoking());
    // This name is in the method table, so it is the parameter that gets it refused.
    ticker->Invoke("NeedsArgument", 0.0f);
    Run(1);
    EXPECT_FALSE(ticker->IsInvoking());
}

TEST_F(TimerTest, AClockFarAheadOrNotFiniteFiresARepeatingTimerABoundedNumberOfTimes) {
    struct Case {
        float rate;
        double gameTime;
        int ticks;  // after two runs at that time
    };
    // With 0.125 at 100.0 the calls fall due at 0, 0.125 and so on up to 100, which makes 800
    // repeats plus the first. The rate is exact in binary, so rounding can't change the count.
    const Case cases[] = {
        {0.1f, 1e20, 1},       // the rate is lost in rounding at that time
        {0.001f, 1e9, 1},      // a billion repeats behind
        {0.125f, 100.0, 801},  // 800 repeats behind: each fires
        {0.125f, 200.0, 1},    // 1600 behind: the missed ones are dropped
        {0.1f, std::numeric_limits<double>::infinity(), 0},
        {0.1f, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        ticker->CancelInvoke();
        ticker->ticks = 0;
        // If the timer kept firing without bound, it would cancel itself here and fail the count
        // instead of hanging the test.
        ticker->giveUpAt = 10'000'000;
        ticker->InvokeRepeating("Tick", 0.0f, c.rate);
        world.Timers().RunDue(c.gameTime);
        // A second run at the same time must add nothing, so the next due time has to lie beyond
        // it.
        world.Timers().RunDue(c.gameTime);
        EXPECT_EQ(ticker->ticks, c.ticks) << c.rate << " s at " << c.gameTime;
    }
    // Still repeating: once more at a later moment of the far clock.
    ticker->CancelInvoke();
    ticker->ticks = 0;
    ticker->InvokeRepeating("Tick", 0.0f, 0.1f);
    world.Timers().RunDue(1e20);
    // Doubles near 1e20 are 16384 apart, so a step of 1e5 does move the clock where 0.1 would not.
    world.Timers().RunDue(1e20 + 1e5);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_TRUE(ticker->IsInvoking("Tick"));
}

TEST_F(TimerTest, ADelayThatIsNotANumberIsRefused) {
    ticker->Invoke("Ping", std::numeric_limits<float>::quiet_NaN());
    // A good timer added after the refused one must still fire.
    ticker->Invoke("Tick", 0.1f);
    EXPECT_FALSE(ticker->IsInvoking("Ping"));
    Run(2);
    EXPECT_EQ(ticker->ticks, 1);
}

}  // namespace
