#pragma once

// Work that spans frames, written as coroutines:
//
//     Task Door::OpenSoon() {
//         co_await Seconds(2);
//         Open();
//     }
//
// Calling one starts it: it runs inside the call up to its first wait, and goes on whether or not the handle is kept.
// Its owner is the object that it is a member of, or else its first argument if that is Tracked or a Ref.
// It is never resumed once its owner is gone, so `this` is good after every wait. References are not: take all other
// parameters by value, and write no coroutine as a lambda.
//
// A fault inside one is logged and ends it. When one is stopped or fails, those that await it end with it.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "platform/Ref.h"

class Component;

/// Lets the holder of a CancellationSource end a task in mid-wait. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return m_life && !*m_life; }

private:
    friend class CancellationSource;
    explicit CancellationToken(const Life& a_life) : m_life(a_life) {}

    std::optional<Life> m_life;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(m_life); }
    void Cancel() { m_life.End(); }

private:
    Life m_life = Life::Begin();
};

/// The points of a frame at which waiting work resumes.
enum class EFramePhase { ANSWERS, TASKS, END_OF_FRAME };

/// What a coroutine can co_await, besides a tween and another coroutine. Made by the functions below.
struct Wait {
    EFramePhase phase = EFramePhase::TASKS;
    std::uint64_t earliestFrame = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;
    CancellationToken cancellation;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> a_waiter) {
        a_waiter.promise().state->WaitFor(std::move(*this));
    }
    void await_resume() const {}
};

// All but EndOfFrame last at least until the next frame.
[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait Frames(int a_count);
[[nodiscard]] Wait EndOfFrame();
/// Game time, which stands still while the time scale is 0.
[[nodiscard]] Wait Seconds(double a_seconds, CancellationToken a_cancellation = {});
/// Unscaled time.
[[nodiscard]] Wait RealSeconds(double a_seconds, CancellationToken a_cancellation = {});
/// Tests the condition once a frame.
[[nodiscard]] Wait Until(std::function<bool()> a_condition);
/// For services and asset loads: resumes where answers are delivered, after that much unscaled time.
[[nodiscard]] Wait NextAnswers(double a_realSeconds = 0);

namespace detail {

/// What the scheduler and the handles share of one coroutine.
struct CoroutineState : std::enable_shared_from_this<CoroutineState> {
    enum class EStatus { RUNNING, FINISHED, STOPPED };

    bool IsRunning() const;
    void Stop();
    void WaitFor(Wait a_wait);
    void WaitFor(const std::shared_ptr<CoroutineState>& a_other);

    std::coroutine_handle<> handle;
    EStatus status = EStatus::RUNNING;
    std::optional<Life> owner;
    std::optional<Life> activation;
    Wait wait;
    std::shared_ptr<CoroutineState> awaited;
    std::vector<std::weak_ptr<CoroutineState>> awaiters;
    bool bScheduled = false;
};

template <class T>
struct StateWithResult : CoroutineState {
    std::optional<T> result;
};

template <class State>
struct PromiseBase {
    PromiseBase() = default;
    template <class First, class... Rest>
    PromiseBase(First& a_first, Rest&...) {
        if constexpr (requires { a_first.GetLife(); })
            state->owner = a_first.GetLife();
    }
    ~PromiseBase() { state->handle = nullptr; }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const {
        state->Stop();
        Log::CurrentException();
    }
    void Finish() const {
        if (state->status == CoroutineState::EStatus::RUNNING)
            state->status = CoroutineState::EStatus::FINISHED;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

class CoroutineHandle {
public:
    CoroutineHandle() = default;
    template <class Promise>
    explicit CoroutineHandle(Promise* a_promise) : m_state(a_promise->state) {
        m_state->handle = std::coroutine_handle<Promise>::from_promise(*a_promise);
    }

    /// False for an empty handle, and once the work has finished, failed, been stopped or lost its owner.
    bool IsRunning() const { return m_state && m_state->IsRunning(); }
    /// It is not resumed again. Safe at any time: work that stops itself runs on to its next wait.
    void Stop() const {
        if (m_state)
            m_state->Stop();
    }

    bool await_ready() const { return !m_state || m_state->status == CoroutineState::EStatus::FINISHED; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> a_waiter) const {
        a_waiter.promise().state->WaitFor(m_state);
    }
    void await_resume() const {}

protected:
    std::shared_ptr<CoroutineState> m_state;
};

Life ActivationOf(Component& a_component);

}  // namespace detail

/// A coroutine that lasts no longer than its owner.
class Task : public detail::CoroutineHandle {
public:
    using CoroutineHandle::CoroutineHandle;

    struct promise_type : detail::PromiseBase<detail::CoroutineState> {
        using PromiseBase::PromiseBase;

        Task get_return_object() { return Task(this); }
        void return_void() const { Finish(); }
    };
};

/// A Task with a result, which co_await gives.
template <class T>
class TaskOf : public detail::CoroutineHandle {
public:
    using CoroutineHandle::CoroutineHandle;

    struct promise_type : detail::PromiseBase<detail::StateWithResult<T>> {
        using detail::PromiseBase<detail::StateWithResult<T>>::PromiseBase;

        TaskOf get_return_object() { return TaskOf(this); }
        void return_value(T a_result) const {
            this->state->result = std::move(a_result);
            this->Finish();
        }
    };

    /// Throws unless the task has finished.
    const T& Result() const { return static_cast<detail::StateWithResult<T>&>(*m_state).result.value(); }
    T await_resume() const { return Result(); }
};

/// A component's coroutine that also stops when the component's object is deactivated.
class Routine : public detail::CoroutineHandle {
public:
    using CoroutineHandle::CoroutineHandle;

    struct promise_type : detail::PromiseBase<detail::CoroutineState> {
        template <class Owner, class... Rest>
        promise_type(Owner& a_owner, Rest&...) : PromiseBase(a_owner) {
            state->activation = detail::ActivationOf(a_owner);
        }

        Routine get_return_object() { return Routine(this); }
        void return_void() const { Finish(); }
    };
};
