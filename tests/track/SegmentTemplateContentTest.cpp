// A segment template file with values the track cannot take is refused when content loads, in
// one line naming the file, the field and the value.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/PlatformComponents.h"
#include "platform/content/ContentLibrary.h"
#include "state/GameSetup.h"
#include "support/TempDirectory.h"

namespace {

TEST(SegmentTemplateContentTest, ValuesOutsideWhatTheTrackTakesAreOneLineEach) {
    // The JSON below names components by type, so the types are registered before Check reads it.
    PlatformComponents::Register();
    GameSetup::ConfigureEngine();
    GameSetup::RegisterComponents();
    struct Case {
        const char* fields;
        const char* line;
    };
    // Out-of-range numbers are reported with their value, while for a value of the wrong kind only
    // the path to the field is compared.
    const Case cases[] = {
        {R"({"type": "TerrainInformation", "fields": {"percentRan": 150}})",
         "prefabs/Street.json: /components/0/fields/percentRan: value 150"},
        {R"({"type": "TerrainInformation", "fields": {"lengthTerrain": 0}})",
         "prefabs/Street.json: /components/0/fields/lengthTerrain: value 0"},
        {R"({"type": "TerrainInformation", "fields": {"listTerrainRan": "A01"}})",
         "prefabs/Street.json: /components/0/fields/listTerrainRan"},
        {R"({"type": "BarrierController", "fields": {"percentShow": -1}})",
         "prefabs/Street.json: /components/0/fields/percentShow: value -1"},
        {R"({"type": "ItemInformation", "fields": {"typeItem": "coins"}})",
         "prefabs/Street.json: /components/0/fields/typeItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // A fresh folder for each case keeps one faulty file per check, which the count of exactly
        // one line depends on.
        TempDirectory folder;
        std::filesystem::create_directories(folder.Path() / "prefabs");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Check opens it.
        std::ofstream(folder.Path() / "prefabs/Street.json")
            << R"({"name": "Street", "components": [)" << c.fields << "]}";
        std::vector<std::string> lines = ContentLibrary::Check(folder.Path());
        ASSERT_EQ(lines.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message may vary.
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    }
}

}  // namespace
