#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "platform/Application.h"
#include "platform/Pointer.h"
#include "platform/Preferences.h"
#include "tests/support/HeadlessDisplay.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/ScriptedDevices.h"

class Content;
class MemoryPreferenceStore;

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

    // Input. Points are screen pixels from the bottom left. Each press, move and release takes one frame.

    void Press(Vec2 a_point, int a_finger = 0);
    void MoveTo(Vec2 a_point, int a_finger = 0);
    void Release(int a_finger = 0);
    void Tap(Vec2 a_point);
    /// Taps the screen where the object is, whatever may cover it. True when that hit it or one of its children.
    bool Tap(const SceneObject& a_object);
    bool Tap(std::string_view a_path);
    void Drag(Vec2 a_from, Vec2 a_to, int a_frames = 12);
    /// Two fingers side by side, that far apart.
    void Pinch(Vec2 a_center, float a_fromDistance, float a_toDistance, int a_frames = 12);
    /// What it starts goes on for about a third of a second.
    void Wheel(Vec2 a_point, float a_notches);
    void Type(std::string a_text);
    void PressKey(EEditKey a_key);

    // Looking at the scene

    /// By name, or by "Popup/Close": a Close anywhere below a Popup. Active objects are preferred. Throws for none.
    SceneObject& Find(std::string_view a_path) const;
    SceneObject* TryFind(std::string_view a_path) const;
    /// The middle of its rectangle, or else its position.
    Vec2 ScreenPoint(const SceneObject& a_object) const;
    /// Of the labels that are shown and in view, covered or not, in hierarchy order.
    std::vector<std::string> VisibleTexts() const;
    /// A line for each shown label that overflows or lacks a glyph, also where it takes scrolling to see it.
    std::vector<std::string> BadLabels() const;

    /// The stored state, to read or to plant values in, whether or not the application is running.
    /// Ask anew after a quit or a kill, which drops whatever no frame has stored.
    Preferences& Prefs() const { return *m_preferences; }
    /// All that has been stored so far.
    const PreferenceValues& StoredValues() const;
    /// Kills the application, and gives the device that stored state in place of its own.
    void ReplaceStoredValues(PreferenceValues a_values);
    /// While set, every write to the stored state fails, as on a full disk.
    void SetDiskFull(bool a_bFull);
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

    std::shared_ptr<MemoryPreferenceStore> m_store;
    std::shared_ptr<Preferences> m_preferences;
    std::shared_ptr<Content> m_content;
    std::map<int, Vec2> m_fingers;
    std::function<void()> m_boot;
    std::unique_ptr<Application> m_application;
};
