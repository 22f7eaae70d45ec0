/*
 * Runs JSON texts through the clip and controller parsers, checking what a good text turns into
 * and how a bad one is refused. A refusal returns null and fills an AnimationLoadError, whose
 * entry is the path to the offending member and whose what is the message. The two error tests
 * walk tables of ErrorCase; WithCurve and WithTransitions wrap a fragment in an otherwise valid
 * text, so that only the fragment can be at fault. A controller's state takes its clip by name
 * from an asset list or has it written inline.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationClipJson.h"
#include "platform/anim/AnimatorControllerJson.h"

namespace {

using Json = nlohmann::json;
using Assets = animtest::AssetList;

// A clip named "A" with one curve.
std::string WithCurve(const std::string& curve) {
    // The fragment becomes the first curve, so the entries expected for it start with "/curves/0".
    return R"({"name": "A", "curves": [)" + curve + "]}";
}

// The entry must match exactly, while says need only occur somewhere in the message. An empty
// entry stands for the text as a whole, as when it isn't valid JSON or isn't an object.
struct ErrorCase {
    std::string json;
    const char* entry;
    const char* says;
};

TEST(AnimationClipJsonTest, ReadsCurvesEventsLengthAndWrap) {
    AnimationLoadError error;
    auto clip = AnimationClipJson::ParseText(R"({
        "name": "DialogOpen", "length": 0.5, "wrap": "loop",
        "curves": [
            {"path": "Panel", "property": "localScale",
             "keys": [[0, [0.6, 0.6, 1]], [0.25, [1, 1, 1]]]},
            {"path": "Panel", "property": "localPosition.y", "keys": [[0, -40], [0.25, 0]]},
            {"property": "color:tint", "keys": [[0, [1, 1, 1, 0]], [0.25, "#ffffffff"]]},
            {"path": "Glow", "property": "active", "keys": [[0, false], [0.1, true]]},
            {"path": "Bar", "property": "float:fill", "keys": [[0, 0]]},
            {"path": "Panel", "property": "localRotation",
             "keys": [[0, [0, 350, 0]], [0.2, [0, 10, 0]]]}
        ],
        "events": [{"time": 0.25, "method": "Count", "argument": 3},
                   {"time": 0, "method": "Step"}]
    })",
                                             error);
    ASSERT_TRUE(clip) << error.ToString();
    EXPECT_EQ(clip->Name(), "DialogOpen");
    // The last key and the last event are both at 0.25, so this length comes from the "length"
    // member. It may exceed the last key, but the error cases show that it may not be shorter.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->DefaultWrapMode(), WrapMode::loop);
    ASSERT_EQ(clip->Curves().size(), 6u);
    EXPECT_EQ(clip->Curves()[1].Describe(), "\"Panel\" localPosition.y");
    // Halfway between -40 at 0 and 0 at 0.25.
    EXPECT_FLOAT_EQ(clip->Curves()[1].Evaluate(0.125f).y, -20.0f);
    // A curve without a "path" gets an empty one, which Describe shows as empty quotes.
    EXPECT_EQ(clip->Curves()[2].Describe(), "\"\" color:tint");
    // One curve may mix colours written as four numbers and as hex text. The last key is the hex
    // one, and its alpha of ff arrives as 1 in w.
    EXPECT_FLOAT_EQ(clip->Curves()[2].Evaluate(0.25f).w, 1.0f);
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].method, "Step");  // sorted by time
    // std::get throws if the variant holds another type, so this also checks that a whole number
    // in the JSON stays an int and doesn't become a float.
    EXPECT_EQ(std::get<int>(clip->Events()[1].argument), 3);
}

TEST(AnimationClipJsonTest, ErrorsSayWhereAndNameTheClipAndCurve) {
    // The misspelt "lenght" is intended: an unknown member is refused, not ignored, so a typing
    // mistake can't silently fall back to a default. Errors inside a curve name its number, then
    // its path and property as far as they were read before the error.
    std::vector<ErrorCase> cases{
        {R"([1])", "", "is a JSON object"},
        {R"({"curves": []})", "/name", "needs a \"name\""},
        {R"({"name": "A", "lenght": 1})", "/lenght", "clip \"A\": unknown member \"lenght\""},
        {R"({"name": "A", "wrap": "bounce"})", "/wrap", "\"once\", \"loop\" or \"clampForever\""},
        {WithCurve(R"({"path": "Body", "property": "localPos", "keys": [[0, 1]]})"),
         "/curves/0/property", "curve 0 (\"Body\"): \"property\" is one of"},
        {WithCurve(R"({"property": "active.x", "keys": [[0, true]]})"), "/curves/0/property",
         "\"property\" is one of"},
        {WithCurve(R"({"path": "Body", "property": "localScale", "keys": []})"), "/curves/0/keys",
         "curve 0 (\"Body\" localScale): \"keys\" is a list"},
        {WithCurve(
             R"({"path": "Body", "property": "localScale", "keys": [[0, [1, 1, 1]], [1, [1]]]})"),
         "/curves/0/keys/1/1",
         "clip \"A\": curve 0 (\"Body\" localScale): key 1: the value must be 3 numbers"},
        {WithCurve(R"({"property": "color:tint", "keys": [[0, "red"]]})"), "/curves/0/keys/0/1",
         "must be 4 numbers"},
        {WithCurve(R"({"path": "Arm", "property": "localPosition.x", "keys": [[-1, 0]]})"),
         "/curves/0/keys/0",
         "clip \"A\": curve 0 (\"Arm\" localPosition.x): key 0 has a time that is negative"},
        {R"({"name": "A", "length": 0.5, "curves": [{"property": "float:f", "keys": [[1, 0]]}]})",
         "/length", "ends before its last key or event at 1"},
        {R"({"name": "A", "events": [{"time": 0.5}]})", "/events/0/method", "event 0: \"method\""},
        {R"({"name": "A", "events": [{"time": 0.5, "method": "X", "argument": [1]}]})",
         "/events/0/argument", "\"argument\" is a number, flag or text"},
        {R"({"name": "A", "curves": [)", "", "not valid JSON"},
    };
    for (const ErrorCase& c : cases) {
        // A fresh error for each case keeps the text of an earlier one from satisfying a later
        // check.
        AnimationLoadError error;
        EXPECT_EQ(AnimationClipJson::ParseText(c.json, error), nullptr) << c.json;
        EXPECT_EQ(error.entry, c.entry) << c.json;
        EXPECT_NE(error.what.find(c.says), std::string::npos)
            << c.json << "\n  said: " << error.what;
    }
}

TEST(AnimatorControllerJsonTest, ReadsLayersStatesTransitionsAndClips) {
    Assets assets;
    AnimationLoadError error;
    // Parse takes a JSON value that is already parsed, where ParseText takes the text. An empty
    // list of curves is accepted, so a name is enough for a clip that is only looked up.
    auto win =
        AnimationClipJson::Parse(Json::parse(R"({"name": "RivalWin", "curves": []})"), error);
    ASSERT_TRUE(win) << error.ToString();
    // The clip has to be in the list before the controller is parsed, because "RivalWin" is
    // resolved to it during that call.
    assets.assets.push_back(win);
    auto controller = AnimatorControllerJson::ParseText(R"({
        "name": "RivalView",
        "parameters": [{"name": "TriWin", "type": "trigger"},
                       {"name": "visible", "type": "bool", "default": true},
                       {"name": "speed", "type": "float", "default": 1.5},
                       {"name": "lane", "type": "int", "default": -1}],
        "layers": [{"name": "Base", "default": "Hidden",
            "states": [{"name": "Win", "clip": "RivalWin"}, {"name": "Hidden"},
                       {"name": "Idle", "speed": 0.5,
                        "clip": {"name": "RivalIdle", "wrap": "loop", "length": 2}}],
            "transitions": [
                {"from": "*", "to": "Win", "when": ["TriWin"], "blend": 0.1, "restart": true},
                {"from": "Win", "to": "Idle", "exitTime": 1},
                {"from": "Idle", "to": "Hidden",
                 "when": ["!visible", {"parameter": "speed", "op": "<", "value": 0.1}]}]}]
    })",
                                                        &assets, error);
    ASSERT_TRUE(controller) << error.ToString();
    ASSERT_EQ(controller->Layers().size(), 1u);
    const AnimatorLayer& layer = controller->Layers()[0];
    // The default is kept as an index into states. "Hidden" is the second state here, so this
    // would fail if the first one were simply taken.
    EXPECT_EQ(layer.states[layer.defaultState].name, "Hidden");
    EXPECT_EQ(layer.states[0].clip, win);
    EXPECT_TRUE(layer.states[2].loop);  // from the clip's own wrap mode
    EXPECT_FLOAT_EQ(layer.states[2].speed, 0.5f);
    // A transition from "*" belongs to the layer and not to one of its states. Its "restart"
    // becomes canTransitionToSelf and its "blend" the duration in seconds.
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_TRUE(layer.anyStateTransitions[0].canTransitionToSelf);
    EXPECT_FLOAT_EQ(layer.anyStateTransitions[0].duration, 0.1f);
    ASSERT_EQ(layer.states[2].transitions.size(), 1u);
    // The short form "!visible" and the full form with an operator can stand in one list, and each
    // becomes a condition of the same transition.
    EXPECT_EQ(layer.states[2].transitions[0].conditions.size(), 2u);
    // Defaults of number parameters are held as floats, whether declared int or float, so the int
    // -1 reads back as -1.0.
    EXPECT_EQ(controller->Parameters()[controller->FindParameter("lane")].defaultNumber, -1.0f);
}

// A one-layer dialog controller with the given transitions.
std::string WithTransitions(const std::string& transitions) {
    // States and transitions stand at the top level here, without "layers", so the expected
    // entries start with "/transitions". Such a controller has a single layer, named "Base" in
    // messages.
    return R"({"name": "Dialog",
               "parameters": [{"name": "TriOpen", "type": "trigger"},
                              {"name": "level", "type": "float"}],
               "states": [{"name": "Hidden"}, {"name": "Open"}],
               "transitions": [)" +
           transitions + "]}";
}

TEST(AnimatorControllerJsonTest, ErrorsSayWhereAndNameWhatIsWrong) {
    // A fault in an inline clip keeps the clip's own entry after the state's, as in
    // "/states/0/clip/wrap". A repeated state is reported at the second of the two. "layers"
    // beside "states" is refused even when both are empty, since the members' presence counts and
    // not their contents.
    std::vector<ErrorCase> cases{
        {R"({"name": "D", "states": [{"name": "A", "clip": "Missing"}]})", "/states/0/clip",
         "controller \"D\": state \"A\": there is no animation clip named \"Missing\""},
        {R"({"name": "D", "states": [{"name": "A", "clip": {"name": "In", "wrap": 3}}]})",
         "/states/0/clip/wrap", "state \"A\": clip \"In\": \"wrap\""},
        {R"({"name": "D", "parameters": [{"name": "x", "type": "double"}], "states": []})",
         "/parameters/0/type", "parameter 0 (\"x\"): \"type\" is"},
        {R"({"name": "D", "states": []})", "/states", "layer \"Base\" has no states"},
        {R"({"name": "D", "states": [{"name": "A"}, {"name": "A"}]})", "/states/1",
         "state \"A\" is declared twice"},
        {R"({"name": "D", "default": "B", "states": [{"name": "A"}]})", "/default",
         "the default state \"B\" does not exist"},
        {WithTransitions(R"({"from": "Hidden", "to": "Opened", "when": ["TriOpen"]})"),
         "/transitions/0/to", "transition 0 (Hidden -> Opened): no state \"Opened\""},
        {WithTransitions(R"({"from": "*", "to": "Open", "when": ["TriOpn"]})"),
         "/transitions/0/when/0", "transition 0 (any state -> Open): no parameter \"TriOpn\""},
        {WithTransitions(R"({"from": "*", "to": "Open", "when": ["level"]})"),
         "/transitions/0/when/0", "parameter \"level\" is a float, which this condition cannot"},
        {WithTransitions(R"({"from": "Hidden", "to": "Open"})"), "/transitions/0",
         "has neither a condition nor an exit time"},
        {WithTransitions(R"({"from": "Hidden", "to": "Open",
                             "when": [{"parameter": "level", "op": ">>", "value": 1}]})"),
         "/transitions/0/when/0", "a condition is"},
        {WithTransitions(R"({"from": "Hidden", "to": "Open", "exitTime": 1, "blend": -1})"),
         "/transitions/0/blend", "the blend must be 0 seconds or more"},
        {R"({"name": "D", "layers": [{"name": "Top", "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
         "/layers/0/transitions/0/to", "layer \"Top\", transition 0 (A -> B): no state \"B\""},
        {R"({"name": "D", "layers": [], "states": []})", "/layers", "not both"},
    };
    for (const ErrorCase& c : cases) {
        AnimationLoadError error;
        // With no asset list, a clip given by name can't be found, which is what the "Missing"
        // case relies on. The other cases need no list.
        EXPECT_EQ(AnimatorControllerJson::ParseText(c.json, nullptr, error), nullptr) << c.json;
        EXPECT_EQ(error.entry, c.entry) << c.json;
        EXPECT_NE(error.what.find(c.says), std::string::npos)
            << c.json << "\n  said: " << error.what;
    }
}

}  // namespace
