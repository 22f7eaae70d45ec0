/*
 * Keeps a row of pooled segments along z, slides it past the runner each frame and recycles what
 * has gone by. ResetTerrain, SetNewScene and SetBonusScene choose scene, direction and start
 * position, then fill the row through AddNewTerrain; LateUpdate moves it, and Recycle drops the
 * oldest segment and asks for a new one. The listShowTerrain row runs from oldest to newest,
 * runCodeTerrain is the next pool position to lay out, and runFront gives the direction, so these
 * three must change together. An active segment counts as taken and an inactive one as free.
 * Speed, game status and the saved position are shared through Modules.
 */
#include "track/TerrainController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"
#include "track/TrackRunner.h"
#include "track/TrackSnapshotCheck.h"
#include "track/TrackSpeed.h"

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

float Z(const GameObject& segment) {
    return segment.GetTransform().LocalPosition().z;
}

// The objects passed here are optional: an unset Ref is passed over.
void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void TerrainController::Reflect(FieldVisitor& v) {
    constexpr FieldRange count{0, 1000};
    v.Field("indexScenesNow", indexScenesNow);
    v.Field("listIndexScenesNormal", listIndexScenesNormal);
    v.Field("listIndexScenesBonus", listIndexScenesBonus);
    v.Field("maxShowTerrainFront", maxShowTerrainFront, count);
    v.Field("maxShowTerrainBack", maxShowTerrainBack, count);
    v.Field("originMaxShowFront", originMaxShowFront, count);
    v.Field("originMaxShowBack", originMaxShowBack, count);
    v.Field("runFront", runFront, FieldRange{-1, 1});
    v.Field("listShowTerrain", listShowTerrain);
    v.Field("runCodeTerrain", runCodeTerrain);
    v.Field("pointCodeTerrain", pointCodeTerrain);
    v.Field("listCodeTerrain", listCodeTerrain);
    v.Field("numEditSpeed", numEditSpeed);
    v.Field("pointBySpeed", pointBySpeed);
    // UpdateSpeedMap reschedules itself with this delay, so the range starts above zero.
    v.Field("timeChangeSpeed", timeChangeSpeed, FieldRange{0.01, 100000});
    v.Field("stepSpeedMove", stepSpeedMove);
    v.Field("destanShowMore", destanShowMore);
    v.Field("effectAvatar", effectAvatar);
    v.Field("containEffectAvatar", containEffectAvatar);
    v.Field("poolTerrains", poolTerrains);
    v.Field("oldSpeedGame", oldSpeedGame);
    v.Field("oldIndexScenesNow", oldIndexScenesNow);
    v.Field("pointFirst", pointFirst);
    v.Field("distanEffect", distanEffect);
    v.Field("speedEffect", speedEffect);
    v.Field("oldTimeEffect", oldTimeEffect);
    v.Field("oldTimeLoad", oldTimeLoad);
}

// Invoke and CancelInvoke name UpdateSpeedMap and UpdateSpeedBack by these strings, so a rename
// has to be made here and at those calls.
void TerrainController::DeclareMethods(MethodTable<TerrainController>& table) {
    table.Add("ResetTerrain", &TerrainController::ResetTerrain);
    table.Add("SetNewScene", &TerrainController::SetNewScene);
    table.Add("SetBonusScene", &TerrainController::SetBonusScene);
    table.Add("AddNewTerrain", &TerrainController::AddNewTerrain);
    table.Add("GetListCodeTerrainNow", &TerrainController::GetListCodeTerrainNow);
    table.Add("GetPointRunTerrain", &TerrainController::GetPointRunTerrain);
    table.Add("SaveRunPosition", &TerrainController::SaveRunPosition);
    table.Add("UpdateSpeedMap", &TerrainController::UpdateSpeedMap);
    table.Add("UpdateSpeedBack", &TerrainController::UpdateSpeedBack);
}

void TerrainController::Start() {
    // The configured counts are kept as the normal ones, because SetBonusScene raises the working
    // counts by one and the other scene methods restore them from here.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    // Room for every segment a track can hold, so laying out never allocates in a run
    // (the bonus road holds one more than it lays out, and the turn-around one more again).
    listShowTerrain.reserve(static_cast<size_t>(std::max(originMaxShowFront, originMaxShowBack)) +
                            8);
    FindPool();
}

// Called from Start and again from ResetTerrain, so a pool that appears late is still picked up.
// Once a pool is found, poolChecked turns later calls into no-ops, and the scene lists are checked
// a single time.
void TerrainController::FindPool() {
    if (poolChecked) return;
    // A pool already set on this component wins over the shared one.
    if (!poolTerrains && Modules::poolTerrains) {
        poolTerrains = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
    }
    if (!poolTerrains) {
        if (!warnedNoPool) {
            spdlog::error(
                "track: {} has no segment pool (Modules.poolTerrains) yet; the track "
                "stays empty until there is one",
                GetGameObject().Name());
            warnedNoPool = true;
        }
        return;
    }
    poolChecked = true;
    // Problems in the scene lists are logged but do not stop the track from being laid out.
    for (const std::string& line : TrackSnapshotCheck::SceneLists(
             *poolTerrains, listIndexScenesNormal, listIndexScenesBonus, originMaxShowFront)) {
        spdlog::error("track: {}: {}", GetGameObject().Name(), line);
    }
}

// ---- the pool

const std::vector<Ref<GameObject>>* TerrainController::ScenePool(int scene) const {
    // Null stands for no pool or a scene index out of range, negative ones included. Otherwise the
    // result points into the pool's own list, so it is valid only while that list stays in place.
    if (!poolTerrains || scene < 0 ||
        scene >= static_cast<int>(poolTerrains->listUseTerrain.size())) {
        return nullptr;
    }
    return &poolTerrains->listUseTerrain[scene].listTerrain;
}

// Null when the segment is null or has no such component; the layout code then counts its length
// as 0.
TerrainInformation* TerrainController::Information(const GameObject* segment) {
    return segment ? segment->GetComponent<TerrainInformation>() : nullptr;
}

// ---- adding segments

void TerrainController::AddNewTerrain(bool handleSafe) {
    // Lays out at most one segment and moves runCodeTerrain past it. If no position has a free
    // segment, the loop ends and the row stays one shorter.
    const std::vector<Ref<GameObject>>* pool = ScenePool(indexScenesNow);
    if (!pool || pool->empty()) {
        if (!warnedEmptyScene) {
            spdlog::error("track: scene {} has no segments; nothing is laid out", indexScenesNow);
            warnedEmptyScene = true;
        }
        return;
    }
    const int size = static_cast<int>(pool->size());
    // A position whose segment is missing (a code without a template) or still on the track is
    // passed over, at most once round the list.
    for (int attempt = 0; attempt <= size; ++attempt) {
        if (runCodeTerrain >= size) {
            if (Modules::useBonus) return;  // the bonus road has run out: the track ends
            runCodeTerrain = 0;
        } else if (runCodeTerrain < 0) {
            // Below zero means the reversed road has used position 0. TurnAround sets a
            // non-negative position before it calls back into this method, so the recursion goes
            // one level deep.
            TurnAround(handleSafe);
            return;
        }
        // With maxShowTerrainFront at 5, positions 0 to 4 repeat and position 5 is never laid out
        // in the tutorial.
        if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) {
            runCodeTerrain = 0;  // the tutorial keeps cycling its first stretch
        }
        GameObject* chosen = ChooseInstance(runCodeTerrain);
        if (chosen && !chosen->ActiveSelf()) {
            Place(*chosen, handleSafe);
            return;
        }
        runCodeTerrain += runFront >= 1 ? 1 : -1;
    }
}

// The position must lie inside the current scene's list. The result may be null or still active,
// which the caller has to check. Alternatives are considered only when running forward; the
// reversed road takes each position's own segment.
GameObject* TerrainController::ChooseInstance(int i) {
    const std::vector<Ref<GameObject>>& pool = *ScenePool(indexScenesNow);
    GameObject* own = pool[i].Get();
    TerrainInformation* information = Information(own);
    if (runFront <= 0 || !information) return own;
    int alternative = ChooseAlternative(*information);
    if (alternative < 0) return own;
    GameObject* free = FreeInstanceOf(information->listTerrainRan[alternative], i);
    // When every instance of the alternative is in use or reserved, the position's own segment
    // stands in.
    return free ? free : own;
}

// Returns an index into listTerrainRan, or -1 to use the position's own segment. A recorded
// stretch takes precedence over the random draw until its codes are used up.
int TerrainController::ChooseAlternative(const TerrainInformation& information) {
    const std::vector<std::string>& alternatives = information.listTerrainRan;
    if (!listCodeTerrain.empty()) {
        // Replaying a recorded stretch: the first recorded code, when it is an alternative here.
        size_t cut = listCodeTerrain.find(';');
        // This view points into listCodeTerrain, so the search must finish before the erase below.
        // From "A;B;C" it reads "A" and leaves "B;C"; the last code has no separator and empties
        // the string.
        std::string_view first = std::string_view(listCodeTerrain).substr(0, cut);
        auto found = std::find(alternatives.begin(), alternatives.end(), first);
        int chosen =
            found == alternatives.end() ? -1 : static_cast<int>(found - alternatives.begin());
        // The code is consumed even when it is no alternative here. That is the normal case for a
        // recorded segment that was the position's own, and -1 then gives that segment again.
        listCodeTerrain.erase(0, cut == std::string::npos ? std::string::npos : cut + 1);
        return chosen;
    }
    // The upper bound is exclusive, as the list-size draw below relies on, so the draw is 0 to 99.
    // With percentRan at 30, draws 0 to 29 choose an alternative: 30 in 100.
    int draw = Random::Range(0, 100);
    if (draw >= information.percentRan || alternatives.empty()) return -1;
    return Random::Range(0, static_cast<int>(alternatives.size()));
}

GameObject* TerrainController::FreeInstanceOf(const std::string& code, int i) const {
    const std::vector<Ref<GameObject>>& pool = *ScenePool(indexScenesNow);
    // The next few positions are left alone: their own segments are about to be laid out.
    auto freeAt = [&](int position) -> GameObject* {
        GameObject* candidate = pool[position].Get();
        TerrainInformation* information = Information(candidate);
        bool fits = information && information->codeTerrain == code && !candidate->ActiveSelf();
        return fits ? candidate : nullptr;
    };
    // With i at 10 and maxShowTerrainFront at 5, positions 0 to 9 are tried first, then 15
    // onwards; 10 to 14 are skipped.
    for (int position = 0; position < i; ++position) {
        if (GameObject* found = freeAt(position)) return found;
    }
    for (int position = i + maxShowTerrainFront; position < static_cast<int>(pool.size());
         ++position) {
        if (GameObject* found = freeAt(position)) return found;
    }
    return nullptr;
}

// Expects an inactive segment and joins it to the newest one, edge to edge. Only the first segment
// of an empty row takes pointCodeTerrain as its z.
void TerrainController::Place(GameObject& segment, bool handleSafe) {
    TerrainInformation* information = Information(&segment);
    float length = information ? information->lengthTerrain : 0.0f;
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty() && listShowTerrain.back()) {
        GameObject& newest = *listShowTerrain.back();
        TerrainInformation* newestInformation = Information(&newest);
        float newestLength = newestInformation ? newestInformation->lengthTerrain : 0.0f;
        // Positions are segment middles, so two neighbours lie half the sum of their lengths
        // apart. A 60 long segment after a 30 long one at z 100 goes to 145 when running forward,
        // or to 55 when reversed.
        z = Z(newest) + static_cast<float>(runFront) * 0.5f * (newestLength + length);
    }
    segment.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    segment.SetActive(true);
    if (information) information->Restart(handleSafe);
    listShowTerrain.emplace_back(&segment);
    // The position advances by one even when an alternative was laid out, so the scene's own order
    // is kept.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

void TerrainController::TurnAround(bool handleSafe) {
    // The reversed bonus road has used its whole list: run it forward from here on.
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    // The newest segment of the reversed road has the lowest z, so after the reversal it is the
    // first to be recycled and the highest one is at the back, where Place joins the next. If
    // positions 5 to 0 were in the row, its size of 6 is also the next position to lay out
    // forward.
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    // Cancelled before the old speed is restored; a pending step would otherwise add to it.
    CancelInvoke("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    // Must be set before the call below, or the new segment would be placed on the wrong side and
    // the position would count down again.
    runFront = 1;
    AddNewTerrain(handleSafe);
    // The bonus-road banner is the run lifecycle's (ShowMessageBonusRoad), shown from there.
}

// Deactivating a segment is what gives it back to the pool. Clearing the list keeps its reserved
// storage.
void TerrainController::ClearTrack() {
    for (const Ref<GameObject>& segment : listShowTerrain) SetActiveIfSet(segment, false);
    listShowTerrain.clear();
}

// ---- scenes

int TerrainController::DrawNormalScene(int other) const {
    // The redraw loop ends only if the list holds a scene other than the given one, so that is
    // checked first. With scenes 0 and 1 and 0 given, it redraws until it gets 1. A list without
    // another scene yields its first entry, and an empty list yields the given scene.
    bool anotherExists = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                     [other](int scene) { return scene != other; });
    if (!anotherExists) return listIndexScenesNormal.empty() ? other : listIndexScenesNormal[0];
    int drawn = other;
    while (drawn == other) {
        drawn =
            listIndexScenesNormal[Random::Range(0, static_cast<int>(listIndexScenesNormal.size()))];
    }
    return drawn;
}

void TerrainController::SetNewScene(int indexScene) {
    SetActiveIfSet(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    runFront = 1;
    // The old row has to go before the fill below, because Place would join new segments to it and
    // its active segments could not be chosen.
    ClearTrack();
    int entered = indexScenesNow;
    // A value of -1 means no bonus road was entered. Otherwise the remembered scene wins and
    // indexScene is ignored.
    if (oldIndexScenesNow == -1) {
        indexScenesNow = indexScene;
    } else {
        indexScenesNow = oldIndexScenesNow;  // leaving the bonus road: back where we were
        oldIndexScenesNow = -1;
    }
    // A negative index asks for a random normal scene, different from the one just left where the
    // list has another.
    if (indexScenesNow < 0) indexScenesNow = DrawNormalScene(entered);
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
    if (listIndexScenesBonus.empty()) {
        spdlog::error("track: {} has no bonus scene; the track stays as it is",
                      GetGameObject().Name());
        return;
    }
    SetActiveIfSet(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // Saved before the speed is zeroed; TurnAround puts it back when the road changes direction.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0.0f;
    runFront = -1;
    ClearTrack();
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow =
        listIndexScenesBonus[Random::Range(0, static_cast<int>(listIndexScenesBonus.size()))];
    const std::vector<Ref<GameObject>>* pool = ScenePool(indexScenesNow);
    // The reversed road is laid from the end of its list down to 0: a pool of 8 starts at position
    // 7.
    runCodeTerrain = pool ? static_cast<int>(pool->size()) - 1 : 0;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainBack; ++i) AddNewTerrain(true);
    // The road stands still until this delay has passed, then UpdateSpeedBack builds up speed.
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

void TerrainController::ResetTerrain() {
    // Steps still pending from an earlier run would change the new run's speed, and a second
    // UpdateSpeedMap chain would raise it twice as often.
    CancelInvoke("UpdateSpeedBack");
    CancelInvoke("UpdateSpeedMap");
    FindPool();  // a pool published after this component started
    oldIndexScenesNow = -1;
    SetActiveIfSet(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    // The saved position is copied into the working fields first, because AcceptSnapshot checks
    // and may replace those fields before anything is laid out.
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    AcceptSnapshot();
    runFront = 1;
    ClearTrack();
    // The first segment at once, so the menu shows a whole segment from the first frame.
    for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(i != 0);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Returns true if the working fields fit the pool. A misfit is replaced by the start of the first
// normal scene; without a pool the fields are left as they are. The Modules copies are not changed
// here.
bool TerrainController::AcceptSnapshot() {
    if (!poolTerrains) return false;
    std::string problem =
        TrackSnapshotCheck::Snapshot(*poolTerrains, listIndexScenesNormal, indexScenesNow,
                                     runCodeTerrain, pointCodeTerrain, listCodeTerrain);
    if (problem.empty()) return true;
    spdlog::warn(
        "track: the saved track (SaveIndexTypeTerrain {}, SaveIndexRunTerrain {}, "
        "SaveCodeRunTerrain \"{}\") no longer fits the content: {}; a fresh track is laid out",
        indexScenesNow, runCodeTerrain, listCodeTerrain, problem);
    indexScenesNow = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal[0];
    runCodeTerrain = 0;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    return false;
}

// ---- speed

void TerrainController::UpdateSpeedMap() {
    // The cap is tested before the step, so the speed can exceed it until the next call. With a
    // cap of 100 and a step of 5, 98 becomes 103, and the following call sets 100 and ends the
    // chain. Outside play the timer goes on without adding speed.
    if (Modules::statusGame == StatusGame::play && Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return;  // at the cap: no more steps this run
    }
    if (Modules::statusGame == StatusGame::play) Modules::speedGame += stepSpeedMove;
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += speedBackStep;
    // The chain ends by itself once speedBackMax is reached; the last step may go a little beyond
    // it.
    if (Modules::speedGame < speedBackMax) Invoke("UpdateSpeedBack", speedBackRepeat);
}

// ---- the frame step

void TerrainController::LateUpdate() {
    // Three cases: a finished run recoils until its effect is done, play and bonusEffect move the
    // track, and in any other status it stands still.
    if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) {
        Recoil();
        return;
    }
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) {
        return;
    }
    GameObject* bonusVeil = Modules::panelBGEffectBonus.Get();
    // While the bonus veil is showing, the track waits unless runAffterDownBonus is set.
    if (bonusVeil && bonusVeil->ActiveSelf() && !Modules::runAffterDownBonus) return;
    // Recycle reads the front and back of the list, so it must not be reached with an empty one.
    if (listShowTerrain.empty()) return;
    float move = TrackSpeed::UnitsPerSecond(numEditSpeed) * GetWorld().Time().deltaTime;
    // Forward running lowers z and the reversed road raises it. The score below uses the unsigned
    // distance.
    float step = static_cast<float>(runFront) * move;
    for (const Ref<GameObject>& segment : listShowTerrain) {
        if (!segment) continue;
        Transform& transform = segment->GetTransform();
        glm::vec3 at = transform.LocalPosition();
        at.z -= step;
        transform.SetLocalPosition(at);
    }
    Recycle();
    CountScore(move);
    UpdateRivalPanel();
}

void TerrainController::Recoil() {
    if (listShowTerrain.empty() || !listShowTerrain[0]) {
        Modules::runGameOverEffect = true;  // nothing to recoil: the run's end need not wait
        return;
    }
    // The start position is taken once, on the first recoil frame, so that the travelled distance
    // is measured from a fixed point.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = Z(*listShowTerrain[0]);
    }
    // A fixed step a frame, whatever the frame time: the recoil is a short jolt, not a motion.
    for (const Ref<GameObject>& segment : listShowTerrain) {
        if (!segment) continue;
        Transform& transform = segment->GetTransform();
        glm::vec3 at = transform.LocalPosition();
        at.z += speedEffect;
        transform.SetLocalPosition(at);
    }
    // From -10 with speedEffect 0.5 and distanEffect 3, the limit is -7; the seventh frame reaches
    // -6.5 and ends the effect.
    if (Z(*listShowTerrain[0]) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// Replaces at most one segment a frame.
void TerrainController::Recycle() {
    GameObject* oldest = listShowTerrain.front().Get();
    GameObject* newest = listShowTerrain.back().Get();
    if (!oldest || !newest) return;
    bool passed = false;
    if (runFront >= 1) {
        TerrainInformation* information = Information(oldest);
        float length = information ? information->lengthTerrain : 0.0f;
        // A segment is dropped once its far edge is destanShowMore behind zero. With length 30 and
        // a margin of 10, that is a middle at -25 or lower.
        passed = Z(*oldest) <= -0.5f * length - destanShowMore;
    } else {
        // Running in reverse, the row grows at its low end, so the newest segment decides: once
        // its middle comes up to -destanShowMore, another is needed behind it.
        passed = Z(*newest) >= -destanShowMore;
    }
    if (!passed) return;
    // Deactivated before the new one is chosen, so this segment is free to be picked again at
    // once.
    oldest->SetActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

// ---- score

int TerrainController::FormatScore(float score, char* out) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The result is padded with
    // leading zeros to scoreDigits, so with 6 digits 123.4 becomes "000123". The caller's buffer
    // must hold the longer of the padding and the number, plus the terminator; the return value
    // leaves the terminator out.
    double rounded = Mathf::RoundHalfToEven(static_cast<double>(score));
    // Far beyond any run; keeps the conversion defined for any value the console can set.
    constexpr double limit = 1e15;
    long long value =
        std::isfinite(rounded) ? static_cast<long long>(std::clamp(rounded, -limit, limit)) : 0;
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    int length = static_cast<int>(end - digits);
    int pad = std::max(0, scoreDigits - length);
    std::memset(out, '0', static_cast<size_t>(pad));
    std::memcpy(out + pad, digits, static_cast<size_t>(length));
    // Neither to_chars nor memcpy writes a terminator.
    out[pad + length] = '\0';
    return pad + length;
}

void TerrainController::CountScore(float move) {
    // Neither the tutorial nor the reversed part of the bonus road earns score.
    if (Modules::gameGuide == "YES" || runFront < 0) return;
    Modules::scorePlayer += move * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    char text[32];
    FormatScore(Modules::scorePlayer, text);
    // The score changes by fractions each frame, so the label is touched only when the visible
    // digits differ.
    if (std::strcmp(text, scoreText) == 0) return;
    // Copies the whole buffer, so scoreText must be at least as large as text.
    std::memcpy(scoreText, text, sizeof text);
    GameObject* label = Modules::textScorePlay.Get();
    Text* scoreLabel = label ? label->GetComponent<Text>() : nullptr;
    if (scoreLabel) scoreLabel->text.assign(scoreText);  // reuses the label's storage
}

// ---- the rival to overtake

void TerrainController::UpdateRivalPanel() {
    // While the target is ahead, shows the points still missing. Once it is reached, plays the
    // overtaking effect and moves on to the next rival, or hides the panel if there is none.
    GameObject* panel = Modules::panelHighScoreNow.Get();
    if (!panel || !panel->ActiveSelf()) return;
    GameObject* avatar = panel->FindChild("Avatar");
    GameObject* nameObject = panel->FindChild("TextHighScore");
    Text* name = nameObject ? nameObject->GetComponent<Text>() : nullptr;
    if (Modules::scorePlayer < Modules::totalScoreNow) {
        GameObject* missingObject = Modules::textHighScore.Get();
        Text* missing = missingObject ? missingObject->GetComponent<Text>() : nullptr;
        if (missing) {
            char digits[24];
            double left = Mathf::RoundHalfToEven(Modules::totalScoreNow - Modules::scorePlayer);
            auto [end, error] = std::to_chars(digits, digits + sizeof digits,
                                              static_cast<long long>(std::min(left, 1e15)));
            (void)error;
            missing->text.assign(digits, end);
        }
        return;
    }
    auto* image = avatar ? avatar->GetComponent<Image>() : nullptr;
    SpriteRef picture = image ? image->sprite : SpriteRef();
    if (Modules::fbHighScore.empty()) {
        // The target was the player's own best.
        CreateEffectAvatar(picture, AllLanguages::playHighScore[Modules::indexLanguage]);
        panel->SetActive(false);
        return;
    }
    // Must come before the name and picture are replaced below, since the effect shows the rival
    // just overtaken.
    CreateEffectAvatar(picture, name ? name->text : std::string());
    size_t n = Modules::fbHighScore.size();
    // The last entry of each list is the current rival and the one before it is next: with scores
    // 900, 500 and 300, passing 300 makes 500 the target. The name and avatar lists must reach as
    // far as the scores.
    if (n < 2 || Modules::fbNameEnemy.size() < n || Modules::fbAvatarEnemy.size() < n) {
        panel->SetActive(false);
    } else {
        if (name) {
            std::string upper = Modules::fbNameEnemy[n - 2];
            // The unsigned char cast matters because toupper is undefined for negative values,
            // which bytes of non-ASCII names can be.
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            name->text = upper;
        }
        Modules::totalScoreNow = Modules::fbHighScore[n - 2];
        // The next rival's picture arrives with the online rival loader; until then, the blank.
        if (image) image->sprite = Modules::iconAvatarNull;
    }
    // The overtaken rival is removed only after the next one has been read, since the indices
    // above count from the end. The score list cannot be empty here because that case returned
    // earlier.
    if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
    if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
    Modules::fbHighScore.pop_back();
}

void TerrainController::CreateEffectAvatar(SpriteRef newSprite, const std::string& newName) {
    float now = static_cast<float>(GetWorld().Time().time);
    // Effects that follow too closely are dropped, not queued. An oldTimeEffect of 0 means none
    // has been shown, so the first is not held back.
    if (now - oldTimeEffect < rivalEffectSpacing && oldTimeEffect > 0.0f) return;
    oldTimeEffect = now;
    GameObject* original = effectAvatar.Get();
    if (!original) return;
    GameObject* effect = GetWorld().Instantiate(*original, containEffectAvatar.Get());
    effect->GetTransform().SetLocalPosition({0, 0, 0});
    if (GameObject* picture = effect->FindDescendant("Avatar")) {
        if (auto* image = picture->GetComponent<Image>()) image->sprite = newSprite;
    }
    if (GameObject* label = effect->FindDescendant("TextHighScore")) {
        if (auto* text = label->GetComponent<Text>()) text->text = newName;
    }
    GetWorld().Destroy(effect, 1.0f);
}

// ---- the snapshot

void TerrainController::GetListCodeTerrainNow() {
    // Appends to listCodeTerrain from oldest to newest without clearing it, so the caller has to
    // clear it first. The result, such as "A;B;C", is the form ChooseAlternative reads back.
    for (size_t i = 0; i < listShowTerrain.size(); ++i) {
        TerrainInformation* information = Information(listShowTerrain[i].Get());
        if (!information) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += information->codeTerrain;
    }
}

glm::vec4 TerrainController::GetPointRunTerrain() {
    // On the bonus road (or any scene the menu cannot show) there is nothing to record: a
    // negative position keeps the previous record, where a zero would overwrite it.
    if (!Contains(listIndexScenesNormal, indexScenesNow)) return {0.0f, -1.0f, 0.0f, 0.0f};
    // The result carries the scene in x, the pool position of the oldest segment in y, its z in z
    // and the ground height in w. Early returns leave z and w at 0.
    glm::vec4 result(0.0f);
    result.x = static_cast<float>(indexScenesNow);
    listCodeTerrain.clear();
    float ground = TrackRunner::GroundHeight();
    const std::vector<Ref<GameObject>>* pool = ScenePool(indexScenesNow);
    int poolSize = pool ? static_cast<int>(pool->size()) : 0;
    // The next position less the row's length gives the oldest one. With next at 2, five shown and
    // a pool of 20, -3 wraps to 17; in the tutorial's cycle of five it wraps to 2.
    int oldest = runCodeTerrain - maxShowTerrainFront;
    if (oldest < 0) oldest += Modules::gameGuide == "YES" ? maxShowTerrainFront : poolSize;
    result.y = static_cast<float>(oldest);
    if (listShowTerrain.size() >= 2 && listShowTerrain[0] && listShowTerrain[1]) {
        TerrainInformation* first = Information(listShowTerrain[0].Get());
        TerrainInformation* second = Information(listShowTerrain[1].Get());
        bool firstFits = first && first->supportMenu;
        bool secondFits = second && second->supportMenu;
        // This search leaves the code list empty, so the row is drawn afresh from the position
        // found. If no earlier segment fits, y stays -1 and the previous record is kept.
        if (!firstFits) {
            // Back to the nearest earlier segment the menu can stand the runner on.
            result.y = -1.0f;
            for (int position = std::min(oldest, poolSize) - 1; position >= 0; --position) {
                TerrainInformation* information = Information((*pool)[position].Get());
                if (information && information->supportMenu) {
                    result.y = static_cast<float>(position);
                    break;
                }
            }
            return result;
        }
        float secondNear = 0.5f * second->lengthTerrain + destanShowMore;
        if (!secondFits && Z(*listShowTerrain[1]) < secondNear) {
            GetListCodeTerrainNow();
            return result;
        }
    }
    result.w = ground;
    if (!listShowTerrain.empty() && listShowTerrain[0]) {
        result.z = Z(*listShowTerrain[0]);
        GetListCodeTerrainNow();
    }
    return result;
}

void TerrainController::SaveRunPosition() {
    // The vector holds whole numbers as floats, so they are rounded back. A negative position
    // leaves both Modules and the stored record untouched; otherwise the Modules fields are set
    // first, and ResetTerrain later starts from those same fields.
    glm::vec4 point = GetPointRunTerrain();
    int position = Mathf::RoundToInt(point.y);
    if (position < 0) return;
    Modules::indexTypeTerrain = Mathf::RoundToInt(point.x);
    Modules::indexRunTerrain = position;
    Modules::pointRunTerrain = point.z;
    Modules::pointHeroTerrain = point.w;
    Modules::listCodeTerrain = listCodeTerrain;
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
}
