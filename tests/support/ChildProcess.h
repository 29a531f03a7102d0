#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Another program, which is ended when this goes, or when the test's own process dies.
class ChildProcess {
public:
    /// An entry "NAME=value" sets a variable and a bare "NAME" removes it. Both output streams go to the file.
    ChildProcess(std::vector<std::string> a_command, const std::vector<std::string>& a_environment,
                 std::filesystem::path a_outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return m_id; }
    void Signal(int a_signal) const;
    /// Stops it with SIGSTOP, and returns once it is stopped. Throws when it does not stop.
    void Stop() const;
    /// Its exit status, or 128 plus the signal that ended it; nothing when it is still running after a long wait.
    std::optional<int> Wait();
    /// Whether it has ended by now, without waiting.
    bool HasEnded();

    std::string Output() const;
    /// False when it has not written that text after a long wait.
    [[nodiscard]] bool WaitForOutput(std::string_view a_text) const;

private:
    std::filesystem::path m_outputFile;
    pid_t m_id;
    std::optional<int> m_status;
};

/// The whole of a file of /proc, which tells no size, as ReadFile needs.
std::string ReadProcFile(const std::filesystem::path& a_file);
/// The state of a process as the kernel has it: 'T' when it is stopped. Nothing once it has gone.
char StateOf(pid_t a_process);

/// Polls in real time. False when the condition still fails after far longer than a busy machine would need.
[[nodiscard]] bool Eventually(const std::function<bool()>& a_condition);
