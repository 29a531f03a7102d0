#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// The tests' own chance, apart from the game's. A seed gives the same throws with any standard library.
class Dice {
public:
    explicit Dice(std::uint64_t a_seed) : m_engine(a_seed) {}

    int Below(std::size_t a_limit) { return static_cast<int>(m_engine() % a_limit); }
    bool OneIn(int a_count) { return Below(a_count) == 0; }
    float Between(float a_least, float a_most) { return a_least + (a_most - a_least) * Below(kSteps + 1) / kSteps; }

    /// The choices must not be empty.
    template <class Choices>
    auto Among(const Choices& a_choices) {
        return *std::next(std::begin(a_choices), Below(std::size(a_choices)));
    }
    template <class T>
    T Among(std::initializer_list<T> a_choices) {
        return Among<std::initializer_list<T>>(a_choices);
    }

private:
    static constexpr int kSteps = 1 << 16;

    std::mt19937_64 m_engine;
};
