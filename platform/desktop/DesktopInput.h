#pragma once

#include <map>
#include <utility>

#include <SDL.h>

class DesktopWindow;

/// Posts the mouse, the wheel, a touch screen and the keyboard to the Pointer. The left button is one finger.
class DesktopInput {
public:
    explicit DesktopInput(const DesktopWindow& a_window);

    /// Ignores events of other kinds.
    void Handle(const SDL_Event& a_event);
    /// Keeps the input method, and a keyboard on the screen, open only while a text field is being edited.
    static void FollowTextField();

private:
    void HandleTouch(const SDL_TouchFingerEvent& a_touch);
    int FreeFinger() const;

    const DesktopWindow& m_window;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> m_fingers;
};
