#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

/// Seconds on the steady clock, which all programs of a machine share.
inline double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double Milliseconds(Work a_work) {
    const double start = Now();
    a_work();
    return 1000 * (Now() - start);
}

/// Repeated measurements of one thing. There must be some before they are summed up.
class Samples {
public:
    void Add(double a_value) { m_sorted.insert(std::ranges::upper_bound(m_sorted, a_value), a_value); }

    double Mean() const { return std::accumulate(m_sorted.begin(), m_sorted.end(), 0.0) / m_sorted.size(); }
    double Percentile(int a_percent) const { return m_sorted.at((m_sorted.size() - 1) * a_percent / 100); }
    double Median() const { return Percentile(50); }
    double Worst() const { return Percentile(100); }
    std::size_t Count() const { return m_sorted.size(); }

private:
    std::vector<double> m_sorted;
};
