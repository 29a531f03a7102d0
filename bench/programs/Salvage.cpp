// Salvages the save that it is given and prints what that cost, as "seconds megabytes rows": the time, the growth of
// the peak resident memory, and the rows that came back. A process of its own, started afresh, so that the memory of
// the one that asked for the figure does not count.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/desktop/SqlitePreferenceStore.h"

namespace {

/// In kilobytes: the peak of this program's own memory since it started. Unlike the peak that getrusage gives, it
/// carries nothing over from the process that it was started from.
long PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

}  // namespace

int main(int a_count, char** a_arguments) {
    if (a_count != 2)
        return 2;
    const long before = PeakResident();
    const auto start = std::chrono::steady_clock::now();
    const std::size_t rows = SqlitePreferenceStore(a_arguments[1]).Load().size();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    const long after = PeakResident();
    if (before < 0 || after < 0)
        return 1;
    std::printf("%.6f %.3f %zu\n", seconds.count(), static_cast<double>(after - before) / 1024, rows);
    return 0;
}
