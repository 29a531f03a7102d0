#pragma once

#include <sys/types.h>

#include <memory>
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
    void OpenUrl(const std::string& a_url) override;
    void PlayLightImpact() override;

    void Poll() override;

private:
    class Rumble;

    std::unique_ptr<Rumble> m_rumble;
    std::vector<pid_t> m_openers;
};
