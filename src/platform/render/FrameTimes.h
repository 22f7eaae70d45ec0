#pragma once
// What drawn frames cost, for benchmarks and the window's `frametimes` command: how many, frames
// per second, the median, 99th percentile and longest frame, the frames over 50 ms, the CPU time
// of the whole process a frame (the software rasteriser's threads included) and the peak
// resident memory. Frame times go into a fixed histogram (0.05 ms steps, the longest kept
// exactly), so recording never allocates however long the run. Main thread only.
#include <array>
#include <cstdint>
#include <string>

class FrameTimes {
public:
    struct Summary {
        long long frames = 0;
        double framesPerSecond = 0;
        double medianMs = 0;
        double p99Ms = 0;
        double maxMs = 0;
        long long framesOver50Ms = 0;
        double cpuMsPerFrame = 0;
        double peakResidentMb = 0;
    };

    // Starts counting from now (frames, time and CPU time so far are forgotten).
    void Reset();
    // One frame that took `milliseconds` of wall time.
    void Record(double milliseconds);
    Summary Summarize() const;
    // One line: "frames 600, 62.1 fps, median 15.2 ms, p99 18.9 ms, max 24.0 ms, ...".
    static std::string Describe(const Summary& summary);

    // The process's CPU time (all threads) in seconds, and its peak resident size in MB.
    static double ProcessCpuSeconds();
    static double PeakResidentMegabytes();

private:
    static constexpr double binMs = 0.05;
    static constexpr int binCount = 8000;  // up to 400 ms; longer frames land in the last bin
    double Percentile(double share) const;

    std::array<uint32_t, binCount> bins{};
    long long frames = 0;
    double totalMs = 0;
    double maxMs = 0;
    long long over50 = 0;
    double cpuAtReset = ProcessCpuSeconds();
};
