/*
 * Keeps a list of waiting coroutines for each application and resumes those whose wait is over.
 * WaitFor stores what a coroutine waits for and lists it; Resume goes through the list for one
 * phase of the frame, and Sweep frees the entries that have ended. A coroutine that awaits another
 * is passed over by Resume and goes on from Step when the other finishes. Stopping only changes a
 * status, so a stopped coroutine keeps its frame until Sweep.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/PerApp.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

using detail::CoroutineState;
using Coroutine = std::shared_ptr<CoroutineState>;

namespace {

// Sixty frames of a sixtieth of a second must add up to a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

PerApp<std::vector<Coroutine>> s_waiting;

// An entry stays listed from one wait to the next until Sweep takes it out, so the flag keeps a
// second wait from listing the coroutine twice.
void Schedule(CoroutineState& a_coroutine) {
    if (!std::exchange(a_coroutine.bScheduled, true))
        s_waiting->push_back(a_coroutine.shared_from_this());
}

bool ConditionHolds(CoroutineState& a_coroutine) {
    try {
        return !a_coroutine.wait.condition || a_coroutine.wait.condition();
    } catch (...) {
        Log::CurrentException();
        // A condition that throws ends its own coroutine and not the whole pass over the list.
        a_coroutine.Stop();
        return false;
    }
}

/// Runs one step. If that was the last, whoever awaits the coroutine goes on at once.
void Step(CoroutineState& a_coroutine) {
    // Both are cleared before the resume, because the coroutine sets its next wait while it runs
    // and clearing them later would wipe that out.
    a_coroutine.wait = {};
    a_coroutine.awaited = nullptr;
    a_coroutine.handle.resume();
    if (a_coroutine.status != CoroutineState::EStatus::FINISHED)
        return;
    for (const auto& weakAwaiter : std::exchange(a_coroutine.awaiters, {})) {
        if (const Coroutine awaiter = weakAwaiter.lock(); awaiter && awaiter->IsRunning())
            Step(*awaiter);
    }
}

}  // namespace

bool CoroutineState::IsRunning() const {
    if (status != EStatus::RUNNING || (owner && !*owner) || (activation && !*activation))
        return false;
    // An awaiter still counts as running when the other has finished, as it has yet to go on. If
    // the other was stopped, the awaiter ends with it.
    if (awaited)
        return awaited->status == EStatus::FINISHED || awaited->IsRunning();
    return !wait.cancellation.IsCancelled();
}

void CoroutineState::Stop() {
    if (status == EStatus::RUNNING)
        status = EStatus::STOPPED;
}

void CoroutineState::WaitFor(Wait a_wait) {
    wait = std::move(a_wait);
    Schedule(*this);
}

void CoroutineState::WaitFor(const Coroutine& a_other) {
    awaited = a_other;
    a_other->awaiters.push_back(weak_from_this());
    Schedule(*this);
}

Life detail::ActivationOf(Component& a_component) {
    return a_component.Object().Activation();
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int a_count) {
    // Zero and negative counts wait a frame too: at frame 10, Frames(0) gives frame 11.
    return {.earliestFrame = Time::Frame() + std::max(a_count, 1)};
}

Wait EndOfFrame() {
    return {.phase = EFramePhase::END_OF_FRAME};
}

Wait Seconds(double a_seconds, CancellationToken a_cancellation) {
    return {.earliestFrame = Time::Frame() + 1,
            .gameTime = Time::Now() + a_seconds,
            .cancellation = std::move(a_cancellation)};
}

Wait RealSeconds(double a_seconds, CancellationToken a_cancellation) {
    return {.earliestFrame = Time::Frame() + 1,
            .unscaledTime = Time::UnscaledNow() + a_seconds,
            .cancellation = std::move(a_cancellation)};
}

Wait Until(std::function<bool()> a_condition) {
    return {.earliestFrame = Time::Frame() + 1, .condition = std::move(a_condition)};
}

Wait NextAnswers(double a_realSeconds) {
    Wait wait = RealSeconds(a_realSeconds);
    wait.phase = EFramePhase::ANSWERS;
    return wait;
}

void Scheduler::Resume(EFramePhase a_phase) {
    std::vector<Coroutine>& waiting = *s_waiting;
    const std::uint64_t frame = Time::Frame();
    const double gameTime = Time::Now() + kTimeTolerance;
    const double unscaledTime = Time::UnscaledNow() + kTimeTolerance;

    // By index, as the work that is resumed may start more.
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        // This refers to the coroutine and not to its list entry, so it holds when the list grows.
        // The count is fixed before the loop, so newcomers wait for a later pass.
        CoroutineState& coroutine = *waiting[i];
        const Wait& wait = coroutine.wait;
        const bool bDue = wait.phase == a_phase && wait.gameTime <= gameTime && wait.unscaledTime <= unscaledTime &&
                          wait.earliestFrame <= frame && !coroutine.awaited;
        if (bDue && coroutine.IsRunning() && ConditionHolds(coroutine))
            Step(coroutine);
    }
}

void Scheduler::Sweep() {
    std::vector<Coroutine> ended;
    std::erase_if(*s_waiting, [&](const Coroutine& a_coroutine) {
        if (a_coroutine->IsRunning())
            return false;
        ended.push_back(a_coroutine);
        return true;
    });
    // Destroying a frame runs the destructors of its locals, which may schedule again, so it waits
    // until erase_if has finished with the list.
    for (const Coroutine& coroutine : ended) {
        coroutine->Stop();
        coroutine->wait = {};
        coroutine->awaited = nullptr;
        if (coroutine->handle)
            coroutine->handle.destroy();
    }
}

void Scheduler::StopAll() {
    for (const Coroutine& coroutine : *s_waiting)
        coroutine->Stop();
    Sweep();
}
