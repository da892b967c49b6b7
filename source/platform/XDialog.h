// A small modal dialog on Xlib: labels, push buttons, check boxes, drop-down lists and
// etched lines placed in dialog units, with a picture drawn under them. It behaves
// the way desktop dialogs do: Tab and Shift+Tab move the focus, Return presses the
// focused push button or else the default one, Escape, Alt+F4 and the window's close
// button press Cancel (id 2), Space presses or ticks the focused control, the arrow keys step
// through the focused list and Alt+Down or F4 opens it.
#pragma once

#include "platform/BmpImage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ControlKind { Label, PushButton, DefaultButton, CheckBox, DropDownList, HorizontalLine };

// What a control reports to the dialog's procedure.
enum class Notification {
  Clicked,    // a push button was pressed or a check box toggled
  SelChange,  // the user chose another item of a drop-down list
  DropDown,   // a drop-down list opened
  CloseUp,    // a drop-down list closed
  SetFocus,   // a drop-down list got the focus
  KillFocus,  // a drop-down list lost the focus
};

// The ids that desktop dialogs give their OK and Cancel buttons.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

class XDialog {
 public:
  // The dialog's client area is widthDlu x heightDlu dialog units (one unit is a quarter
  // of the dialog font's average character width, or an eighth of its height, so the
  // pixel size is known once the dialog runs).
  XDialog(const std::string& title, int widthDlu, int heightDlu);
  ~XDialog();
  XDialog(const XDialog&) = delete;
  XDialog& operator=(const XDialog&) = delete;

  // Controls are kept, drawn and tabbed through in the order they are added. For a
  // drop-down list the height is that of the field together with its open list.
  void addControl(int id, ControlKind kind, const std::string& text, int x, int y, int w, int h,
                  bool visible = true);

  void clearList(int id);
  void addItem(int id, const std::string& text);
  // Selects item `index` of a list; -1 (or any index out of range) clears the selection.
  void select(int id, int index);
  int selection(int id) const;
  // The selected item's text, "" when nothing is selected.
  std::string selectedText(int id) const;
  std::vector<std::string> items(int id) const;

  void setChecked(int id, bool on);
  bool checked(int id) const;
  void enable(int id, bool on);
  bool enabled(int id) const;

  // A picture drawn unchanged at the top left of the client area, at most width x
  // height pixels of it; the controls draw over it.
  void setBackground(const RgbImage& image, int width, int height);

  // The dialog's procedure: called for every notification of a control. Pressing
  // Escape or closing the window reports kIdCancel as Clicked.
  std::function<void(int id, Notification what)> onCommand;

  // Ends the modal loop; run() returns `result`.
  void end(int result);

  // Shows the dialog centred on the screen and runs it until end(). Returns the
  // result, or -1 when no X display could be opened.
  int run();

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

}  // namespace platform
