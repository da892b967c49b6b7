// The front end's fixture: the overlays of every menu (border panels with their text
// elements), the users menu's selection bar, the menu background panels, the sample the
// options' slider plays, and a scene of the menus' texts and the key texts of the name
// entry (502 to 557 without Shift, 602 to 657 with it; empty where a key adds nothing).
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "SceneXml.h"

namespace kit {
namespace {

std::string num(float v) { return std::to_string(v); }

// The difficulty dialog's two columns of what a choice means start where the menu puts
// them, under their choice's caption, and run to the right; every other text is centred on
// its place.
bool startsAtItsPlace(const std::string& name) {
  for (const char* column : {"DifficultyNormal", "DifficultyHard"})
    if (name.size() == std::string(column).size() + 1 && name.compare(0, name.size() - 1, column) == 0) return true;
  return false;
}

std::string textElement(const std::string& name) {
  const char* alignment = startsAtItsPlace(name) ? "left" : "center";
  return "overlay_element " + name +
         " TextArea\n{\n    metrics_mode relative\n    left 0\n    top 0\n    width 0.25\n    height 0.04\n"
         "    font_name 00_font_01\n    char_height 0.03\n    space_width 0.01\n    alignment " +
         alignment + "\n    colour 1 1 1\n}\n";
}

std::string panelElement(const std::string& name, float w, float h, const std::string& material,
                         const std::string& children = "") {
  return "overlay_element " + name + " Panel\n{\n    metrics_mode relative\n    left 0\n    top 0\n    width " + num(w) +
         "\n    height " + num(h) + "\n    material " + material + "\n" + children + "}\n";
}

struct Border {
  const char* overlay;
  int zorder;
  const char* name;
  float w, h;
  std::vector<const char*> texts;
};

const Border kBorders[] = {
    {"interfaceOverlay", 300, "MainMenuBorder", 0.25f, 0.4f, {"NewGameText", "ContinueGameText", "OptionsText", "QuitText"}},
    {"interfaceOverlay", 300, "MainMenuBorder2", 0.5f, 0.2f, {"HelloText", "UserChangeText"}},
    {"interfaceOverlayQuit", 310, "QuitMenuBorder", 0.6f, 0.2f, {"QuitCaption", "QuitYes", "QuitNo"}},
    {"interfaceOverlayUsers1", 320, "UsersMenuBorder1", 0.35f, 0.45f,
     {"UsersText", "User00", "User01", "User02", "User03", "User04"}},
    {"interfaceOverlayUsers", 320, "UsersMenuBorder2", 0.3f, 0.45f,
     {"UserSelect", "UserRename", "UserCreate", "UserDelete", "UserBack"}},
    {"interfaceOverlayName", 330, "NameMenuBorder", 0.5f, 0.35f, {"NameText", "NameName", "NameOk", "NameCancel"}},
    {"interfaceOverlayGame", 340, "GameMenuBorder", 0.3f, 0.4f, {"GameReturn", "GameMainMenu", "GameOptions"}},
    {"interfaceOverlayDelete", 350, "DeleteMenuBorder", 0.7f, 0.3f, {"DeleteCaption", "DeleteYes", "DeleteNo"}},
    {"interfaceOverlayOptions", 360, "OptionsBorder", 0.4f, 0.8f,
     {"OptionsCaption", "OptionsGameVolume", "OptionsMusicVolume", "OptionsBack", "CheckBox1", "CheckBox2",
      "CheckBox3"}},
    {"interfaceOverlayTip", 370, "TipMenuBorder", 0.7f, 0.3f, {"TipCaption"}},
    {"interfaceOverlayCredits", 380, "CreditsMenuBorder", 0.7f, 0.5f, {"Credits", "Credits2", "Credits3"}},
    {"interfaceOverlayCredits", 380, "CreditsMenuBorder2", 0.3f, 0.2f, {"BackText"}},
    {"interfaceOverlayDifficulty", 390, "DifficultyMenuBorder", 0.7f, 0.6f,
     {"DifficultyCaption", "DifficultyNormal", "DifficultyHard", "DifficultyBack", "DifficultyNormalX",
      "DifficultyNormalY", "DifficultyNormalZ", "DifficultyNormalW", "DifficultyHardX", "DifficultyHardY",
      "DifficultyHardZ", "DifficultyHardW"}},
};

// The options' slider bars and knobs and the check boxes' indicators (each blending the two
// passes of its own material).
std::string optionsPanels() {
  std::string s;
  for (const char* bar : {"OptionsGameVolumeBar", "OptionsMusicVolumeBar"}) s += panelElement(bar, 0.25f, 0.0833f, "fe/bar");
  for (const char* knob : {"OptionsGameVolumeControl", "OptionsMusicVolumeControl"})
    s += panelElement(knob, 0.0625f, 0.0833f, "fe/knob");
  const char* mats[] = {"CheckBox2pass", "CheckBox2pass2", "CheckBox2pass3"};
  for (int i = 0; i < 3; ++i)
    s += panelElement("CheckBox" + std::to_string(i + 1) + "Ball", 0.0625f, 0.0546875f, mats[i]);
  return s;
}

std::string overlays() {
  std::string s = "// The front end's menus, their background and the users menu's selection bar.\n\n";
  std::string open;
  for (const Border& b : kBorders) {
    if (open != b.overlay) {
      if (!open.empty()) s += "}\n\n";
      s += "overlay " + std::string(b.overlay) + "\n{\n    zorder " + std::to_string(b.zorder) + "\n";
      open = b.overlay;
    }
    std::string children;
    for (const char* t : b.texts) children += textElement(t);
    if (std::string(b.name) == "UsersMenuBorder1") children += panelElement("SelectLine", 0.25f, 0.04f, "userSelectLine");
    if (std::string(b.name) == "OptionsBorder") children += optionsPanels();
    s += panelElement(b.name, b.w, b.h, "fe/border", children);
  }
  s += "}\n\n";
  s += "overlay interfaceBk\n{\n    zorder 200\n" + panelElement("BkContainer", 1, 1, "interfaceBk/background") + "}\n\n";
  s += "overlay interfaceFinalBk\n{\n    zorder 201\n" + panelElement("BkFinal", 1, 1, "interfaceBk/final") + "}\n";
  return s;
}

std::string material(const std::string& name, int passes) {
  std::string s = "material " + name + "\n{\n    technique\n    {\n";
  for (int p = 0; p < passes; ++p)
    s += "        pass\n        {\n            lighting off\n"
         "            scene_blend alpha_blend\n            depth_check off\n            depth_write off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n            }\n"
         "        }\n";
  return s + "    }\n}\n\n";
}

std::string materials() {
  std::string s = "// The front end's panels; the check boxes' indicators blend two passes (ticked, empty).\n\n";
  for (const char* m : {"interfaceBk/background", "interfaceBk/final"}) s += material(m, 1);
  s += frontEndPanelMaterial("fe/border", "00_fe_border.png");
  s += frontEndPanelMaterial("fe/bar", "00_fe_bar.png");
  s += frontEndPanelMaterial("fe/knob", "00_fe_knob.png");
  s += frontEndGlowMaterial("userSelectLine");
  for (const char* m : {"CheckBox2pass", "CheckBox2pass2", "CheckBox2pass3"})
    s += frontEndTwoPassMaterial(m, "00_fe_tick.png", "00_fe_box.png");
  return s;
}

// What a key adds, by OIS key code from 2 to 57, without and with Shift.
std::string keyText(int code, bool shift) {
  static const char* rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const int firsts[] = {2, 16, 30, 44};
  for (int r = 0; r < 4; ++r) {
    const std::string row = rows[r];
    if (code >= firsts[r] && code < firsts[r] + static_cast<int>(row.size())) {
      char c = row[code - firsts[r]];
      if (shift && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (shift && c >= '0' && c <= '9') return "";
      return std::string(1, c);
    }
  }
  if (code == 12) return shift ? "_" : "-";
  if (code == 57) return " ";
  return "";
}

}  // namespace

void writeFrontEnd(const std::string& data) {
  writeText(data + "/overlays/00_interface.overlay", overlays());
  writeFrontEndTextures(data + "/textures");
  writeText(data + "/materials/00_interface.material", materials());
  writeToneOgg(data + "/sounds/04_38.ogg", 0.5, 660, 0.3f);
}

std::string frontEndStrings() {
  std::string s;
  auto string = [&s](int id, const std::string& text) { s += loc::stringXml(id, text); };
  const char* menuTexts[] = {"New game", "Continue", "Options", "Sound", "Quit", "Change user", "Credits",
                             "Really quit?", "Yes", "No", "Back to game", "Main menu", "Options", "Your name:", "OK",
                             "Users", "empty", "Select", "Create", "Delete", "Back",
                             // 42: the greeting and the name field start with it, and both are
                             // given their own text before they show; the panel shows it alone
                             // as the objective on Hard, in a game begun here as in any other.
                             "Find the hidden objects", "Delete this user?", "Cancel", "Rename"};
  for (int i = 0; i < 25; ++i) string(21 + i, menuTexts[i]);
  string(62, "Sound volume");
  string(63, "Music volume");
  string(64, "Full screen");
  string(66, "Hello, ");
  // The loading window's two lines.
  string(67, "Loading");
  string(68, "Click to continue");
  string(69, "Back");
  string(126, "Tutorial tips");
  // The credits menu's two columns and its way back.
  string(70, "Made from scratch\\nby the data kit");
  string(71, "Rooms, boxes, voices\\nand texts");
  string(78, "Back");
  // The question of the back button in a puzzle room (its caption is "Skip"): yes skips it.
  string(72, "Skip the puzzle?");
  // The panel's caption before its first objective; the question of kind 2 that reads it too
  // is asked by no script.
  string(73, "Objective");
  const char* diff[] = {"Choose the difficulty",
                        "Normal",
                        "Hard",
                        "Back",
                        "Hints come fast",
                        "Tutorial on",
                        "Marked places",
                        "Hints come slowly",
                        "Tutorial off",
                        "Nothing marked",
                        "Expert mode",
                        "For a first game",
                        "For experts",
                        "Start a new game over the saved one?"};
  for (int i = 0; i < 14; ++i) string(210 + i, diff[i]);
  string(5006, "Give up the task?");
  return s;
}

void writeFrontEndScene(const std::string& path) {
  sx::Scene scene("The front end's texts.");
  scene.stringsXml(frontEndStrings());
  // What the name entry's keys add (only the front end has a name entry).
  for (int shift = 0; shift <= 100; shift += 100)
    for (int code = 2; code <= 57; ++code) scene.string(500 + shift + code, keyText(code, shift != 0));
  // The texts a location shows, also here: the front end's table holds what its menus show
  // first (a user line is given the text 0 before its name), and a game begun from it shows
  // the tutorial, the loading window and the panel with its texts.
  scene.stringsXml(gameInterfaceStrings());
  scene.nodes();
  writeText(path, scene.text());
}

}  // namespace kit
