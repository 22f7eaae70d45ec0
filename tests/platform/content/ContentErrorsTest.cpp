/*
 * Pins the exact error lines that loading a content folder gives, both for faults in the texts of
 * its files and for folders that cannot be read. Two tables hold the larger sets of cases: a test
 * builds each row's folder under a numbered sub-folder of a temporary directory, runs the library
 * on it and compares the whole list of lines, so an extra, lost or reordered line fails. LoadAll
 * is used where a world, assets or required scenes matter, and the static Check where the folder
 * alone is enough. The other tests cover what one error does to good scenes beside it.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentTestKit.h"
#include "platform/core/World.h"
#include "support/TempDirectory.h"
#include "support/UnprivilegedScope.h"

namespace {

using namespace ContentTestKit;

// `levels` children, each inside the one before, in a prefab named Deep: every level of children
// is two levels of JSON nesting, the list and the object.
std::string DeepPrefab(int levels) {
    // The outer braces are level 1 and each child adds two, so the text nests 2 * levels + 1 deep:
    // 31 children give 63, which still fits the limit of 64, and a 32nd child's brace is level 65.
    std::string text = R"({"name": "Deep")";
    // The opening part is 15 characters and each turn adds 31, the child's brace being the 16th of
    // them. The 32nd child's brace is therefore at column 15 + 31 * 31 + 16 = 992, which the table
    // expects; changing either text moves that number.
    for (int i = 0; i < levels; ++i) text += R"(, "children": [{"name": "Child")";
    // Closes as many objects and lists as were opened, so depth is the only thing wrong with the
    // text.
    for (int i = 0; i < levels; ++i) text += "}]";
    return text + "}";
}

// One faulty folder and what loading it must report. It is plain data, so a new case is a new row
// and needs no test code.
struct BadContent {
    // Passed to SCOPED_TRACE, since a failure would otherwise only point at the loop all rows
    // share.
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // path under the folder, text
    std::vector<std::string> errors;                         // exactly these lines, in order
};

// A fault in the JSON text is located by line and column, counted from 1. A fault in well-formed
// JSON is located by keys and list positions, counted from 0, with / for the whole file:
// /objects/0/components/0/fields/laps is the laps field of the first object's first component. In
// the first row the stray brace follows four spaces and 13 characters, hence column 18. Lines come
// in the library's order, not the row's: clips, controllers, prefabs, then scenes.
const std::vector<BadContent> badContent = {
    {"JSON syntax, with line and column",
     {{"scenes/Broken.json", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}"}},
     {"scenes/Broken.json: line 3, column 18: syntax error while parsing object key - "
      "unexpected '}'; expected string literal"}},
    {"a number too large for any value",
     {{"prefabs/Big.json", "{\"name\": \"Big\",\n \"position\": [0, 1e999, 0]}"}},
     {"prefabs/Big.json: line 2, column 18: number out of range: 1e999"}},
    {"unknown component type",
     {{"prefabs/Coin.json", R"({"name": "Coin", "components": [{"type": "ContentSpiner"}]})"}},
     {"prefabs/Coin.json: /components/0/type: unknown component type \"ContentSpiner\""}},
    {"unknown field and values of the wrong type",
     {{"scenes/Main.json", R"({"objects": [{"name": "A", "components": [
          {"type": "ContentSpinner",
           "fields": {"sped": 3, "speed": "fast", "laps": 2.5, "tint": [1, 0], "label": 7}}]}]})"}},
     // The keys of one object come in alphabetical order.
     {"scenes/Main.json: /objects/0/components/0/fields/label: value 7 does not fit a text "
      "field",
      "scenes/Main.json: /objects/0/components/0/fields/laps: value 2.5 does not fit an int "
      "field from 0 to 100",
      "scenes/Main.json: /objects/0/components/0/fields/sped: ContentSpinner has no field \"sped\"",
      "scenes/Main.json: /objects/0/components/0/fields/speed: value \"fast\" does not fit a "
      "float field",
      "scenes/Main.json: /objects/0/components/0/fields/tint: value [1,0] does not fit a colour "
      "field"}},
    {"a number outside the field's range",
     {{"scenes/Main.json", R"({"objects": [{"name": "A", "components": [
          {"type": "ContentSpinner", "fields": {"laps": 500}}]}]})"}},
     {"scenes/Main.json: /objects/0/components/0/fields/laps: value 500 does not fit an int "
      "field from 0 to 100"}},
    {"unknown layer",
     {{"scenes/Main.json", R"({"objects": [{"name": "A", "layer": "RQX-Itme"}]})"}},
     {"scenes/Main.json: /objects/0/layer: unknown layer \"RQX-Itme\""}},
    {"duplicate ids, even in different branches",
     {{"scenes/Main.json", R"({"objects": [
          {"name": "A", "id": "door"},
          {"name": "B", "children": [{"name": "C", "id": "door"}]}]})"}},
     {"scenes/Main.json: /objects/1/children/0/id: id \"door\" is already used by /objects/0"}},
    {"references that lead nowhere or to the wrong kind",
     {{"scenes/Main.json", R"({"objects": [{"name": "A", "id": "door", "components": [
          {"type": "ContentSpinner", "fields": {"target": "#dor", "targets": ["#door/Knob"],
           "peer": "#door2", "spawn": "Ghost", "sound": "missing"}}]},
          {"name": "B", "id": "door2",
           "components": [{"type": "ContentSpinner", "fields": {"sound": "pic"}}]}]})"}},
     {"scenes/Main.json: /objects/0/components/0/fields/sound: no asset named \"missing\"",
      "scenes/Main.json: /objects/0/components/0/fields/spawn: no persistent object named "
      "\"Ghost\"; name an object of this file as \"#id\"",
      "scenes/Main.json: /objects/0/components/0/fields/target: no object has id \"dor\" in this "
      "file",
      "scenes/Main.json: /objects/0/components/0/fields/targets: \"#door\" has no child \"Knob\"",
      "scenes/Main.json: /objects/1/components/0/fields/sound: asset \"pic\" is not of the kind "
      "this field holds"}},
    {"a reference to an object without the component the field holds",
     {{"scenes/Main.json", R"({"objects": [{"name": "A", "id": "a", "components": [
          {"type": "ContentSpinner", "fields": {"peer": "#b"}}]}, {"name": "B", "id": "b"}]})"}},
     {"scenes/Main.json: /objects/0/components/0/fields/peer: \"#b\" has no component of the "
      "type this field holds"}},
    {"unknown prefab, as an instance and as a reference",
     {{"scenes/Main.json", R"({"objects": [{"prefab": "Coni"}, {"name": "A",
          "components": [{"type": "ContentSpinner", "fields": {"spawn": "prefab:Coni"}}]}]})"}},
     {"scenes/Main.json: /objects/0/prefab: no prefab named \"Coni\"",
      "scenes/Main.json: /objects/1/components/0/fields/spawn: no prefab named \"Coni\""}},
    {"prefab cycles, through another prefab and through itself",
     {{"prefabs/A.json", R"({"name": "A", "children": [{"prefab": "B"}]})"},
      {"prefabs/B.json", R"({"name": "B", "children": [{"name": "Mid",
           "children": [{"prefab": "A"}]}]})"},
      {"prefabs/C.json", R"({"prefab": "C"})"}},
     {"prefabs/B.json: /children/0/children/0/prefab: prefab cycle A -> B -> A",
      "prefabs/C.json: /prefab: prefab cycle C -> C"}},
    {"missing names",
     {{"prefabs/Nameless.json", R"({"position": [0, 0, 0]})"},
      {"scenes/Main.json", R"({"objects": [{"name": "A", "children": [{"tag": "Item"}]}]})"}},
     {"prefabs/Nameless.json: /: missing \"name\"",
      "scenes/Main.json: /objects/0/children/0: missing \"name\""}},
    {"objects and components of the wrong shape",
     {{"scenes/Main.json", R"({"objects": [
          {"name": "A", "postion": [0, 0, 0], "scale": [1, 1], "active": "yes",
           "components": [{"fields": {}}, {"type": "ContentLamp", "feilds": {}}],
           "children": [{"name": "B", "persistent": true}]},
          {"name": "C", "fields": {"ContentLamp": {}}},
          {"name": "D", "components": {"type": "ContentLamp"}},
          {"name": "", "id": "a/b"}]})"}},
     {"scenes/Main.json: /objects/0/postion: unknown key; an object takes name, id, prefab, tag, "
      "layer, active, position, rotation, scale, components, fields, children, persistent",
      "scenes/Main.json: /objects/0/scale: expected three numbers [x, y, z]",
      "scenes/Main.json: /objects/0/active: expected true or false",
      "scenes/Main.json: /objects/0/components/0: missing \"type\"",
      "scenes/Main.json: /objects/0/components/1/feilds: unknown key; a component takes type, "
      "enabled, fields",
      "scenes/Main.json: /objects/0/children/0/persistent: only a scene's root objects can be "
      "persistent",
      "scenes/Main.json: /objects/1/fields: \"fields\" overrides a prefab's fields; without "
      "\"prefab\", give fields in \"components\"",
      "scenes/Main.json: /objects/2/components: expected a list of components",
      "scenes/Main.json: /objects/3/name: expected a non-empty text",
      "scenes/Main.json: /objects/3/id: expected an id: a non-empty text without \"/\""}},
    {"overrides that name nothing in the prefab",
     {{"prefabs/Coin.json", R"({"name": "Coin", "children": [{"name": "Glow"}]})"},
      {"scenes/Main.json", R"({"objects": [{"prefab": "Coin", "fields": {
          "Halo:ContentLamp": {}, "Glow:ContentLamp": {}, "ContentSpinner": {},
          "Glow:ContentLump": {}}}]})"}},
     {"scenes/Main.json: /objects/0/fields/Glow:ContentLump: unknown component type "
      "\"ContentLump\"",
      "scenes/Main.json: /objects/0/fields/ContentSpinner: prefab \"Coin\" has no ContentSpinner "
      "component",
      "scenes/Main.json: /objects/0/fields/Glow:ContentLamp: \"Glow\" of prefab \"Coin\" has no "
      "ContentLamp component",
      "scenes/Main.json: /objects/0/fields/Halo:ContentLamp: prefab \"Coin\" has no child "
      "\"Halo\""}},
    {"files: a scene without objects, two prefabs of one name, keys a scene does not take",
     {{"scenes/Empty.json", R"({"object": []})"},
      {"prefabs/Coin.json", R"({"name": "Coin"})"},
      {"prefabs/track/Coin.json", R"({"name": "Coin"})"}},
     {"prefabs/track/Coin.json: /: a prefab named \"Coin\" is already in prefabs/Coin.json",
      "scenes/Empty.json: /object: unknown key; a scene takes objects",
      "scenes/Empty.json: /: missing \"objects\""}},
    {"animation files: a name that is not the file's, clips that are not there, a bad curve",
     {{"clips/Open.json", R"({"name": "Opening", "curves": []})"},
      {"clips/Fade.json", R"({"name": "Fade", "curves": [{"property": "glow", "keys": []}]})"},
      {"controllers/Dialog.json", R"({"name": "Dialog", "openClose": {"open": "Open",
          "close": "Close", "speed": 2}})"},
      {"prefabs/Box.json", R"({"name": "Box", "components": [
          {"type": "Animator", "fields": {"controller": "Dialog"}}]})"}},
     {"clips/Fade.json: /curves/0/property: clip \"Fade\": curve 0 (\"\"): \"property\" is one "
      "of localPosition[.x|.y|.z], localRotation, localScale[.x|.y|.z], active, color:NAME, "
      "float:NAME",
      "clips/Open.json: /name: \"Opening\" is not the file's name \"Open\"",
      "controllers/Dialog.json: /openClose/speed: unknown key; openClose takes open, close and "
      "blend",
      "controllers/Dialog.json: /openClose/open: no clip named \"Open\"",
      "controllers/Dialog.json: /openClose/close: no clip named \"Close\"",
      "prefabs/Box.json: /components/0/fields/controller: no asset named \"Dialog\""}},
    {"nesting deeper than the limit, in a prefab, a scene and a clip",
     {{"prefabs/Deep.json", DeepPrefab(20000)},
      {"prefabs/Shallow.json", DeepPrefab(31)},
      {"scenes/Main.json",
       "{\"objects\": [\n" + std::string(100, '[') + std::string(100, ']') + "]}"},
      // Brackets in comments and texts do not count.
      {"clips/Fold.json",
       "{\"name\": \"Fold\", // [[[\n \"curves\": \"[[\\\"[[\", " + std::string(70, '{')}},
     // Each names the bracket that opens level 65: Deep's 32nd child, the scene's 63rd list on
     // its line, the clip's 64th brace.
     {"clips/Fold.json: line 2, column 85: nested deeper than 64 levels of objects and lists",
      "prefabs/Deep.json: line 1, column 992: nested deeper than 64 levels of objects and lists",
      "scenes/Main.json: line 2, column 63: nested deeper than 64 levels of objects and lists"}},
};

// Registers the component types that the texts name. googletest builds a new fixture for each
// test, so every test starts with a folder of its own.
class ContentErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        // The row with Box.json needs Animator to be a known type: its expected line is about the
        // controller asset, and an unregistered type would be reported instead.
        ComponentRegistry::Add<Animator>();
    }
    TempDirectory folder;
};

TEST_F(ContentErrorsTest, EachBadFileGivesExactlyItsErrorLines) {
    for (size_t row = 0; row < badContent.size(); ++row) {
        const BadContent& bad = badContent[row];
        SCOPED_TRACE(bad.what);
        // The row number names the sub-folder, so one row's files are never read as part of
        // another's. Expected paths are relative to this folder, so the number does not appear in
        // them.
        std::filesystem::path assets = folder / std::to_string(row);
        for (const auto& [path, text] : bad.files) WriteFile(assets, path, text);
        // A fresh world and library for each row keep earlier content out; several rows define a
        // prefab named Coin, for example. The library is built on the world, so the world is made
        // first and goes last.
        World world;
        ContentLibrary library(world);
        // The row about references needs pic to exist as a picture, so that a sound field naming
        // it fails for its kind and not for an unknown name. It must be added before LoadAll,
        // which looks the names up.
        library.Assets().Add(std::make_shared<TestPicture>("pic"));
        // Loading does not stop at the first fault: the row of wrong shapes expects ten lines from
        // one file.
        EXPECT_EQ(library.LoadAll(assets), bad.errors);
    }
}

// Loading is all or nothing: Good.json has no fault, yet one unknown layer in the file beside it
// keeps its scene from being registered.
TEST_F(ContentErrorsTest, ContentWithAnyErrorRegistersNoScene) {
    WriteFile(folder.Path(), "scenes/Good.json", R"({"objects": [{"name": "A"}]})");
    WriteFile(folder.Path(), "scenes/Bad.json", R"({"objects": [{"name": "A", "layer": "X"}]})");
    World world;
    ContentLibrary library(world);
    EXPECT_EQ(library.LoadAll(folder.Path()),
              std::vector<std::string>{"scenes/Bad.json: /objects/0/layer: unknown layer \"X\""});
    EXPECT_FALSE(world.HasScene("Good"));
}

// The folder is never made. The line starts with the full path, unlike those for files, as there
// is no content folder for a path to be relative to.
TEST_F(ContentErrorsTest, AMissingFolderIsAnError) {
    std::filesystem::path nowhere = folder / "nowhere";
    EXPECT_EQ(ContentLibrary::Check(nowhere),
              std::vector<std::string>{nowhere.string() + ": /: no content folder here"});
}

// Required scenes are named before loading, because LoadAll is what reports the absent ones.
// Loading is there and adds no line; MainGame is not, and is reported under the file name it would
// have.
TEST_F(ContentErrorsTest, ASceneTheGameNeedsMustBeThere) {
    WriteFile(folder.Path(), "scenes/Loading.json", R"({"objects": [{"name": "A"}]})");
    World world;
    ContentLibrary library(world);
    library.RequireScene("Loading");
    library.RequireScene("MainGame");
    EXPECT_EQ(library.LoadAll(folder.Path()),
              std::vector<std::string>{
                  "scenes/MainGame.json: /: the game needs this scene, and there is none"});
    // An absent scene counts like any other error, so the valid one is not registered either.
    EXPECT_FALSE(world.HasScene("Loading"));
}

namespace fs = std::filesystem;

// One way to spoil a folder on disk. Links and permissions cannot be written down as file texts,
// so a row holds a function in place of a list of files.
struct BrokenFolder {
    const char* what;
    std::function<void(const fs::path&)> make;  // spoils a content folder holding a good scene
    std::vector<std::string> errors;            // exactly these lines, in order
    bool needsPermissions = false;  // the case only shows when file permissions bind the reader
};

// The reasons after "cannot be read: " are the system's own messages as glibc words them on Linux,
// apart from "not a file", so these rows depend on that wording.
const std::vector<BrokenFolder> brokenFolders = {
    {"a file that links to itself",
     [](const fs::path& assets) { fs::create_symlink("Loop.json", assets / "prefabs/Loop.json"); },
     {"prefabs/Loop.json: /: cannot be read: Too many levels of symbolic links"}},
    {"two folder links that lead to each other",
     [](const fs::path& assets) {
         // A relative link target is resolved from the folder holding the link, so "b" means
         // scenes/b. It need not exist yet when the link is made. Once both links stand, following
         // either one goes round until the system gives up, and each gets its own line.
         fs::create_directory_symlink("b", assets / "scenes/a");
         fs::create_directory_symlink("a", assets / "scenes/b");
     },
     {"scenes/a: /: cannot be read: Too many levels of symbolic links",
      "scenes/b: /: cannot be read: Too many levels of symbolic links"}},
    {"a link to nothing",
     [](const fs::path& assets) { fs::create_symlink("Gone.json", assets / "clips/Open.json"); },
     {"clips/Open.json: /: cannot be read: No such file or directory"}},
    {"a folder named as a scene file",
     [](const fs::path& assets) { fs::create_directories(assets / "scenes/Extra.json/inner"); },
     {"scenes/Extra.json: /: cannot be read: not a file"}},
    {"a sub-folder without permission to read",
     [](const fs::path& assets) {
         // The file is written before the folder is locked, as an ordinary user could not write
         // into it afterwards. Only the folder gets a line, since its contents cannot be listed.
         WriteFile(assets, "prefabs/locked/Coin.json", R"({"name": "Coin"})");
         fs::permissions(assets / "prefabs/locked", fs::perms::none);
     },
     {"prefabs/locked: /: cannot be read: Permission denied"},
     true},
    {"a file without permission to read",
     [](const fs::path& assets) {
         WriteFile(assets, "prefabs/Coin.json", R"({"name": "Coin"})");
         // The expected line for a locked file ends without a reason, while the one for a locked
         // folder gives the system's.
         fs::permissions(assets / "prefabs/Coin.json", fs::perms::none);
     },
     {"prefabs/Coin.json: /: cannot be read"},
     true},
};

// Each row starts from the same valid folder, so the error lines can only come from what its
// function did to it.
TEST_F(ContentErrorsTest, AnUnreadablePartOfTheFolderIsAnErrorNamingIt) {
    for (size_t row = 0; row < brokenFolders.size(); ++row) {
        const BrokenFolder& broken = brokenFolders[row];
        SCOPED_TRACE(broken.what);
        fs::path assets = folder / std::to_string(row);
        WriteFile(assets, "scenes/Main.json", R"({"objects": [{"name": "A"}]})");
        // Several rows put links straight into these two folders, and creating a link does not
        // create its parent.
        fs::create_directories(assets / "prefabs");
        fs::create_directories(assets / "clips");
        broken.make(assets);
        // Taken only once the folder is complete, so that just the reading is done under it. It
        // ends with the turn, before the next row's folder is built.
        UnprivilegedScope player;
        // When permissions do not bind the reader, a locked entry can be read after all and the
        // expected error would not come, so the row is passed over. The rows about links do not
        // depend on permissions and still run.
        if (broken.needsPermissions && !UnprivilegedScope::Bound()) continue;
        EXPECT_EQ(ContentLibrary::Check(assets), broken.errors);
        std::error_code ignored;  // so that the folder can be removed without root
        // Just one row makes this folder; the overload taking an error code keeps the call from
        // throwing in the others.
        fs::permissions(assets / "prefabs/locked", fs::perms::owner_all, ignored);
    }
}

}  // namespace
