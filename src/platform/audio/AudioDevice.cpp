/*
 * Opens the OpenAL output, or a silent null device in its place, and owns the sources and sample
 * buffers made on it. Open closes what was open before, then falls back to the null device when
 * OpenAL is not wanted or fails; the device counts as open either way. On the null device
 * BufferFor and NewSource return 0, the id that stands for no sound. Buffers are uploaded at a
 * clip's first use and kept until Close, which also deletes the remaining sources.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

namespace {

ALCdevice* AsDevice(void* device) {
    return static_cast<ALCdevice*>(device);
}
ALCcontext* AsContext(void* context) {
    return static_cast<ALCcontext*>(context);
}

// OpenAL Soft's own switch for "no sound card here": mixing into nothing would only cost a
// thread, so the automatic mode takes it as a request for the null device.
bool EnvironmentAsksForSilence() {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::string_view(drivers) == "null";
}

}  // namespace

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::HasSoundOutput() {
    std::error_code error;
    // The error_code overload reports a failed lookup as not found instead of throwing.
    if (std::filesystem::exists("/dev/snd", error)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    for (const char* socket : {"pulse/native", "pipewire-0"}) {
        if (std::filesystem::exists(std::filesystem::path(runtime) / socket, error)) return true;
    }
    return false;
}

bool AudioDevice::Open(Mode mode) {
    Close();
    open = true;
    opening = std::make_shared<const Opening>();

    // Asking for OpenAL outright skips the environment check, which only the automatic mode makes.
    bool wantsAl =
        mode == Mode::openAl || (mode == Mode::automatic && !EnvironmentAsksForSilence());
    // True means OpenAL is in use; the false returned further down means the null device took its
    // place.
    if (wantsAl && OpenAl()) return true;

    description = "null";
    const char* why = mode == Mode::null ? "no sound output asked for"
                      : wantsAl          ? "OpenAL could not be opened"
                                         : "ALSOFT_DRIVERS=null";
    spdlog::info("audio: null device ({}): sounds keep time but are not heard", why);
    return false;
}

bool AudioDevice::OpenAl() {
    // The current context is shared by the whole process, so making ours current would take it
    // away from whoever set the other.
    if (alcGetCurrentContext() != nullptr) {
        spdlog::warn("audio: another OpenAL context is current; using the null device");
        return false;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        spdlog::warn("audio: OpenAL device opened but no context could be made current");
        if (context) alcDestroyContext(context);
        // The context has to go first, since a device that still has one cannot be closed.
        alcCloseDevice(device);
        return false;
    }
    alDevice = device;
    alContext = context;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    description = std::string("OpenAL: ") + (name ? name : "unnamed device");
    spdlog::info("audio: {}", description);
    // A new context starts at full gain, so a volume set before opening is applied here.
    alListenerf(AL_GAIN, masterVolume);
    return true;
}

void AudioDevice::SetMasterVolume(float volume) {
    // NaN would pass through std::clamp unchanged, while 1.5 or infinity becomes 1.
    if (std::isnan(volume)) {
        spdlog::warn("audio: master volume NaN is not a volume; it stays at {}", masterVolume);
        return;
    }
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (alDevice) alListenerf(AL_GAIN, masterVolume);
}

void AudioDevice::Close() {
    if (!open) return;
    // Must run before buffers is cleared, as the ids of the OpenAL buffers to delete are kept
    // there.
    ReleaseAl();
    buffers.clear();
    open = false;
    opening.reset();
    description = "closed";
}

void AudioDevice::ReleaseAl() {
    if (!alDevice) return;
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (ALuint source : sources) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    sources.clear();
    for (auto& [clip, upload] : buffers) {
        ALuint buffer = upload.buffer;
        if (buffer != 0) alDeleteBuffers(1, &buffer);
    }
    // The deletions above need the context current, but it must not be current when it is
    // destroyed, so it is let go between the two.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(alContext));
    alcCloseDevice(AsDevice(alDevice));
    alContext = nullptr;
    alDevice = nullptr;
}

unsigned AudioDevice::BufferFor(const AudioClipRef& clip) {
    if (!alDevice || !clip) return 0;
    auto found = buffers.find(clip.get());
    if (found != buffers.end()) return found->second.buffer;

    // A failed upload is remembered as buffer 0, so it is logged once and not retried per play.
    Upload& upload = buffers[clip.get()];
    upload.clip = clip;
    // May block: a clip whose samples are not made yet makes them now or waits for them.
    const std::vector<int16_t>& samples = clip->Samples();
    if (samples.empty() || clip->SampleRate() <= 0) {
        spdlog::warn("audio: clip '{}' has no samples or no rate; it plays silently", clip->Name());
        return 0;
    }
    // Clears any older error, so that the check below reports just the two calls between.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        spdlog::warn("audio: clip '{}' could not be uploaded (OpenAL error {:#x})", clip->Name(),
                     error);
        if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
        return 0;
    }
    upload.buffer = buffer;
    return buffer;
}

unsigned AudioDevice::NewSource() {
    if (!alDevice) return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // OpenAL Soft allows a few hundred sources; past that a source is simply not heard.
        spdlog::warn("audio: no more OpenAL sources ({} in use); a sound source stays silent",
                     sources.size());
        return 0;
    }
    // The game's sounds are not placed in space: relative to the listener at its position,
    // they reach both speakers at full gain.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    sources.push_back(source);
    return source;
}

void AudioDevice::DeleteSource(unsigned source) {
    if (!alDevice || source == 0) return;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] != source) continue;
        // Order does not matter here, so the last id fills the gap: deleting 3 from 3, 5, 9 leaves
        // 9, 5.
        sources[i] = sources.back();
        sources.pop_back();
        ALuint name = source;
        alSourceStop(name);
        alDeleteSources(1, &name);
        return;
    }
}

size_t AudioDevice::PlayingSourceCount() const {
    size_t playing = 0;
    for (ALuint source : sources) {
        // Starts as stopped so that a query that fails does not count as playing.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++playing;
    }
    return playing;
}
