#include "platform/Platform.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

extern char** environ;

namespace platform {

namespace {

LogSink g_logSink = nullptr;

bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::strcmp(v, "0") != 0;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  if (lines.empty()) lines.push_back("");
  return lines;
}

struct Button {
  std::string label;
  Answer answer;
  int x, y, w, h;
};

// A small Xlib dialog: the text, one or two buttons, Return answers Ok, Escape and
// the window's close button answer Cancel (Ok when there is only one button).
Answer xMessageBox(Display* dpy, const std::string& text, const std::string& caption, Buttons buttons) {
  const int screen = DefaultScreen(dpy);
  XFontStruct* font = XLoadQueryFont(dpy, "fixed");
  const int lineH = font ? font->ascent + font->descent + 2 : 14;
  const auto lines = splitLines(text);
  int textW = 200;
  for (const auto& l : lines) {
    int w = font ? XTextWidth(font, l.c_str(), static_cast<int>(l.size())) : static_cast<int>(l.size()) * 7;
    if (w > textW) textW = w;
  }
  const int margin = 16, bw = 80, bh = 26;
  const int width = textW + 2 * margin;
  const int height = static_cast<int>(lines.size()) * lineH + 3 * margin + bh;

  std::vector<Button> btns;
  btns.push_back({"OK", Answer::Ok, 0, 0, bw, bh});
  if (buttons == Buttons::OkCancel) btns.push_back({"Cancel", Answer::Cancel, 0, 0, bw, bh});
  int bx = (width - static_cast<int>(btns.size()) * (bw + 10) + 10) / 2;
  for (auto& b : btns) {
    b.x = bx;
    b.y = height - margin - bh;
    bx += bw + 10;
  }

  Window win = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 100, 100, width, height, 1,
                                   BlackPixel(dpy, screen), WhitePixel(dpy, screen));
  XStoreName(dpy, win, caption.c_str());
  Atom wmDelete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(dpy, win, &wmDelete, 1);
  XSizeHints* hints = XAllocSizeHints();
  hints->flags = PMinSize | PMaxSize;
  hints->min_width = hints->max_width = width;
  hints->min_height = hints->max_height = height;
  XSetWMNormalHints(dpy, win, hints);
  XFree(hints);
  XSelectInput(dpy, win, ExposureMask | ButtonPressMask | KeyPressMask | StructureNotifyMask);
  GC gc = XCreateGC(dpy, win, 0, nullptr);
  if (font) XSetFont(dpy, gc, font->fid);
  XMapRaised(dpy, win);

  const Answer closeAnswer = buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
  Answer result = closeAnswer;
  bool done = false;
  while (!done) {
    XEvent ev;
    XNextEvent(dpy, &ev);
    switch (ev.type) {
      case Expose: {
        if (ev.xexpose.count) break;
        int y = margin + (font ? font->ascent : 10);
        for (const auto& l : lines) {
          XDrawString(dpy, win, gc, margin, y, l.c_str(), static_cast<int>(l.size()));
          y += lineH;
        }
        for (const auto& b : btns) {
          XDrawRectangle(dpy, win, gc, b.x, b.y, b.w, b.h);
          int tw = font ? XTextWidth(font, b.label.c_str(), static_cast<int>(b.label.size())) : 30;
          XDrawString(dpy, win, gc, b.x + (b.w - tw) / 2, b.y + b.h / 2 + 4, b.label.c_str(),
                      static_cast<int>(b.label.size()));
        }
        break;
      }
      case ButtonPress:
        for (const auto& b : btns) {
          if (ev.xbutton.x >= b.x && ev.xbutton.x < b.x + b.w && ev.xbutton.y >= b.y &&
              ev.xbutton.y < b.y + b.h) {
            result = b.answer;
            done = true;
          }
        }
        break;
      case KeyPress: {
        KeySym sym = XLookupKeysym(&ev.xkey, 0);
        if (sym == XK_Return || sym == XK_KP_Enter) {
          result = Answer::Ok;
          done = true;
        } else if (sym == XK_Escape) {
          result = closeAnswer;
          done = true;
        }
        break;
      }
      case ClientMessage:
        if (static_cast<Atom>(ev.xclient.data.l[0]) == wmDelete) {
          result = closeAnswer;
          done = true;
        }
        break;
      default:
        break;
    }
  }
  XFreeGC(dpy, gc);
  if (font) XFreeFont(dpy, font);
  XDestroyWindow(dpy, win);
  XFlush(dpy);
  return result;
}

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
  if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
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
  if (envSet("KRO_NO_DIALOGS") || envSet("CI")) return false;
  return displayAvailable();
}

Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
  if (!interactive()) {
    const char* kind = icon == Icon::Error ? "ERROR" : icon == Icon::Warning ? "WARNING" : "INFO";
    std::string line = "\n[" + std::string(kind) + "] " + caption + ": " + text + "\n";
    std::fputs(line.c_str(), stderr);
    if (g_logSink) g_logSink(line);
    return Answer::Ok;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return Answer::Ok;
  Answer a = xMessageBox(dpy, text, caption, buttons);
  XCloseDisplay(dpy);
  return a;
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

bool makeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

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
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

}  // namespace platform

namespace platform {

void setWindowTitle(void* display, unsigned long window, const std::string& title) {
  if (!display || !window) return;
  Display* dpy = static_cast<Display*>(display);
  XStoreName(dpy, window, title.c_str());
  Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  XChangeProperty(dpy, window, netName, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  XFlush(dpy);
}

void fixWindowSize(void* display, unsigned long window, int width, int height) {
  if (!display || !window) return;
  Display* dpy = static_cast<Display*>(display);
  XSizeHints* hints = XAllocSizeHints();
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

bool pollCloseRequest(void* display, unsigned long window) {
  if (!display || !window) return false;
  Display* dpy = static_cast<Display*>(display);
  Atom wmDelete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  bool closed = false;
  XEvent ev;
  while (XCheckTypedWindowEvent(dpy, window, ClientMessage, &ev)) {
    if (ev.xclient.format == 32 && static_cast<Atom>(ev.xclient.data.l[0]) == wmDelete) closed = true;
  }
  return closed;
}

}  // namespace platform
