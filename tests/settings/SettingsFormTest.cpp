// The dialog's lists and what OK writes, over render-system descriptions of the kinds
// the engine hands out (no window needed).
#include "store/Options.h"
#include "app/SettingsDialog.h"

#include <gtest/gtest.h>

namespace {

// The option's current value is the given one, or the first possible value when none is given:
// option("FSAA", {"0", "4"}) is currently "0". With no possible values at all it stays empty, so
// front() is not reached on an empty list.
Ogre::ConfigOption option(const std::string& name, std::vector<std::string> values, const std::string& current = "") {
  Ogre::ConfigOption o;
  o.name = name;
  o.possibleValues = std::move(values);
  o.currentValue = current.empty() && !o.possibleValues.empty() ? o.possibleValues.front() : current;
  o.immutable = false;
  return o;
}

// Options are filed under their own names, so the order in which a case lists them does not matter
// and a name given twice keeps the last one.
RenderSystemChoice system(const std::string& name, std::vector<Ogre::ConfigOption> opts) {
  RenderSystemChoice rs;
  rs.name = name;
  for (auto& o : opts) rs.options[o.name] = o;
  return rs;
}

// A Direct3D-style render system with every option the dialog lists.
RenderSystemChoice d3d(const std::string& name) {
  // Each size comes in 16-bit and 32-bit colour, so positions here differ from positions in the
  // dialog's list: "800 x 600 @ 32-bit colour" is offered at index 3 but listed at index 1.
  return system(name, {option("Video Mode", {"640 x 480 @ 16-bit colour", "640 x 480 @ 32-bit colour",
                                             "800 x 600 @ 16-bit colour", "800 x 600 @ 32-bit colour",
                                             "1024 x 768 @ 16-bit colour", "1024 x 768 @ 32-bit colour"}),
                       option("Anti aliasing", {"None", "Level 2", "Level 4"}),
                       option("Floating-point mode", {"Fastest", "Consistent"}),
                       option("Rendering Device", {"Card A", "Card B"}),
                       option("Allow NVPerfHUD", {"No", "Yes"}), option("Full Screen", {"No", "Yes"}),
                       option("VSync", {"No", "Yes"})});
}

// What the GL render system offers on this platform.
RenderSystemChoice gl() {
  // These modes carry no colour depth and pad the height with a second space, so a stored "800 x
  // 600 @ 32-bit colour" cannot match by text, only by size. FSAA does not stand in for "Anti
  // aliasing", which counts as lacking here.
  return system("OpenGL Rendering Subsystem", {option("Video Mode", {"800 x  600", "1024 x  768"}),
                                               option("FSAA", {"0", "4"}), option("Full Screen", {"No", "Yes"}),
                                               option("VSync", {"No", "Yes"})});
}

// Googletest builds a new fixture for each test, so every case starts from the default options.
// Several expectations rest on those defaults without setting them, such as "Auto" for the device
// and "Fastest" for the floating-point mode.
class SettingsForm : public ::testing::Test {
 protected:
  void SetUp() override { options.setDefaults(); }
  std::string opt(const std::string& key) { return options[key].text; }
  COptions options;
  CSettingsForm form;
};

TEST_F(SettingsForm, NoRenderSystemCannotOpen) { EXPECT_FALSE(form.open({}, options)); }

TEST_F(SettingsForm, SelectsStoredRenderSystemByExactNameElseFirst) {
  struct Case {
    const char* stored;
    int expected;
  } cases[] = {
      {"Direct3D9 Rendering Subsystem", 1},
      {"OpenGL Rendering Subsystem", 2},
      {"direct3d9 rendering subsystem", 0},  // byte for byte
      {"Direct3D9 Rendering Subsystem ", 0},
      {"", 0},
  };
  // A new form for each stored name keeps a selection from carrying over; the options object is
  // shared, but the one value that matters is overwritten each time.
  for (const Case& c : cases) {
    options["RenderSubsystem"].text = c.stored;
    CSettingsForm f;
    ASSERT_TRUE(f.open({d3d("Direct3D8 Rendering Subsystem"), d3d("Direct3D9 Rendering Subsystem"), gl()}, options));
    EXPECT_EQ(f.renderSystems.items,
              (std::vector<std::string>{"Direct3D8 Rendering Subsystem", "Direct3D9 Rendering Subsystem",
                                        "OpenGL Rendering Subsystem"}));
    EXPECT_EQ(f.renderSystems.selected, c.expected) << c.stored;
  }
}

TEST_F(SettingsForm, ListsOfferedValuesWithoutSixteenBitModesAndSelectsStoredOnes) {
  options["RenderSubsystem"].text = "Direct3D9 Rendering Subsystem";
  options["Video Mode"].text = "800 x 600 @ 32-bit colour";
  options["Anti aliasing"].text = "Level 4";
  options["Floating-point mode"].text = "Consistent";
  ASSERT_TRUE(form.open({d3d("Direct3D9 Rendering Subsystem")}, options));
  EXPECT_EQ(form.videoModes.items, (std::vector<std::string>{"640 x 480 @ 32-bit colour", "800 x 600 @ 32-bit colour",
                                                             "1024 x 768 @ 32-bit colour"}));
  EXPECT_EQ(form.videoModes.selected, 1);  // counted among the listed modes only
  EXPECT_EQ(form.antiAliasing.text(), "Level 4");
  EXPECT_EQ(form.floatingPoint.text(), "Consistent");
  EXPECT_EQ(form.devices.items, (std::vector<std::string>{"Card A", "Card B"}));
  // The stored device is still "Auto", which is neither card, yet the row is not blank: it shows
  // "Card A", the render system's current value.
  EXPECT_EQ(form.devices.selected, 0);
  EXPECT_TRUE(form.antiAliasing.enabled && form.floatingPoint.enabled && form.nvPerfHudEnabled);
}

TEST_F(SettingsForm, CheckBoxesFollowYesOnly) {
  struct Case {
    const char *full, *vsync, *nv;
  } cases[] = {{"Yes", "No", "Yes"}, {"No", "Yes", "No"}, {"yes", "1", ""}};
  // The third case pins the exact spelling: "yes", "1" and an empty text all leave a box unticked.
  // The GL system lacks "Allow NVPerfHUD", and its box still follows the stored value.
  for (const Case& c : cases) {
    options["Full Screen"].text = c.full;
    options["VSync"].text = c.vsync;
    options["Allow NVPerfHUD"].text = c.nv;
    CSettingsForm f;
    ASSERT_TRUE(f.open({gl()}, options));
    EXPECT_EQ(f.fullScreen, std::string(c.full) == "Yes");
    EXPECT_EQ(f.vsync, std::string(c.vsync) == "Yes");
    EXPECT_EQ(f.nvPerfHud, std::string(c.nv) == "Yes");
    EXPECT_FALSE(f.disablePostEffects);
  }
}

// The stored text and the offered "1024 x  768" differ in spacing and colour depth but agree in
// size. OK replaces the stored text with the offered one.
TEST_F(SettingsForm, GlModeIsFoundBySizeAndOkWritesItsText) {
  options["Video Mode"].text = "1024 x 768 @ 32-bit colour";
  ASSERT_TRUE(form.open({gl()}, options));
  ASSERT_EQ(form.videoModes.selected, 1);
  form.accept(options);
  EXPECT_EQ(opt("Video Mode"), "1024 x  768");
  EXPECT_EQ(opt("RenderSubsystem"), "OpenGL Rendering Subsystem");
}

TEST_F(SettingsForm, OkWritesEveryChoice) {
  ASSERT_TRUE(form.open({d3d("Direct3D8 Rendering Subsystem"), d3d("Direct3D9 Rendering Subsystem")}, options));
  form.renderSystems.selected = 1;
  // The lists belong to the selected render system, so they are refilled after the selection
  // changes. This has to come before the choices below, because a refill selects from the stored
  // options again and would drop them.
  form.fillOptionLists(options);
  form.videoModes.selected = 0;
  form.antiAliasing.selected = 2;
  form.floatingPoint.selected = 1;
  form.devices.selected = 1;
  form.fullScreen = false;
  form.vsync = false;
  form.nvPerfHud = true;
  form.accept(options);
  EXPECT_EQ(opt("RenderSubsystem"), "Direct3D9 Rendering Subsystem");
  EXPECT_EQ(opt("Video Mode"), "640 x 480 @ 32-bit colour");
  EXPECT_EQ(opt("Anti aliasing"), "Level 4");
  EXPECT_EQ(opt("Floating-point mode"), "Consistent");
  EXPECT_EQ(opt("Allow NVPerfHUD"), "Yes");
  EXPECT_EQ(opt("Full Screen"), "No");
  EXPECT_EQ(opt("VSync"), "No");
  EXPECT_EQ(opt("Rendering Device"), "Auto");  // shown, never written

  // The first OK left these three at No, No and Yes, so flipping each one shows that both states
  // of a box are written.
  form.fullScreen = form.vsync = true;
  form.nvPerfHud = false;
  form.accept(options);
  EXPECT_EQ(opt("Full Screen"), "Yes");
  EXPECT_EQ(opt("VSync"), "Yes");
  EXPECT_EQ(opt("Allow NVPerfHUD"), "No");
}

// The description offers all the extras, just as for Direct3D9, so it is the render system's name
// and not a lacking option that disables them.
TEST_F(SettingsForm, DirectX7HasNoExtrasAndOkLeavesThem) {
  options["RenderSubsystem"].text = "Direct3D7 Rendering Subsystem";
  ASSERT_TRUE(form.open({d3d("Direct3D7 Rendering Subsystem")}, options));
  EXPECT_FALSE(form.antiAliasing.enabled);
  EXPECT_FALSE(form.floatingPoint.enabled);
  EXPECT_FALSE(form.nvPerfHudEnabled);
  // Values are set behind the disabled rows on purpose: accept has to ignore them, while the
  // enabled Full Screen box is still written.
  form.antiAliasing.selected = 2;
  form.floatingPoint.selected = 1;
  form.nvPerfHud = true;
  form.fullScreen = false;
  form.accept(options);
  EXPECT_EQ(opt("Anti aliasing"), "None");
  EXPECT_EQ(opt("Floating-point mode"), "Fastest");
  EXPECT_EQ(opt("Allow NVPerfHUD"), "No");
  EXPECT_EQ(opt("Full Screen"), "No");
}

// A stored video mode the render system does not offer selects the offered one nearest in
// size (the game's own 1024 x 768 when the stored value names no size): never a blank row.
TEST_F(SettingsForm, VideoModeNotOfferedSelectsTheNearest) {
  // The expected mode is nearer in both width and height, so no case hangs on how the two are
  // weighed. For 900 x 620, 800 x 600 is off by 100 and 20, 1024 x 768 by 124 and 148.
  struct Case {
    const char* stored;
    const char* selected;
  } cases[] = {
      {"1280 x 1024 @ 32-bit colour", "1024 x  768"},
      {"640 x 480 @ 32-bit colour", "800 x  600"},
      {"900 x 620", "800 x  600"},
      {"garbage", "1024 x  768"},
      {"", "1024 x  768"},
      {"800 x 600 @ 32-bit colour", "800 x  600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Set again in each round, because accept below overwrites it with the selected mode.
    options["Video Mode"].text = c.stored;
    CSettingsForm fresh;
    ASSERT_TRUE(fresh.open({gl()}, options));
    EXPECT_EQ(fresh.videoModes.text(), c.selected);
    fresh.accept(options);
    EXPECT_EQ(opt("Video Mode"), c.selected);
  }
}

// A stored value the render system does not offer shows a list without a selection (a video
// mode the nearest one, above); an option it lacks shows its stored value, disabled. OK then
// keeps the stored values.
TEST_F(SettingsForm, ListWithoutSelectionKeepsStoredValue) {
  options["Video Mode"].text = "1280 x 1024 @ 32-bit colour";
  options["Anti aliasing"].text = "Level 9";
  options["Allow NVPerfHUD"].text = "Yes";
  ASSERT_TRUE(form.open({gl(), d3d("Direct3D9 Rendering Subsystem")}, options));
  EXPECT_EQ(form.videoModes.text(), "1024 x  768");
  EXPECT_TRUE(form.videoModes.enabled);
  // A lacked option gets a list of one item, its stored value, so the disabled row still shows
  // something.
  EXPECT_EQ(form.antiAliasing.items, std::vector<std::string>{"Level 9"});
  EXPECT_EQ(form.floatingPoint.items, std::vector<std::string>{"Fastest"});
  EXPECT_EQ(form.devices.items, std::vector<std::string>{"Auto"});
  EXPECT_FALSE(form.antiAliasing.enabled || form.floatingPoint.enabled || form.devices.enabled);
  EXPECT_FALSE(form.nvPerfHudEnabled);
  EXPECT_TRUE(form.nvPerfHud) << "the stored state is shown";
  // An index of -1 means that nothing is selected. Neither this nor the cleared box may reach the
  // options, as both rows are disabled.
  form.antiAliasing.selected = -1;
  form.nvPerfHud = false;
  form.accept(options);
  EXPECT_EQ(opt("Video Mode"), "1024 x  768");
  EXPECT_EQ(opt("Anti aliasing"), "Level 9");
  EXPECT_EQ(opt("Floating-point mode"), "Fastest");
  EXPECT_EQ(opt("Allow NVPerfHUD"), "Yes");

  // This system does offer anti-aliasing, but "Level 9" is not among None, Level 2 and Level 4.
  // The row is therefore enabled without a selection; only video modes fall back to the nearest.
  form.renderSystems.selected = 1;
  form.fillOptionLists(options);
  EXPECT_EQ(form.antiAliasing.selected, -1);
  EXPECT_TRUE(form.antiAliasing.enabled);
  EXPECT_EQ(form.floatingPoint.text(), "Fastest");
}

// A render system without full-screen or vertical-sync settings: the boxes show the stored
// state, disabled, and OK leaves both options as they were.
TEST_F(SettingsForm, LackedCheckBoxesAreDisabledAndKept) {
  options["Full Screen"].text = "No";
  options["VSync"].text = "Yes";
  ASSERT_TRUE(form.open({system("Software Rendering Subsystem", {option("Video Mode", {"640 x 480"})})}, options));
  EXPECT_FALSE(form.fullScreenEnabled);
  EXPECT_FALSE(form.vsyncEnabled);
  EXPECT_FALSE(form.fullScreen);
  EXPECT_TRUE(form.vsync);
  // Both boxes are turned against their stored values, so a write by OK would show in the options.
  form.fullScreen = true;
  form.vsync = false;
  form.accept(options);
  EXPECT_EQ(opt("Full Screen"), "No");
  EXPECT_EQ(opt("VSync"), "Yes");
  EXPECT_EQ(opt("Video Mode"), "640 x 480") << "the only offered mode is the nearest";
}

TEST_F(SettingsForm, AnotherRenderSystemRefillsWithStoredValues) {
  options["Video Mode"].text = "800 x 600 @ 32-bit colour";
  ASSERT_TRUE(form.open({gl(), d3d("Direct3D9 Rendering Subsystem")}, options));
  EXPECT_EQ(form.videoModes.text(), "800 x  600");
  EXPECT_EQ(form.devices.items, std::vector<std::string>{"Auto"});
  EXPECT_FALSE(form.devices.enabled);
  // Index 1 is 1024 x 768. The refill below goes back to the stored 800 x 600, since a choice
  // lives only in the form until accept.
  form.videoModes.selected = 1;  // the user's choice, not yet stored
  form.renderSystems.selected = 1;
  form.fillOptionLists(options);
  // Three of the six offered modes remain once the 16-bit ones are left out.
  EXPECT_EQ(form.videoModes.items.size(), 3u);
  EXPECT_EQ(form.videoModes.text(), "800 x 600 @ 32-bit colour");
  EXPECT_EQ(form.devices.text(), "Card A");
  EXPECT_EQ(form.antiAliasing.text(), "None");
  // Going back must leave nothing of the other system's lists: anti-aliasing shrinks from three
  // levels to the stored "None".
  form.renderSystems.selected = 0;
  form.fillOptionLists(options);
  EXPECT_EQ(form.videoModes.text(), "800 x  600");
  EXPECT_EQ(form.antiAliasing.items, std::vector<std::string>{"None"});
  EXPECT_FALSE(form.antiAliasing.enabled);
}

}  // namespace
