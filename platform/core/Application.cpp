/*
 * Drives the application's frames and owns the values that live as long as it does. RunFrame
 * delivers focus changes, then simulates, commits preferences and draws; without focus it only
 * cancels input, settles the UI and commits. Simulate fixes the order in which input, services,
 * tasks, tweens and destruction take their turn. The per-application values sit in numbered slots,
 * which the destructor empties.
 */
#include "platform/Application.h"

#include <stdexcept>

#include "platform/Collider.h"
#include "platform/Display.h"
#include "platform/Preferences.h"
#include "platform/Sound.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Surface.h"
#include "platform/tween/Animation.h"
#include "platform/ui/UiFrame.h"

namespace {
Application* s_current = nullptr;
}

Application::Application(std::shared_ptr<Clock> a_clock, std::uint64_t a_seed, Services a_services)
    : m_services(std::move(a_services)),
      m_clock(std::move(a_clock)),
      m_seed(a_seed),
      m_lastFrameAt(m_clock->Monotonic()) {
    // A constructor that throws runs no destructor, so the application already running stays the
    // current one.
    if (s_current)
        throw std::logic_error("An application is already running");
    m_services.Provide<Clock>(m_clock);
    s_current = this;
}

Application::~Application() {
    // Objects go first, while tasks and slots still exist for their hooks. Their memory is freed
    // only after the tasks have stopped. s_current stays set to the end, since slots are reached
    // through it.
    World::Get().DestroyEverything();
    Scheduler::StopAll();
    World::Get().FreeDestroyed();

    // Newest first, as each may lean on the older ones.
    while (!m_slotValues.empty()) {
        // The value dies at the end of this pass, when its slot already reads null. If its
        // destructor fills a slot, the new value joins the back of the list and the loop takes it
        // too.
        const std::shared_ptr<void> value = std::move(m_slotValues.back());
        m_slotValues.pop_back();
        for (void*& slot : m_slots) {
            if (slot == value.get())
                slot = nullptr;
        }
    }
    s_current = nullptr;
}

bool Application::IsRunning() {
    return s_current != nullptr;
}

Application& Application::Current() {
    if (!s_current)
        throw std::logic_error("No application is running");
    return *s_current;
}

void Application::SetFocus(bool a_bFocused) {
    m_focusChanges.push_back(a_bFocused);
}

void Application::RunFrame() {
    const double now = m_clock->Monotonic();
    // Uses the focus from before the changes are delivered, so the frame that regains focus adds
    // no time from the background.
    const double elapsed = m_bFocused ? now - m_lastFrameAt : 0;
    m_lastFrameAt = now;

    DeliverFocusChanges();
    if (m_bFocused) {
        Time::Advance(elapsed);
        Simulate();
    } else {
        UiFrame::CancelInput();
        UiFrame::Settle();  // The window may be resized, and redrawn, in the background.
    }
    Service<Preferences>().Commit();
    if (m_bFocused)
        Draw();
}

void Application::Draw() const {
    if (Surface* surface = Service<Display>().GetSurface()) {
        if (!m_bFocused)
            UiFrame::Settle();  // The window may have been resized since the last frame.
        DrawList::Get().Paint(*surface);
        surface->Present();
    }
}

void Application::DeliverFocusChanges() {
    // The list is taken out first, so a SetFocus call made by a hook waits for the next frame
    // instead of changing the list being walked.
    for (const bool bFocused : std::exchange(m_focusChanges, {})) {
        if (std::exchange(m_bFocused, bFocused) == bFocused)
            continue;
        if (!bFocused)
            UiFrame::CancelInput();  // Before the hooks, so that they save what it finishes.
        Service<SoundOutput>().SetPaused(!bFocused);
        World::Get().RunFocusHooks(bFocused);
    }
}

void Application::Simulate() {
    World& world = World::Get();

    UiFrame::Settle();
    UiFrame::DispatchInput();

    m_services.PollAll();
    // Comes right after polling, so that waiting tasks resume before the frame hooks run.
    Scheduler::Resume(EFramePhase::ANSWERS);

    world.RunFrameHooks();
    Scheduler::Resume(EFramePhase::TASKS);
    // A tween started by a frame hook or a task above takes its first step in this frame; one
    // started by a late hook waits for the next.
    Tweens::Step();
    world.RunLateHooks();
    Guarded(Physics::ReportOverlaps);

    Scheduler::Resume(EFramePhase::END_OF_FRAME);
    world.DestroyDoomed();
    world.LoadRequestedScene();
    UiFrame::Settle();
    Scheduler::Sweep();
    world.FreeDestroyed();
}

std::size_t detail::NewAppSlot() {
    // Numbers are never reused, so a slot keeps its meaning when one application follows another.
    static std::size_t count = 0;
    return count++;
}

void* detail::ReadAppSlot(std::size_t a_slot) {
    const std::vector<void*>& slots = Application::Current().m_slots;
    return a_slot < slots.size() ? slots[a_slot] : nullptr;
}

void* detail::FillAppSlot(std::size_t a_slot, std::shared_ptr<void> a_value) {
    Application& application = Application::Current();
    if (application.m_slots.size() <= a_slot)
        application.m_slots.resize(a_slot + 1);
    // m_slotValues owns the value and remembers the order of filling; m_slots only points at it.
    return application.m_slots[a_slot] = application.m_slotValues.emplace_back(std::move(a_value)).get();
}
