#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/Files.h"

using namespace std::chrono_literals;

namespace {

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& a_changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    for (const std::string& change : a_changes) {
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(entries, [&](const std::string& a_entry) { return a_entry.starts_with(prefix); });
        if (change.starts_with(prefix))
            entries.push_back(change);
    }
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& a_strings) {
    std::vector<char*> pointers;
    for (std::string& string : a_strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> a_command, const std::vector<std::string>& a_environment,
                           std::filesystem::path a_outputFile)
    : m_outputFile(std::move(a_outputFile)) {
    std::vector<std::string> environment = EnvironmentWith(a_environment);
    const std::vector<char*> arguments = Pointers(a_command), variables = Pointers(environment);
    const int output = open(m_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_id = output < 0 ? -1 : fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // In a process group of its own. Once the runner's group has no member left whose parent is outside it but in
        // its session, as when the job that started the tests ends, the kernel sends every stopped member a hang-up
        // and lets it go on: an X server that a test has stopped would reset on it and drop every client.
        setpgid(0, 0);
        // As a program started from a desktop meets them, whatever this runner was started under: a shell has its
        // background jobs ignore SIGINT, and nohup, SIGHUP.
        for (int signal = 1; signal < NSIG; ++signal)
            std::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        _exit(127);
    }
    close(output);
    if (m_id < 0)
        throw std::runtime_error("Could not start " + a_command[0]);
}

ChildProcess::~ChildProcess() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        Wait();
    }
}

void ChildProcess::Signal(int a_signal) const {
    if (!m_status)
        kill(m_id, a_signal);
}

void ChildProcess::Stop() const {
    Signal(SIGSTOP);
    if (!Eventually([&] { return StateOf(m_id) == 'T'; }))
        throw std::runtime_error("It did not stop: " + std::to_string(m_id));
}

std::optional<int> ChildProcess::Wait() {
    int status = 0;
    if (!m_status && Eventually([&] { return waitpid(m_id, &status, WNOHANG) == m_id; }))
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status;
}

bool ChildProcess::HasEnded() {
    int status = 0;
    if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status.has_value();
}

std::string ChildProcess::Output() const {
    return ReadFile(m_outputFile).value_or("");
}

bool ChildProcess::WaitForOutput(std::string_view a_text) const {
    return Eventually([&] { return Output().find(a_text) != std::string::npos; });
}

std::string ReadProcFile(const std::filesystem::path& a_file) {
    std::ostringstream bytes;
    bytes << std::ifstream(a_file).rdbuf();
    return bytes.str();
}

char StateOf(pid_t a_process) {
    const std::string text = ReadProcFile("/proc/" + std::to_string(a_process) + "/stat");
    const size_t name = text.rfind(") ");  // The state follows the name.
    return name == std::string::npos ? '\0' : text[name + 2];
}

bool Eventually(const std::function<bool()>& a_condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!a_condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}
