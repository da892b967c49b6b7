// The dialog player's test bed on the fixture location, shared by the dialog player's test
// files: the real camera manager and loader, the fixture's two dialog characters and voices
// (real Ogg files streamed through OpenAL Soft's loopback device), stand-ins for the objects
// the player tells, a starter ("zone_a"), and clicks and keys through the real X window.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/AnimatableObject.h"
#include "platform/Audio.h"
#include "probes/Menus.h"
#include "sc-hdr/Notify.h"

#include <OgreAnimationState.h>
#include <OgreOverlayElement.h>
#include <OgreRenderWindow.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace dialogs_bed {

// What the player takes besides a dialog's number: the end of the line being spoken, and
// the skip to the dialog's closing step (the back button's skip in a dialog room).
constexpr int kNextStep = notify::dialogs::kEndLine;
constexpr int kSkipToEnd = 149;

// The player, the real camera manager and loader, the stand-ins, a starter, and the rest of
// the table's cast as plain objects (so that the table finds every name; the rooms' scene
// has "09_director").
inline const std::string kNodes =
    tb::scriptNode("02_dialogs", "02_dialogs.sc") +
    tb::managerAndStandIns({"00_game_interface", "00_hint", "00_sfx_env", "00_movies", "01_guyposdlg", "zone_a"}) +
    tb::scriptNode("02_bride") + tb::scriptNode("03_mom") + tb::scriptNode("04_dad") + tb::scriptNode("06_rival") +
    tb::scriptNode("07_psych") + tb::scriptNode("08_watchman") + tb::scriptNode("01_31_foto");

class Dialogs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("dialogs");
    audio::useLoopbackDevice(true);
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "5"}},
                          kNodes, {"01_rooms.scene", "02_dialogs.scene"});
    tb::GameRunner::frames(3);
    tb::GameRunner::framesUntil(tb::loaderFaded, 200);
    tb::GameRunner::frames(2);
  }
  void TearDown() override {
    // Every test leaves the player idle.
    if (player().dialogId != 0) {
      tb::GameRunner::notify("02_dialogs", kSkipToEnd);
      tb::GameRunner::framesUntil([] { return player().dialogId == 0; }, 400);
    }
    g_app.options.setVarI("00_skip_dlg_focused", 0);
  }

  static readout::DialogPlayerState player() {
    const std::optional<readout::DialogPlayerState> p = readout::dialogPlayer();
    if (!p) throw std::runtime_error("no dialog player");
    return *p;
  }
  static int heardAny(const std::string& who) { return kt::countOf(tb::GameRunner::log(), "test_echo " + who + ": "); }
  static std::string caption() {
    Ogre::OverlayElement* e = tb::GameRunner::element("Line");
    return e ? e->getCaption().asUTF8() : std::string("(none)");
  }
  static int msUntil(const std::function<bool()>& pred) {
    const int ms = tb::msUntil(pred);
    EXPECT_GE(ms, 0) << "it never happened";
    return ms;
  }
  // Starts the dialog from the starter; the player has taken it when this returns.
  static void start(int id) {
    tb::GameRunner::notify("02_dialogs", id, "zone_a");
    tb::GameRunner::frame();
  }
  // Ends the running dialog as the starter's player would: on to its closing step, then
  // past its lines one by one; false when it still runs after that.
  static bool finish() {
    if (player().dialogId == 0) return true;
    tb::GameRunner::notify("02_dialogs", kSkipToEnd, "zone_a");
    tb::GameRunner::frame();
    for (int i = 0; i < 4 && player().dialogId != 0; ++i) {
      tb::GameRunner::notify("02_dialogs", kNextStep, "zone_a");
      tb::GameRunner::frame();
    }
    return player().dialogId == 0;
  }
  static bool answered(int id, int before) { return tb::heard("zone_a", id, "02_dialogs") > before; }
  // The weight of the character's animation of that name, -1 without one.
  static float weight(const std::string& who, const std::string& anim) {
    auto* a = dynamic_cast<CAnimatableObject*>(tb::GameRunner::object(who));
    if (!a) return -1;
    for (const CAnimStateEntry& e : a->animations)
      if (e.name == anim && e.state) return e.state->getWeight();
    return -1;
  }
  static unsigned long window() {
    unsigned long id = 0;
    g_app.window->getCustomAttribute("WINDOW", &id);
    return id;
  }
  // A press and release of the left button, or of Escape, through the X server.
  static void click() {
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(window()), "100", "100"}));
    ASSERT_TRUE(kt::xdotool({"mousedown", "1"}));
    const bool held = tb::GameRunner::framesUntil([] { return g_app.input->leftButton != 0; }, 100);
    ASSERT_TRUE(kt::xdotool({"mouseup", "1"}));
    ASSERT_TRUE(held) << "the game saw no press";
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return g_app.input->leftButton == 0; }, 100));
  }
  static void escape() {
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(window()), "100", "100"}));
    ASSERT_TRUE(kt::xdotool({"keydown", "Escape"}));
    const bool held = tb::GameRunner::framesUntil([] { return g_app.input->keys[0x01] != 0; }, 100);
    ASSERT_TRUE(kt::xdotool({"keyup", "Escape"}));
    ASSERT_TRUE(held) << "the game saw no key";
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return g_app.input->keys[0x01] == 0; }, 100));
  }

  inline static kt::TempDir* s_dir = nullptr;
};

}  // namespace dialogs_bed
