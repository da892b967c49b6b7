/*
 * Lets the user choose the render system and its options, and puts the choice into the option
 * store and the Ogre root. CSettingsForm holds the state without any GTK: open() and
 * fillOptionLists() build its lists from what the render systems offer and what is stored, and
 * accept() writes the choices back. The GTK functions show that form and read it back once the
 * dialog is answered with OK. Where nobody can answer, the form is accepted just as it was opened.
 */
#include "app/SettingsDialog.h"

#include "store/Options.h"
#include "base/Log.h"
#include "platform/BmpImage.h"
#include "platform/GtkUi.h"
#include "platform/Platform.h"

#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
// "W x H @ 32-bit colour"; failing that, the offered mode nearest in size to the stored
// one (to 1024 x 768, the game's own, when the stored value names no size), so that the
// list never opens on a blank row while it offers modes.
int findVideoMode(const std::vector<std::string>& items, const std::string& value) {
  int index = indexOf(items, value);
  if (index >= 0) return index;
  int w = 1024, h = 768;
  // A partial match may already have changed w: "800" alone sets it and returns 1. Both are
  // therefore set back to the default size.
  if (std::sscanf(value.c_str(), "%d x %d", &w, &h) != 2) {
    w = 1024;
    h = 768;
  }
  long best = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    int iw = 0, ih = 0;
    // Entries that name no size cannot be compared and are passed over.
    if (std::sscanf(items[i].c_str(), "%d x %d", &iw, &ih) != 2) continue;
    // The differences in width and height are added. For a stored 1280 x 1024, an offered 1280 x
    // 960 is 64 away and 1024 x 768 is 512 away, so the first is taken; an equal size gives 0.
    const long distance = std::labs(static_cast<long>(iw) - w) + std::labs(static_cast<long>(ih) - h);
    // Only a smaller distance replaces the best one, so of equally near modes the first is kept.
    if (best < 0 || distance < best) {
      best = distance;
      index = static_cast<int>(i);
    }
  }
  // Still -1 when the list is empty or none of its entries names a size.
  return index;
}

const char* yesNo(bool on) { return on ? "Yes" : "No"; }

// The picture above the rows.
const char* const kSplashFile = "splash.bmp";
constexpr int kSplashWidth = 300;
constexpr int kSplashHeight = 60;

// The dialog's controls on GTK, in the order of its rows.
struct Controls {
  GtkWidget* dialog = nullptr;
  GtkWidget* ok = nullptr;
  GtkWidget* renderSystem = nullptr;
  GtkWidget* device = nullptr;
  GtkWidget* videoMode = nullptr;
  GtkWidget* fullScreen = nullptr;
  GtkWidget* vsync = nullptr;
  GtkWidget* nvPerfHud = nullptr;
  GtkWidget* antiAliasing = nullptr;
  GtkWidget* floatingPoint = nullptr;
  GtkWidget* postEffects = nullptr;
};

void showList(GtkWidget* combo, const CSettingsForm::List& list) {
  GtkComboBoxText* box = GTK_COMBO_BOX_TEXT(combo);
  // Emptied first, as the list is filled anew each time another render system is chosen.
  gtk_combo_box_text_remove_all(box);
  for (const auto& item : list.items) gtk_combo_box_text_append_text(box, item.c_str());
  const bool valid = list.selected >= 0 && list.selected < static_cast<int>(list.items.size());
  // An index of -1 leaves the box without an active row, which chosen() later reads back as -1.
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), valid ? list.selected : -1);
  gtk_widget_set_sensitive(combo, list.enabled);
}

// Leaves out the render system list, whose change is what calls this, and the ticks, which stay as
// the user set them; only whether they can be changed follows the form.
void showLists(const Controls& c, const CSettingsForm& form) {
  showList(c.device, form.devices);
  showList(c.videoMode, form.videoModes);
  showList(c.antiAliasing, form.antiAliasing);
  showList(c.floatingPoint, form.floatingPoint);
  gtk_widget_set_sensitive(c.fullScreen, form.fullScreenEnabled);
  gtk_widget_set_sensitive(c.vsync, form.vsyncEnabled);
  gtk_widget_set_sensitive(c.nvPerfHud, form.nvPerfHudEnabled);
}

bool ticked(GtkWidget* box) { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)) != FALSE; }
int chosen(GtkWidget* combo) { return gtk_combo_box_get_active(GTK_COMBO_BOX(combo)); }

// Copies the state of the widgets into the form, so it must run before the dialog is destroyed.
// The items are not read: the form's lists still match the boxes row for row, and the indexes are
// enough.
void readBack(const Controls& c, CSettingsForm& form) {
  form.renderSystems.selected = chosen(c.renderSystem);
  form.devices.selected = chosen(c.device);
  form.videoModes.selected = chosen(c.videoMode);
  form.antiAliasing.selected = chosen(c.antiAliasing);
  form.floatingPoint.selected = chosen(c.floatingPoint);
  form.fullScreen = ticked(c.fullScreen);
  form.vsync = ticked(c.vsync);
  form.nvPerfHud = ticked(c.nvPerfHud);
  form.disablePostEffects = ticked(c.postEffects);
}

GtkWidget* label(const char* text) {
  GtkWidget* l = gtk_label_new(text);
  gtk_widget_set_halign(l, GTK_ALIGN_START);
  return l;
}

GtkWidget* list() {
  GtkWidget* combo = gtk_combo_box_text_new();
  gtk_widget_set_hexpand(combo, TRUE);
  return combo;
}

// The picture's top left part, copied unchanged; null when the file cannot be read.
GtkWidget* splashPicture() {
  platform::RgbImage image;
  std::string error;
  if (!platform::readBmp(kSplashFile, image, error)) {
    printLog("\nWARNING: Settings dialog can't show %s: %s", kSplashFile, error.c_str());
    return nullptr;
  }
  // A picture smaller than the area is shown whole, and the loops below never read outside it.
  const int w = std::min(image.width, kSplashWidth);
  const int h = std::min(image.height, kSplashHeight);
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  // Rows may be padded, so each one starts at a multiple of the stride and not of 3 * w.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t rgb = image.at(x, y);
      guchar* p = pixels + y * stride + x * 3;
      // Red is in the high byte: 0x336699 gives 0x33, 0x66 and 0x99, as each cast keeps the low 8
      // bits.
      p[0] = static_cast<guchar>(rgb >> 16);
      p[1] = static_cast<guchar>(rgb >> 8);
      p[2] = static_cast<guchar>(rgb);
    }
  }
  GtkWidget* picture = gtk_image_new_from_pixbuf(pixbuf);
  // The image widget holds its own reference, so the one from gdk_pixbuf_new is given up here.
  g_object_unref(pixbuf);
  gtk_widget_set_halign(picture, GTK_ALIGN_START);
  return picture;
}

// The dialog: the picture, then the rows, a line, and OK on the left, Cancel on the right.
Controls buildDialog() {
  Controls c;
  c.dialog = gtk_dialog_new();
  GtkWindow* window = GTK_WINDOW(c.dialog);
  gtk_window_set_title(window, "Settings");
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_container_set_border_width(GTK_CONTAINER(c.dialog), 0);

  GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(c.dialog));
  gtk_box_set_spacing(GTK_BOX(content), 0);
  // Without the picture the dialog simply starts with the rows.
  if (GtkWidget* picture = splashPicture()) gtk_box_pack_start(GTK_BOX(content), picture, FALSE, FALSE, 0);

  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 4);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 12);
  gtk_container_set_border_width(GTK_CONTAINER(grid), 10);
  c.renderSystem = list();
  c.device = list();
  c.videoMode = list();
  c.fullScreen = gtk_check_button_new_with_label("Full Screen");
  c.vsync = gtk_check_button_new_with_label("VSync");
  c.nvPerfHud = gtk_check_button_new_with_label("Allow NVPerfHUD");
  c.antiAliasing = list();
  c.floatingPoint = list();
  int row = 0;
  // Puts one pair of widgets into the next row; with null on the right, the second column stays
  // empty.
  auto addRow = [&](GtkWidget* left, GtkWidget* right) {
    gtk_grid_attach(GTK_GRID(grid), left, 0, row, 1, 1);
    if (right) gtk_grid_attach(GTK_GRID(grid), right, 1, row, 1, 1);
    ++row;
  };
  addRow(label("Render System:"), c.renderSystem);
  addRow(label("Rendering Device:"), c.device);
  addRow(label("Video Mode:"), c.videoMode);
  addRow(c.fullScreen, c.vsync);
  addRow(c.nvPerfHud, nullptr);
  addRow(label("Anti Aliasing:"), c.antiAliasing);
  addRow(label("Floating-point mode:"), c.floatingPoint);
  gtk_box_pack_start(GTK_BOX(content), grid, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(content), gtk_separator_new(GTK_ORIENTATION_HORIZONTAL), FALSE, FALSE, 0);

  // Kept hidden: its state has no effect.
  c.postEffects = gtk_check_button_new_with_label("Disable PostEffects (recommended for slow video cards)");
  // Without this, gtk_widget_show_all in runSettingsDialog would show it.
  gtk_widget_set_no_show_all(c.postEffects, TRUE);
  gtk_box_pack_start(GTK_BOX(content), c.postEffects, FALSE, FALSE, 0);

  GtkWidget* buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_container_set_border_width(GTK_CONTAINER(buttons), 6);
  c.ok = gtk_button_new_with_label("OK");
  GtkWidget* cancel = gtk_button_new_with_label("Cancel");
  gtk_box_pack_start(GTK_BOX(buttons), c.ok, FALSE, FALSE, 0);
  gtk_box_pack_end(GTK_BOX(buttons), cancel, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(content), buttons, FALSE, FALSE, 0);
  // GTK lets a widget become the default only if this is set, so it comes before the grab.
  gtk_widget_set_can_default(c.ok, TRUE);
  gtk_widget_grab_default(c.ok);
  // The swapped form passes the dialog as the first argument instead of the button. The response
  // is what ends gtk_dialog_run.
  g_signal_connect_swapped(c.ok, "clicked", G_CALLBACK(+[](GtkDialog* d) { gtk_dialog_response(d, GTK_RESPONSE_OK); }),
                           c.dialog);
  g_signal_connect_swapped(cancel, "clicked",
                           G_CALLBACK(+[](GtkDialog* d) { gtk_dialog_response(d, GTK_RESPONSE_CANCEL); }), c.dialog);
  return c;
}

// Enter accepts wherever the focus is, except on a push button, which it presses;
// Alt+F4 cancels (with no window manager to turn it into a close request).
gboolean onKey(GtkWidget* dialog, GdkEventKey* event, gpointer) {
  const guint key = event->keyval;
  if (key == GDK_KEY_F4 && (event->state & GDK_MOD1_MASK)) {
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    return TRUE;
  }
  // FALSE passes the key on to GTK's usual handling, so that typing and moving the focus still
  // work; TRUE ends its handling here.
  if (key != GDK_KEY_Return && key != GDK_KEY_KP_Enter && key != GDK_KEY_ISO_Enter) return FALSE;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
  // A check box is a GtkButton too, so toggle buttons are excluded: Enter on one accepts the
  // dialog and does not change the tick.
  if (focus && GTK_IS_BUTTON(focus) && !GTK_IS_TOGGLE_BUTTON(focus)) return FALSE;
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  return TRUE;
}

// OK: the store gets the choices, the root the render system, the file the options.
void acceptSettings(const CSettingsForm& form, Ogre::Root& root, COptions& options) {
  form.accept(options);
  const std::string name = form.renderSystems.text();
  // The root needs the render system object, while the form knows only its name. If no name
  // matches, the root keeps what it had.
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
  // An index outside the list, such as -1 for no selection, gives an empty text.
  return selected >= 0 && selected < static_cast<int>(items.size()) ? items[static_cast<size_t>(selected)] : "";
}

bool CSettingsForm::open(const std::vector<RenderSystemChoice>& systems, COptions& options) {
  // Kept as a copy, because fillOptionLists needs the systems again whenever the selection
  // changes.
  m_systems = systems;
  renderSystems = List();
  for (const auto& s : systems) renderSystems.items.push_back(s.name);
  // There is nothing to choose from, so the caller gets false and the option lists are not filled.
  if (systems.empty()) return false;
  renderSystems.selected = indexOf(renderSystems.items, options["RenderSubsystem"].text);
  // A stored render system that is not available here gives way to the first one in the list.
  if (renderSystems.selected < 0) renderSystems.selected = 0;
  // Depends on the selection made just above.
  fillOptionLists(options);
  // Exactly "Yes" ticks the box; any other text, an empty one included, leaves it clear.
  fullScreen = options["Full Screen"].text == "Yes";
  vsync = options["VSync"].text == "Yes";
  nvPerfHud = options["Allow NVPerfHUD"].text == "Yes";
  disablePostEffects = false;
  return true;
}

// Rebuilds all the lists for the selected render system, both on opening and after each change of
// it. The selections come from the option store, so a choice made in the dialog but not yet
// accepted is not carried over to the new lists.
void CSettingsForm::fillOptionLists(COptions& options) {
  videoModes = List();
  antiAliasing = List();
  floatingPoint = List();
  devices = List();
  const int index = renderSystems.selected;
  // Without a valid render system the lists stay empty.
  if (index < 0 || index >= static_cast<int>(m_systems.size())) return;
  const RenderSystemChoice& rs = m_systems[static_cast<size_t>(index)];
  auto offered = [&rs](const char* name) { return rs.options.count(name) != 0; };

  // Compared by part of the name: "Direct3D8 Rendering Subsystem" does not contain kNoExtras, so
  // it has the extra settings.
  const bool extras = !contains(rs.name, kNoExtras);
  antiAliasing.enabled = extras;
  floatingPoint.enabled = extras;
  nvPerfHudEnabled = extras && offered("Allow NVPerfHUD");
  fullScreenEnabled = offered("Full Screen");
  vsyncEnabled = offered("VSync");

  // The options come in the order of their names.
  for (const auto& kv : rs.options) {
    const Ogre::StringVector& values = kv.second.possibleValues;
    if (kv.first == "Video Mode") {
      for (const auto& v : values)
        if (!contains(v, "16-bit")) videoModes.items.push_back(v);
      // Searched after the 16-bit modes are left out, so that the index fits the shortened list.
      // If "800 x 600 @ 16-bit colour" comes before "800 x 600 @ 32-bit colour", the second one
      // ends up at index 0.
      videoModes.selected = findVideoMode(videoModes.items, options["Video Mode"].text);
    } else if (kv.first == "Floating-point mode") {
      floatingPoint.items.assign(values.begin(), values.end());
      floatingPoint.selected = indexOf(floatingPoint.items, options["Floating-point mode"].text);
    } else if (kv.first == "Anti aliasing") {
      antiAliasing.items.assign(values.begin(), values.end());
      antiAliasing.selected = indexOf(antiAliasing.items, options["Anti aliasing"].text);
    } else if (kv.first == "Rendering Device") {
      devices.items.assign(values.begin(), values.end());
      // The first device offered is selected, whatever the store holds.
      devices.selected = devices.items.empty() ? -1 : 0;
    }
  }

  // What the render system lacks shows the stored value, disabled.
  auto lacking = [&](const char* name, List& list) {
    if (offered(name)) return;
    // Starts from an empty list and disables it, which also keeps accept() from writing the shown
    // value back.
    list = List();
    list.enabled = false;
    const std::string& stored = options[name].text;
    if (stored.empty()) return;
    list.items.push_back(stored);
    list.selected = 0;
  };
  lacking("Video Mode", videoModes);
  lacking("Floating-point mode", floatingPoint);
  lacking("Anti aliasing", antiAliasing);
  lacking("Rendering Device", devices);
}

void CSettingsForm::accept(COptions& options) const {
  // A disabled list, or one without a selection (the stored value is not among the
  // offered ones), leaves its option as it was.
  auto store = [&options](const char* key, const List& list) {
    if (list.enabled && list.selected >= 0 && list.selected < static_cast<int>(list.items.size()))
      options[key].text = list.text();
  };
  store("Video Mode", videoModes);
  // Stored by name, since the order of the render systems may differ at the next start.
  store("RenderSubsystem", renderSystems);
  // For a render system without the extra settings, their stored values are left alone and are
  // there again when another one is chosen.
  if (!contains(renderSystems.text(), kNoExtras)) {
    store("Anti aliasing", antiAliasing);
    store("Floating-point mode", floatingPoint);
    if (nvPerfHudEnabled) options["Allow NVPerfHUD"].text = yesNo(nvPerfHud);
  }
  // A box that is disabled says nothing about what the user wants, so its option keeps the stored
  // value.
  if (fullScreenEnabled) options["Full Screen"].text = yesNo(fullScreen);
  if (vsyncEnabled) options["VSync"].text = yesNo(vsync);
}

// Returns true when the settings were accepted, by OK or because nobody could answer, and false on
// any other answer or when there is no render system.
bool runSettingsDialog(Ogre::Root& root, COptions& options) {
  std::vector<RenderSystemChoice> systems;
  // Each system's name and options are copied, so the form works without the Ogre objects.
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

  if (!platform::gtkReady()) {
    // The display went away between the start-up test and now: nobody can answer.
    printLog("\nSettings dialog: no display, its settings are taken as shown");
    acceptSettings(form, root, options);
    return true;
  }

  Controls c = buildDialog();
  // Filled before the "changed" handler is connected below, as setting the active row would
  // otherwise already trigger a refill.
  showList(c.renderSystem, form.renderSystems);
  showLists(c, form);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.fullScreen), form.fullScreen);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.vsync), form.vsync);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.nvPerfHud), form.nvPerfHud);
  // Starts clear, as open() sets disablePostEffects to false.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.postEffects), FALSE);

  // Another render system: its own lists, with the stored values selected.
  struct Refill {
    Controls* controls;
    CSettingsForm* form;
    COptions* options;
  } refill{&c, &form, &options};
  g_signal_connect(c.renderSystem, "changed", G_CALLBACK(+[](GtkComboBox* box, Refill* r) {
                     // The new selection has to be in the form first, because fillOptionLists
                     // chooses the render system by it.
                     r->form->renderSystems.selected = gtk_combo_box_get_active(box);
                     r->form->fillOptionLists(*r->options);
                     showLists(*r->controls, *r->form);
                   }),
                   &refill);
  // Connected to the dialog itself, so onKey sees a key before the window passes it to the focused
  // widget.
  g_signal_connect(c.dialog, "key-press-event", G_CALLBACK(onKey), nullptr);

  platform::focusWhenShown(c.dialog);
  gtk_widget_show_all(c.dialog);
  gtk_widget_grab_focus(c.ok);
  // Runs its own main loop until there is a response. Closing the window gives one too, but not
  // GTK_RESPONSE_OK, so it counts as a cancel.
  const gint response = gtk_dialog_run(GTK_DIALOG(c.dialog));
  const bool accepted = response == GTK_RESPONSE_OK;
  if (accepted) {
    // Has to come before gtk_widget_destroy, while the widgets still hold the answers.
    readBack(c, form);
    acceptSettings(form, root, options);
  }
  gtk_widget_destroy(c.dialog);
  platform::gtkSettle();
  return accepted;
}
