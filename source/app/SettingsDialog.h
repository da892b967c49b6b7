// The "Settings" dialog that start-up shows under -setup: render system, video mode,
// anti-aliasing, floating-point mode, full screen, vertical sync and NVPerfHUD.
#pragma once

#include <OgreConfigOptionMap.h>

#include <string>
#include <vector>

namespace Ogre {
class Root;
}
class COptions;

// One render system as the engine offers it: its name and configuration options.
struct RenderSystemChoice {
  std::string name;
  Ogre::ConfigOptionMap options;
};

// The state of the dialog's controls, kept apart from its window so that opening,
// refilling and accepting work the same with or without a display.
class CSettingsForm {
 public:
  // A drop-down list. An option that the render system lacks shows its list disabled,
  // holding only the value that the option store keeps, and OK leaves that option as it is.
  struct List {
    std::vector<std::string> items;
    int selected = -1;
    bool enabled = true;
    // The selected item's text, "" when nothing is selected.
    std::string text() const;
  };

  // Lists the render systems and selects the one the option store names (the first
  // when none matches), then fills the option lists and the check boxes from the
  // store. False when there is no render system at all.
  bool open(const std::vector<RenderSystemChoice>& systems, COptions& options);
  // Fills the video-mode, anti-aliasing, floating-point and device lists for the
  // selected render system, selecting the option store's current values.
  void fillOptionLists(COptions& options);
  // Writes the choices into the option store (not into the options file).
  void accept(COptions& options) const;

  List renderSystems;  // 1002
  List devices;        // 1009, shown but never read
  List videoModes;     // 1001
  List antiAliasing;   // 1003
  List floatingPoint;  // 1004
  bool fullScreen = false;         // 1005
  bool vsync = false;              // 1006
  bool nvPerfHud = false;          // 1008
  bool fullScreenEnabled = true;
  bool vsyncEnabled = true;
  bool nvPerfHudEnabled = true;
  bool disablePostEffects = false;  // 1007, hidden; its state has no effect

 private:
  std::vector<RenderSystemChoice> m_systems;
};

// Runs the dialog over the root's render systems. OK writes the choices into the
// option store, makes the chosen render system the root's current one, writes
// "options.ini" and returns true; Cancel returns false. With no render system it
// shows "ERROR: Render systems not found!" and returns false, which ends the
// program. When nobody is there to answer (platform::interactive() is false) the
// dialog is not shown and the settings it would open with are accepted as by OK.
// The dialog is drawn with GTK: the picture "splash.bmp" above the rows, OK and
// Enter accept, Cancel, Escape, Alt+F4 and the window's close button cancel.
bool runSettingsDialog(Ogre::Root& root, COptions& options);
