/*
 * Binds two worlds to separate stores and leaves a third unbound, then checks that values written
 * through one world's PlayerPrefs do not show up in another's.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"

namespace {

TEST(PlayerPrefsTest, EachWorldReachesTheStoreBoundToItAndOnlyThat) {
    // Declared before the worlds, so destroyed after them: the worlds are bound to these by
    // pointer.
    PreferencesStore first;
    PreferencesStore second;
    World one;
    World other;
    World unbound;
    one.Services().Get<PlayerPrefs>().Bind(&first);
    other.Services().Get<PlayerPrefs>().Bind(&second);

    one.Services().Get<PlayerPrefs>().SetInt("Coins", 5);
    unbound.Services().Get<PlayerPrefs>().SetString("Name", "Ann");
    EXPECT_EQ(first.GetInt("Coins"), 5);
    EXPECT_FALSE(second.HasKey("Coins"));
    EXPECT_FALSE(other.Services().Get<PlayerPrefs>().HasKey("Coins"));
    EXPECT_EQ(unbound.Services().Get<PlayerPrefs>().GetString("Name"), "Ann");  // its own memory
    EXPECT_FALSE(first.HasKey("Name"));

    one.Services().Get<PlayerPrefs>().Bind(nullptr);
    EXPECT_FALSE(one.Services().Get<PlayerPrefs>().HasKey("Coins"));
}

}  // namespace
