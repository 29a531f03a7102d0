#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "platform/Ref.h"

namespace detail {

/// The bytes of a function pointer or a member function pointer; all zero for a lambda.
using FunctionId = std::array<std::byte, 2 * sizeof(void*)>;

template <class Pointer>
FunctionId IdOf(Pointer a_function) {
    static_assert(sizeof a_function <= sizeof(FunctionId));
    FunctionId id{};
    std::memcpy(id.data(), &a_function, sizeof a_function);
    return id;
}

template <class Function>
struct Bound {
    Life owner;
    Function function;
    FunctionId id{};
};

}  // namespace detail

/// Ties a member function or a lambda to its owner. The result converts to any Callback whose arguments the function
/// takes; a function without parameters suits them all.
template <class Owner, class Function>
auto Bind(Owner* a_owner, Function a_function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto call = [a_owner, a_function](auto&... a_args) -> decltype(void((a_owner->*a_function)(a_args...))) {
            (a_owner->*a_function)(a_args...);
        };
        return detail::Bound<decltype(call)>{a_owner->GetLife(), call, detail::IdOf(a_function)};
    } else {
        return detail::Bound<Function>{a_owner->GetLife(), std::move(a_function)};
    }
}

/// For a lambda that captures nothing which could be gone by the time it is called.
template <class Function>
detail::Bound<Function> Unowned(Function a_function) {
    return {Life::Begin(), std::move(a_function)};
}

/// A function to call later, made by Bind or Unowned, or from a plain function. Calling it does nothing when it is
/// empty or its owner is gone, and never throws: a fault inside it is logged.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(void (*a_function)(Args...)) : Callback(Unowned(a_function)) {
        m_id = detail::IdOf(a_function);
        m_bPlainFunction = true;
    }

    template <class Function>
        requires std::is_invocable_v<Function&, Args&...>
    Callback(detail::Bound<Function> a_bound)
        : Callback(std::move(a_bound.owner), std::move(a_bound.function), a_bound.id) {}

    template <class Function>
        requires(!std::is_invocable_v<Function&, Args&...> && std::is_invocable_v<Function&>)
    Callback(detail::Bound<Function> a_bound)
        : Callback(
              std::move(a_bound.owner), [function = std::move(a_bound.function)](Args&...) mutable { function(); },
              a_bound.id) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return static_cast<bool>(m_owner); }
    bool IsOwnedBy(const Tracked& a_owner) const { return m_owner == a_owner.GetLife(); }

    void operator()(Args... a_args) const {
        if (!m_owner)
            return;
        const auto function = m_function;  // The call may replace or destroy this callback.
        Guarded([&] { (*function)(a_args...); });
    }

    /// Equal are copies of one callback, and bindings of the same function to the same owner.
    bool operator==(const Callback& a_other) const {
        if (m_id == detail::FunctionId{})
            return m_function == a_other.m_function;
        return m_id == a_other.m_id && (m_bPlainFunction || m_owner == a_other.m_owner);
    }

private:
    using Erased = std::function<void(Args&...)>;

    Callback(Life a_owner, Erased a_function, detail::FunctionId a_id)
        : m_owner(std::move(a_owner)), m_function(std::make_shared<Erased>(std::move(a_function))), m_id(a_id) {}

    Life m_owner;
    std::shared_ptr<Erased> m_function;
    detail::FunctionId m_id{};
    bool m_bPlainFunction = false;
};

/// A multicast event. A subscription ends with its owner, so removing it is only needed to end it sooner.
/// Subscriptions are to one instance: a copy of an event starts without any, and assignment leaves them alone.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// A handler that is added twice is called twice.
    void Add(Handler a_handler) {
        Edit([&](Handlers& a_handlers) { a_handlers.push_back(std::move(a_handler)); });
    }
    template <class Owner, class Function>
    void Add(Owner* a_owner, Function a_function) {
        Add(Bind(a_owner, std::move(a_function)));
    }

    void Remove(const Handler& a_handler) {
        Edit([&](Handlers& a_handlers) { std::erase(a_handlers, a_handler); });
    }
    template <class Owner, class Method>
    void Remove(Owner* a_owner, Method a_method) {
        static_assert(std::is_member_function_pointer_v<Method>, "To remove a lambda, keep its Callback");
        Remove(Bind(a_owner, a_method));
    }
    void RemoveAll(const Tracked& a_owner) {
        Edit([&](Handlers& a_handlers) {
            std::erase_if(a_handlers, [&](const Handler& a_handler) { return a_handler.IsOwnedBy(a_owner); });
        });
    }

    bool HasHandlers() const {
        if (m_handlers) {
            for (const Handler& handler : *m_handlers) {
                if (handler)
                    return true;
            }
        }
        return false;
    }

    /// Calls, in the order added, the handlers that the event has now. A fault in one does not stop the rest.
    void Raise(Args... a_args) const {
        if (const auto handlers = m_handlers) {
            for (const Handler& handler : *handlers)
                handler(a_args...);
        }
    }

private:
    using Handlers = std::vector<Handler>;

    // Changes go to a fresh list, so that a raise in progress keeps the one that it began with.
    template <class Change>
    void Edit(Change a_change) {
        auto handlers = m_handlers ? std::make_shared<Handlers>(*m_handlers) : std::make_shared<Handlers>();
        a_change(*handlers);
        std::erase_if(*handlers, [](const Handler& a_handler) { return !a_handler; });
        m_handlers = std::move(handlers);
    }

    std::shared_ptr<const Handlers> m_handlers;
};
