/*
 * Answers questions about a Linux machine from its environment, /proc and the network interfaces,
 * and opens addresses and plays a rumble on request. Most calls finish at once. OpenUrl instead
 * starts xdg-open as a child process and notes it in m_openers; Poll must then be called regularly
 * to collect the children that ended and report how it went. Results go through Answer, both for
 * an address that was refused and for an opener that has ended.
 */
#include "platform/desktop/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/desktop/Paths.h"
#include "platform/services/AnswerLater.h"

namespace {

/// Of a locale name such as "pt_BR.UTF-8".
ESystemLanguage LanguageOf(std::string_view a_locale) {
    using enum ESystemLanguage;
    // The first match wins, and "zh" matches any Chinese locale by its language, so the entries
    // with a country must stand before it.
    constexpr std::pair<std::string_view, ESystemLanguage> kByPrefix[] = {{"zh_CN", CHINESE_SIMPLIFIED},
                                                                          {"zh_SG", CHINESE_SIMPLIFIED},
                                                                          {"zh_TW", CHINESE_TRADITIONAL},
                                                                          {"zh_HK", CHINESE_TRADITIONAL},
                                                                          {"zh", CHINESE},
                                                                          {"en", ENGLISH},
                                                                          {"fr", FRENCH},
                                                                          {"de", GERMAN},
                                                                          {"hi", HINDI},
                                                                          {"id", INDONESIAN},
                                                                          {"it", ITALIAN},
                                                                          {"ja", JAPANESE},
                                                                          {"ko", KOREAN},
                                                                          {"pt", PORTUGUESE},
                                                                          {"ru", RUSSIAN},
                                                                          {"es", SPANISH},
                                                                          {"tr", TURKISH}};

    // "pt_BR.UTF-8" gives "pt_BR" and then "pt", which is found as PORTUGUESE. "zh_MO" has no
    // entry of its own and ends at CHINESE; "C" matches nothing.
    const std::string_view withCountry = a_locale.substr(0, a_locale.find_first_of(".@"));
    const std::string_view language = withCountry.substr(0, withCountry.find('_'));
    for (const auto& [prefix, result] : kByPrefix) {
        if (prefix == withCountry || prefix == language)
            return result;
    }
    return UNKNOWN;
}

}  // namespace

/// The first device that can rumble, if there is one.
class DesktopDevice::Rumble {
public:
    Rumble() : m_bStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int i = 0; m_bStarted && !m_haptic && i < SDL_NumHaptics(); ++i) {
            m_haptic = SDL_HapticOpen(i);
            // A device that opens but cannot rumble is closed again, and the null pointer lets the
            // loop go on to the next one.
            if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0)
                SDL_HapticClose(std::exchange(m_haptic, nullptr));
        }
    }
    // Owns the device and a start of the subsystem, which a copy would release twice.
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    // The device goes before the subsystem it belongs to, and the subsystem is left only if it was
    // started.
    ~Rumble() {
        if (m_haptic)
            SDL_HapticClose(m_haptic);
        if (m_bStarted)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void PlayLight() const {
        constexpr float kStrength = 0.3f;
        constexpr int kMilliseconds = 25;
        if (m_haptic)
            SDL_HapticRumblePlay(m_haptic, kStrength, kMilliseconds);
    }

private:
    bool m_bStarted;
    SDL_Haptic* m_haptic = nullptr;
};

DesktopDevice::DesktopDevice() = default;
// Defined here because unique_ptr needs the complete Rumble to delete it, and the header merely
// declares that class.
DesktopDevice::~DesktopDevice() = default;

ESystemLanguage DesktopDevice::Language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // LANGUAGE is a list of wishes, best first.
        std::istringstream wishes(value);
        // With LANGUAGE set to "nl:de", "nl" is not known and "de" gives GERMAN.
        for (std::string wish; std::getline(wishes, wish, ':');) {
            if (const ESystemLanguage language = LanguageOf(wish); language != ESystemLanguage::UNKNOWN)
                return language;
        }
        // The first variable that is set decides, even if none of its languages is known; later
        // ones are not asked.
        break;
    }
    return ESystemLanguage::UNKNOWN;
}

// Gives nothing when the report cannot be read or lacks either figure.
std::optional<MemoryFigures> DesktopDevice::Memory() const {
    std::optional<std::int64_t> available, total;
    std::ifstream report("/proc/meminfo");
    std::string name;
    // A line looks like "MemTotal: 16384 kB". The name and the number are read, here giving 16384
    // * 1024 = 16777216 bytes, and the rest is skipped, as some lines have no unit.
    for (std::int64_t kibibytes = 0; report >> name >> kibibytes;) {
        if (name == "MemAvailable:")
            available = kibibytes * 1024;
        else if (name == "MemTotal:")
            total = kibibytes * 1024;
        report.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    if (!available || !total)
        return std::nullopt;
    return MemoryFigures{.availableBytes = *available, .totalBytes = *total};
}

// Tells whether a running interface other than loopback has an IPv4 or IPv6 address, not whether a
// server can be reached through it.
bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool bReachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface is listed once for each of its addresses, and ifa_addr can be null.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool bConnected = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        bReachable |= bConnected && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return bReachable;
}

std::string DesktopDevice::DataFolder() const {
    return Paths::Data();
}

void DesktopDevice::OpenUrl(const std::string& a_url, Callback<bool> a_onOpened) {
    // Without a scheme in front, the opener would take the text for an option or a file.
    if (a_url.find(':') == std::string::npos || !std::isalpha(static_cast<unsigned char>(a_url.front()))) {
        Log::Error("Not an address that can be opened: \"{}\"", a_url);
        Answer(std::move(a_onOpened), false);
        return;
    }

    // The opener, and the browser after it, start as any program does: not with what the game ignores or blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Every bit, as sigfillset leaves out the two signals that the C library keeps for its threads, which the child
    // would then start with ignored.
    sigset_t all, none;
    std::memset(&all, 0xFF, sizeof all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags the two signal sets above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // The arguments have to be writable, hence the copies. No shell is involved, so the address
    // arrives as one argument whatever characters it has.
    std::string program = "xdg-open", url = a_url;
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number itself and does not promise to set errno.
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error) {
        Log::Error("Unable to open {}: {}", a_url, std::strerror(error));
        Answer(std::move(a_onOpened), false);
    } else {
        m_openers.push_back({opener, a_url, std::move(a_onOpened)});
    }
}

void DesktopDevice::PlayLightImpact() {
    // Looking for a device waits until the first impact. The object is kept even if it found none,
    // so the search is not repeated.
    if (!m_rumble)
        m_rumble = std::make_unique<Rumble>();
    m_rumble->PlayLight();
}

void DesktopDevice::Poll() {
    std::erase_if(m_openers, [this](Opener& a_opener) {
        int status = 0;
        // WNOHANG keeps the frame from waiting: 0 means still running, and -1 that there is no
        // such child to collect. Collecting it also keeps an ended opener from staying behind as a
        // zombie.
        const pid_t ended = waitpid(a_opener.id, &status, WNOHANG);
        if (ended == 0)
            return false;
        // The exit status has a meaning only if the process ended by itself, so WIFEXITED is asked
        // first.
        const bool bOpened = ended == a_opener.id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!bOpened)
            Log::Error("Unable to open {}: {}", a_opener.url,
                       ended != a_opener.id ? std::string("the opener was lost")
                       : WIFEXITED(status)  ? fmt::format("xdg-open ended with status {}", WEXITSTATUS(status))
                                            : fmt::format("xdg-open ended by signal {}", WTERMSIG(status)));
        Answer(std::move(a_opener.onOpened), bOpened);
        return true;
    });
}

// The callback may be empty. It is not called directly, since Poll comes here while walking
// m_openers, and a callback that opened another address would add to that list.
void DesktopDevice::Answer(Callback<bool> a_onOpened, bool a_bOpened) {
    if (a_onOpened)
        AnswerLater(*this, [a_onOpened, a_bOpened] { a_onOpened(a_bOpened); });
}
