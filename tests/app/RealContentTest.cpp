#include <gtest/gtest.h>

#include "platform/PlatformComponents.h"
#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentLibrary.h"
#include "state/GameSetup.h"

namespace {

// The game's own content folder loads without a problem, with the game's classes and the
// assets it makes in code.
TEST(RealContentTest, TheGamesAssetsFolderHasNoContentErrors) {
    PlatformComponents::Register();
    GameSetup::ConfigureEngine();
    GameSetup::RegisterComponents();
    AssetLibrary assets;
    GameSetup::RegisterAssets(assets);
    EXPECT_EQ(ContentLibrary::Check(TARVOLO_SOURCE_DIR "/assets", assets),
              std::vector<std::string>{});
}

}  // namespace
