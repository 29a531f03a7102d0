#include "platform/desktop/RunOnDesktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <random>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Content.h"
#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/DisplayLoss.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/LogFile.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/PangoTypesetter.h"
#include "platform/desktop/Paths.h"
#include "platform/desktop/RefusalWindow.h"
#include "platform/desktop/SdlSoundOutput.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "platform/desktop/SystemClock.h"
#include "platform/local/LocalServices.h"

namespace {

constexpr const char* kTitle = "Tamberquill";

/// Everything that the game knows of the world outside it.
Services DesktopServices(std::shared_ptr<Preferences> a_preferences, std::shared_ptr<Display> a_window) {
    Services services;
    services.Provide<Preferences>(std::move(a_preferences));
    services.Provide<Content>(std::make_shared<Content>(Paths::Content()));
    services.Provide<Display>(std::move(a_window));
    services.Provide<Typesetter>(std::make_shared<PangoTypesetter>());
    services.Provide<SoundOutput>(std::make_shared<SdlSoundOutput>());
    services.Provide<Device>(std::make_shared<DesktopDevice>());
    services.Provide<Web>(std::make_shared<CurlWeb>());
    ProvideLocalServices(services, Paths::State());
    return services;
}

/// A program started with a standard stream closed would give that descriptor to the next file that it opens, and a
/// line meant for the standard error stream could then go into the connection to the display, which it corrupts.
void OpenTheClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Those below are open, so this one is the lowest free descriptor, which open takes.
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDWR);
    }
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

void Run(const std::function<void()>& a_boot) {
    // These two can refuse, and come before anything is written or shown.
    const SdlVideo video;
    const auto store = std::make_shared<SqlitePreferenceStore>(Paths::Data() / "preferences.db");

    const LogFile log(Paths::State() / "tamberquill.log");
    // Before the window, which would flash up when some other program holds the file and the start is refused.
    auto preferences = std::make_shared<Preferences>(store);
    const auto window = std::make_shared<DesktopWindow>(video, kTitle, Paths::Content() / "art/AppIcon.png");
    Application application(std::make_shared<SystemClock>(), FreshSeed(),
                            DesktopServices(std::move(preferences), window));
    const DisplayLoss loss(window->Handle(), [&] {
        window->Abandon();
        application.SetFocus(false);
        application.RunFrame();
    });
    Assets::ReadIndex();
    a_boot();
    MainLoop(application, *window).Run();
}

}  // namespace

int RunOnDesktop(const std::function<void()>& a_boot) {
    OpenTheClosedStandardStreams();
    const EndingSignals signals;
    int status = EXIT_SUCCESS;
    try {
        Run(a_boot);
    } catch (const std::exception& error) {
        std::cerr << kTitle << " cannot run: " << error.what() << '\n';
        ShowWhyItCannotRun(error);
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    EndingSignals::EndAsCaught();
    return status;
}
