#pragma once
// Keeps the suspended routines of a world and resumes them when what they wait for has come.
// Main thread only. Steady frames allocate nothing: slots are reused.
// A routine stopped while it runs (by itself, or by a routine it started, however deep) keeps
// its frame until it next suspends or returns, and is ended then: no frame is freed under code
// that is still running in it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

class Behaviour;
struct GameTime;

using RoutineId = uint64_t;

class RoutineRunner {
public:
    // Waits are measured on this clock (the world's).
    explicit RoutineRunner(const GameTime& clock) : time(clock) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine up to its first wait and keeps it if it did not finish. Returns its id.
    RoutineId Start(const Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);

    // Resumes the routines whose seconds, next frame or polled source have come.
    void ResumeDue();
    // Resumes the routines waiting for the end of this frame.
    void ResumeEndOfFrame();

    // What awaiters read when a routine suspends.
    double Now() const;
    int64_t Frame() const;
    bool InEndOfFrame() const { return inEndOfFrame; }

    size_t Count() const;
    bool IsRunning(RoutineId id) const;

private:
    struct Slot {
        Routine::Handle handle;
        const Behaviour* owner = nullptr;
        RoutineId id = 0;
        bool running = false;  // resumed and not suspended again yet: its frame is on the stack
        bool stopped = false;  // asked to stop while running; ended once it suspends
    };

    bool IsDue(const RoutineWait& wait) const;
    void ResumeSlot(size_t index);
    void DestroySlot(Slot& slot);
    Slot& SlotOf(size_t index, RoutineId id);
    void Compact();

    std::vector<Slot> slots;
    RoutineId nextId = 1;
    bool inEndOfFrame = false;
    const GameTime& time;
};
