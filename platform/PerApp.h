#pragma once

#include <cstddef>
#include <memory>

namespace detail {
std::size_t NewAppSlot();
/// Null until the running application has stored something there. Throws when no application is running.
void* ReadAppSlot(std::size_t a_slot);
void* FillAppSlot(std::size_t a_slot, std::shared_ptr<void> a_value);
}  // namespace detail

/// A static variable whose value belongs to the running Application: it is value-initialised on first use and goes
/// when the application does, so the next application in the same process starts clean.
///
///     static inline PerApp<Event<int>> e_onScore;
///     e_onScore->Raise(3);
template <class T>
class PerApp {
public:
    PerApp() = default;
    PerApp(const PerApp&) = delete;
    PerApp& operator=(const PerApp&) = delete;

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        void* value = detail::ReadAppSlot(m_slot);
        return static_cast<T*>(value ? value : detail::FillAppSlot(m_slot, std::make_shared<T>()));
    }

private:
    std::size_t m_slot = detail::NewAppSlot();
};
