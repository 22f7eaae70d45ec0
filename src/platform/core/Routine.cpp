#include "platform/core/Routine.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "platform/core/RoutineRunner.h"

void Routine::promise_type::unhandled_exception() {
    // Nothing is thrown to the player: the failing routine ends and the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        spdlog::error("routine ended by an exception: {}", error.what());
    } catch (...) {
        spdlog::error("routine ended by an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineRunner& runner = *routine.promise().runner;
    routine.promise().wait = {RoutineWait::Kind::seconds, runner.Now() + seconds, runner.Frame(),
                              nullptr};
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineRunner& runner = *routine.promise().runner;
    routine.promise().wait = {RoutineWait::Kind::nextFrame, 0.0, runner.Frame(), nullptr};
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineRunner& runner = *routine.promise().runner;
    // Asked for during the end-of-frame step itself, it means the end of the next frame.
    int64_t due = runner.InEndOfFrame() ? runner.Frame() + 1 : runner.Frame();
    routine.promise().wait = {RoutineWait::Kind::endOfFrame, 0.0, due, nullptr};
}

void WaitUntilDone::await_suspend(Routine::Handle routine) const {
    RoutineRunner& runner = *routine.promise().runner;
    routine.promise().wait = {RoutineWait::Kind::poll, 0.0, runner.Frame(), &source};
}
