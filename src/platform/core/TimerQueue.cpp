/*
 * Keeps timers in a heap with the earliest due time at the front. RunDue takes each due timer out,
 * invokes its method and pushes it back if it repeats. While a method runs, its timer is outside
 * the heap, so Cancel and IsInvoking also look at the running copy.
 */
#include "platform/core/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"

// The standard heap puts the greatest element first, so ordering by "later" brings the earliest
// forward. Equal due times run in the order they were queued.
bool TimerQueue::Later(const Timer& left, const Timer& right) {
    if (left.due != right.due) return left.due > right.due;
    return left.sequence > right.sequence;
}

// An empty name matches all of the owner's timers.
bool TimerQueue::Matches(const Timer& timer, const Behaviour& owner, std::string_view name) {
    return timer.ownerAddress == &owner && (name.empty() || timer.method->name == name);
}

void TimerQueue::Push(const Timer& timer) {
    timers.push_back(timer);
    std::push_heap(timers.begin(), timers.end(), Later);
}

void TimerQueue::Add(Behaviour& owner, const MethodEntry& method, double due, float repeatRate) {
    // A NaN would break the heap's order and with it every other timer.
    if (std::isnan(due)) {
        spdlog::error("timer {} of {}: the delay is not a number", method.name,
                      owner.GetGameObject().Name());
        return;
    }
    Push({Ref<Behaviour>(&owner), &owner, &method, due, repeatRate, nextSequence++});
}

void TimerQueue::Cancel(const Behaviour& owner, std::string_view name) {
    // The running timer can't be erased from the heap, so a flag stops its repeat from being
    // queued.
    if (isRunning && Matches(running, owner, name)) runningCancelled = true;
    auto removed = std::remove_if(timers.begin(), timers.end(),
                                  [&](const Timer& t) { return Matches(t, owner, name); });
    if (removed == timers.end()) return;
    timers.erase(removed, timers.end());
    // Removal breaks the heap order, so it is rebuilt.
    std::make_heap(timers.begin(), timers.end(), Later);
}

bool TimerQueue::IsInvoking(const Behaviour& owner, std::string_view name) const {
    // A negative rate means a single shot, which no longer counts as pending once its call has
    // begun.
    if (isRunning && !runningCancelled && running.repeatRate >= 0 &&
        Matches(running, owner, name)) {
        return true;
    }
    return std::any_of(timers.begin(), timers.end(),
                       [&](const Timer& t) { return Matches(t, owner, name); });
}

// With due 2, rate 0.5 and game time 2.1 the next is 2.5. With rate 0 it is the first double above
// 2.1, which ends this frame's loop.
double TimerQueue::NextDue(double due, float repeatRate, double gameTime) {
    double next = due + repeatRate;
    // Far behind: the missed repeats beyond the catch-up are dropped.
    bool farBehind = gameTime - next > static_cast<double>(repeatRate) * maxCatchUp;
    if (farBehind) next = gameTime + repeatRate;
    // At huge times a short rate is lost in rounding (a zero rate moves nothing at all); the
    // next repeat is then the first moment after this frame, so it fires once a frame.
    if (next <= due || (farBehind && next <= gameTime)) {
        next = std::nextafter(std::max(due, gameTime), std::numeric_limits<double>::infinity());
    }
    return next;
}

void TimerQueue::RunDue(double gameTime) {
    // At an infinite time every repeat would still be due and the loop below would not end.
    if (!std::isfinite(gameTime)) {
        spdlog::error("timers: game time {} is not a finite number of seconds", gameTime);
        return;
    }
    while (!timers.empty() && timers.front().due <= gameTime) {
        std::pop_heap(timers.begin(), timers.end(), Later);
        // Copied out before the call, since the method may add or cancel timers and so change the
        // vector.
        running = timers.back();
        timers.pop_back();
        Behaviour* owner = running.owner.Get();
        if (!owner) continue;  // its component was destroyed

        isRunning = true;
        runningCancelled = false;
        std::string error;
        if (!running.method->invoke(owner, {}, nullptr, nullptr, error)) {
            spdlog::error("timer {} of {}: {}", running.method->name, owner->GetGameObject().Name(),
                          error);
            runningCancelled = true;
        }
        isRunning = false;
        // The owner is checked again because the method may have destroyed it. A repeat still due
        // after this push runs again in the same loop.
        if (running.repeatRate >= 0 && !runningCancelled && running.owner) {
            running.due = NextDue(running.due, running.repeatRate, gameTime);
            running.sequence = nextSequence++;
            Push(running);
        }
    }
}
