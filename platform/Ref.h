#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// Tells whether something still exists, and may safely outlive it. A default one has already ended.
class Life {
public:
    Life() = default;
    Life(const Life& a_other) : m_cell(a_other.m_cell) {
        if (m_cell)
            ++m_cell->holders;
    }
    Life(Life&& a_other) noexcept : m_cell(std::exchange(a_other.m_cell, nullptr)) {}
    Life& operator=(Life a_other) noexcept {
        std::swap(m_cell, a_other.m_cell);
        return *this;
    }
    ~Life() {
        if (m_cell && --m_cell->holders == 0)
            delete m_cell;
    }

    /// A life that lasts until End is called on it or on a copy of it.
    static Life Begin() { return Life(new Cell); }
    void End() {
        if (m_cell)
            m_cell->bAlive = false;
    }

    explicit operator bool() const { return m_cell && m_cell->bAlive; }
    bool operator==(const Life&) const = default;

private:
    /// Every reference to a thing reads its cell, so the cells are kept side by side, apart from the things.
    struct Cell {
        int holders = 1;
        bool bAlive = true;

        static void* operator new(std::size_t a_size);
        static void operator delete(void* a_cell) noexcept;
    };

    explicit Life(Cell* a_cell) : m_cell(a_cell) {}

    Cell* m_cell = nullptr;
};

/// Base of whatever a Ref can point at, and of whatever can own a task, a tween or a subscription.
/// A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLife(); }

    const Life& GetLife() const { return m_life; }

protected:
    /// Counts as destroyed from now on, although the memory remains.
    void EndLife() { m_life.End(); }

private:
    Life m_life = Life::Begin();
};

namespace detail {
[[noreturn]] void ThrowEmptyRef();
}

/// A reference that tests false once its target is destroyed. Following an empty one throws.
/// T derives from Tracked, and need only be complete where the Ref is made.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* a_target) : m_target(a_target), m_life(a_target ? a_target->GetLife() : Life()) {}
    Ref(T& a_target) : Ref(&a_target) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& a_other) : m_target(a_other.Get()), m_life(a_other.GetLife()) {}

    /// The target, or null when there is none or it is gone.
    T* Get() const { return m_life ? m_target : nullptr; }
    const Life& GetLife() const { return m_life; }

    explicit operator bool() const { return static_cast<bool>(m_life); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_life)
            detail::ThrowEmptyRef();
        return m_target;
    }

    bool operator==(const Ref& a_other) const { return Get() == a_other.Get(); }
    bool operator==(const T* a_other) const { return Get() == a_other; }

private:
    T* m_target = nullptr;
    Life m_life;
};
