/*
 * Translates SDL events into the calls of Pointer, so that mouse and touch arrive as numbered
 * fingers. Handle takes one event at a time, and positions are converted by the window first. The
 * mouse has a fixed number, while a touch gets a free one on its press and keeps it in m_fingers
 * until its release. FollowTextField works the other way, switching SDL's text input to what
 * Pointer wants, and has to be called repeatedly to keep up.
 */
#include "platform/desktop/DesktopInput.h"

#include <algorithm>

#include "platform/Pointer.h"
#include "platform/desktop/DesktopWindow.h"

namespace {

// Touches are numbered from the next one up, so they never collide with the mouse.
constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_Keycode, EEditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EEditKey::BACKSPACE}, {SDLK_DELETE, EEditKey::DELETE},  {SDLK_LEFT, EEditKey::LEFT},
    {SDLK_RIGHT, EEditKey::RIGHT},         {SDLK_HOME, EEditKey::HOME},      {SDLK_END, EEditKey::END},
    {SDLK_RETURN, EEditKey::ENTER},        {SDLK_KP_ENTER, EEditKey::ENTER},
};

}  // namespace

DesktopInput::DesktopInput(const DesktopWindow& a_window) : m_window(a_window) {
    // Or each finger would also come as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Or a click would be lost whenever it arrived together with the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may begin with text input switched on. FollowTextField starts it when a field wants
    // text.
    SDL_StopTextInput();
}

void DesktopInput::Handle(const SDL_Event& a_event) {
    switch (a_event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (a_event.button.button == SDL_BUTTON_LEFT)
                Pointer::PostPress(kMouseFinger, m_window.FromMouse(a_event.button.x, a_event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (a_event.button.button == SDL_BUTTON_LEFT)
                Pointer::PostRelease(kMouseFinger, m_window.FromMouse(a_event.button.x, a_event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Pointer::PostMove(kMouseFinger, m_window.FromMouse(a_event.motion.x, a_event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // A purely sideways turn of the wheel has 0 here and is left out.
            if (a_event.wheel.preciseY != 0)
                Pointer::PostWheel(m_window.FromMouse(a_event.wheel.mouseX, a_event.wheel.mouseY),
                                   a_event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(a_event.tfinger);
            break;
        case SDL_TEXTINPUT:
            Pointer::PostText(a_event.text.text);
            break;
        // Characters come as SDL_TEXTINPUT, so just the keys that edit or move are passed on here.
        // Repeats of a held key arrive as further events and are posted too.
        case SDL_KEYDOWN:
            for (const auto& [code, key] : kEditKeys) {
                if (code == a_event.key.keysym.sym)
                    Pointer::PostKey(key);
            }
            break;
        default:
            break;
    }
}

// Calls SDL only when the two states differ, so it can run in every frame.
void DesktopInput::FollowTextField() {
    if (Pointer::WantsText() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!Pointer::WantsText() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void DesktopInput::HandleTouch(const SDL_TouchFingerEvent& a_touch) {
    // The fingers on a touchpad move the mouse, and are not on the screen.
    if (SDL_GetTouchDeviceType(a_touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Vec2 position = m_window.FromShares({a_touch.x, a_touch.y});
    // Finger ids are unique within one touch device, so the device is part of the key.
    const std::pair id{a_touch.touchId, a_touch.fingerId};
    if (a_touch.type == SDL_FINGERDOWN) {
        // If the id is already there, emplace keeps its number and the new one goes unused.
        Pointer::PostPress(m_fingers.emplace(id, FreeFinger()).first->second, position);
        return;
    }
    const auto finger = m_fingers.find(id);
    // A finger whose press was not seen has no number, so its moves and its release are ignored.
    if (finger == m_fingers.end())
        return;
    if (a_touch.type == SDL_FINGERMOTION) {
        Pointer::PostMove(finger->second, position);
    } else {
        // The release is posted before the entry, and with it the number, is gone.
        Pointer::PostRelease(finger->second, position);
        m_fingers.erase(finger);
    }
}

// The lowest number not in use: while 1 and 3 are held, the next finger gets 2.
int DesktopInput::FreeFinger() const {
    int finger = kMouseFinger + 1;
    while (std::ranges::any_of(m_fingers, [&](const auto& a_entry) { return a_entry.second == finger; }))
        ++finger;
    return finger;
}
