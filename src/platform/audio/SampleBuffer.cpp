/*
 * Parts are summed, scaled and shaped in place as floats with no limit on their size; values are
 * clamped only when ToPcm makes the 16-bit samples that ToClip hands on. A mix that goes over full
 * scale therefore loses nothing until then, and Saturate or NormalizePeak can still bring it down.
 */
#include "platform/audio/SampleBuffer.h"

#include <algorithm>
#include <cmath>

SampleBuffer::SampleBuffer(int sampleRate, size_t sampleCount)
    : rate(sampleRate), data(sampleCount, 0.0f) {}

SampleBuffer SampleBuffer::Seconds(int sampleRate, float seconds) {
    return SampleBuffer(sampleRate,
                        static_cast<size_t>(std::lround(std::max(0.0f, seconds) * sampleRate)));
}

size_t SampleBuffer::IndexAt(float seconds) const {
    // Negative times count as 0, because a negative number cast to size_t would become a huge
    // index.
    return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * rate));
}

void SampleBuffer::Mix(const SampleBuffer& other, float gain, size_t offset, bool wrap) {
    size_t size = data.size();
    // An empty buffer has to leave before the modulo, which would divide by zero.
    if (size == 0) return;
    size_t done = 0;
    size_t target = offset % size;
    if (offset >= size && !wrap) return;
    // In runs up to the end of this buffer; with `wrap` each further run starts at 0 again.
    while (done < other.data.size()) {
        // With size 10, offset 8 and 5 samples to add, the first run fills 8 and 9; with `wrap`
        // the second puts the other 3 at 0 to 2.
        size_t run = std::min(other.data.size() - done, size - target);
        for (size_t i = 0; i < run; ++i) data[target + i] += other.data[done + i] * gain;
        done += run;
        if (!wrap) break;
        target = 0;
    }
}

void SampleBuffer::Scale(float gain) {
    for (float& sample : data) sample *= gain;
}

void SampleBuffer::FadeEdges(float inSeconds, float outSeconds) {
    size_t size = data.size();
    // Each fade is cut to the buffer's length. In a short sound the two ramps overlap and their
    // factors multiply.
    size_t fadeIn = std::min(size, IndexAt(inSeconds));
    size_t fadeOut = std::min(size, IndexAt(outSeconds));
    for (size_t i = 0; i < fadeIn; ++i) data[i] *= static_cast<float>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i) data[size - 1 - i] *= static_cast<float>(i) / fadeOut;
}

void SampleBuffer::Saturate(float drive) {
    // Dividing by tanh(drive) keeps full scale where it was while the loud parts round off.
    float norm = 1.0f / std::tanh(drive);
    for (float& sample : data) sample = std::tanh(sample * drive) * norm;
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float sample : data) peak = std::max(peak, std::fabs(sample));
    return peak;
}

void SampleBuffer::NormalizePeak(float peak) {
    float current = Peak();
    if (current > 0.0f) Scale(peak / current);
}

std::vector<int16_t> SampleBuffer::ToPcm() const {
    std::vector<int16_t> pcm(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        // Clamped before the cast: a sample of 1.5 would scale to about 49150, more than int16_t
        // can hold.
        float scaled = std::clamp(data[i], -1.0f, 1.0f) * 32767.0f;
        pcm[i] = static_cast<int16_t>(std::lround(scaled));
    }
    return pcm;
}

AudioClipRef SampleBuffer::ToClip(std::string name) const {
    return std::make_shared<const AudioClip>(std::move(name), rate, ToPcm());
}
