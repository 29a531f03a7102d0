/*
 * Finds the game's folders from the place of the running program and from the environment, with
 * defaults in the home folder.
 */
#include "platform/desktop/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "tamberquill";

/// A relative path in one of these variables is, by the desktop's conventions, to be ignored.
std::optional<fs::path> AbsolutePathIn(const char* a_variable) {
    const char* value = std::getenv(a_variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path Home() {
    // The account's own record is asked only when HOME is unset or relative.
    if (const auto home = AbsolutePathIn("HOME"))
        return *home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("There is no home folder to keep the game's data in");
}

fs::path UserFolder(const char* a_variable, const char* a_defaultInHome) {
    const auto base = AbsolutePathIn(a_variable);
    // With the variable unset and a home of /home/me, State gives
    // /home/me/.local/state/tamberquill.
    return (base ? *base : Home() / a_defaultInHome) / kFolderName;
}

}  // namespace

fs::path Paths::Content() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "content";
    const fs::path installed = programFolder.parent_path() / "share" / kFolderName;
    // A program in /opt/game/bin finds /opt/game/share/tamberquill, unless there is a content
    // folder beside it. When neither exists, the path beside it is returned.
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

fs::path Paths::Data() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Paths::State() {
    return UserFolder("XDG_STATE_HOME", ".local/state");
}
