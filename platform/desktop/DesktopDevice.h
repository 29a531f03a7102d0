#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"

/// A Linux machine, as its environment and its kernel describe it.
class DesktopDevice final : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    /// From LANGUAGE, LC_ALL, LC_MESSAGES or LANG, whichever is set first.
    ESystemLanguage Language() const override;
    std::optional<MemoryFigures> Memory() const override;
    bool IsNetworkReachable() const override;
    std::string DataFolder() const override;
    /// Runs xdg-open, with the signals as a program started afresh has them; the page was opened when it ends well.
    void OpenUrl(const std::string& a_url, Callback<bool> a_onOpened) override;
    void PlayLightImpact() override;

    void Poll() override;

private:
    class Rumble;
    struct Opener {
        pid_t id;
        std::string url;
        Callback<bool> onOpened;
    };

    void Answer(Callback<bool> a_onOpened, bool a_bOpened);

    std::unique_ptr<Rumble> m_rumble;
    std::vector<Opener> m_openers;
};
