/*
 * Turns desktop requests into Xlib calls, environment look-ups and small system calls. A function
 * that needs a display and is given none opens a connection of its own and closes it before
 * returning, except nameCloseRequests(), which holds one until the program ends; the window
 * helpers work on the caller's connection and leave it open. messageBox() checks dialogsShown() at
 * each call and otherwise writes to the terminal and to the sink that setLogSink() stored.
 */
#include "platform/Platform.h"

#include "base/Log.h"
#include "platform/GtkUi.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform {

namespace {

LogSink g_logSink = nullptr;

// Unset, empty and "0" count as off; any other text, even "no", counts as on.
bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::strcmp(v, "0") != 0;
}

// Depth-first search that stops at the first match; `found` is written only then. The root (depth
// 0) is not compared, and windows down to depth 3 are, because a window manager may wrap a
// program's window in frames of its own.
bool searchTree(Display* dpy, Window w, const std::string& title, int depth, Window& found) {
  if (depth > 0 && windowTitle(dpy, w) == title) {
    found = w;
    return true;
  }
  if (depth >= 3) return false;
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return false;
  bool ok = false;
  for (unsigned int i = 0; i < count && !ok; ++i) ok = searchTree(dpy, children[i], title, depth + 1, found);
  // Xlib allocates the child list, so it is freed on a match as well as on a miss.
  if (children) XFree(children);
  return ok;
}

}  // namespace

std::string windowTitle(void* display, unsigned long window) {
  Display* dpy = static_cast<Display*>(display);
  Window w = window;
  std::string title;
  Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  // The length 1024 counts 32-bit units, so at most 4096 bytes of title are read.
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
    // A missing or empty _NET_WM_NAME, or one of another type, yields no bytes; the older WM_NAME
    // is then asked.
    if (!title.empty()) return title;
  }
  char* name = nullptr;
  if (XFetchName(dpy, w, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

void setLogSink(LogSink sink) { g_logSink = sink; }

bool displayAvailable() {
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return false;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return false;
  XCloseDisplay(dpy);
  return true;
}

bool interactive() {
  if (envSet("KRO_NO_DIALOGS")) return false;
  return displayAvailable();
}

// The order matters: GTK is only asked once a display has answered.
bool dialogsShown() { return interactive() && gtkReady(); }

Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
  if (dialogsShown()) return showMessageBox(text, caption, buttons, icon);
  const char* kind = icon == Icon::Error ? "ERROR" : icon == Icon::Warning ? "WARNING" : "INFO";
  std::string line = "\n[" + std::string(kind) + "] " + caption + ": " + text + "\n";
  // The terminal has it once: under -log the sink's console output takes it there.
  if (!g_logSink || !logConsole()) std::fputs(line.c_str(), stderr);
  if (g_logSink) g_logSink(line);
  return Answer::Ok;
}

bool raiseWindowWithTitle(const std::string& title) {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return false;
  Window found = 0;
  bool ok = searchTree(dpy, DefaultRootWindow(dpy), title, 0, found);
  if (ok) {
    XMapRaised(dpy, found);
    XFlush(dpy);
  }
  XCloseDisplay(dpy);
  return ok;
}

// Only an absolute XDG_DATA_HOME counts; a relative one is passed over in favour of HOME, and
// without HOME the result is "./.local/share". Trailing slashes are cut, so "/data//" gives
// "/data", while "/" alone stays.
std::string appDataFolder() {
  std::string dir;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') {
    dir = xdg;
  } else {
    const char* home = std::getenv("HOME");
    dir = std::string(home && *home ? home : ".") + "/.local/share";
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Follows symbolic links and is true for a folder or device too; a link to nothing gives false.
bool fileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

void consoleWrite(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

bool openUrl(const std::string& url) {
  pid_t pid;
  std::string prog = "xdg-open";
  char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands the link over and returns quickly; do not leave a zombie behind.
  int status = 0;
  waitpid(pid, &status, 0);
  // A handler that started but ended with a non-zero status, or by a signal, gives false as well.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The starting point is arbitrary, so only differences between two readings mean anything.
std::uint64_t monotonicMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DesktopInfo desktopInfo() {
  DesktopInfo info;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return info;
  int s = DefaultScreen(dpy);
  info.valid = true;
  info.width = DisplayWidth(dpy, s);
  info.height = DisplayHeight(dpy, s);
  info.depth = DefaultDepth(dpy, s);
  XCloseDisplay(dpy);
  return info;
}

int refreshRate(void* display, unsigned long window) {
  if (!display || !window) return 0;
  Display* dpy = static_cast<Display*>(display);
  int event = 0, error = 0;
  if (!XRRQueryExtension(dpy, &event, &error)) return 0;
  XRRScreenConfiguration* config = XRRGetScreenInfo(dpy, window);
  if (!config) return 0;
  const int rate = XRRConfigCurrentRate(config);
  XRRFreeScreenConfigInfo(config);
  return rate > 0 ? rate : 0;
}

}  // namespace platform

namespace platform {

// Sets both names: WM_NAME for older window managers and the UTF-8 _NET_WM_NAME, which
// windowTitle() reads first.
void setWindowTitle(void* display, unsigned long window, const std::string& title) {
  if (!display || !window) return;
  Display* dpy = static_cast<Display*>(display);
  XStoreName(dpy, window, title.c_str());
  Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  XChangeProperty(dpy, window, netName, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  // Nothing here waits for a reply, so without the flush the change could sit in Xlib's buffer
  // until a later call.
  XFlush(dpy);
}

void fixWindowSize(void* display, unsigned long window, int width, int height) {
  if (!display || !window) return;
  Display* dpy = static_cast<Display*>(display);
  XSizeHints* hints = XAllocSizeHints();
  // Equal minimum and maximum sizes leave the window manager no other size to offer.
  hints->flags = PMinSize | PMaxSize;
  hints->min_width = hints->max_width = width;
  hints->min_height = hints->max_height = height;
  XSetWMNormalHints(dpy, window, hints);
  XFree(hints);
  XFlush(dpy);
}

}  // namespace platform

namespace platform {

void acceptCloseRequests(void* display, unsigned long window) {
  if (!display || !window) return;
  Display* dpy = static_cast<Display*>(display);
  Atom wmDelete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  Atom* protocols = nullptr;
  int count = 0;
  // XSetWMProtocols replaces the whole list, so the protocols already set are read first and
  // written back with the new one added.
  std::vector<Atom> all;
  if (XGetWMProtocols(dpy, window, &protocols, &count) && protocols) {
    all.assign(protocols, protocols + count);
    XFree(protocols);
  }
  for (Atom a : all)
    if (a == wmDelete) return;
  all.push_back(wmDelete);
  XSetWMProtocols(dpy, window, all.data(), static_cast<int>(all.size()));
  XFlush(dpy);
}

}  // namespace platform

namespace platform {

namespace {

struct HeldDisplay {
  Display* dpy = nullptr;
  ~HeldDisplay() {
    if (dpy) XCloseDisplay(dpy);
  }
};

}  // namespace

// An X server may reset when its last client leaves, which forgets the atoms; the static
// connection prevents that. Later calls do nothing once it is open, and a failed opening is tried
// again at the next call.
void nameCloseRequests() {
  static HeldDisplay held;
  if (held.dpy) return;
  held.dpy = XOpenDisplay(nullptr);
  if (!held.dpy) return;
  XInternAtom(held.dpy, "WM_DELETE_WINDOW", False);
  XSync(held.dpy, False);
}

bool pollCloseRequest(void* display, unsigned long window) {
  if (!display || !window) return false;
  Display* dpy = static_cast<Display*>(display);
  Atom wmDelete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  bool closed = false;
  XEvent ev;
  // This never blocks. It takes every ClientMessage of the window off the queue, so those that are
  // not close requests are dropped here, and several close requests count as one.
  while (XCheckTypedWindowEvent(dpy, window, ClientMessage, &ev)) {
    if (ev.xclient.format == 32 && static_cast<Atom>(ev.xclient.data.l[0]) == wmDelete) closed = true;
  }
  return closed;
}

}  // namespace platform
