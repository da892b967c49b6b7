#include "app/SettingsDialog.h"

#include "app/Log.h"
#include "app/Options.h"
#include "platform/BmpImage.h"
#include "platform/Platform.h"
#include "platform/XDialog.h"

#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <cstdio>

namespace {

bool contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// The render systems whose name holds this have no anti-aliasing, floating-point
// mode or NVPerfHUD settings.
const char* const kNoExtras = "Direct3D7";

// The index of `value` among `items`, byte for byte; -1 when it is not there.
int indexOf(const std::vector<std::string>& items, const std::string& value) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == value) return static_cast<int>(i);
  return -1;
}

// A video mode is found by its text; failing that, by its width and height, since
// the GL render systems name their modes "W x H" while the options file keeps
// "W x H @ 32-bit colour".
int findVideoMode(const std::vector<std::string>& items, const std::string& value) {
  int index = indexOf(items, value);
  if (index >= 0) return index;
  int w = 0, h = 0;
  if (std::sscanf(value.c_str(), "%d x %d", &w, &h) != 2) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    int iw = 0, ih = 0;
    if (std::sscanf(items[i].c_str(), "%d x %d", &iw, &ih) == 2 && iw == w && ih == h) return static_cast<int>(i);
  }
  return -1;
}

const char* yesNo(bool on) { return on ? "Yes" : "No"; }

// Control ids of the dialog.
enum : int {
  kVideoMode = 1001,
  kRenderSystem = 1002,
  kAntiAliasing = 1003,
  kFloatingPoint = 1004,
  kFullScreen = 1005,
  kVSync = 1006,
  kPostEffects = 1007,
  kNvPerfHud = 1008,
  kDevice = 1009,
};

struct ControlDef {
  int id;
  platform::ControlKind kind;
  const char* text;
  int x, y, w, h;  // dialog units
  bool visible;
};

using K = platform::ControlKind;
// The dialog's layout: 200 x 154 units, controls in tab order.
constexpr int kDialogWidth = 200;
constexpr int kDialogHeight = 154;
const ControlDef kControls[] = {
    {platform::kIdOk, K::DefaultButton, "OK", 2, 138, 51, 14, true},
    {platform::kIdCancel, K::PushButton, "Cancel", 147, 138, 51, 14, true},
    {kRenderSystem, K::DropDownList, "", 71, 8, 122, 75, true},
    {-1, K::Label, "Render System:", 9, 10, 52, 8, true},
    {kDevice, K::DropDownList, "", 71, 23, 122, 75, true},
    {-1, K::Label, "Rendering Device:", 9, 25, 59, 8, true},
    {kVideoMode, K::DropDownList, "", 71, 38, 122, 75, true},
    {-1, K::Label, "Video Mode:", 9, 40, 44, 8, true},
    {kFullScreen, K::CheckBox, "Full Screen", 9, 54, 51, 10, true},
    {kVSync, K::CheckBox, "VSync", 71, 54, 35, 10, true},
    {kNvPerfHud, K::CheckBox, "Allow NVPerfHUD", 9, 68, 71, 10, true},
    {kAntiAliasing, K::DropDownList, "", 93, 81, 100, 84, true},
    {1011, K::Label, "Anti Aliasing:", 9, 84, 42, 8, true},
    {kFloatingPoint, K::DropDownList, "", 93, 97, 100, 75, true},
    {1010, K::Label, "Floating-point mode:", 9, 98, 66, 8, true},
    {-1, K::HorizontalLine, "", 2, 113, 195, 1, true},
    {kPostEffects, K::CheckBox, "Disable PostEffects (recommended for slow video cards)", 2, 118, 196, 10, false},
};

// The picture drawn at the dialog's top left.
const char* const kSplashFile = "splash.bmp";
constexpr int kSplashWidth = 300;
constexpr int kSplashHeight = 60;

void showList(platform::XDialog& dlg, int id, const CSettingsForm::List& list) {
  dlg.clearList(id);
  for (const auto& item : list.items) dlg.addItem(id, item);
  dlg.select(id, list.selected);
  dlg.enable(id, list.enabled);
}

void showLists(platform::XDialog& dlg, const CSettingsForm& form) {
  showList(dlg, kDevice, form.devices);
  showList(dlg, kVideoMode, form.videoModes);
  showList(dlg, kAntiAliasing, form.antiAliasing);
  showList(dlg, kFloatingPoint, form.floatingPoint);
  dlg.enable(kNvPerfHud, form.nvPerfHudEnabled);
}

void readBack(const platform::XDialog& dlg, CSettingsForm& form) {
  form.renderSystems.selected = dlg.selection(kRenderSystem);
  form.devices.selected = dlg.selection(kDevice);
  form.videoModes.selected = dlg.selection(kVideoMode);
  form.antiAliasing.selected = dlg.selection(kAntiAliasing);
  form.floatingPoint.selected = dlg.selection(kFloatingPoint);
  form.fullScreen = dlg.checked(kFullScreen);
  form.vsync = dlg.checked(kVSync);
  form.nvPerfHud = dlg.checked(kNvPerfHud);
  form.disablePostEffects = dlg.checked(kPostEffects);
}

// OK: the store gets the choices, the root the render system, the file the options.
void acceptSettings(const CSettingsForm& form, Ogre::Root& root, COptions& options) {
  form.accept(options);
  const std::string name = form.renderSystems.text();
  for (Ogre::RenderSystem* rs : root.getAvailableRenderers()) {
    if (rs->getName() == name) {
      root.setRenderSystem(rs);
      break;
    }
  }
  options.saveOptions();
}

}  // namespace

std::string CSettingsForm::List::text() const {
  return selected >= 0 && selected < static_cast<int>(items.size()) ? items[static_cast<size_t>(selected)] : "";
}

bool CSettingsForm::open(const std::vector<RenderSystemChoice>& systems, COptions& options) {
  m_systems = systems;
  renderSystems = List();
  for (const auto& s : systems) renderSystems.items.push_back(s.name);
  if (systems.empty()) return false;
  renderSystems.selected = indexOf(renderSystems.items, options["RenderSubsystem"].text);
  if (renderSystems.selected < 0) renderSystems.selected = 0;
  fillOptionLists(options);
  fullScreen = options["Full Screen"].text == "Yes";
  vsync = options["VSync"].text == "Yes";
  nvPerfHud = options["Allow NVPerfHUD"].text == "Yes";
  disablePostEffects = false;
  return true;
}

void CSettingsForm::fillOptionLists(COptions& options) {
  videoModes = List();
  antiAliasing = List();
  floatingPoint = List();
  devices = List();
  const int index = renderSystems.selected;
  if (index < 0 || index >= static_cast<int>(m_systems.size())) return;
  const RenderSystemChoice& rs = m_systems[static_cast<size_t>(index)];

  const bool extras = !contains(rs.name, kNoExtras);
  antiAliasing.enabled = extras;
  floatingPoint.enabled = extras;
  nvPerfHudEnabled = extras;

  // The options come in the order of their names.
  for (const auto& kv : rs.options) {
    const Ogre::StringVector& values = kv.second.possibleValues;
    if (kv.first == "Video Mode") {
      for (const auto& v : values)
        if (!contains(v, "16-bit")) videoModes.items.push_back(v);
      videoModes.selected = findVideoMode(videoModes.items, options["Video Mode"].text);
    } else if (kv.first == "Floating-point mode") {
      floatingPoint.items.assign(values.begin(), values.end());
      floatingPoint.selected = indexOf(floatingPoint.items, options["Floating-point mode"].text);
    } else if (kv.first == "Anti aliasing") {
      antiAliasing.items.assign(values.begin(), values.end());
      antiAliasing.selected = indexOf(antiAliasing.items, options["Anti aliasing"].text);
    } else if (kv.first == "Rendering Device") {
      devices.items.assign(values.begin(), values.end());
      devices.selected = devices.items.empty() ? -1 : 0;
    }
  }
}

void CSettingsForm::accept(COptions& options) const {
  // A list without a selection (its render system does not offer the option, or the
  // stored value is not among the offered ones) leaves its option as it was.
  auto store = [&options](const char* key, const List& list) {
    if (list.selected >= 0 && list.selected < static_cast<int>(list.items.size())) options[key].text = list.text();
  };
  store("Video Mode", videoModes);
  store("RenderSubsystem", renderSystems);
  if (!contains(renderSystems.text(), kNoExtras)) {
    store("Anti aliasing", antiAliasing);
    store("Floating-point mode", floatingPoint);
    options["Allow NVPerfHUD"].text = yesNo(nvPerfHud);
  }
  options["Full Screen"].text = yesNo(fullScreen);
  options["VSync"].text = yesNo(vsync);
}

bool runSettingsDialog(Ogre::Root& root, COptions& options) {
  std::vector<RenderSystemChoice> systems;
  for (Ogre::RenderSystem* rs : root.getAvailableRenderers()) systems.push_back({rs->getName(), rs->getConfigOptions()});

  CSettingsForm form;
  if (!form.open(systems, options)) {
    platform::messageBox("ERROR: Render systems not found!", "Fatal error", platform::Buttons::Ok,
                         platform::Icon::Error);
    return false;
  }

  if (!platform::interactive()) {
    printLog("\nSettings dialog: nobody to answer it, its settings are taken as shown");
    acceptSettings(form, root, options);
    return true;
  }

  platform::XDialog dlg("Settings", kDialogWidth, kDialogHeight);
  for (const ControlDef& c : kControls) dlg.addControl(c.id, c.kind, c.text, c.x, c.y, c.w, c.h, c.visible);

  platform::RgbImage splash;
  std::string error;
  if (platform::readBmp(kSplashFile, splash, error))
    dlg.setBackground(splash, kSplashWidth, kSplashHeight);
  else
    printLog("\nWARNING: Settings dialog can't show %s: %s", kSplashFile, error.c_str());

  showList(dlg, kRenderSystem, form.renderSystems);
  showLists(dlg, form);
  dlg.setChecked(kFullScreen, form.fullScreen);
  dlg.setChecked(kVSync, form.vsync);
  dlg.setChecked(kNvPerfHud, form.nvPerfHud);
  dlg.setChecked(kPostEffects, false);

  dlg.onCommand = [&](int id, platform::Notification what) {
    if (id == kRenderSystem && what == platform::Notification::SelChange) {
      // Another render system: its own lists, with the stored values selected.
      form.renderSystems.selected = dlg.selection(kRenderSystem);
      form.fillOptionLists(options);
      showLists(dlg, form);
    } else if (id == platform::kIdOk && what == platform::Notification::Clicked) {
      readBack(dlg, form);
      acceptSettings(form, root, options);
      dlg.end(1);
    } else if (id == platform::kIdCancel && what == platform::Notification::Clicked) {
      dlg.end(0);
    }
  };

  const int result = dlg.run();
  if (result < 0) {
    // The display went away between the start-up test and now: nobody can answer.
    printLog("\nSettings dialog: no display, its settings are taken as shown");
    acceptSettings(form, root, options);
    return true;
  }
  return result == 1;
}
