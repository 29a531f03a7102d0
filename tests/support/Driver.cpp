/*
 * Builds one simulated device and runs applications on it, one after another. The clock, the
 * services and the preference store outlive each Application, while the Preferences object over
 * the store is replaced whenever an application is destroyed. Step moves the manual clock by
 * frameSeconds before each frame, so waiting is counted in frames, not in real time. Stepping goes
 * through Application::Current(), so Start has to come first.
 */
#include "tests/support/Driver.h"

#include <cmath>

#include "platform/Content.h"
#include "platform/desktop/PangoTypesetter.h"
#include "platform/desktop/Png.h"
#include "tests/support/MemoryPreferenceStore.h"

Driver::Driver()
    : m_store(std::make_shared<MemoryPreferenceStore>()),
      m_content(std::make_shared<Content>(TAMBERQUILL_CONTENT_DIR)) {
    services.Provide<Content>(m_content);
    services.Provide<Display>(display);
    services.Provide<Typesetter>(std::make_shared<PangoTypesetter>());
    services.Provide<Device>(device);
    services.Provide<Web>(web);
    services.Provide<SoundOutput>(sound);
    ReloadPreferences();
}

Driver::~Driver() {
    Kill();
}

void Driver::Start(std::function<void()> a_boot) {
    m_boot = std::move(a_boot);
    Restart();
}

void Driver::Quit() {
    if (m_application)
        LoseFocus();
    Kill();
}

void Driver::Kill() {
    if (!m_application)
        return;
    m_application.reset();
    ReloadPreferences();
}

void Driver::ReloadPreferences() {
    m_preferences = std::make_shared<Preferences>(m_store);
    services.Provide<Preferences>(m_preferences);
}

const PreferenceValues& Driver::StoredValues() const {
    return m_store->m_values;
}

// Kill's own reload runs before the assignment, and not at all when no application is running, so
// a second reload has to follow it.
void Driver::ReplaceStoredValues(PreferenceValues a_values) {
    Kill();
    m_store->m_values = std::move(a_values);
    ReloadPreferences();
}

void Driver::SetDiskFull(bool a_bFull) {
    m_store->bFull = a_bFull;
}

void Driver::Restart(double a_secondsAway) {
    Quit();
    // This matters for values planted through Prefs() while nothing was running. When Quit has
    // just ended an application, m_preferences is already a fresh object.
    m_preferences->Commit();
    clock->Advance(a_secondsAway);
    // Each start takes the next seed: 1, then 2, unless the test sets the field.
    m_application = std::make_unique<Application>(clock, seed++, services);
    if (m_boot)
        m_boot();
}

void Driver::Step(int a_frames) {
    for (int i = 0; i < a_frames; ++i) {
        clock->Advance(frameSeconds);
        Application::Current().RunFrame();
    }
}

void Driver::Advance(double a_seconds) {
    // The small allowance keeps a rounding error from adding a frame. At 1/60 s a frame, 0.5 s
    // stays 30 frames even if the division gives slightly more, while 0.51 s is 30.6 and runs 31.
    Step(static_cast<int>(std::ceil(a_seconds / frameSeconds - 1e-6)));
}

bool Driver::AdvanceUntil(const std::function<bool()>& a_condition, double a_secondsAtMost) {
    const double deadline = clock->Monotonic() + a_secondsAtMost;
    // The condition is tested before the deadline, so one that already holds runs no frame, and
    // the last frame's effect still counts.
    while (!a_condition()) {
        if (clock->Monotonic() >= deadline)
            return false;
        Step();
    }
    return true;
}

void Driver::SaveScreenshot(const std::filesystem::path& a_file) const {
    std::filesystem::create_directories(std::filesystem::absolute(a_file).parent_path());
    SavePng(display->Capture().pixels, a_file);
}

void Driver::LoseFocus() {
    Application::Current().SetFocus(false);
    Step();
}

void Driver::GainFocus() {
    Application::Current().SetFocus(true);
    Step();
}
