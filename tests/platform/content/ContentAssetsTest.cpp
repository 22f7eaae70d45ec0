/*
 * Checks the name rules of the asset library: the first asset added under a name keeps it, and a
 * typed lookup also needs the right type.
 */
#include <gtest/gtest.h>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentTestKit.h"

namespace {

using namespace ContentTestKit;

TEST(AssetLibraryTest, FindsAssetsByNameAndTypeAndKeepsTheFirstOfAName) {
    AssetLibrary assets;
    auto blip = std::make_shared<TestSound>("blip");
    EXPECT_TRUE(assets.Add(blip));
    EXPECT_TRUE(assets.Add(blip));  // the same asset again is harmless
    // Another object under a taken name is refused; line by line, blip stays the one found.
    EXPECT_FALSE(assets.Add(std::make_shared<TestSound>("blip")));
    EXPECT_FALSE(assets.Add(nullptr));

    EXPECT_EQ(assets.Find("blip"), blip);
    EXPECT_EQ(assets.Find<TestSound>("blip"), blip);
    EXPECT_EQ(assets.Find<TestPicture>("blip"), nullptr);
    EXPECT_EQ(assets.Find("horn"), nullptr);
    EXPECT_EQ(assets.Names(), std::vector<std::string>{"blip"});
}

}  // namespace
