#include "sounds/SoundBank.h"

#include <algorithm>
#include <array>
#include <string>
#include <thread>

#include <spdlog/spdlog.h>

#include "sounds/ChaserSounds.h"
#include "sounds/ImpactSounds.h"
#include "sounds/InterfaceSounds.h"
#include "sounds/MovementSounds.h"
#include "sounds/MusicLoops.h"

namespace {

// How one sound is made and how loud it ends up. Effects peak high so they stand out over the
// music (which MusicLoops levels itself); frequent ones (swipes, clicks) sit lower so a busy run
// is not tiring. The dense, sustained ones (sirens, horn) peak a little lower than the sparse
// ones, since their peak is nearer their loudness; the crash that ends a run peaks highest.
struct Recipe {
    std::string_view name;
    SampleBuffer (*make)(int rate);
    float peak;  // 0 for music: leave the loop's own level and its seam alone
};

// The music loops come first.
constexpr size_t musicLoopCount = 2;
constexpr std::array<Recipe, 27> recipes = {{
    {"audioBackgrond", MusicLoops::RunTheme, 0.0f},
    {"audioRoadBonus", MusicLoops::BonusTheme, 0.0f},
    {"audioButton", InterfaceSounds::Button, 0.7f},
    {"audioTapPlay", InterfaceSounds::TapPlay, 0.85f},
    {"audioOpenBox", InterfaceSounds::OpenBox, 0.85f},
    {"audioSwipeMove", MovementSounds::SwipeMove, 0.55f},
    {"audioSwipeUp", MovementSounds::SwipeUp, 0.6f},
    {"audioSwipeDown", MovementSounds::SwipeDown, 0.6f},
    {"audioUpSkis", MovementSounds::UpSkis, 0.85f},
    {"audioCollider", ImpactSounds::Collider, 0.85f},
    {"audioColliderDie", ImpactSounds::ColliderDie, 0.95f},
    {"audioSurprise", InterfaceSounds::Surprise, 0.85f},
    {"audioShowMessage", InterfaceSounds::ShowMessage, 0.7f},
    {"audioRocket", MovementSounds::Rocket, 0.85f},
    {"audioCable", MovementSounds::Cable, 0.8f},
    {"audioTrapoline", MovementSounds::Trampoline, 0.8f},
    {"audioBrokenGlass", ImpactSounds::BrokenGlass, 0.85f},
    {"audioParReborn", MovementSounds::Reborn, 0.85f},
    {"audioParColSkis", ImpactSounds::ParColSkis, 0.85f},
    {"audioBonusText", InterfaceSounds::BonusText, 0.85f},
    {"audioEatBonusBox", InterfaceSounds::EatBonusBox, 0.85f},
    {"audioPoStart", ChaserSounds::PoliceStart, 0.8f},
    {"audioPoNear", ChaserSounds::PoliceNear, 0.8f},
    {"audioPoFar", ChaserSounds::PoliceFar, 0.55f},
    {"audioCoin", InterfaceSounds::Coin, 0.85f},
    {"audioEatItem", InterfaceSounds::EatItem, 0.8f},
    {"audioHorn", ChaserSounds::Horn, 0.85f},
}};
static_assert(recipes[musicLoopCount - 1].peak == 0.0f && recipes[musicLoopCount].peak > 0.0f,
              "the music loops come first");

constexpr size_t gameClipCount = 24;

constexpr std::array<std::string_view, recipes.size()> names = [] {
    std::array<std::string_view, recipes.size()> all{};
    for (size_t i = 0; i < recipes.size(); ++i) all[i] = recipes[i].name;
    return all;
}();

const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

// One shared clip per recipe, named at once and made later: by a preparing worker, or by the
// first thread that needs its samples (AudioClip makes sure that happens once). Built on first
// use, before any worker starts, so the clips outlive the workers.
const std::array<AudioClipRef, recipes.size()>& Clips() {
    static const std::array<AudioClipRef, recipes.size()> clips = [] {
        std::array<AudioClipRef, recipes.size()> all;
        for (size_t i = 0; i < recipes.size(); ++i) {
            std::string_view name = recipes[i].name;
            all[i] = std::make_shared<const AudioClip>(
                std::string(name), SoundBank::sampleRate,
                [name] { return SoundBank::Render(name).ToPcm(); });
        }
        return all;
    }();
    return clips;
}

AudioClipRef Shared(size_t index) {
    return Clips()[index];
}

}  // namespace

std::span<const std::string_view> SoundBank::GameClipNames() {
    return std::span(names).first(gameClipCount);
}

std::span<const std::string_view> SoundBank::ExtraClipNames() {
    return std::span(names).subspan(gameClipCount);
}

bool SoundBank::IsMusic(std::string_view name) {
    const Recipe* recipe = FindRecipe(name);
    return recipe && recipe->peak == 0.0f;
}

SampleBuffer SoundBank::Render(std::string_view name) {
    const Recipe* recipe = FindRecipe(name);
    if (!recipe) return SampleBuffer(sampleRate, 0);
    SampleBuffer sound = recipe->make(sampleRate);
    if (recipe->peak > 0.0f) {
        // A millisecond in, and out over the last stretch of the tail: no recipe may start or
        // stop with a click, even one whose tail is still ringing when its buffer ends.
        sound.FadeEdges(0.001f, std::clamp(sound.Seconds() * 0.15f, 0.02f, 0.12f));
        sound.NormalizePeak(recipe->peak);
    }
    return sound;
}

AudioClipRef SoundBank::Make(std::string_view name) {
    if (!FindRecipe(name)) return nullptr;
    return Render(name).ToClip(std::string(name));
}

AudioClipRef SoundBank::Find(std::string_view name) {
    const Recipe* recipe = FindRecipe(name);
    if (!recipe) {
        spdlog::warn("SoundBank: no sound named '{}'", name);
        return nullptr;
    }
    return Shared(static_cast<size_t>(recipe - recipes.data()));
}

std::vector<AudioClipRef> SoundBank::GameClips() {
    std::vector<AudioClipRef> clips;
    for (size_t i = 0; i < gameClipCount; ++i) clips.push_back(Shared(i));
    return clips;
}

std::vector<AudioClipRef> SoundBank::All() {
    std::vector<AudioClipRef> clips;
    for (size_t i = 0; i < recipes.size(); ++i) clips.push_back(Shared(i));
    return clips;
}

void SoundBank::PrepareInBackground() {
    // Two workers for the life of the process: one makes the two music loops (most of the
    // work), the run theme first and the bonus road's after it, which no one hears for minutes;
    // the other makes every effect, so the menu's sounds come early. One loop at a time keeps
    // the start-up peak of memory down: a loop's float layers are tens of megabytes until it is
    // mixed down. The clips are named before they start, so nobody waits for them but a reader
    // of samples not yet made. At exit the workers are asked to stop and finish just the clip in
    // hand; a clip they leave is made by whoever needs it. They touch nothing but the clips.
    Clips();
    static std::jthread music([](std::stop_token stop) {
        for (size_t i = 0; i < musicLoopCount && !stop.stop_requested(); ++i) Shared(i)->Prepare();
    });
    static std::jthread effects([](std::stop_token stop) {
        for (size_t i = musicLoopCount; i < recipes.size() && !stop.stop_requested(); ++i) {
            Shared(i)->Prepare();
        }
    });
}
