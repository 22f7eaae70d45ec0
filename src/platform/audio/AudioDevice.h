#pragma once
// The sound output of a world. The app owns one, opens it at start-up, lends it to its world
// (world.Services().Provide) and keeps it open while the world runs; sound sources find it
// through their world's services. It is OpenAL (OpenAL Soft) when a device can be opened,
// otherwise a null device: nothing is heard, but sources behave exactly the same, because where
// a source is in its clip is tracked by the source itself on the frame clock (see
// PlaybackCursor), never read back from the mixer.
//
// Wiring (src/app): open it before the first scene loads, close it (or destroy it) after the
// world is gone:
//     AudioDevice audio;
//     audio.Open(AudioDevice::ModeFor(options.headless));   // headless: null, window: automatic
//     world.Services().Provide(audio);
// Tests do the same with `audio.Open(AudioDevice::Mode::null)`, declaring the device before the
// world so that it outlives the world's sources. Without a device, or with a closed one, sources
// are silent and still keep time, as on the null device.
//
// Clips are uploaded to OpenAL buffers on first play, once per clip, and kept (with the clip)
// until Close. Main thread only; OpenAL Soft mixes on its own thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

class AudioDevice {
public:
    enum class Mode {
        automatic,  // OpenAL unless ALSOFT_DRIVERS=null asks for silence; null when it fails
        null,       // no sound output at all (headless runs, tests)
        openAl,     // OpenAL even with ALSOFT_DRIVERS=null; null when it fails
    };

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The mode the app asks for: null without a window or without anything to play sound on
    // (no sound card, no sound server), automatic otherwise.
    static Mode ModeFor(bool headless) {
        return headless || !HasSoundOutput() ? Mode::null : Mode::automatic;
    }
    // Whether this machine has a sound card or a sound server to talk to. Asking OpenAL on a
    // machine with neither only fills the terminal with the sound libraries' complaints.
    static bool HasSoundOutput();

    // Opens the output (closing an earlier opening of this one). Returns whether sound is heard,
    // i.e. OpenAL is in use; logs which output it is.
    bool Open(Mode mode = Mode::automatic);
    // Releases every OpenAL source and buffer and the device; sources go silent.
    void Close();

    bool IsOpen() const { return open; }
    // OpenAL is in use (false on the null device and when closed).
    bool IsAudible() const { return alDevice != nullptr; }
    // "OpenAL: <device name>", "null" or "closed", for logs and the console.
    const std::string& Description() const { return description; }

    // The loudness of everything the game plays, 0 (silent) to 1 (as mixed), over the volumes
    // of the sources: the player's master volume. Kept across openings; values outside 0..1
    // are clamped.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    // ---- for AudioVoice: OpenAL names on this opening of the device ----
    // A token of this opening, new with every Open and let go at Close: a voice keeps a weak
    // reference to the token its source was made under, so it can tell that the source belongs
    // to an older opening, or to another device, and is gone.
    struct Opening {};
    const std::shared_ptr<const Opening>& CurrentOpening() const { return opening; }
    // The OpenAL buffer holding `clip`, uploaded on first use; 0 on the null device or when the
    // clip cannot be uploaded (logged once per clip).
    unsigned BufferFor(const AudioClipRef& clip);
    // A new OpenAL source playing unpositioned (straight to the speakers), or 0.
    unsigned NewSource();
    void DeleteSource(unsigned source);
    // Clips uploaded so far (one buffer each).
    size_t BufferCount() const { return buffers.size(); }
    size_t SourceCount() const { return sources.size(); }
    // OpenAL sources OpenAL itself reports as playing right now (for diagnostics; the game
    // asks its sources, never this).
    size_t PlayingSourceCount() const;

private:
    bool OpenAl();
    void ReleaseAl();

    struct Upload {
        AudioClipRef clip;  // held so the key's address cannot be reused by another clip
        unsigned buffer = 0;
    };

    bool open = false;
    std::shared_ptr<const Opening> opening;  // empty while closed
    std::string description = "closed";
    float masterVolume = 1.0f;
    void* alDevice = nullptr;   // ALCdevice*
    void* alContext = nullptr;  // ALCcontext*
    std::unordered_map<const AudioClip*, Upload> buffers;
    std::vector<unsigned> sources;
};
