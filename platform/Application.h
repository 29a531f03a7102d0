#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/PerApp.h"
#include "platform/Service.h"

/// One run of the game: it owns the scene and all static state, and runs the frames. There is one at a time.
/// It knows the outside only through what it is handed, so the same seed and inputs give the same run.
class Application {
public:
    Application(std::shared_ptr<Clock> a_clock, std::uint64_t a_seed, Services a_services);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Destroys every object. Saves nothing: an orderly end loses the focus first.
    ~Application();

    static bool IsRunning();
    /// Throws when none is running.
    static Application& Current();

    /// Runs one frame, as long as the clock says that it has been since the last. In the background it only passes on
    /// changes of focus, and stores what they saved.
    void RunFrame();
    /// Shows the scene as it stands. RunFrame does so itself, except in the background.
    void Draw() const;

    /// The game hears of it when the next frame begins. An application starts with the focus.
    void SetFocus(bool a_bFocused);

    std::uint64_t Seed() const { return m_seed; }
    const Services& GetServices() const { return m_services; }

private:
    friend void* detail::ReadAppSlot(std::size_t);
    friend void* detail::FillAppSlot(std::size_t, std::shared_ptr<void>);

    void DeliverFocusChanges();
    void Simulate();

    Services m_services;
    std::shared_ptr<Clock> m_clock;
    std::uint64_t m_seed;
    double m_lastFrameAt;
    bool m_bFocused = true;
    std::vector<bool> m_focusChanges;
    std::vector<void*> m_slots;
    std::vector<std::shared_ptr<void>> m_slotValues;  // In the order made.
};
