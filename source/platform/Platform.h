// The small layer that stands in for the desktop services the game needs:
// message boxes, the single-instance test, the user's data folder, console output,
// opening a link, the monotonic clock and the desktop's size and depth.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class Buttons { Ok, OkCancel };
enum class Icon { Information, Warning, Error };
enum class Answer { Ok, Cancel };

// True when a person may be in front of the screen: an X display is reachable and
// KRO_NO_DIALOGS, the tests' switch, is not set in the environment.
bool interactive();

// True when an X display can be opened (DISPLAY set and the server answers).
bool displayAvailable();

// Shows a modal box (GTK) and waits for the answer. When nobody is there to answer
// (see interactive()) or GTK cannot open the display, the text goes to the log sink and
// once to the terminal (standard error, or under -log the log's own console output), and
// the box answers as if dismissed: Ok.
Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon);

// True when messageBox() shows its box on the screen; false when it writes its text to
// the terminal and the log sink instead.
bool dialogsShown();

// Looks for a top-level window whose title is exactly `title`; when one exists it is
// raised and mapped, and the function returns true.
bool raiseWindowWithTitle(const std::string& title);

// $XDG_DATA_HOME, or ~/.local/share; never ends in '/'.
std::string appDataFolder();

bool fileExists(const std::string& path);
bool removeFile(const std::string& path);

// Writes text to the console (standard error).
void consoleWrite(const std::string& text);

// Opens a link with the desktop's default handler (xdg-open, one argument, no shell).
// Returns false when the handler could not be started.
bool openUrl(const std::string& url);

// Milliseconds of a monotonic clock.
std::uint64_t monotonicMs();

struct DesktopInfo {
  bool valid = false;
  int width = 0;
  int height = 0;
  int depth = 0;  // bits per pixel as the server reports it (a 32-bit desktop reads 24)
};
DesktopInfo desktopInfo();

// The refresh rate, in Hz, of the screen that shows `window` on `display` (an X Display* and
// Window), or 0 where the server does not tell it.
int refreshRate(void* display, unsigned long window);

// Where messageBox() sends the text when nobody is there; the log installs itself.
using LogSink = void (*)(const std::string&);
void setLogSink(LogSink sink);

}  // namespace platform

namespace platform {

// Native window helpers; `display` is the X Display* and `window` the X window id that
// the render window reports as its "XDISPLAY" and "WINDOW" attributes.
void setWindowTitle(void* display, unsigned long window, const std::string& title);
// The window's title (_NET_WM_NAME, else WM_NAME), "" when it has none.
std::string windowTitle(void* display, unsigned long window);
// Fixes the window's size so that it cannot be resized or maximised.
void fixWindowSize(void* display, unsigned long window, int width, int height);
// Asks the window manager to send WM_DELETE_WINDOW instead of killing the client when
// the user closes the window (a full-screen window does not ask for it by itself).
void acceptCloseRequests(void* display, unsigned long window);
// Takes the window's pending WM_DELETE_WINDOW messages off the queue; true when there was one.
bool pollCloseRequest(void* display, unsigned long window);
// Names WM_DELETE_WINDOW on the display and keeps a connection open to the end of the
// program, so that the name lasts. Call it before the render system starts: its window
// pump looks the name up without creating it, and on a display where nobody has named it
// yet (Xvfb, an X server without a window manager) it takes every close request for a
// message it does not know and drops it, so that a request that reaches the pump before
// pollCloseRequest sees it is lost.
void nameCloseRequests();

}  // namespace platform
