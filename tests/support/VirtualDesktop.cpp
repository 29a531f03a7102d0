/*
 * Runs a private Xvfb and starts programs against it. The constructor waits for the display
 * number, which Launch then hands to each program as DISPLAY. Window work goes through xdotool,
 * itself started by Launch, or straight through Xlib for what needs a raw event or window. The
 * connection behind GoneWindow has to be closed while the server still runs, so both the
 * destructor and KillServer wake a stopped server first.
 */
#include "tests/support/VirtualDesktop.h"

#include <X11/Xlib.h>

#include <csignal>
#include <regex>

// The member home is declared before m_server, so the folder exists when the log path is built and
// is removed only after the server's process object is gone.
VirtualDesktop::VirtualDesktop()
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1070x24", "-nolisten", "tcp", "-noreset"}, {},
               home / "server.txt") {
    // It picks a free display, and writes the number on a line of its own when it is ready.
    const std::regex numberLine("(^|\n)([0-9]+)\n");
    const bool bReady = Eventually([&] {
        // The pattern wants the closing line break, so a number that is only half written is not
        // taken: "9" waits until "99" and its line break are there, and then gives ":99".
        const std::string output = m_server.Output();
        if (std::smatch match; std::regex_search(output, match, numberLine))
            m_display = ":" + match.str(2);
        return !m_display.empty();
    });
    if (!bReady)
        throw std::runtime_error("Xvfb did not start: " + m_server.Output());
}

VirtualDesktop::~VirtualDesktop() {
    if (m_bServerStopped)
        ContinueServer();
    m_client.reset();
}

std::unique_ptr<ChildProcess> VirtualDesktop::Launch(std::vector<std::string> a_command,
                                                     const std::vector<std::string>& a_environment) {
    std::vector<std::string> environment{"DISPLAY=" + m_display,
                                         "XDG_DATA_HOME=" + (home / "data").string(),
                                         "XDG_STATE_HOME=" + (home / "state").string(),
                                         "SDL_AUDIODRIVER=dummy",
                                         "SDL_VIDEODRIVER",
                                         "WAYLAND_DISPLAY"};
    environment.insert(environment.end(), a_environment.begin(), a_environment.end());
    // The first launch writes to 1.txt, the next to 2.txt. Runs of xdotool count too.
    return std::make_unique<ChildProcess>(std::move(a_command), environment,
                                          home / (std::to_string(++m_launches) + ".txt"));
}

void VirtualDesktop::KillServer() {
    // Its connection would end the test's process once the server was gone, and closing it waits for the server.
    if (m_client && m_bServerStopped)
        ContinueServer();
    m_client.reset();
    m_server.Signal(SIGKILL);
    m_server.Wait();
}

void VirtualDesktop::StopServer() {
    // Set before the signal goes out, so that the destructor lets the server go on even if Stop
    // throws.
    m_bServerStopped = true;
    m_server.Stop();
}

void VirtualDesktop::ContinueServer() {
    m_server.Signal(SIGCONT);
    m_bServerStopped = false;
}

unsigned long VirtualDesktop::GoneWindow() {
    if (!m_client) {
        // A failed open leaves a null pointer with this deleter attached, hence the check in it.
        // The next call then tries to connect again.
        m_client = std::shared_ptr<void>(XOpenDisplay(m_display.c_str()), [](void* a_client) {
            if (a_client)
                XCloseDisplay(static_cast<Display*>(a_client));
        });
    }
    auto* client = static_cast<Display*>(m_client.get());
    if (!client)
        throw std::runtime_error("Xvfb does not answer");
    const Window window = XCreateSimpleWindow(client, DefaultRootWindow(client), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(client, window);
    // Xlib only queues the two requests. This waits until the server has carried them out, so the
    // window is really gone on return.
    XSync(client, False);
    return window;
}

std::string VirtualDesktop::Xdotool(std::vector<std::string> a_arguments) {
    a_arguments.insert(a_arguments.begin(), "xdotool");
    const auto xdotool = Launch(std::move(a_arguments));
    if (xdotool->Wait() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool->Output());
    return xdotool->Output();
}

std::string VirtualDesktop::OnWindow(const std::string& a_title, std::vector<std::string> a_arguments) {
    // Read before the search words go in, since the list is never empty after that.
    const bool bOnlySearch = a_arguments.empty();
    a_arguments.insert(a_arguments.begin(), {"search", "--sync", "--onlyvisible", "--name", a_title});
    // A search fails when a window goes away while it looks at it, as those of a program that has just ended do.
    for (int tries = 1;; ++tries) {
        try {
            return Xdotool(a_arguments);
        } catch (const std::runtime_error&) {
            // Only a bare search is repeated, up to three times. Arguments that act on the window,
            // such as a click, may already have taken effect and must not run twice.
            if (!bOnlySearch || tries == 3)
                throw;
        }
    }
}

void VirtualDesktop::CloseWindow(const std::string& a_title) {
    // When several windows match, stoul reads the first line and stops at its end.
    const Window window = std::stoul(OnWindow(a_title, {}));
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> server(XOpenDisplay(m_display.c_str()), XCloseDisplay);
    if (!server)
        throw std::runtime_error("Xvfb does not answer");

    XEvent request{.xclient = {.type = ClientMessage,
                               .window = window,
                               .message_type = XInternAtom(server.get(), "WM_PROTOCOLS", False),
                               .format = 32}};
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(server.get(), "WM_DELETE_WINDOW", False));
    // The event waits in Xlib's buffer until the connection is closed on return, which sends it.
    XSendEvent(server.get(), window, False, NoEventMask, &request);
}
