#include "sounds/MusicLoops.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "platform/audio/Instruments.h"
#include "platform/audio/LoopSequencer.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/StateVariableFilter.h"
#include "platform/audio/SynthMath.h"

using SynthMath::NoteHz;

namespace {

// One note of a part: where it starts and how long it is held, in 16th steps from the top of
// the loop, and its MIDI pitch.
struct Note {
    float step;
    float length;
    int pitch;
};

// A bar's harmony: the bass root and three chord tones voiced around middle C.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

std::array<float, 3> ChordHz(const Chord& chord, int transpose) {
    return {NoteHz(static_cast<float>(chord.tones[0] + transpose)),
            NoteHz(static_cast<float>(chord.tones[1] + transpose)),
            NoteHz(static_cast<float>(chord.tones[2] + transpose))};
}

// Notes given bar by bar (steps within the bar) become steps from the top of the loop.
std::vector<Note> InBars(std::initializer_list<std::initializer_list<Note>> bars) {
    std::vector<Note> notes;
    float barStart = 0.0f;
    for (const auto& bar : bars) {
        for (Note note : bar) {
            note.step += barStart;
            notes.push_back(note);
        }
        barStart += LoopSequencer::stepsPerBar;
    }
    return notes;
}

// Drums shared by both themes: kick on every beat, clap on 2 and 4, hats on the off-beats with
// quieter 16ths between (`busyHats` makes every 16th count), a crash at the top of bars 1 and 5
// and a clap pickup into the loop's return.
void PlayDrums(const LoopSequencer& grid, SampleBuffer& track, bool busyHats) {
    int rate = grid.Rate();
    SampleBuffer kick = Instruments::Kick(rate);
    SampleBuffer snare = Instruments::Snare(rate, 11);
    SampleBuffer closedHat = Instruments::Hat(rate, 23, 0.028f);
    SampleBuffer openHat = Instruments::Hat(rate, 29, 0.16f);
    SampleBuffer crash = Instruments::Crash(rate, 31);
    int steps = grid.Steps();
    for (int step = 0; step < steps; ++step) {
        int inBar = step % LoopSequencer::stepsPerBar;
        int bar = step / LoopSequencer::stepsPerBar;
        float at = static_cast<float>(step);
        if (inBar % 4 == 0) grid.Place(track, kick, at, 1.0f);
        if (inBar == 4 || inBar == 12) grid.Place(track, snare, at, 0.62f);
        bool offBeat = inBar % 4 == 2;
        bool openHere = offBeat && inBar == 14 && (busyHats || bar % 2 == 1);
        if (openHere) {
            grid.Place(track, openHat, at, 0.30f);
        } else if (offBeat) {
            grid.Place(track, closedHat, at, 0.34f);
        } else if (inBar % 2 == 1 || busyHats) {
            grid.Place(track, closedHat, at, inBar % 2 == 1 ? 0.14f : 0.2f);
        }
    }
    grid.Place(track, crash, 0.0f, 0.22f);
    grid.Place(track, crash, 4.0f * LoopSequencer::stepsPerBar, 0.16f);
    // The last bar ends in a short clap run that throws the loop back to its top.
    float lastBar = static_cast<float>(steps - LoopSequencer::stepsPerBar);
    for (float step : {13.0f, 14.5f, 15.0f}) grid.Place(track, snare, lastBar + step, 0.3f);
}

std::vector<float> KickSteps(const LoopSequencer& grid) {
    std::vector<float> steps;
    for (int step = 0; step < grid.Steps(); step += 4) steps.push_back(static_cast<float>(step));
    return steps;
}

using Voice = SampleBuffer (*)(int rate, float hz, float seconds);

void PlayPart(const LoopSequencer& grid, SampleBuffer& track, const std::vector<Note>& notes,
              float gain, Voice voice, float heldShare = 0.85f) {
    // A part repeats the same few notes many times: each pitch and length is rendered once.
    std::map<std::pair<int, float>, SampleBuffer> rendered;
    for (const Note& note : notes) {
        // Held for less than the written length: the gaps keep a fast line crisp.
        float seconds = note.length * grid.StepSeconds() * heldShare;
        auto key = std::make_pair(note.pitch, seconds);
        auto found = rendered.find(key);
        if (found == rendered.end()) {
            float hz = NoteHz(static_cast<float>(note.pitch));
            found = rendered.emplace(key, voice(grid.Rate(), hz, seconds)).first;
        }
        grid.Place(track, found->second, note.step, gain);
    }
}

SampleBuffer BellVoice(int rate, float hz, float) {
    return Instruments::Bell(rate, hz, 0.5f);
}

// The loop's mix, built part by part: each part is added the moment it is finished and let go
// (a part is megabytes of floats), so a theme holds the mix and one part at a time, not all of
// them at once.
class Mixdown {
public:
    explicit Mixdown(const LoopSequencer& grid) : mix(grid.NewTrack()) {}
    void Add(const SampleBuffer& part, float gain) { mix.Mix(part, gain); }
    // Rounds off the loudest moments and sets the music's level.
    SampleBuffer Finish() {
        mix.NormalizePeak(0.95f);
        mix.Saturate(1.3f);
        mix.NormalizePeak(MusicLoops::musicPeak);
        return std::move(mix);
    }

private:
    SampleBuffer mix;
};

SampleBuffer Drums(const LoopSequencer& grid, bool busyHats) {
    SampleBuffer track = grid.NewTrack();
    PlayDrums(grid, track, busyHats);
    return track;
}

SampleBuffer Part(const LoopSequencer& grid, const std::vector<Note>& notes, Voice voice) {
    SampleBuffer track = grid.NewTrack();
    PlayPart(grid, track, notes, 1.0f, voice);
    return track;
}

SampleBuffer Echoed(const LoopSequencer& grid, SampleBuffer track, float feedback, float wet) {
    grid.Echo(track, 3.0f, feedback, wet);
    return track;
}

// Pumped under the kick on every beat.
SampleBuffer Ducked(const LoopSequencer& grid, SampleBuffer track, float depth, float tau) {
    std::vector<float> kicks = KickSteps(grid);
    grid.Duck(track, kicks, depth, tau);
    return track;
}

// A chord on each bar's off-beats, `transpose` semitones from where the chords are voiced.
template <size_t bars>
SampleBuffer Stabs(const LoopSequencer& grid, const std::array<Chord, bars>& chords, int transpose,
                   float stepsHeld) {
    SampleBuffer stabs = grid.NewTrack();
    for (size_t bar = 0; bar < bars; ++bar) {
        float barStart = static_cast<float>(bar * LoopSequencer::stepsPerBar);
        SampleBuffer stab = Instruments::Stab(grid.Rate(), ChordHz(chords[bar], transpose),
                                              grid.StepSeconds() * stepsHeld);
        for (float offBeat : {2.0f, 6.0f, 10.0f, 14.0f}) {
            grid.Place(stabs, stab, barStart + offBeat, 1.0f);
        }
    }
    return stabs;
}

// A noise riser over the last two beats, gone by the top of the loop.
SampleBuffer Riser(const LoopSequencer& grid) {
    SampleBuffer riser = grid.NewTrack();
    NoiseSource noise(97);
    StateVariableFilter sweep(grid.Rate());
    size_t riseStart = grid.IndexOf(static_cast<float>(grid.Steps() - 8));
    size_t riseLength = grid.Length() - riseStart;
    for (size_t i = 0; i < riseLength; ++i) {
        float share = static_cast<float>(i) / riseLength;
        if (i % 8 == 0) sweep.Tune(800.0f + 7000.0f * share * share, 1.5f);
        riser[riseStart + i] = sweep.BandPass(noise.Next()) * share * share * (1.0f - share) * 4.0f;
    }
    return riser;
}

SampleBuffer BassLine(int rate, float hz, float seconds) {
    return Instruments::Bass(rate, hz, seconds, 0.7f);
}

}  // namespace

SampleBuffer MusicLoops::RunTheme(int rate) {
    LoopSequencer grid(rate, 128.0f, 8);
    // i - VI - III - VII, then i - VI - VII - V: the major V at the end pulls back into the top.
    const std::array<Chord, 8> chords = {{{45, {57, 60, 64}},
                                          {41, {57, 60, 65}},
                                          {48, {55, 60, 64}},
                                          {43, {55, 59, 62}},
                                          {45, {57, 60, 64}},
                                          {41, {57, 60, 65}},
                                          {43, {55, 59, 62}},
                                          {40, {56, 59, 64}}}};
    const std::vector<Note> lead = InBars({
        {{0, 2, 76}, {2, 2, 76}, {4, 3, 81}, {7, 1, 79}, {8, 2, 76}, {10, 2, 74}, {12, 4, 76}},
        {{0, 2, 72}, {2, 2, 72}, {4, 3, 77}, {7, 1, 76}, {8, 2, 72}, {10, 2, 69}, {12, 4, 72}},
        {{0, 2, 67}, {2, 2, 72}, {4, 3, 76}, {7, 1, 74}, {8, 2, 72}, {10, 2, 76}, {12, 4, 79}},
        {{0, 3, 74}, {3, 1, 71}, {4, 2, 74}, {6, 2, 79}, {8, 2, 77}, {10, 2, 76}, {12, 4, 74}},
        {{0, 2, 76}, {2, 2, 76}, {4, 3, 81}, {7, 1, 79}, {8, 2, 76}, {10, 2, 74}, {12, 4, 76}},
        {{0, 2, 72}, {2, 2, 72}, {4, 3, 77}, {7, 1, 79}, {8, 4, 81}, {12, 2, 79}, {14, 2, 77}},
        {{0, 2, 74}, {2, 2, 74}, {4, 3, 79}, {7, 1, 77}, {8, 2, 74}, {10, 2, 71}, {12, 4, 74}},
        {{0, 2, 76},
         {2, 2, 80},
         {4, 3, 83},
         {7, 1, 80},
         {8, 2, 76},
         {10, 2, 74},
         {12, 2, 71},
         {14, 2, 68}},
    });

    // Octave-jumping eighths: the engine of the chase.
    std::vector<Note> bass;
    std::vector<Note> arp;
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = chords[bar];
        float barStart = static_cast<float>(bar * LoopSequencer::stepsPerBar);
        for (int eighth = 0; eighth < 8; ++eighth) {
            bass.push_back({barStart + eighth * 2.0f, 1.6f, chord.root + (eighth % 2) * 12});
        }
        static constexpr int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            int index = order[sixteenth % 8];
            int pitch = index == 3 ? chord.tones[0] + 24 : chord.tones[index] + 12;
            arp.push_back({barStart + sixteenth, 1.0f, pitch});
        }
    }

    Mixdown mix(grid);
    mix.Add(Drums(grid, false), 0.9f);
    mix.Add(Ducked(grid, Part(grid, bass, BassLine), 0.45f, 0.09f), 0.62f);
    mix.Add(Ducked(grid, Stabs(grid, chords, 0, 0.9f), 0.5f, 0.08f), 0.30f);
    mix.Add(
        Ducked(grid, Echoed(grid, Part(grid, arp, Instruments::Pluck), 0.25f, 0.3f), 0.35f, 0.08f),
        0.13f);
    mix.Add(Echoed(grid, Part(grid, lead, Instruments::Lead), 0.3f, 0.28f), 0.38f);
    return mix.Finish();
}

SampleBuffer MusicLoops::BonusTheme(int rate) {
    LoopSequencer grid(rate, 140.0f, 8);
    // I - V - vi - IV twice, the second time turning on IV - V to lift back into the top.
    const std::array<Chord, 8> chords = {{{48, {60, 64, 67}},
                                          {43, {59, 62, 67}},
                                          {45, {60, 64, 69}},
                                          {41, {60, 65, 69}},
                                          {48, {60, 64, 67}},
                                          {43, {59, 62, 67}},
                                          {41, {60, 65, 69}},
                                          {43, {59, 62, 67}}}};
    const std::vector<Note> melody = InBars({
        {{0, 2, 64},
         {2, 2, 67},
         {4, 2, 72},
         {6, 2, 67},
         {8, 2, 64},
         {10, 2, 67},
         {12, 2, 69},
         {14, 2, 67}},
        {{0, 2, 62}, {2, 2, 67}, {4, 2, 71}, {6, 2, 67}, {8, 4, 74}, {12, 2, 71}, {14, 2, 67}},
        {{0, 2, 60},
         {2, 2, 64},
         {4, 2, 69},
         {6, 2, 64},
         {8, 2, 72},
         {10, 2, 71},
         {12, 2, 69},
         {14, 2, 64}},
        {{0, 2, 65}, {2, 2, 69}, {4, 4, 72}, {8, 2, 69}, {10, 2, 65}, {12, 4, 67}},
        {{0, 2, 64},
         {2, 2, 67},
         {4, 2, 72},
         {6, 2, 67},
         {8, 2, 64},
         {10, 2, 67},
         {12, 2, 69},
         {14, 2, 67}},
        {{0, 2, 62}, {2, 2, 67}, {4, 2, 71}, {6, 2, 74}, {8, 2, 76}, {10, 2, 74}, {12, 4, 71}},
        {{0, 2, 69},
         {2, 2, 72},
         {4, 2, 77},
         {6, 2, 72},
         {8, 2, 69},
         {10, 2, 72},
         {12, 2, 74},
         {14, 2, 72}},
        {{0, 2, 71}, {2, 2, 74}, {4, 4, 79}, {8, 2, 77}, {10, 2, 74}, {12, 2, 71}, {14, 2, 67}},
    });

    // A bouncing, syncopated bass and bright off-beat chords.
    std::vector<Note> bass;
    for (int bar = 0; bar < 8; ++bar) {
        float barStart = static_cast<float>(bar * LoopSequencer::stepsPerBar);
        static constexpr std::array<std::pair<float, int>, 6> groove = {
            {{0.0f, 0}, {3.0f, 0}, {6.0f, 12}, {8.0f, 0}, {11.0f, 0}, {14.0f, 12}}};
        for (const auto& [step, octave] : groove) {
            bass.push_back({barStart + step, 1.7f, chords[bar].root + octave});
        }
    }
    // The tune on a pluck with a bell an octave above it: sparkle for the reward road.
    std::vector<Note> octaveUp = melody;
    for (Note& note : octaveUp) note.pitch += 12;

    Mixdown mix(grid);
    mix.Add(Drums(grid, true), 0.85f);
    mix.Add(Ducked(grid, Part(grid, bass, BassLine), 0.45f, 0.08f), 0.58f);
    mix.Add(Ducked(grid, Stabs(grid, chords, 12, 0.8f), 0.5f, 0.07f), 0.24f);
    mix.Add(Echoed(grid, Part(grid, melody, Instruments::Pluck), 0.3f, 0.3f), 0.34f);
    mix.Add(Echoed(grid, Part(grid, octaveUp, BellVoice), 0.35f, 0.35f), 0.14f);
    mix.Add(Riser(grid), 0.16f);
    return mix.Finish();
}
