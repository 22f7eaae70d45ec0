#pragma once
// Named timers on game time: a component's method, called by name once after a delay or
// repeatedly (Invoke, InvokeRepeating). Timers keep running while their component is disabled
// or its object inactive, and end with the component. Main thread only; after warm-up the queue
// allocates nothing. A repeating timer fires once for each repeat it has fallen behind, but one
// that is more than maxCatchUp repeats behind (a clock set far ahead) drops the repeats it
// missed and keeps its rate from the current time, so no jump of the clock keeps one frame
// firing for ever.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

class Behaviour;
struct MethodEntry;

class TimerQueue {
public:
    static constexpr int maxCatchUp = 1000;

    // repeatRate < 0 fires once. A due time that is not a number is refused (logged).
    void Add(Behaviour& owner, const MethodEntry& method, double due, float repeatRate);
    // Cancels the owner's timers of that method name, or all of them for an empty name.
    void Cancel(const Behaviour& owner, std::string_view name);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    // Fires every timer due at or before `gameTime`, earliest first (ties in order of adding).
    // A game time that is not finite fires nothing (logged).
    void RunDue(double gameTime);

    size_t Count() const { return timers.size(); }
    void Reserve(size_t count) { timers.reserve(count); }

private:
    struct Timer {
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress = nullptr;
        const MethodEntry* method = nullptr;
        double due = 0.0;
        float repeatRate = -1.0f;
        uint64_t sequence = 0;
    };
    static bool Later(const Timer& left, const Timer& right);
    static bool Matches(const Timer& timer, const Behaviour& owner, std::string_view name);
    static double NextDue(double due, float repeatRate, double gameTime);
    void Push(const Timer& timer);

    std::vector<Timer> timers;  // a binary heap, earliest at the front
    uint64_t nextSequence = 0;
    Timer running;
    bool runningCancelled = false;
    bool isRunning = false;
};
