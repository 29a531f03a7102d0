#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Application.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordedLog.h"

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

    RecordedLog log;
    /// What the next start is handed. A test may add to it, or replace a service.
    Services services;
    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::uint64_t seed = 1;
    double frameSeconds = 1.0 / 60;

private:
    std::function<void()> m_boot;
    std::unique_ptr<Application> m_application;
};
