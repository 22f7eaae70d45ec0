#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

class Ticker : public Component<Ticker> {
public:
    static constexpr const char* className = "Ticker";
    int ticks = 0;
    int pings = 0;
    bool stopAfterThird = false;

    void Tick() {
        ++ticks;
        if (stopAfterThird && ticks == 3) CancelInvoke("Tick");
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
    world.Destroy(&ticker->GetGameObject());
    Run(3);
    EXPECT_EQ(world.Timers().Count(), 0u);
}

TEST_F(TimerTest, UnknownOrArgumentTakingMethodsAreRefusedWithoutHarm) {
    ticker->Invoke("Nope", 0.0f);
    EXPECT_FALSE(ticker->IsInvoking());
    ticker->Invoke("NeedsArgument", 0.0f);
    Run(1);
    EXPECT_FALSE(ticker->IsInvoking());
}

}  // namespace
