/*
 * Checks, through destructors that write to a shared list, that a store of services looked up by
 * type destroys what it made and leaves alone what it was lent.
 */
#include "platform/core/WorldServices.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

std::vector<std::string> destroyed;

struct First {
    ~First() { destroyed.push_back("first"); }
    int value = 1;
};
struct Second {
    ~Second() { destroyed.push_back("second"); }
};

TEST(WorldServicesTest, OwnedServicesAreMadeOnceAndDestroyedNewestFirst) {
    destroyed.clear();
    {
        WorldServices services;
        EXPECT_EQ(services.Find<First>(), nullptr);
        // Get makes the service on first use, where Find above made nothing.
        services.Get<First>().value = 7;
        EXPECT_EQ(services.Get<First>().value, 7);
        services.Get<Second>();
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
}

TEST(WorldServicesTest, LentServicesAreForgottenNotDestroyed) {
    destroyed.clear();
    First owned;
    {
        World world;
        world.Services().Provide(owned);
        EXPECT_EQ(world.Services().Find<First>(), &owned);
        World other;
        EXPECT_EQ(other.Services().Find<First>(), nullptr);
    }
    // The lent object is still alive here, so an entry could only come from the worlds.
    EXPECT_TRUE(destroyed.empty());
}

}  // namespace
