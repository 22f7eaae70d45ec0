#pragma once
// The game's own content (assets/) loaded into a test's world, with every component class and
// code-made asset registered as at start-up, so tests can copy the real prefabs and controllers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "state/GameSetup.h"

inline void LoadGameContent(ContentLibrary& content) {
    PlatformComponents::Register();
    GameSetup::ConfigureEngine();
    GameSetup::RegisterComponents();
    GameSetup::RegisterAssets(content.Assets());
    ASSERT_EQ(content.LoadAll(TARVOLO_SOURCE_DIR "/assets"), std::vector<std::string>{});
}
