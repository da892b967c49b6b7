// Read-outs of the menus that the menu engine draws on overlay elements (the front end on
// "interface", the tutorial's pop-up on "00_tutorial", a menu owner that a test registers),
// for the tests where the overlays do not tell it: a menu's fade, its items' places and
// states, the light and the volume sliders. Each looks the scene object up by name and
// answers none when the object is missing, runs no menu owner or has no such menu or item.
// No script class is declared here: tests include this header in place of the scripts' own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace readout {

// A menu's fade.
enum class MenuFade { kHidden, kFadingIn, kShown, kFadingOut };
std::optional<MenuFade> menuFade(const std::string& object, int menu);

// How many borders and items the menu holds.
struct MenuSize {
  int borders = 0;
  int items = 0;
};
std::optional<MenuSize> menuSize(const std::string& object, int menu);

// A border panel's place now and at the menu's alpha 0 (screen fractions).
struct MenuBorder {
  float x = 0, y = 0;
  float x0 = 0, y0 = 0;
};
std::optional<MenuBorder> menuBorder(const std::string& object, int menu, int border);

// An item: its id, element name and border; its place in its border (a text's x is its
// centre, any other item's its left edge) and size; whether it is disabled, its slider (-1
// none), its check box's state (-1 no box) and the blend of the box's passes; and its
// centre on the screen, where a player points at it.
struct MenuItem {
  int id = 0;
  std::string name;
  int border = 0;
  bool isText = false;
  float x = 0, y = 0, sx = 0, sy = 0;
  int disabled = 0;
  int slider = -1;
  int checkState = -1;
  float checkAlpha = 0;
  float screenX = 0, screenY = 0;
};
std::optional<MenuItem> menuItem(const std::string& object, int menu, int id);
std::optional<MenuItem> menuItemNamed(const std::string& object, int menu, const std::string& name);

// The owner's single highlight: its state (0 off, 1 fading in, 2 on, 3 fading out), whether
// an item under the pointer claims it this tick, and its level 0..1.
struct MenuLight {
  int state = 0;
  bool claimed = false;
  float level = 0;
};
std::optional<MenuLight> menuLight(const std::string& object);

// A volume slider: its volume 0..100, its level 0..1, whether its knob is dragged, and the
// item id of its knob.
struct MenuVolume {
  int vol = 0;
  float level = 0;
  bool dragging = false;
  int knob = -1;
};
std::optional<MenuVolume> menuVolume(const std::string& object, int slider);

// The front end's profiles (00_interface.sc): the current user's slot (-1 none), the slot a
// new user takes, the user chosen in the users menu, the name in the name entry, the
// question on the dialog (-1 none) and the sound slot of the volume's test sound (-1 none).
struct FrontEndProfiles {
  int curSave = -1;
  int newSlot = 0;
  int selectedUser = 0;
  std::string editName;
  int dialogKind = -1;
  int testSound = -1;
};
std::optional<FrontEndProfiles> frontEndProfiles(const std::string& object = "interface");

// The tutorial's pop-up (00_tutorial.sc): the step it shows (-1 none), whether the countdown
// to step 8 runs, the objects it answers and watches (handles), and the item ids of its OK
// button, check box and arrow.
struct TutorialPopUp {
  int shownStep = -1;
  bool countdown = false;
  int plateObject = 0;
  int gameInterfaceObject = 0;
  int okId = -1, checkId = -1, arrowId = -1;
};
std::optional<TutorialPopUp> tutorialPopUp(const std::string& object = "00_tutorial");

// The dialog player (02_dialogs.sc, 02_dialogs_orvelin.sc on "02_dialogs"): the steps that
// the dialog it plays was built into, as the table's builders gave them (empty when none
// runs), where it is in them, its step timer (-1 none) and the camera it restores at the end.
enum class DialogActionKind {
  kLoop,
  kHide,
  kShow,
  kLinked,
  kClearLoop,
  kPosRot,
  kOnce,
  kTalk,
  kNotify,
  kClearTalk,
  kOther
};
struct DialogActionState {
  DialogActionKind kind = DialogActionKind::kOther;
  int object = 0;  // a handle; 0: no object had the name
  std::string anim, anim2;
  float x = 0, y = 0, z = 0, rz = 0;
  int msg = 0;
};
struct DialogStepState {
  int textId = -1;  // -1: a silent step
  int roomCam = 0;
  int voice = -1;  // the sound slot; -1 none
  int voiceLength = 0;
  std::vector<DialogActionState> actions;
};
struct DialogPlayerState {
  int dialogId = 0;
  int curStep = 0;
  int stepTimer = -1;
  int afterCam = 0;
  bool hasCamera = false;
  std::vector<DialogStepState> steps;
};
std::optional<DialogPlayerState> dialogPlayer(const std::string& object = "02_dialogs");

// The continue button of the player with one (02_dialogs_orvelin.sc): whether it is shown
// and under the pointer, its highlight 0..1 and its top-left corner before the panels move.
struct DialogSkipButton {
  bool shown = false;
  bool hover = false;
  float alpha = 0;
  float left = 0, top = 0;
};
std::optional<DialogSkipButton> dialogSkipButton(const std::string& object = "02_dialogs");

}  // namespace readout
