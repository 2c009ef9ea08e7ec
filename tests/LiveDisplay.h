// For the tests of the live display: the virtual X server ./dev test
// starts (MOXLYR_TEST_DISPLAY), the X tools a person's desktop would stand
// for (xwininfo finds windows, xdotool types and clicks, xwd takes
// screenshots), and the close request a window manager sends.
#pragma once

#include "vcl/win32/display/sdl.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace moxlyr::live_testing {

// The X display of the live tests: the virtual server of ./dev test, never
// the desktop the tests happen to run on, so no test types into a person's
// session.
inline const char* TestDisplay()
{
    const char* display = std::getenv("MOXLYR_TEST_DISPLAY");
    return display && *display ? display : nullptr;
}

// Skips the test, visibly, when no X server could be started; otherwise
// points this process (and the tools it runs) at the test server.
class LiveDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!vcl::display::SdlDisplayBuilt())
            GTEST_SKIP() << "this build has no live display (SDL2 was not found)";
        if (!TestDisplay())
            GTEST_SKIP() << "no X server for the live-window tests (./dev test starts Xvfb and sets "
                            "MOXLYR_TEST_DISPLAY; install xvfb, xdotool, x11-utils and x11-apps)";
        setenv("DISPLAY", TestDisplay(), 1);
    }
};

struct ToolResult {
    int ExitStatus = -1;
    std::string Out;
};

enum class ErrorOutput { Shown, Dropped };

// Starts a program found on PATH with its standard output in a pipe. The
// tools' complaints ("no such window" while a test polls) are expected and
// dropped; a program under test keeps its error output.
inline pid_t StartTool(const std::vector<std::string>& Args, int* OutFd = nullptr,
                       ErrorOutput Errors = ErrorOutput::Dropped)
{
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (Errors == ErrorOutput::Dropped)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (OutFd) {
        if (pipe(pipeFds) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    std::vector<char*> argv;
    for (const std::string& a : Args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (OutFd) {
        close(pipeFds[1]);
        *OutFd = pipeFds[0];
    }
    return spawned == 0 ? pid : -1;
}

inline int WaitTool(pid_t Pid)
{
    int status = 0;
    if (Pid <= 0 || waitpid(Pid, &status, 0) != Pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline ToolResult RunTool(const std::vector<std::string>& Args)
{
    int fd = -1;
    const pid_t pid = StartTool(Args, &fd);
    ToolResult result;
    if (pid <= 0)
        return result;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        result.Out.append(buffer, size_t(n));
    close(fd);
    result.ExitStatus = WaitTool(pid);
    return result;
}

// Runs a tool while the program keeps handling its events, as a program
// on a desktop does while a person types: xdotool maps a key for a letter
// without one only for a moment, and the program must read it meanwhile.
inline int RunToolWhile(const std::vector<std::string>& Args, const std::function<void()>& Step)
{
    const pid_t pid = StartTool(Args);
    if (pid <= 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
        Step();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Polls until the condition holds or the deadline passes; Step runs between
// two looks (it pumps the program's loop, or waits a little for another
// process).
inline bool PollUntil(const std::function<bool()>& Done, const std::function<void()>& Step,
                      std::chrono::milliseconds Deadline = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + Deadline;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Step();
    }
    return true;
}

inline void BrieflyWait() { usleep(20 * 1000); }

// A window as xwininfo reports it.
struct XWindowInfo {
    unsigned long Id = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Viewable = false;  // mapped, with its parents: on the screen
};

inline std::optional<XWindowInfo> ParseWindowInfo(const std::string& Out)
{
    XWindowInfo info;
    const auto number = [&](const char* label, int& value) {
        const size_t at = Out.find(label);
        if (at == std::string::npos)
            return false;
        value = std::atoi(Out.c_str() + at + std::strlen(label));
        return true;
    };
    const size_t id = Out.find("Window id: ");
    if (id == std::string::npos)
        return std::nullopt;
    info.Id = std::strtoul(Out.c_str() + id + 11, nullptr, 0);
    if (!number("Absolute upper-left X:", info.Left) || !number("Absolute upper-left Y:", info.Top)
        || !number("Width:", info.Width) || !number("Height:", info.Height))
        return std::nullopt;
    info.Viewable = Out.find("Map State: IsViewable") != std::string::npos;
    return info;
}

// The window on the screen with exactly this name, as xwininfo -name finds
// it (a hidden window is not on the screen).
inline std::optional<XWindowInfo> FindWindowNamed(const std::string& Name)
{
    const ToolResult r = RunTool({"xwininfo", "-name", Name});
    std::optional<XWindowInfo> info = r.ExitStatus == 0 ? ParseWindowInfo(r.Out) : std::nullopt;
    return info && info->Viewable ? info : std::nullopt;
}

inline std::optional<XWindowInfo> FindWindowById(unsigned long Id)
{
    const ToolResult r = RunTool({"xwininfo", "-id", std::to_string(Id)});
    return r.ExitStatus == 0 ? ParseWindowInfo(r.Out) : std::nullopt;
}

// A screenshot of one window, as xwd writes it: 0x00RRGGBB per pixel.
struct Screenshot {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int X, int Y) const { return Pixels[size_t(Y) * size_t(Width) + size_t(X)]; }
};

inline std::optional<Screenshot> TakeScreenshot(unsigned long WindowId)
{
    const ToolResult r = RunTool({"xwd", "-id", std::to_string(WindowId), "-silent"});
    const std::string& d = r.Out;
    if (r.ExitStatus != 0 || d.size() < 100)
        return std::nullopt;
    // The XWD header: 25 big-endian 32-bit fields, then the window name.
    const auto field = [&](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                   bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const size_t start = size_t(headerSize) + size_t(colours) * 12;
    if (bitsPerPixel != 32 || start + size_t(bytesPerLine) * height > d.size())
        return std::nullopt;
    Screenshot shot;
    shot.Width = int(width);
    shot.Height = int(height);
    shot.Pixels.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + start + size_t(y) * bytesPerLine + 4 * x;
            const uint32_t v = byteOrder == 0 ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
                                              : uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
            shot.Pixels[size_t(y) * width + x] = v & 0xFFFFFF;
        }
    return shot;
}

// What a window manager sends when the user clicks a window's close box
// (LiveDisplay.cpp, which keeps Xlib's macros away from the platform's
// names).
bool SendCloseRequest(unsigned long WindowId);

}  // namespace moxlyr::live_testing
