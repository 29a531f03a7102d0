#pragma once

#include <memory>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

/// An X server of the test's own, with a home folder of its own and no sound. A window opens on it at 540 by 960.
class VirtualDesktop {
public:
    VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    /// A server that was stopped is let go on first, so that it can end.
    ~VirtualDesktop();

    /// a_environment is as for ChildProcess, and has the last word.
    std::unique_ptr<ChildProcess> Launch(std::vector<std::string> a_command,
                                         const std::vector<std::string>& a_environment = {});
    /// Runs xdotool to its end and gives what it wrote. Throws when it fails.
    std::string Xdotool(std::vector<std::string> a_arguments);
    /// The same on the visible window of that title, which the arguments call %1. With no arguments it gives the
    /// window's id, and tries again when a window that went away meanwhile failed the search.
    std::string OnWindow(const std::string& a_title, std::vector<std::string> a_arguments);
    /// Asks that window to close, as a window manager does for its close button.
    void CloseWindow(const std::string& a_title);

    /// Kills the X server, as when the session goes away. Nothing can be shown on this desktop afterwards.
    void KillServer();
    /// Stops the X server, as a compositor or a driver that hangs leaves it: a client that waits for its answer waits
    /// until it goes on. Returns once it is stopped.
    void StopServer();
    void ContinueServer();
    /// A window that another client made on this desktop and destroyed, so that a request naming it fails. That
    /// client stays connected while the desktop lives, and the number is never given to another window.
    unsigned long GoneWindow();

    /// The X server's process.
    pid_t ServerId() const { return m_server.Id(); }
    /// As DISPLAY has it.
    const std::string& Name() const { return m_display; }

    /// Holds the folders data and state, which stand for the player's.
    const TempFolder home;

private:
    ChildProcess m_server;
    std::string m_display;
    bool m_bServerStopped = false;
    /// The client of GoneWindow.
    std::shared_ptr<void> m_client;
    int m_launches = 0;
};
