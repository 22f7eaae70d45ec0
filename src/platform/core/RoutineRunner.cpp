#include "platform/core/RoutineRunner.h"

#include <algorithm>

#include "platform/core/GameTime.h"

double RoutineRunner::Now() const {
    return time.time;
}

int64_t RoutineRunner::Frame() const {
    return time.frameCount;
}

RoutineRunner::~RoutineRunner() {
    for (Slot& slot : slots) DestroySlot(slot);
}

RoutineId RoutineRunner::Start(const Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    handle.promise().runner = this;
    RoutineId id = nextId++;
    slots.push_back({handle, &owner, id});
    ResumeSlot(slots.size() - 1);
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Slot& slot : slots) {
        if (slot.id == id) DestroySlot(slot);
    }
}

void RoutineRunner::StopAll(const Behaviour& owner) {
    for (Slot& slot : slots) {
        if (slot.owner == &owner) DestroySlot(slot);
    }
}

bool RoutineRunner::IsDue(const RoutineWait& wait) const {
    // Every wait lasts at least until the next frame, like a frame-based engine's yields.
    switch (wait.kind) {
        case RoutineWait::Kind::seconds:
            return Frame() > wait.frame && Now() >= wait.until;
        case RoutineWait::Kind::nextFrame:
            return Frame() > wait.frame;
        case RoutineWait::Kind::poll:
            return Frame() > wait.frame && wait.source->IsDone();
        case RoutineWait::Kind::none:
        case RoutineWait::Kind::endOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::ResumeDue() {
    // Routines started while resuming are appended; they already ran to their first wait.
    size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        if (slots[i].handle && IsDue(slots[i].handle.promise().wait)) ResumeSlot(i);
    }
    Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
    inEndOfFrame = true;
    size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        if (!slots[i].handle) continue;
        const RoutineWait& wait = slots[i].handle.promise().wait;
        if (wait.kind == RoutineWait::Kind::endOfFrame && Frame() >= wait.frame) ResumeSlot(i);
    }
    inEndOfFrame = false;
    Compact();
}

void RoutineRunner::ResumeSlot(size_t index) {
    Routine::Handle handle = slots[index].handle;
    handle.promise().wait = {};
    RoutineId previousId = runningId;
    bool previousStopped = runningStopped;
    runningId = slots[index].id;
    runningStopped = false;
    handle.resume();
    // The routine may have started others (the vector may have moved) or stopped itself.
    bool stopped = runningStopped;
    runningId = previousId;
    runningStopped = previousStopped;
    for (Slot& slot : slots) {
        if (slot.handle != handle) continue;
        if (stopped || handle.done()) {
            slot.handle.destroy();
            slot.handle = nullptr;
        }
        return;
    }
}

void RoutineRunner::DestroySlot(Slot& slot) {
    if (!slot.handle) return;
    if (slot.id == runningId) {
        // A routine cannot be destroyed while it runs; it is ended when it next suspends.
        runningStopped = true;
        return;
    }
    slot.handle.destroy();
    slot.handle = nullptr;
}

void RoutineRunner::Compact() {
    std::erase_if(slots, [](const Slot& slot) { return !slot.handle; });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.handle; }));
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(slots.begin(), slots.end(),
                       [id](const Slot& s) { return s.id == id && s.handle; });
}
