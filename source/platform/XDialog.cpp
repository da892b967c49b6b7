/*
 * Builds and runs a modal dialog on plain Xlib, drawing each control itself. Controls are stored
 * in dialog units until run() opens the window, when layout() turns them into pixels. The loop in
 * run() hands each X event to a mouse or key method, which changes the shared state, sets `dirty`
 * and reports to onCommand through notify() or command(). paint() redraws everything once no event
 * is waiting. A handler calls end() to stop the loop, and run() then closes the window and returns
 * the result.
 */
#include "platform/XDialog.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kArrowWidth = 17;  // a drop-down list's arrow button, and the open list's scroll bar
constexpr int kCheckSize = 13;

// The dialog font: the first of these that the X server knows.
const char* const kFonts[] = {
    "-*-helvetica-medium-r-normal--12-*-*-*-p-*-iso8859-1",
    "-*-nimbus sans l-regular-r-normal--12-*-*-*-p-*-iso8859-1",
    "-*-nimbus sans-regular-r-normal--12-*-*-*-p-*-iso8859-1",
    "-misc-fixed-medium-r-semicondensed--13-*-*-*-c-60-iso8859-1",
    "6x13",
    "fixed",
};

// Xlib's default handler ends the process on a protocol error. run() installs this one for its
// duration, so that a request the server refuses leaves the dialog running.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// One control as plain data. The caller supplies the position and size in dialog units; layout()
// derives the pixel values and `field` from them when the window opens. `sel` is an index into
// `items`, or -1 for no selection.
struct Control {
  int id = -1;
  ControlKind kind = ControlKind::Label;
  std::string text;
  int ux = 0, uy = 0, uw = 0, uh = 0;  // dialog units
  int x = 0, y = 0, w = 0, h = 0;      // pixels
  int field = 0;                       // a drop-down list's closed height in pixels
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  std::vector<std::string> items;
  int sel = -1;

  // Keyboard focus, mouse presses and activate() share this test, so a hidden or disabled control
  // is passed over by all of them.
  bool takesFocus() const {
    return visible && enabled && kind != ControlKind::Label && kind != ControlKind::HorizontalLine;
  }
  bool isButton() const { return kind == ControlKind::PushButton || kind == ControlKind::DefaultButton; }
  // The part that the mouse can press: a drop-down list's field, not its open list.
  bool hit(int px, int py) const {
    const int hh = kind == ControlKind::DropDownList ? field : h;
    return px >= x && px < x + w && py >= y && py < y + hh;
  }
};

// The colours of a classic desktop dialog.
struct Palette {
  unsigned long face, light, shadow, dark, window, text, grey, highlight, highlightText;
};

}  // namespace

// The state and behaviour behind XDialog. `focus`, `pressed` and `open` are indices into
// `controls`, with -1 for none, so the order in which controls are added is also the Tab order.
// `popup` and `open` are set and cleared together; the methods that work on the open list index
// `controls` with `open` and must not be called while it is -1.
struct XDialog::Impl {
  std::string title;
  int unitsW = 0, unitsH = 0;
  int width = 0, height = 0;
  std::vector<Control> controls;
  RgbImage background;
  int backgroundW = 0, backgroundH = 0;

  bool running = false;
  int result = 0;
  bool dirty = true;

  Display* dpy = nullptr;
  int screen = 0;
  Window win = 0;
  Window popup = 0;
  Pixmap buffer = 0;
  GC gc = nullptr;
  XFontStruct* font = nullptr;
  XImage* picture = nullptr;
  Atom wmDelete = 0;
  Palette col{};

  int focus = -1;    // index of the focused control
  int pressed = -1;  // index of the push button or check box held down by the mouse
  bool pressedInside = false;
  int open = -1;     // index of the drop-down list whose list is open
  int hot = -1;      // the highlighted row of the open list
  int top = 0;       // the first row it shows
  int rows = 1;      // how many rows it shows
  int rowHeight = 15;
  bool popupPressed = false;

  std::function<void(int, Notification)>* proc = nullptr;

  // The first control with this id, or null. The pointer goes stale when addControl() makes the
  // vector grow, so it is not kept between calls.
  Control* find(int id) {
    for (auto& c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }
  const Control* find(int id) const {
    for (const auto& c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }

  // An index of -1 or an empty handler is ignored. No control is used after the call, and the
  // redraw is requested last because the handler may have changed what is shown.
  void notify(int index, Notification what) {
    if (index < 0 || !proc || !*proc) return;
    const int id = controls[static_cast<size_t>(index)].id;
    (*proc)(id, what);
    dirty = true;
  }

  // ---- drawing -------------------------------------------------------------------

  unsigned long pixel(std::uint32_t rgb) {
    // X colour channels have 16 bits; multiplying by 257 repeats the byte, so 0xD4 becomes 0xD4D4
    // and 0xFF becomes 0xFFFF. When no colour can be allocated, values above 0x808080 turn white
    // and the others black.
    XColor c{};
    c.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
    c.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
    c.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
    c.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(dpy, DefaultColormap(dpy, screen), &c)) return rgb > 0x808080 ? WhitePixel(dpy, screen) : BlackPixel(dpy, screen);
    return c.pixel;
  }

  // Without a loaded font every byte counts as 6 pixels, so "Cancel" measures 36; ascent() and
  // fontHeight() have matching stand-by values, so layout still works.
  int textWidth(const std::string& s) const {
    return font ? XTextWidth(font, s.c_str(), static_cast<int>(s.size())) : static_cast<int>(s.size()) * 6;
  }
  int ascent() const { return font ? font->ascent : 10; }
  int fontHeight() const { return font ? font->ascent + font->descent : 13; }

  // Cuts bytes off the end until the rest fits, without adding dots; the result may be empty.
  std::string fit(const std::string& s, int maxWidth) const {
    std::string t = s;
    while (!t.empty() && textWidth(t) > maxWidth) t.pop_back();
    return t;
  }

  void fill(Drawable d, unsigned long c, int x, int y, int w, int h) {
    // A negative size would become a huge one in the casts to unsigned below.
    if (w <= 0 || h <= 0) return;
    XSetForeground(dpy, gc, c);
    XFillRectangle(dpy, d, gc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
  }
  void line(Drawable d, unsigned long c, int x1, int y1, int x2, int y2) {
    XSetForeground(dpy, gc, c);
    XDrawLine(dpy, d, gc, x1, y1, x2, y2);
  }
  void text(Drawable d, unsigned long c, int x, int baseline, const std::string& s) {
    XSetForeground(dpy, gc, c);
    XDrawString(dpy, d, gc, x, baseline, s.c_str(), static_cast<int>(s.size()));
  }
  // Two-pixel 3-D edge: raised (buttons) or sunken (fields).
  void edge(Drawable d, int x, int y, int w, int h, bool raised) {
    // The last column and row inside the box: x = 10 and w = 20 give r = 29. The top and left
    // lines stop one pixel short, so the lower-left and upper-right corners belong to the bottom
    // and right lines.
    const int r = x + w - 1, b = y + h - 1;
    const unsigned long outerTL = raised ? col.light : col.shadow;
    const unsigned long outerBR = raised ? col.dark : col.light;
    const unsigned long innerTL = raised ? col.face : col.dark;
    const unsigned long innerBR = raised ? col.shadow : col.face;
    line(d, outerTL, x, y, r - 1, y);
    line(d, outerTL, x, y, x, b - 1);
    line(d, outerBR, x, b, r, b);
    line(d, outerBR, r, y, r, b);
    line(d, innerTL, x + 1, y + 1, r - 2, y + 1);
    line(d, innerTL, x + 1, y + 1, x + 1, b - 2);
    line(d, innerBR, x + 1, b - 1, r - 1, b - 1);
    line(d, innerBR, r - 1, y + 1, r - 1, b - 1);
  }
  void focusRect(Drawable d, int x, int y, int w, int h) {
    static const char dots[] = {1, 1};
    XSetForeground(dpy, gc, col.text);
    XSetLineAttributes(dpy, gc, 1, LineOnOffDash, CapButt, JoinMiter);
    XSetDashes(dpy, gc, 0, dots, 2);
    XDrawRectangle(dpy, d, gc, x, y, static_cast<unsigned>(w - 1), static_cast<unsigned>(h - 1));
    // All drawing shares one graphics context, so the dashes must be switched off again or the
    // next line would be dotted too.
    XSetLineAttributes(dpy, gc, 1, LineSolid, CapButt, JoinMiter);
  }
  // Four rows of 7, 5, 3 and 1 pixels make a triangle that points down, from cy - 1 to cy + 2.
  void arrow(Drawable d, unsigned long c, int cx, int cy) {
    for (int i = 0; i < 4; ++i) line(d, c, cx - 3 + i, cy - 1 + i, cx + 3 - i, cy - 1 + i);
  }

  void drawControl(Drawable d, int index) {
    const Control& c = controls[static_cast<size_t>(index)];
    if (!c.visible) return;
    const bool focused = index == focus;
    const unsigned long ink = c.enabled ? col.text : col.grey;
    const int fh = fontHeight();
    switch (c.kind) {
      case ControlKind::Label:
        fill(d, col.face, c.x, c.y, c.w, c.h);
        text(d, ink, c.x, c.y + ascent(), fit(c.text, c.w));
        break;
      case ControlKind::HorizontalLine:
        line(d, col.shadow, c.x, c.y, c.x + c.w - 1, c.y);
        line(d, col.light, c.x, c.y + 1, c.x + c.w - 1, c.y + 1);
        break;
      case ControlKind::PushButton:
      case ControlKind::DefaultButton: {
        const bool down = index == pressed && pressedInside;
        const bool framed = c.kind == ControlKind::DefaultButton || focused;
        fill(d, col.face, c.x, c.y, c.w, c.h);
        // A default or focused button gets a dark frame, and the rest is drawn one pixel further
        // in on each side. The control's own box, which hit() tests, stays as it is.
        int x = c.x, y = c.y, w = c.w, h = c.h;
        if (framed) {
          XSetForeground(dpy, gc, col.dark);
          XDrawRectangle(dpy, d, gc, x, y, static_cast<unsigned>(w - 1), static_cast<unsigned>(h - 1));
          ++x, ++y, w -= 2, h -= 2;
        }
        if (down) {
          XSetForeground(dpy, gc, col.shadow);
          XDrawRectangle(dpy, d, gc, x, y, static_cast<unsigned>(w - 1), static_cast<unsigned>(h - 1));
        } else {
          edge(d, x, y, w, h, true);
        }
        // The 6 pixels kept free here and the 2 taken by the frame make up the 8 that textExtra()
        // reserves for a button.
        const std::string t = fit(c.text, w - 6);
        const int shift = down ? 1 : 0;
        text(d, ink, x + (w - textWidth(t)) / 2 + shift, y + (h - fh) / 2 + ascent() + shift, t);
        if (focused) focusRect(d, x + 3, y + 3, w - 6, h - 6);
        break;
      }
      case ControlKind::CheckBox: {
        fill(d, col.face, c.x, c.y, c.w, c.h);
        const int bx = c.x, by = c.y + (c.h - kCheckSize) / 2;
        const bool down = index == pressed && pressedInside;
        fill(d, c.enabled && !down ? col.window : col.face, bx, by, kCheckSize, kCheckSize);
        edge(d, bx, by, kCheckSize, kCheckSize, false);
        if (c.checked) {
          // Each pass draws the same tick one pixel lower, which makes it three pixels thick.
          for (int i = 0; i < 3; ++i) {
            line(d, ink, bx + 3, by + 5 + i, bx + 5, by + 7 + i);
            line(d, ink, bx + 5, by + 7 + i, bx + 9, by + 3 + i);
          }
        }
        const int tx = bx + kCheckSize + 4;
        const std::string t = fit(c.text, c.x + c.w - tx);
        const int ty = c.y + (c.h - fh) / 2;
        text(d, ink, tx, ty + ascent(), t);
        if (focused) focusRect(d, tx - 1, ty - 1, textWidth(t) + 3, fh + 2);
        break;
      }
      case ControlKind::DropDownList: {
        const int h = c.field;
        fill(d, c.enabled ? col.window : col.face, c.x, c.y, c.w, h);
        edge(d, c.x, c.y, c.w, h, false);
        // The arrow button sits inside the two-pixel edge: with c.x = 10 and c.w = 100, ax is 91,
        // the button covers 91 to 107, and 108 and 109 remain for the edge.
        const int ax = c.x + c.w - 2 - kArrowWidth;
        fill(d, col.face, ax, c.y + 2, kArrowWidth, h - 4);
        if (index == open) {
          XSetForeground(dpy, gc, col.shadow);
          XDrawRectangle(dpy, d, gc, ax, c.y + 2, kArrowWidth - 1, static_cast<unsigned>(h - 5));
        } else {
          edge(d, ax, c.y + 2, kArrowWidth, h - 4, true);
        }
        arrow(d, ink, ax + kArrowWidth / 2, c.y + h / 2);
        const int ix = c.x + 3, iy = c.y + 3, iw = ax - ix - 1, ih = h - 6;
        unsigned long ti = ink;
        // The highlight shows the focus only while the list is closed; when it is open, the popup
        // carries the highlight instead.
        if (focused && index != open) {
          fill(d, col.highlight, ix, iy, iw, ih);
          ti = col.highlightText;
        }
        if (c.sel >= 0 && c.sel < static_cast<int>(c.items.size()))
          text(d, ti, ix + 2, iy + (ih - fh) / 2 + ascent(), fit(c.items[static_cast<size_t>(c.sel)], iw - 4));
        if (focused && index != open) focusRect(d, ix, iy, iw, ih);
        break;
      }
    }
  }

  // Everything is drawn into the off-screen buffer, picture first and controls over it, and copied
  // in one step, so no half-drawn state is seen. The popup is a window of its own and is painted
  // directly.
  void paint() {
    if (!win) return;
    fill(buffer, col.face, 0, 0, width, height);
    if (picture)
      XPutImage(dpy, buffer, gc, picture, 0, 0, 0, 0, static_cast<unsigned>(picture->width),
                static_cast<unsigned>(picture->height));
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) drawControl(buffer, i);
    XCopyArea(dpy, buffer, win, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0);
    if (popup) paintPopup();
    XFlush(dpy);
    dirty = false;
  }

  bool scrolls() const {
    return open >= 0 && static_cast<int>(controls[static_cast<size_t>(open)].items.size()) > rows;
  }

  // Needs an open list. Rows start at `top`, inside a one-pixel border, and are narrower when the
  // scroll bar is shown.
  void paintPopup() {
    const Control& c = controls[static_cast<size_t>(open)];
    const int w = c.w, h = rows * rowHeight + 2;
    fill(popup, col.window, 0, 0, w, h);
    XSetForeground(dpy, gc, col.dark);
    XDrawRectangle(dpy, popup, gc, 0, 0, static_cast<unsigned>(w - 1), static_cast<unsigned>(h - 1));
    const int listW = w - 2 - (scrolls() ? kArrowWidth : 0);
    for (int r = 0; r < rows; ++r) {
      const int item = top + r;
      if (item >= static_cast<int>(c.items.size())) break;
      const int y = 1 + r * rowHeight;
      unsigned long ink = col.text;
      if (item == hot) {
        fill(popup, col.highlight, 1, y, listW, rowHeight);
        ink = col.highlightText;
      }
      text(popup, ink, 4, y + (rowHeight - fontHeight()) / 2 + ascent(), fit(c.items[static_cast<size_t>(item)], listW - 6));
    }
    if (scrolls()) {
      const int sx = w - 1 - kArrowWidth, sh = h - 2;
      fill(popup, col.light, sx, 1, kArrowWidth, sh);
      const int n = static_cast<int>(c.items.size());
      // The thumb's share of the bar is the share of rows in view, but at least 8 pixels. With 10
      // items, 4 rows and sh = 64 it is 25 high; at the last position, top = 6, thumbY is 1 + 39 *
      // 6 / 6 = 40, so it ends exactly at the bar's lower end.
      const int thumbH = std::max(8, sh * rows / n);
      const int thumbY = 1 + (sh - thumbH) * top / std::max(1, n - rows);
      fill(popup, col.face, sx, thumbY, kArrowWidth, thumbH);
      edge(popup, sx, thumbY, kArrowWidth, thumbH, true);
    }
  }

  // ---- focus, lists ---------------------------------------------------------------

  void setFocus(int index) {
    if (index == focus) return;
    const int old = focus;
    // The new focus is stored before either notification, so a handler already sees it. Only
    // drop-down lists report focus changes, the one losing it before the one gaining it.
    focus = index;
    dirty = true;
    if (old >= 0 && controls[static_cast<size_t>(old)].kind == ControlKind::DropDownList) notify(old, Notification::KillFocus);
    if (index >= 0 && controls[static_cast<size_t>(index)].kind == ControlKind::DropDownList) notify(index, Notification::SetFocus);
  }

  // Steps round the controls in order, wrapping at both ends, until one takes the focus. With no
  // focus yet, a step of 1 starts at index 0 and a step of -1 at n - 1. After n tries without a
  // taker the focus stays where it is.
  void moveFocus(int step) {
    const int n = static_cast<int>(controls.size());
    if (n == 0) return;
    int i = focus;
    for (int k = 0; k < n; ++k) {
      i = ((i < 0 ? (step > 0 ? -1 : 0) : i) + step + n) % n;
      if (controls[static_cast<size_t>(i)].takesFocus()) {
        setFocus(i);
        return;
      }
    }
  }

  // The user's way to change a selection. An index out of range or already selected does nothing,
  // so callers may pass -1 or a row past the end, and SelChange means a real change.
  void chooseItem(int index, int item) {
    Control& c = controls[static_cast<size_t>(index)];
    if (item < 0 || item >= static_cast<int>(c.items.size()) || item == c.sel) return;
    c.sel = item;
    notify(index, Notification::SelChange);
  }

  // Moves `top` by the least that brings `hot` into view, then limits it so that the last page is
  // full. For an empty list n - rows is negative and the outer max brings `top` back to 0.
  void keepHotVisible() {
    if (hot < top) top = hot;
    if (hot >= top + rows) top = hot - rows + 1;
    const int n = static_cast<int>(controls[static_cast<size_t>(open)].items.size());
    top = std::max(0, std::min(top, n - rows));
  }

  void openList(int index) {
    if (open >= 0) return;
    Control& c = controls[static_cast<size_t>(index)];
    const int n = static_cast<int>(c.items.size());
    // The control's full height includes the open list. With h = 100, field = 21 and rowHeight =
    // 16, 79 / 16 allows 4 rows; a shorter list takes fewer, and an empty one still shows one
    // blank row.
    rows = std::max(1, std::min(n, (c.h - c.field) / rowHeight));
    const int h = rows * rowHeight + 2;
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(dpy, win, RootWindow(dpy, screen), c.x, c.y + c.field, &rx, &ry, &child);
    // ry is the field's lower edge. If the list would pass the bottom of the screen it goes above
    // the field instead, hence the field's height is subtracted as well as the list's.
    if (ry + h > DisplayHeight(dpy, screen)) ry = std::max(0, ry - c.field - h);
    XSetWindowAttributes a{};
    // Keeps the window manager from framing or placing the list, which is a child of the root
    // window so that it can reach beyond the dialog.
    a.override_redirect = True;
    a.background_pixel = col.window;
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    popup = XCreateWindow(dpy, RootWindow(dpy, screen), rx, ry, static_cast<unsigned>(c.w), static_cast<unsigned>(h), 0,
                          CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &a);
    open = index;
    hot = c.sel;
    // Starts with the selected item as the first row, as far as the end of the list allows: with
    // 10 items, 4 rows and item 8 selected, `top` becomes 6.
    top = std::max(0, c.sel);
    if (hot >= 0) keepHotVisible();
    else top = 0;
    popupPressed = false;
    XMapRaised(dpy, popup);
    // The grab comes after the mapping because X refuses to grab for a window that is not
    // viewable. It brings in presses made elsewhere on the screen, which is how onButtonPress()
    // learns that the user clicked outside the list.
    XGrabPointer(dpy, popup, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync, GrabModeAsync,
                 None, None, CurrentTime);
    XGrabKeyboard(dpy, win, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    dirty = true;
    notify(index, Notification::DropDown);
  }

  // Closes the open list; with `item` >= 0 that item is chosen.
  void closeList(int item) {
    if (open < 0) return;
    const int index = open;
    XUngrabPointer(dpy, CurrentTime);
    XUngrabKeyboard(dpy, CurrentTime);
    XDestroyWindow(dpy, popup);
    popup = 0;
    // The list counts as closed before any handler runs, so a handler that calls clearList() does
    // not close it twice. CloseUp is reported first, then SelChange if the item is a new one.
    open = -1;
    dirty = true;
    notify(index, Notification::CloseUp);
    chooseItem(index, item);
  }

  // The item under a popup y coordinate, or -1. Row 0 starts below the one-pixel border: with
  // 16-pixel rows, y = 1 to 16 is row 0 and y = 17 is row 1. `top` then turns the row into an item
  // index.
  int rowAt(int y) const {
    if (y < 1) return -1;
    const int r = (y - 1) / rowHeight;
    if (r >= rows) return -1;
    const int item = top + r;
    return item < static_cast<int>(controls[static_cast<size_t>(open)].items.size()) ? item : -1;
  }

  void scrollList(int delta) {
    const int n = static_cast<int>(controls[static_cast<size_t>(open)].items.size());
    top = std::max(0, std::min(top + delta, n - rows));
    dirty = true;
  }

  // ---- input ---------------------------------------------------------------------

  int controlAt(int x, int y) const {
    // Where boxes overlap, the control added first gets the press.
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
      if (controls[static_cast<size_t>(i)].takesFocus() && controls[static_cast<size_t>(i)].hit(x, y)) return i;
    return -1;
  }

  // Clicks a control for mouse and keyboard alike. A check box changes its state before the
  // handler is told, so checked() already gives the new value there.
  void activate(int index) {
    Control& c = controls[static_cast<size_t>(index)];
    if (!c.takesFocus()) return;
    if (c.kind == ControlKind::CheckBox) {
      c.checked = !c.checked;
      dirty = true;
      notify(index, Notification::Clicked);
    } else if (c.isButton()) {
      notify(index, Notification::Clicked);
    }
  }

  // Reports a click for an id directly, without needing a control of that id. It does not close
  // the dialog; only a handler that calls end() does that.
  void command(int id) {
    if (proc && *proc) (*proc)(id, Notification::Clicked);
    dirty = true;
  }

  // While a list is open it receives every press: the wheel scrolls it, a press outside only
  // closes it and is not passed on to the control below, and a press on the scroll bar moves one
  // page up or down depending on the half that was hit.
  void onButtonPress(const XButtonEvent& e) {
    if (open >= 0) {
      const Control& c = controls[static_cast<size_t>(open)];
      const int w = c.w, h = rows * rowHeight + 2;
      const bool inside = e.window == popup && e.x >= 0 && e.y >= 0 && e.x < w && e.y < h;
      if (e.button == Button4 || e.button == Button5) {
        scrollList(e.button == Button4 ? -1 : 1);
        return;
      }
      if (!inside) {
        closeList(-1);
        return;
      }
      if (scrolls() && e.x >= w - 1 - kArrowWidth) {
        scrollList(e.y < h / 2 ? -rows : rows);
        return;
      }
      // Marks that this press began in the list. The release of the click that opened the list
      // finds the flag unset and so chooses nothing.
      popupPressed = true;
      const int item = rowAt(e.y);
      if (item >= 0) hot = item;
      dirty = true;
      return;
    }
    if (e.window != win || e.button != Button1) return;
    const int i = controlAt(e.x, e.y);
    if (i < 0) return;
    setFocus(i);
    if (controls[static_cast<size_t>(i)].kind == ControlKind::DropDownList) {
      openList(i);
      return;
    }
    pressed = i;
    pressedInside = true;
    dirty = true;
  }

  void onButtonRelease(const XButtonEvent& e) {
    if (open >= 0) {
      if (e.window == popup && popupPressed && e.button == Button1) {
        const int item = rowAt(e.y);
        const Control& c = controls[static_cast<size_t>(open)];
        if (item >= 0 && e.x >= 0 && e.x < c.w) closeList(item);
      }
      popupPressed = false;
      return;
    }
    // A button or check box acts on release, and only if the pointer is still over it; letting go
    // elsewhere cancels the click. The pressed state is cleared before activate() runs the
    // handler.
    if (e.button != Button1 || pressed < 0) return;
    const int i = pressed;
    const bool inside = e.window == win && controls[static_cast<size_t>(i)].hit(e.x, e.y);
    pressed = -1;
    pressedInside = false;
    dirty = true;
    if (inside) activate(i);
  }

  // The highlight follows the pointer even with no button down. Off the rows it stays where it
  // was.
  void onMotion(const XMotionEvent& e) {
    if (open < 0 || e.window != popup) return;
    const int item = rowAt(e.y);
    if (item >= 0 && item != hot) {
      hot = item;
      dirty = true;
    }
  }

  int defaultButton() const {
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
      if (controls[static_cast<size_t>(i)].kind == ControlKind::DefaultButton) return i;
    return -1;
  }

  // An open list takes all keys first. Otherwise the window-wide keys (Alt+F4, Tab, Escape,
  // Return) are handled, and what remains goes to the focused control.
  void onKey(XKeyEvent& e) {
    KeySym sym = NoSymbol;
    char buf[8];
    XLookupString(&e, buf, sizeof buf, &sym, nullptr);
    const bool alt = (e.state & Mod1Mask) != 0;
    const bool shift = (e.state & ShiftMask) != 0;
    if (open >= 0) {
      const int n = static_cast<int>(controls[static_cast<size_t>(open)].items.size());
      switch (sym) {
        case XK_Escape: closeList(-1); break;
        case XK_Up: case XK_KP_Up: case XK_Left: case XK_KP_Left:
          if (alt) { closeList(hot); break; }
          hot = std::max(0, hot - 1);
          keepHotVisible();
          dirty = true;
          break;
        case XK_Down: case XK_KP_Down: case XK_Right: case XK_KP_Right:
          hot = std::min(n - 1, hot + 1);
          keepHotVisible();
          dirty = true;
          break;
        case XK_Prior: hot = std::max(0, hot - rows); keepHotVisible(); dirty = true; break;
        // With nothing highlighted, `hot` is -1 and counts as 0 here, so one page down lands on
        // item `rows`, or on the last item of a shorter list.
        case XK_Next: hot = std::min(n - 1, std::max(0, hot) + rows); keepHotVisible(); dirty = true; break;
        case XK_Home: hot = n ? 0 : -1; if (n) keepHotVisible(); dirty = true; break;
        case XK_End: hot = n - 1; if (n) keepHotVisible(); dirty = true; break;
        case XK_Return: case XK_KP_Enter: case XK_F4: case XK_Tab: case XK_ISO_Left_Tab:
          // Takes over the highlighted item, whereas Escape above closes the list and keeps the
          // old selection.
          closeList(hot);
          break;
        default: break;
      }
      return;
    }
    Control* f = focus >= 0 ? &controls[static_cast<size_t>(focus)] : nullptr;
    if (alt && sym == XK_F4) {  // closes the window, as its close button does
      command(kIdCancel);
      return;
    }
    switch (sym) {
      case XK_Tab: moveFocus(shift ? -1 : 1); break;
      case XK_ISO_Left_Tab: moveFocus(-1); break;
      case XK_Escape: command(kIdCancel); break;
      case XK_Return:
      case XK_KP_Enter:
        if (f && f->isButton()) {
          activate(focus);
        } else {
          // Return presses the default button unless another button has the focus. A default
          // button that is hidden or disabled blocks the key; kIdOk is sent only when the dialog
          // has no default button.
          const int d = defaultButton();
          if (d >= 0 && controls[static_cast<size_t>(d)].takesFocus()) activate(d);
          else if (d < 0) command(kIdOk);
        }
        break;
      case XK_space:
        if (f && (f->isButton() || f->kind == ControlKind::CheckBox)) activate(focus);
        break;
      default:
        if (!f || f->kind != ControlKind::DropDownList) break;
        // F4 or Alt with an up or down arrow opens the list. The plain arrows change the selection
        // while it stays closed, and stop at either end because chooseItem() ignores a step past
        // the last item.
        if (sym == XK_F4 || (alt && (sym == XK_Down || sym == XK_Up || sym == XK_KP_Down || sym == XK_KP_Up))) {
          openList(focus);
        } else if (sym == XK_Up || sym == XK_Left || sym == XK_KP_Up || sym == XK_KP_Left) {
          chooseItem(focus, std::max(0, f->sel - 1));
        } else if (sym == XK_Down || sym == XK_Right || sym == XK_KP_Down || sym == XK_KP_Right) {
          chooseItem(focus, f->sel + 1);
        } else if (sym == XK_Home) {
          chooseItem(focus, 0);
        } else if (sym == XK_End) {
          chooseItem(focus, static_cast<int>(f->items.size()) - 1);
        }
        break;
    }
  }

  // ---- window --------------------------------------------------------------------

  // The pixels of a control's text that its box needs besides the text itself.
  static int textExtra(const Control& c) {
    // Keep these values in step with drawControl(), which cuts text that does not fit. -1 marks
    // kinds whose text does not influence the layout.
    switch (c.kind) {
      case ControlKind::Label: return 0;
      case ControlKind::CheckBox: return kCheckSize + 4;
      case ControlKind::PushButton:
      case ControlKind::DefaultButton: return 8;
      default: return -1;
    }
  }

  void loadFont() {
    for (const char* name : kFonts) {
      font = XLoadQueryFont(dpy, name);
      if (font) break;
    }
    // Set even when no font was found, from the stand-by height: 13 + 3 = 16. openList() divides
    // by it.
    rowHeight = fontHeight() + 3;
  }

  // Places the controls in pixels. As on the desktop, a dialog unit is a quarter of
  // the font's average character width (over the letters A to Z and a to z) and an
  // eighth of its height; the unit grows where a control's text would not fit.
  void layout() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    double baseX = textWidth(letters) / 52.0;
    const double baseY = fontHeight();
    for (const auto& c : controls) {
      const int extra = textExtra(c);
      if (!c.visible || extra < 0 || c.uw <= 0) continue;
      // Widens the unit for the whole dialog, so the proportions hold. At 6 pixels per letter a
      // 50-unit button is 75 pixels wide; a 12-letter text needs 72 + 8 = 80, so baseX becomes 80
      // * 4 / 50 = 6.4. Hidden controls are not counted.
      baseX = std::max(baseX, (textWidth(c.text) + extra) * 4.0 / c.uw);
    }
    // Adding 0.5 rounds to the nearest pixel: with a 13-pixel font, 14 units of height are 22.75
    // and become 23.
    auto px = [baseX](int u) { return static_cast<int>(u * baseX / 4.0 + 0.5); };
    auto py = [baseY](int u) { return static_cast<int>(u * baseY / 8.0 + 0.5); };
    width = px(unitsW);
    height = py(unitsH);
    for (auto& c : controls) {
      c.x = px(c.ux);
      c.y = py(c.uy);
      c.w = std::max(1, px(c.uw));
      c.h = c.kind == ControlKind::HorizontalLine ? 2 : std::max(1, py(c.uh));
      // The closed field is one text line plus 8 pixels, never more than the control's own height;
      // what is left of that height is for the open list.
      c.field = std::min(c.h, fontHeight() + 8);
    }
  }

  void makePicture() {
    if (background.width <= 0 || background.height <= 0) return;
    Visual* visual = DefaultVisual(dpy, screen);
    const int depth = DefaultDepth(dpy, screen);
    // The pixel values below are composed from the visual's colour masks, which only works on a
    // TrueColor display. Elsewhere the dialog simply has no picture.
    if (visual->c_class != TrueColor || depth < 15) return;
    // The picture is cropped to the given area, not scaled.
    const int w = std::min(background.width, backgroundW), h = std::min(background.height, backgroundH);
    if (w <= 0 || h <= 0) return;
    picture = XCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr, static_cast<unsigned>(w),
                           static_cast<unsigned>(h), 32, 0);
    if (!picture) return;
    // The size is known only now, since Xlib works out bytes_per_line. The memory must come from
    // the C allocator because XDestroyImage frees it together with the image.
    picture->data = static_cast<char*>(std::calloc(static_cast<size_t>(picture->bytes_per_line) * h, 1));
    if (!picture->data) {
      XDestroyImage(picture);
      picture = nullptr;
      return;
    }
    // Scales 8 bits to the width of the mask and moves them into place. For mask 0xF800 the shift
    // is 11 and max is 31, so 128 becomes (128 * 31 + 127) / 255 = 16, stored as 0x8000.
    auto channel = [](std::uint32_t v8, unsigned long mask) -> unsigned long {
      if (!mask) return 0;
      int shift = 0;
      while (!((mask >> shift) & 1ul)) ++shift;
      const unsigned long max = mask >> shift;
      return ((v8 * max + 127) / 255) << shift;
    };
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t rgb = background.at(x, y);
        XPutPixel(picture, x, y,
                  channel((rgb >> 16) & 0xFF, visual->red_mask) | channel((rgb >> 8) & 0xFF, visual->green_mask) |
                      channel(rgb & 0xFF, visual->blue_mask));
      }
    }
  }

  // Returns false only when no display can be opened, and then nothing needs releasing. The font
  // comes before layout(), which measures text with it, and layout() before the window, whose size
  // it sets.
  bool openWindow() {
    dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    screen = DefaultScreen(dpy);
    col.face = pixel(0xD4D0C8);
    col.light = pixel(0xFFFFFF);
    col.shadow = pixel(0x808080);
    col.dark = pixel(0x404040);
    col.window = pixel(0xFFFFFF);
    col.text = pixel(0x000000);
    col.grey = pixel(0x808080);
    col.highlight = pixel(0x0A246A);
    col.highlightText = pixel(0xFFFFFF);
    loadFont();
    layout();
    makePicture();

    // Centred on the screen, its size unchanged.
    const int x = (DisplayWidth(dpy, screen) - width) / 2;
    const int y = (DisplayHeight(dpy, screen) - height) / 2;
    XSetWindowAttributes a{};
    a.background_pixel = col.face;
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask;
    win = XCreateWindow(dpy, RootWindow(dpy, screen), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                        CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &a);
    XStoreName(dpy, win, title.c_str());
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    XChangeProperty(dpy, win, XInternAtom(dpy, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.c_str()), static_cast<int>(title.size()));
    Atom dialogType = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Format 32 means an array of longs to Xlib, even where a long has 64 bits; an Atom has that
    // size.
    XChangeProperty(dpy, win, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialogType), 1);
    wmDelete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, win, &wmDelete, 1);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition | PPosition | PMinSize | PMaxSize;
    hints->x = x;
    hints->y = y;
    // Equal limits fix the size, as layout() ran only once and the buffer is made for exactly
    // these dimensions.
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(dpy, win, hints);
    XFree(hints);
    XClassHint* cls = XAllocClassHint();
    cls->res_name = const_cast<char*>("settings");
    cls->res_class = const_cast<char*>("Settings");
    XSetClassHint(dpy, win, cls);
    XFree(cls);

    gc = XCreateGC(dpy, win, 0, nullptr);
    if (font) XSetFont(dpy, gc, font->fid);
    // XCopyArea needs the same depth on both sides, and the window has inherited the default depth
    // from the root window.
    buffer = XCreatePixmap(dpy, win, static_cast<unsigned>(width), static_cast<unsigned>(height),
                           static_cast<unsigned>(DefaultDepth(dpy, screen)));
    XMapRaised(dpy, win);
    return true;
  }

  // May be called twice, by the end of run() and by the destructor: each handle is cleared once
  // released, and without a display nothing is done. The connection goes last because the other
  // releases need it.
  void closeWindow() {
    if (!dpy) return;
    if (popup) {
      XUngrabPointer(dpy, CurrentTime);
      XUngrabKeyboard(dpy, CurrentTime);
      XDestroyWindow(dpy, popup);
      popup = 0;
      open = -1;
    }
    if (picture) XDestroyImage(picture);
    picture = nullptr;
    if (buffer) XFreePixmap(dpy, buffer);
    buffer = 0;
    if (gc) XFreeGC(dpy, gc);
    gc = nullptr;
    if (font) XFreeFont(dpy, font);
    font = nullptr;
    if (win) XDestroyWindow(dpy, win);
    win = 0;
    XCloseDisplay(dpy);
    dpy = nullptr;
  }
};

XDialog::XDialog(const std::string& title, int widthDlu, int heightDlu) : m(new Impl) {
  m->title = title;
  m->unitsW = widthDlu;
  m->unitsH = heightDlu;
  // The address of the member, not a copy, so a handler assigned to onCommand later is the one
  // that gets called.
  m->proc = &onCommand;
}

XDialog::~XDialog() { m->closeWindow(); }

void XDialog::addControl(int id, ControlKind kind, const std::string& text, int x, int y, int w, int h, bool visible) {
  Control c;
  c.id = id;
  c.kind = kind;
  c.text = text;
  c.ux = x;
  c.uy = y;
  c.uw = w;
  c.uh = h;
  c.visible = visible;
  m->controls.push_back(c);
  m->dirty = true;
}

void XDialog::clearList(int id) {
  if (Control* c = m->find(id)) {
    // An open list is closed first, since its rows and highlight refer to the items about to go.
    // The handler gets CloseUp but no SelChange.
    if (m->open >= 0 && &m->controls[static_cast<size_t>(m->open)] == c) m->closeList(-1);
    c->items.clear();
    c->sel = -1;
    m->dirty = true;
  }
}

void XDialog::addItem(int id, const std::string& text) {
  if (Control* c = m->find(id)) {
    c->items.push_back(text);
    m->dirty = true;
  }
}

// For the program's own changes: unlike chooseItem() it sends no notification, and an index out of
// range clears the selection.
void XDialog::select(int id, int index) {
  if (Control* c = m->find(id)) {
    c->sel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
    m->dirty = true;
  }
}

int XDialog::selection(int id) const {
  const Control* c = m->find(id);
  return c ? c->sel : -1;
}

std::string XDialog::selectedText(int id) const {
  const Control* c = m->find(id);
  if (!c || c->sel < 0 || c->sel >= static_cast<int>(c->items.size())) return "";
  return c->items[static_cast<size_t>(c->sel)];
}

std::vector<std::string> XDialog::items(int id) const {
  const Control* c = m->find(id);
  return c ? c->items : std::vector<std::string>();
}

void XDialog::setChecked(int id, bool on) {
  if (Control* c = m->find(id)) {
    c->checked = on;
    m->dirty = true;
  }
}

bool XDialog::checked(int id) const {
  const Control* c = m->find(id);
  return c && c->checked;
}

void XDialog::enable(int id, bool on) {
  Control* c = m->find(id);
  if (!c) return;
  c->enabled = on;
  m->dirty = true;
  const int index = static_cast<int>(c - m->controls.data());
  // The control is already marked disabled, so the search passes over it to the next one that
  // takes the focus.
  if (!on && m->focus == index) m->moveFocus(1);
}

bool XDialog::enabled(int id) const {
  const Control* c = m->find(id);
  return c && c->enabled;
}

void XDialog::setBackground(const RgbImage& image, int width, int height) {
  m->background = image;
  m->backgroundW = width;
  m->backgroundH = height;
}

// Only marks the loop as finished. The handler that called this still runs to its end, and run()
// returns afterwards.
void XDialog::end(int result) {
  m->result = result;
  m->running = false;
}

// Blocks until end() is called, then returns its value; -1 means that no display could be opened.
int XDialog::run() {
  XErrorHandler previous = XSetErrorHandler(ignoreXErrors);
  if (!m->openWindow()) {
    XSetErrorHandler(previous);
    return -1;
  }
  // The first control that takes the focus has it when the dialog opens.
  for (int i = 0; i < static_cast<int>(m->controls.size()); ++i) {
    if (m->controls[static_cast<size_t>(i)].takesFocus()) {
      // Set directly rather than through setFocus(), so the first control gets no SetFocus
      // notification.
      m->focus = i;
      break;
    }
  }
  m->running = true;
  // Cleans up on every way out, including an exception thrown by a handler. The window is closed
  // before the old error handler returns, so errors during the closing are still ignored.
  struct Restore {
    Impl* impl;
    XErrorHandler previous;
    ~Restore() {
      impl->closeWindow();
      XSetErrorHandler(previous);
    }
  } restore{m.get(), previous};

  while (m->running) {
    // Painting waits until the queue is empty, so a burst of events costs one redraw. XNextEvent
    // then sleeps until something arrives.
    if (m->dirty && !XPending(m->dpy)) m->paint();
    XEvent ev;
    XNextEvent(m->dpy, &ev);
    switch (ev.type) {
      case Expose:
        if (ev.xexpose.count == 0) m->dirty = true;
        break;
      case MapNotify:
        // X refuses the focus to a window that is not yet viewable, so the request waits for the
        // map event.
        if (ev.xmap.window == m->win) XSetInputFocus(m->dpy, m->win, RevertToParent, CurrentTime);
        break;
      case ButtonPress: m->onButtonPress(ev.xbutton); break;
      case ButtonRelease: m->onButtonRelease(ev.xbutton); break;
      case MotionNotify: m->onMotion(ev.xmotion); break;
      case KeyPress: m->onKey(ev.xkey); break;
      case ClientMessage:
        // Closing the window only reports kIdCancel, as Escape does; the handler decides whether
        // the dialog ends.
        if (ev.xclient.window == m->win && static_cast<Atom>(ev.xclient.data.l[0]) == m->wmDelete) m->command(kIdCancel);
        break;
      default: break;
    }
  }
  return m->result;
}

}  // namespace platform
