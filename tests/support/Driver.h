#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/Application.h"
#include "platform/Preferences.h"
#include "tests/support/HeadlessDisplay.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/ScriptedDevices.h"

class Content;

/// Runs the application with no window, on a clock and on services that the test controls. They stand for the device,
/// so they keep their state when the application quits and starts again.
class Driver {
public:
    Driver();
    ~Driver();

    /// Starts an application with an empty scene and runs a_boot in it, now and at every Restart.
    void Start(std::function<void()> a_boot = {});
    /// Ends the application as closing the window does: it loses the focus first.
    void Quit();
    /// Ends it with no chance to save.
    void Kill();
    /// Quits if it is running, lets that much time pass, and starts again.
    void Restart(double a_secondsAway = 0);

    void Step(int a_frames = 1);
    /// Runs frames for that much real time.
    void Advance(double a_seconds);
    /// Runs frames until the condition holds. False when that much real time was not enough.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& a_condition, double a_secondsAtMost = 10);

    void LoseFocus();
    void GainFocus();

    /// Writes what is on the screen as a PNG file, making its folder if need be. To read pixels, see display->Capture.
    void SaveScreenshot(const std::filesystem::path& a_file) const;

    /// The stored state, to read or to plant values in, whether or not the application is running.
    /// Ask anew after a quit or a kill, which drops whatever no frame has stored.
    Preferences& Prefs() const { return *m_preferences; }
    /// The build's content. Files that a test overrides or removes stay so over a restart.
    Content& ContentFiles() const { return *m_content; }

    RecordedLog log;
    /// What the next start is handed. A test may add to it, or replace a service.
    Services services;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const std::shared_ptr<HeadlessDisplay> display = std::make_shared<HeadlessDisplay>();
    const std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
    const std::shared_ptr<ScriptedWeb> web = std::make_shared<ScriptedWeb>();
    const std::shared_ptr<RecordedSound> sound = std::make_shared<RecordedSound>();
    std::uint64_t seed = 1;
    double frameSeconds = 1.0 / 60;

private:
    void ReloadPreferences();

    std::shared_ptr<PreferenceStore> m_store;
    std::shared_ptr<Preferences> m_preferences;
    std::shared_ptr<Content> m_content;
    std::function<void()> m_boot;
    std::unique_ptr<Application> m_application;
};
