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
    RoutineId id = slots[index].id;
    handle.promise().wait = {};
    slots[index].running = true;
    handle.resume();
    // The routine may have started others (the vector may have moved) or have been stopped
    // while it ran; that stop waited for this moment.
    Slot& slot = SlotOf(index, id);
    slot.running = false;
    if (slot.stopped || handle.done()) DestroySlot(slot);
}

RoutineRunner::Slot& RoutineRunner::SlotOf(size_t index, RoutineId id) {
    // Slots only move when compacted, which never happens while a routine runs; the search is
    // for safety.
    if (index < slots.size() && slots[index].id == id) return slots[index];
    return *std::find_if(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; });
}

void RoutineRunner::DestroySlot(Slot& slot) {
    if (!slot.handle) return;
    if (slot.running) {
        // Its frame is still on the stack (perhaps under routines it started): it is ended when
        // it next suspends.
        slot.stopped = true;
        return;
    }
    slot.handle.destroy();
    slot.handle = nullptr;
    slot.stopped = false;
}

void RoutineRunner::Compact() {
    std::erase_if(slots, [](const Slot& slot) { return !slot.handle; });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(std::count_if(slots.begin(), slots.end(),
                                             [](const Slot& s) { return s.handle && !s.stopped; }));
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(slots.begin(), slots.end(),
                       [id](const Slot& s) { return s.id == id && s.handle && !s.stopped; });
}
