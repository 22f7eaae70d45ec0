/*
 * Gathers frame times into a histogram and running totals, then derives a summary from them on
 * request. Record feeds the counts, Summarize reads them without clearing, and Reset starts a new
 * run and takes the CPU time that later summaries subtract.
 */
#include "platform/render/FrameTimes.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

void FrameTimes::Reset() {
    bins.fill(0);
    frames = 0;
    totalMs = 0;
    maxMs = 0;
    over50 = 0;
    cpuAtReset = ProcessCpuSeconds();
}

void FrameTimes::Record(double milliseconds) {
    milliseconds = std::max(milliseconds, 0.0);
    // 16.61 ms goes to bin 332; 500 ms would be bin 10000 and is held to the last, 7999.
    int bin = std::min(static_cast<int>(milliseconds / binMs), binCount - 1);
    ++bins[bin];
    ++frames;
    totalMs += milliseconds;
    maxMs = std::max(maxMs, milliseconds);
    if (milliseconds > 50.0) ++over50;
}

double FrameTimes::Percentile(double share) const {
    if (frames == 0) return 0;
    // The smallest time that at least `share` of the frames took no longer than: the upper
    // edge of its bin, so that the answer errs long by at most one step.
    auto wanted = static_cast<long long>(share * static_cast<double>(frames) + 0.5);
    // The rank of the frame sought: 600 frames at 0.99 give 594. A rank of 0 would be met by the
    // first bin even when empty.
    wanted = std::clamp(wanted, 1LL, frames);
    long long seen = 0;
    for (int bin = 0; bin < binCount; ++bin) {
        seen += bins[bin];
        // The last bin has no upper edge, so it answers with the longest frame. Elsewhere the cap
        // keeps a percentile from exceeding it: if every frame took 16.61 ms, the edge 16.65
        // becomes 16.61.
        if (seen >= wanted) return bin == binCount - 1 ? maxMs : std::min((bin + 1) * binMs, maxMs);
    }
    return maxMs;
}

FrameTimes::Summary FrameTimes::Summarize() const {
    Summary summary;
    summary.frames = frames;
    // Based on the recorded times alone, so time between frames that nobody recorded does not
    // lower it.
    if (frames > 0 && totalMs > 0) summary.framesPerSecond = 1000.0 * frames / totalMs;
    summary.medianMs = Percentile(0.5);
    summary.p99Ms = Percentile(0.99);
    summary.maxMs = maxMs;
    summary.framesOver50Ms = over50;
    // Counts all CPU time since Reset, across threads, so it can exceed the frame time itself.
    if (frames > 0) summary.cpuMsPerFrame = 1000.0 * (ProcessCpuSeconds() - cpuAtReset) / frames;
    summary.peakResidentMb = PeakResidentMegabytes();
    return summary;
}

std::string FrameTimes::Describe(const Summary& s) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames %lld, %.1f fps, median %.2f ms, p99 %.2f ms, max %.2f ms, over 50 ms "
                  "%lld, cpu %.2f ms/frame, peak rss %.1f MB",
                  s.frames, s.framesPerSecond, s.medianMs, s.p99Ms, s.maxMs, s.framesOver50Ms,
                  s.cpuMsPerFrame, s.peakResidentMb);
    return line;
}

double FrameTimes::ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double FrameTimes::PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}
