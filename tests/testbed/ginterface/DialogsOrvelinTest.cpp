// The continue-button dialog player bound to "02_dialogs" on the fixture location, in the
// test process at 50 frames a second of game clock: its button and highlight on the real
// overlays, the pointer, clicks and keys through the real X window, a voice (a real Ogg file
// loaded through OpenAL Soft's loopback device), and stand-ins for the objects it tells.
#include "GameRunner.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "platform/Audio.h"
#include "probes/Menus.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/DialogsOrvelin.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreMaterialManager.h>
#include <OgreOverlayElement.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>

namespace {

using tb::heard;

// The player stops its dialog without answer or camera change on the loader's reload number.
constexpr int kStop = notify::loader::kReloadBase;

// The rest of the table's cast and the objects its scenes tell, as plain objects (so that
// the table finds every name).
std::string plainNodes() {
  // The table test prints an object by its handle, so a cast name that yields no object would show
  // up there as a mismatch. The rows below also use "01_hero" and "03_professor", which are not in
  // this list.
  std::string s;
  for (const char* n :
       {"01_hero_worker",  "12_worker_man", "16_badgui",    "16_badgui2",    "04_villain",  "05_agent_boss",
        "11_agent_girl",   "01_03_scene",   "01_agent_doc", "01_04_scene",   "02_01_scene", "07_officer",
        "06_admiral",      "15_conq",       "10_butler",    "01_hero_dress", "02_lord",     "03_03_glazok",
        "13_worker_woman", "06_03_scene",   "06_10_scene",  "08_priest"})
    s += tb::scriptNode(n);
  return s;
}

const std::string kNodes = tb::scriptNode("02_dialogs", "02_dialogs_orvelin.sc") + tb::standIn("00_game_interface") +
                           tb::standIn("00_sfx_env") + tb::standIn("00_movies") + tb::standIn("01_guyposdlg") +
                           tb::standIn("01_cam_move") + tb::standIn("zone_a") + tb::standIn("01_01_scene") +
                           plainNodes();

// The table as written down for this player, apart from the code's rows: the single lines
// (dialog ids: text ids), then the scenes (text [cam C] [(objects with a talk action)]
// [{other builder calls}]; ...; after N).
const char* const kLineRows =
    "120-124: 120-124; 1002: 10102; 1004: 10104; 1006: 10106; 1008: 10108; 1010-1016: 10110-10116; "
    "1018-1020: 10118-10120; 1022: 10122; 1024-1026: 10124-10126; 1028: 10128; 1030: 10130; 1032: 10132; "
    "1034: 10134; 1036: 10136; 1038: 10138; 1040: 10140; 2000-2029: 20000-20029; 2033-2042: 20033-20042; "
    "3000-3024: 30000-30024; 3030-3053: 30030-30053; 3056-3059: 30056-30059; 4000-4037: 40000-40037; "
    "4040-4042: 40040-40042; 4045-4051: 40045-40051; 5000-5032: 50000-50032; 6000-6021: 60000-60021";
// A text of -1 is a step without a line. A step without "cam" reads as camera 0 and a row without
// "after" as after-camera 0, which differs from the written "after -1" of 6057. Each row is cut at
// "; " before anything else, so several calls inside one pair of braces have to be parted by ", ".
const char* const kSceneRows =
    R"(1000: 10901 (01_hero); 10902 (01_hero,03_professor); 10903 cam 122 (01_hero,03_professor) {dlg_AddObjNotify("01_01_scene", 400)}; 10904 (01_hero,03_professor); 10905 (01_hero,03_professor); 10906 cam 121 (01_hero,03_professor) {dlg_AddObjNotify("01_01_scene", 500)}; 10907; 10908 cam 121 (03_professor); 10909 cam 123 {dlg_AddObjNotify("01_01_scene", 600)}; after 123
1050: 10911 cam 163 (05_agent_boss,01_hero); 10912 (05_agent_boss,11_agent_girl); 10913 cam 164 (05_agent_boss) {dlg_AddObjNotify("01_03_scene", 302)}; 10914 cam 165 (01_hero,05_agent_boss) {dlg_AddObjVisible("01_agent_doc", 0)}; 10915 cam 166 (01_hero,05_agent_boss); 10916 cam 167 (01_hero,05_agent_boss); 10917 (01_hero,05_agent_boss); after 167
1051: 10920 cam 171; 10921 cam 172 {dlg_AddObjNotify("01_04_scene", 200)}; after 172
2050: 20901 cam 331 (03_professor); 20902 (03_professor) {dlg_AddObjNotify("02_01_scene", 100)}; 20903 (03_professor) {dlg_AddObjNotify("02_01_scene", 100)}; after 331
2051: 20911 cam 212 (04_villain)
2052: 20921 cam 711 (07_officer); 20922 cam 712 (06_admiral,07_officer) {dlg_AddPersPosRot("15_conq", 6820, -2511, -15, 146)}; 20923 cam 713 (07_officer); -1 cam 713 (07_officer)
3060: 30901 cam 421 (10_butler); 30902 cam 422 (01_hero_dress); 30903 cam 423 (10_butler); -1 cam 422
3061: 30911 cam 425 (01_hero_dress); 30912 cam 426 (02_lord); 30913 cam 427 (01_hero_dress); 30914 cam 427 (02_lord); 30915 cam 428 (01_hero_dress); 30916 cam 429 (02_lord); 30917 cam 425 (01_hero_dress); 30918 cam 426 (02_lord); 30919 cam 430 (02_lord); 30920 cam 431 (01_hero_dress); 30921 cam 429 (02_lord); -1 cam 429 (02_lord); after 429
3062: -1 {dlg_AddObjVisible("03_03_glazok", 1), dlg_AddObjVisible("02_lord", 1), dlg_AddObjVisible("04_villain", 1)}; 30922 cam 433 (02_lord,04_villain); -1 {dlg_AddObjVisible("03_03_glazok", 0)}; 30923 cam 434 (02_lord,04_villain); 30924 cam 434 (02_lord,04_villain); 30925 cam 435 (02_lord,04_villain); 30926 cam 436 (02_lord,04_villain); -1 (02_lord); after 436
3063: 30931 cam 721 (07_officer); 30932 cam 722 (06_admiral,07_officer); 30933 cam 723 (07_officer,06_admiral); 30934 cam 724 (06_admiral,07_officer); 30935 cam 725 (06_admiral); -1 cam 725 (06_admiral)
5050: 50901 cam 122 (13_worker_woman) {dlg_AddPersPosRot("01_hero", 960.016, 17.028, 0, 100.143), dlg_AddObjVisible("01_hero", 1), dlg_AddObjVisible("13_worker_woman", 1)}; 50902 cam 123 (01_hero); 50903 cam 123 (13_worker_woman)
5051: 50911 cam 115 (13_worker_woman) {dlg_AddObjVisible("01_hero_worker", 1), dlg_AddPersPosRot("01_hero_worker", 960.016, 17.028, 0, 100.143)}; 50912 cam 114 (01_hero_worker); -1; after 114
5052: 50921 cam 119 (13_worker_woman) {dlg_AddObjVisible("01_hero_worker", 1), dlg_AddPersPosRot("01_hero_worker", 960.016, 17.028, 0, 100.143)}; 50922 cam 120; -1; after 120
5053: 50931 cam 116 (01_hero) {dlg_AddObjVisible("01_hero", 1), dlg_AddPersPosRot("01_hero", 960.016, 17.028, 0, 100.143)}; 50932 cam 117 (13_worker_woman); 50933 cam 118 (01_hero); 50934 cam 118 (13_worker_woman); -1; after 118
5054: 50941 cam 312 (12_worker_man) {dlg_AddObjVisible("01_hero_worker", 1), dlg_AddPersPosRot("01_hero_worker", 6823, 104, 0, 65)}; 50942 cam 316 (01_hero_worker); 50943 cam 313 (12_worker_man); -1 cam 101 {dlg_AddObjVisible("01_hero_worker", 0)}; after 301
5055: 50951 cam 314 (01_hero_worker) {dlg_AddPersPosRot("01_hero_worker", 6823, 104, 0, 65), dlg_AddObjVisible("01_hero_worker", 1)}; 50952 cam 313 (12_worker_man); 50953 cam 311 (12_worker_man); -1 cam 101 {dlg_AddObjVisible("01_hero_worker", 0)}; after 301
5056: 50961 cam 315 (01_hero_worker) {dlg_AddPersPosRot("01_hero_worker", 6823, 104, 0, 65), dlg_AddObjVisible("01_hero_worker", 1)}; 50962 cam 315 (01_hero_worker,12_worker_man); 50963 cam 316 (01_hero_worker); -1 cam 101 {dlg_AddObjVisible("01_hero_worker", 0)}; after 301
5057: 50971 cam 316 (01_hero_worker) {dlg_AddPersPosRot("01_hero_worker", 6823, 104, 0, 65), dlg_AddObjVisible("01_hero_worker", 1)}; 50972 cam 315 (12_worker_man); 50973 cam 315 (01_hero_worker); -1 cam 101 {dlg_AddObjVisible("01_hero_worker", 0)}; after 301
5058: 50981 (04_villain); 50982 cam 611 (04_villain); 50983 cam 612 (02_lord); 50984 cam 612 (04_villain); 50985 cam 613 (02_lord); 50986 cam 614 (04_villain); 50987 cam 614 (02_lord); 50988 cam 615 (04_villain); 50989 cam 615 (02_lord); 50990 cam 616 (02_lord); -1 cam 101
6050: 60911 cam 111 (04_villain); -1; after 111
6051: -1 {dlg_AddPersPosRot("01_hero_worker", -80.408, 89.844, -0.183, 131.204), dlg_AddObjVisible("01_hero_worker", 1)}; 60921 cam 121 (01_hero_worker); 60922 cam 121 (03_professor); 60923 cam 122 (01_hero_worker); 60924 cam 123 (03_professor); 60925 cam 121 (03_professor); 60926 cam 121 (01_hero_worker); 60927 cam 123 (03_professor); 60928 cam 124 (03_professor); 60929 cam 125 (03_professor); 60930 cam 125 (03_professor); 60931 cam 125 (01_hero_worker); 60932 cam 126 (03_professor) {dlg_AddObjNotify("06_03_scene", 101)}; -1 {dlg_AddObjNotify("06_03_scene", 201)}; 60933 cam 127 (03_professor) {dlg_AddObjNotify("06_03_scene", 102)}; -1 {dlg_AddObjNotify("06_03_scene", 202)}; 60934 cam 126 (03_professor) {dlg_AddObjNotify("06_03_scene", 105)}; -1 {dlg_AddObjNotify("06_03_scene", 205)}; 60935 cam 125 (03_professor); 60936 cam 125 (01_hero_worker); 60937 cam 127 (03_professor) {dlg_AddObjNotify("06_03_scene", 103)}; -1 {dlg_AddObjNotify("06_03_scene", 203)}; 60941 cam 128 (01_hero_worker); 60942 cam 123 (03_professor); 60943 cam 127 (03_professor) {dlg_AddObjNotify("06_03_scene", 104)}; -1 {dlg_AddObjNotify("06_03_scene", 204)}; 60944 cam 121 (01_hero_worker); 60945 cam 121 (03_professor); -1; after 121
6052: -1 {dlg_AddPersPosRot("01_hero_worker", -80.408, 89.844, -0.183, 131.204), dlg_AddObjVisible("01_hero_worker", 1)}; 60951 cam 129 (03_professor); 60952 cam 129 (01_hero_worker); 60953 (03_professor) {dlg_AddObjNotify("01_cam_move", 10603)}; 60954 cam 122 (01_hero_worker); 60955 cam 121 (03_professor); -1; after 121
6053: -1 {dlg_AddPersPosRot("01_hero_worker", -80.408, 89.844, -0.183, 131.204), dlg_AddObjVisible("01_hero_worker", 1)}; 60961 cam 130 (01_hero_worker); 60962 (03_professor) {dlg_AddObjNotify("01_cam_move", 10604)}; -1; after 130
6054: -1 {dlg_AddPersPosRot("01_hero_worker", -80.408, 89.844, -0.183, 131.204), dlg_AddObjVisible("01_hero_worker", 1)}; 60971 cam 125 (03_professor); 60972 cam 122 (01_hero_worker); 60973 cam 124 (03_professor); -1; after 124
6055: -1 {dlg_AddPersPosRot("01_hero_worker", -80.408, 89.844, -0.183, 131.204), dlg_AddObjVisible("01_hero_worker", 1)}; 60981 cam 124 (03_professor); 60982 cam 122 (01_hero_worker); 60983 cam 123 (03_professor); 60984 cam 128 (01_hero_worker); 60985 cam 125 (03_professor); 60986 cam 125 (01_hero_worker); -1 cam 125; after 125
6056: 60991 (16_badgui); 60992 cam 408 (16_badgui2) {dlg_AddObjVisible("01_hero_worker", 0)}; 60993 cam 410; -1; after 410
6057: 60995 (16_badgui); 60996 (16_badgui2); after -1
6058: 61901 cam 721 (04_villain); -1
6059: 61902 cam 723 (02_lord); 61903 cam 722 (01_hero_worker); 61904 cam 723 (02_lord); 61905 cam 724 (01_hero_worker); 61906 cam 725 (02_lord); 61907 cam 725 (01_hero_worker); 61908 cam 726 (02_lord); 61909 cam 722 (01_hero_worker); 61910 cam 727 (02_lord); 61911 cam 726; 61912 cam 728 (01_hero_worker) {dlg_AddObjNotify("06_10_scene", 300)}; 61913 cam 723 (02_lord); 61914 cam 724 (01_hero_worker); 61915 cam 727 (02_lord); -1 cam 727
6060: 60901 cam 701 (08_priest); 60902 cam 702; -1 cam 702
6061: 61921 cam 831 (05_agent_boss); 61922 cam 832 (01_hero_worker,05_agent_boss); 61923 cam 833 (01_hero_worker,05_agent_boss); 61924 cam 831 (05_agent_boss); 61925 cam 831 (05_agent_boss,11_agent_girl); -1 cam 831 (11_agent_girl))";

// The button's rectangle as the fixture places its caption: 0.86 into the band at 0.03,
// 0.06 below the band's top at 0.8333333.
constexpr float kSkipLeft = 0.03f + 0.86f - 0.0390625f, kSkipTop = 0.8333333f + 0.06f;

// One game serves the whole suite, and its log keeps growing across the tests. Most checks
// therefore compare a count with the one taken before the step, or read the log from a remembered
// offset. A test that expects a plain 0 or 1 depends on what the other tests play.
class DialogsOrvelin : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // GoogleTest calls this again for each round of a repeated run; the game is started only the
    // first time.
    if (s_dir) return;
    s_dir = &kt::programDir("dialogs_orvelin");
    // The device is chosen before the game starts. A loopback device renders without sound
    // hardware, so voices play on any machine.
    audio::useLoopbackDevice(true);
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "30"}},
                          kNodes, {"02_dialogs_orvelin.scene"});
    tb::GameRunner::frames(3);
  }
  // This point is well away from the button, whose left edge is near 0.851, so a test starts
  // without hover. Clicks made here still advance a dialog: the player takes a click anywhere, not
  // just on the button.
  void SetUp() override { ASSERT_TRUE(tb::GameRunner::pointerTo(0.2f, 0.2f)); }
  // A failed ASSERT leaves a test at once, perhaps with its dialog still running, and the next
  // start would then only advance that dialog. The menu option goes back to 0 because the menu
  // test ends with it at 1.
  void TearDown() override {
    // An idle player is not sent the stop number, because even then it would tell the ambience and
    // the interface that they are free again and add to their counts.
    if (!player().steps.empty()) {
      tb::GameRunner::notify("02_dialogs", kStop);
      tb::GameRunner::frames(2);
    }
    OptionServices::setOptionI("menu_03", 0);
  }

  // The result is a copy taken at the moment of the call, so a wait has to call this again inside
  // its condition. It throws because GoogleTest's ASSERT macros work only in functions that return
  // void.
  static readout::DialogPlayerState player() {
    const std::optional<readout::DialogPlayerState> p = readout::dialogPlayer();
    if (!p) throw std::runtime_error("no dialog player");
    return *p;
  }
  static readout::DialogSkipButton skip() {
    const std::optional<readout::DialogSkipButton> b = readout::dialogSkipButton();
    if (!b) throw std::runtime_error("no continue button");
    return *b;
  }
  static std::string caption() {
    Ogre::OverlayElement* e = tb::GameRunner::element("Line");
    // "(none)" keeps a missing element apart from one whose caption is empty.
    return e ? e->getCaption().asUTF8() : std::string("(none)");
  }
  static bool shown(const char* element) {
    Ogre::OverlayElement* e = tb::GameRunner::element(element);
    // Ogre's isVisible gives the element's own flag and does not look at the overlay around it.
    // Whether a whole overlay is up is asked through overlayShown instead.
    return e && e->isVisible();
  }
  // The brightness the highlight's material multiplies by.
  static float highlight() {
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName("DialogSkipButtonFx");
    // Only the red part of the blend's second colour is read. The player's alpha is expected to
    // arrive here unchanged, which the first test checks to within 1e-6.
    return m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getColourBlendMode().colourArg2.r;
  }
  // "zone_a" goes along as the sender, and so receives the answer when the dialog ends. The one
  // frame is enough for the player to build the steps and show the first, so callers read the
  // caption and steps straight away.
  static void start(int id) {
    tb::GameRunner::notify("02_dialogs", id, "zone_a");
    tb::GameRunner::frame();
  }
  // The running dialog stopped, its steps gone.
  static void stop() {
    tb::GameRunner::notify("02_dialogs", kStop);
    // The wait matters before another start: a number sent while steps remain advances the old
    // dialog instead of building the new one. A failure here leaves only this helper, not the test
    // that called it.
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return player().steps.empty(); }, 10));
  }
  // This counts over the whole log, so callers take the number before they start a dialog and
  // compare with it afterwards.
  static int answers(int id) { return heard("zone_a", id, "02_dialogs"); }
  // The cameras "01_cam_move" was told since `from` (an offset into the log), in order.
  static std::vector<int> camerasSince(size_t from) { return tb::zc::heardFrom(from, "01_cam_move", "none"); }
  // The player has already acted on the click when this returns; the voice test reads the next
  // caption without running another frame.
  static void click() {
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
  }
  static void rightClick() {
    ASSERT_TRUE(kt::xdotool({"mousedown", "3"}));
    // The button is let go only after the game has seen it down. A press and release that both
    // fell between two frames could pass unnoticed.
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return g_app.input->rightButton != 0; }, 100));
    ASSERT_TRUE(kt::xdotool({"mouseup", "3"}));
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return g_app.input->rightButton == 0; }, 100));
    tb::GameRunner::frame();
  }
  static void escape() {
    ASSERT_TRUE(kt::xdotool({"keydown", "Escape"}));
    // Entry 0x01 of the key table is Escape. As with the right button, the key is held until the
    // game has seen it, and the last frame gives the player time to act.
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return g_app.input->keys[0x01] != 0; }, 100));
    ASSERT_TRUE(kt::xdotool({"keyup", "Escape"}));
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return g_app.input->keys[0x01] == 0; }, 100));
    tb::GameRunner::frame();
  }

  // Besides naming the directory, this pointer marks that the game is already running. Nothing
  // here deletes what it points to.
  static kt::TempDir* s_dir;
};
kt::TempDir* DialogsOrvelin::s_dir = nullptr;

// The stages build on one another within a single dialog: the highlight has to be fully lit before
// its fading can be timed, and fully dark before the closing click.
TEST_F(DialogsOrvelin, AOneStepDialogShowsTheButtonWhoseHighlightFollowsThePointer) {
  // The reported place is the one before the panel is raised. On the screen the button sits higher
  // by the panel's lift, which is why the pointer targets below subtract `us`.
  EXPECT_NEAR(skip().left, kSkipLeft, 1e-5);
  EXPECT_NEAR(skip().top, kSkipTop, 1e-5);
  Ogre::OverlayElement* text = tb::GameRunner::element("DialogSkipText");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->getCaption().asUTF8(), "Continue");
  EXPECT_EQ(tb::GameRunner::element("DialogSkipText2")->getCaption().asUTF8(), "Continue");

  // The interface's 200 is what it is told when a dialog ends.
  const int before = answers(1002), ended = heard("00_game_interface", 200);
  start(1002);
  EXPECT_EQ(caption(), "The door is locked.");
  EXPECT_EQ(skip().shown, 1);
  for (const char* e : {"DialogSkipText", "DialogSkipText2", "DialogSkipButton", "DialogSkipButtonFx"})
    EXPECT_TRUE(shown(e)) << e;
  EXPECT_EQ(tb::GameRunner::option("is_dialog_start"), "1");
  // Over the button the highlight brightens at 3 a second...
  const float us = 0.0625f;
  // With a lift of 0.0625 the button's top edge is at 0.8933 - 0.0625 = 0.8308, so this point lies
  // 0.02 below the edge and 0.04 in from the left.
  ASSERT_TRUE(tb::GameRunner::pointerTo(kSkipLeft + 0.04f, kSkipTop - us + 0.02f));
  EXPECT_EQ(skip().hover, 1);
  // Some frames may pass before the pointer has arrived, so the brightness is already above 0. At
  // 3 a second a 20 ms frame adds 0.06, and the 0.3 limit allows fewer than five frames.
  const float from = skip().alpha;
  EXPECT_GT(from, 0.f);
  EXPECT_LT(from, 0.3f);
  // The time is worked out from the brightness already reached: from 0.06 it takes 0.94 / 3 s,
  // about 313 ms. The tolerance of 21 is one 20 ms frame and a little rounding. The exact
  // comparison with 1 also requires the rise to stop there.
  EXPECT_NEAR(tb::msUntil([] { return skip().alpha == 1.f; }, 100), (1.f - from) / 3.f * 1000.f, 21);
  EXPECT_FLOAT_EQ(highlight(), 1.f);
  // ...and off it dims at 1 a second, hidden once dark.
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.5f));
  EXPECT_EQ(skip().hover, 0);
  // Ten frames are 200 ms, which at 1 a second takes the brightness from 1 to about 0.8, still lit
  // and below the 0.85 tested next.
  tb::GameRunner::frames(10);
  EXPECT_NEAR(highlight(), skip().alpha, 1e-6);
  EXPECT_GT(skip().alpha, 0.f);
  EXPECT_TRUE(shown("DialogSkipButtonFx"));
  const float lit = skip().alpha;
  EXPECT_LT(lit, 0.85f);
  EXPECT_NEAR(tb::msUntil([] { return !shown("DialogSkipButtonFx"); }, 100), lit * 1000.f, 21);
  // Exactly 0 shows that the fading stops there and does not run below it.
  EXPECT_EQ(skip().alpha, 0.f);
  EXPECT_EQ(answers(1002), before) << "the line waits for the player";
  // A click on the button ends the dialog, once.
  ASSERT_TRUE(tb::GameRunner::pointerTo(kSkipLeft + 0.04f, kSkipTop - us + 0.02f));
  click();
  // The extra frames leave time for a second answer to turn up, so the count of one below means
  // once and not merely so far.
  tb::GameRunner::frames(20);
  EXPECT_EQ(answers(1002), before + 1);
  EXPECT_EQ(heard("00_game_interface", 200), ended + 1);
  EXPECT_FALSE(tb::GameRunner::overlayShown("DialogOverlay"));
  EXPECT_FALSE(tb::GameRunner::overlayShown("TextLinesOverlay"));
  EXPECT_EQ(tb::GameRunner::option("is_dialog_start"), "0");
  // This and the next check count over the whole log, so they also cover the dialogs of tests that
  // ran earlier.
  EXPECT_EQ(heard("00_movies", 9), 0) << "this player tells the movies nothing";
  EXPECT_EQ(heard("01_guyposdlg", 1002, "02_dialogs"), 0);
}

// Each input gets a fresh start of the same one-step dialog, first left alone to show that time
// does not end it.
TEST_F(DialogsOrvelin, ALineWithoutVoiceWaitsForAClickARightClickEscapeOrANotify) {
  enum Input { Left, Right, Esc, Notify };
  for (Input in : {Left, Right, Esc, Notify}) {
    SCOPED_TRACE(in);
    const int before = answers(1010), replaced = answers(1011);
    start(1010);
    // A step timer of -1 means that the step has no end of its own, in contrast to a voiced step,
    // which ends with its voice.
    EXPECT_EQ(player().stepTimer, -1) << "no timer";
    tb::GameRunner::frames(400);  // 8 s
    EXPECT_EQ(answers(1010), before);
    EXPECT_TRUE(tb::GameRunner::overlayShown("TextLinesOverlay"));
    EXPECT_EQ(skip().shown, 1);
    switch (in) {
      case Left:
        click();
        break;
      case Right:
        rightClick();
        break;
      case Esc:
        escape();
        break;
      case Notify:
        // Any value takes the dialog's place and advances it.
        tb::GameRunner::notify("02_dialogs", 1011, "zone_a");
        tb::GameRunner::frames(2);
        break;
    }
    tb::GameRunner::frames(2);
    EXPECT_TRUE(player().steps.empty()) << "ended";
    // The answer carries the number the player took last. After a click or Escape that is 1010.
    // After the notify it is 1011, although the steps were those of 1010, and 1010 is never
    // answered.
    EXPECT_EQ(answers(1010), before + (in == Notify ? 0 : 1));
    EXPECT_EQ(answers(1011), replaced + (in == Notify ? 1 : 0));
  }
}

TEST_F(DialogsOrvelin, AVoicedStepLastsItsVoiceAndTenThousandStopsWithoutAnswerOrCamera) {
  // A dialog's start tells the ambience 60 and the interface 101; its end tells each of them 100.
  // All four are counted before the start, so the checks below see just this dialog's share.
  const int lowered = heard("00_sfx_env", 60), busy = heard("00_game_interface", 101);
  const int restored = heard("00_sfx_env", 100), freed = heard("00_game_interface", 100);
  const size_t mark = tb::GameRunner::log().size();
  start(1000);
  ASSERT_FALSE(player().steps.empty());
  // The step is copied while it is still the current one, so its voice length stays at hand for
  // timing the change of caption.
  const readout::DialogStepState first = player().steps[0];
  ASSERT_NE(first.voice, -1) << "10901 is in the voice cache";
  EXPECT_NEAR(first.voiceLength, 600, 30);
  // While a voice times the step there is no continue button; it belongs to steps that wait for
  // the player.
  EXPECT_EQ(skip().shown, 0);
  EXPECT_FALSE(shown("DialogSkipButton"));
  EXPECT_EQ(caption(), "Line 10901 on the phone.");
  // The tolerance is two frames, one of which start() has already used up.
  EXPECT_NEAR(tb::msUntil([] { return caption() == "Line 10902 on the phone."; }, 100), first.voiceLength, 40);
  EXPECT_EQ(player().stepTimer, -1) << "10902 has no voice and waits";
  click();
  EXPECT_EQ(caption(), "Line 10903 on the phone.");
  // This expects 1 over the whole log. It holds because no other test here plays 1000 as far as
  // its third step; the table test stops it on the first.
  EXPECT_EQ(heard("01_01_scene", 400), 1);
  // The first two steps name no camera and send nothing, so 10903's camera 122 is the only entry,
  // sent as 5122.
  EXPECT_EQ(camerasSince(mark), std::vector<int>{5122});
  EXPECT_EQ(heard("00_sfx_env", 60), lowered + 1);
  EXPECT_EQ(heard("00_game_interface", 101), busy + 1);
  // The sender is given on purpose: with "zone_a" known, the absence of an answer comes from the
  // stop number and not from there being nobody to answer.
  tb::GameRunner::notify("02_dialogs", kStop, "zone_a");
  tb::GameRunner::frames(3);
  EXPECT_TRUE(player().steps.empty());
  EXPECT_FALSE(tb::GameRunner::overlayShown("DialogOverlay"));
  EXPECT_FALSE(tb::GameRunner::overlayShown("TextLinesOverlay"));
  EXPECT_EQ(camerasSince(mark), std::vector<int>{5122}) << "the camera stays";
  // This is a plain zero over the whole log, so no test in this suite may let 1000 run to its end.
  EXPECT_EQ(answers(1000), 0);
  EXPECT_EQ(answers(kStop), 0);
  EXPECT_EQ(heard("00_sfx_env", 100), restored + 1);
  EXPECT_EQ(heard("00_game_interface", 100), freed + 1);
  EXPECT_EQ(tb::GameRunner::option("is_dialog_start"), "0");
  // With no dialog running it still gives the ambience and the interface back.
  tb::GameRunner::notify("02_dialogs", kStop, "zone_a");
  tb::GameRunner::frames(2);
  EXPECT_EQ(heard("00_sfx_env", 100), restored + 2);
  EXPECT_EQ(heard("00_game_interface", 100), freed + 2);
}

TEST_F(DialogsOrvelin, CamerasGoAsFiveThousandPlusTheirNumberAndTheEndRestoresTheAfterCamera) {
  struct Case {
    // `clicks` is the number of spoken lines. Silent steps pass without one, and a line that
    // gained a voice would move on by itself and upset the count.
    int id, clicks;
    std::vector<int> cameras;
  };
  // In 5054 the start sends 312 and two clicks send 316 and 313. The third click reaches the
  // silent step, which sends 101 and passes, and the end sends 301. In 5057 camera 315 is sent
  // twice running, so a repeated camera is not left out. In 2051 the after-camera is 0, hence 5000
  // + 0.
  const Case cases[] = {
      {5054, 3, {5312, 5316, 5313, 5101, 5301}},  // the silent step cuts to 101, the end to 301
      {5057, 3, {5316, 5315, 5315, 5101, 5301}},
      {6057, 2, {}},            // after -1: nothing restored
      {2051, 1, {5212, 5000}},  // no after-camera: 5000 swaps back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const size_t mark = tb::GameRunner::log().size();
    const int before = answers(c.id);
    start(c.id);
    for (int i = 0; i < c.clicks; ++i) {
      // The dialog must still be unanswered before each click, so it cannot end a click early.
      EXPECT_EQ(answers(c.id), before);
      click();
    }
    // These frames let a closing silent step go by and the end send its camera and answer.
    tb::GameRunner::frames(2);
    EXPECT_EQ(answers(c.id), before + 1);
    EXPECT_EQ(camerasSince(mark), c.cameras);
  }
}

TEST_F(DialogsOrvelin, TheThirdMenuMovesThePanelsAndTheButtonUp) {
  for (int menu : {0, 1}) {
    SCOPED_TRACE(menu);
    // The option is changed only while no dialog runs, so each start lays the panels out for the
    // new value.
    OptionServices::setOptionI("menu_03", menu);
    // The lift puts the panels' top at 0.8333 - 0.0625 = 0.7708 without the third menu and at
    // 0.8333 - 0.1458 = 0.6875 with it.
    const float us = menu ? 0.1458333f : 0.0625f;
    start(1002);
    EXPECT_NEAR(tb::GameRunner::element("DialogBackCont")->getTop(), 0.8333333f - us, 1e-6);
    EXPECT_NEAR(tb::GameRunner::element("DialogBackCont")->getLeft(), 0.03f, 1e-6);
    EXPECT_NEAR(tb::GameRunner::element("TextPanel")->getTop(), 0.8333333f - us, 1e-6);
    // The line's place in the panel: one line up by its height.
    EXPECT_NEAR(tb::GameRunner::element("Line")->getTop(), (0.16f - 0.025f) / 2, 1e-6);
    // The two points lie 0.005 below and 0.005 above the raised top edge, so together they show
    // that the area reacting to the pointer moved up exactly as far as the panels did.
    ASSERT_TRUE(tb::GameRunner::pointerTo(kSkipLeft + 0.04f, kSkipTop - us + 0.005f));
    EXPECT_EQ(skip().hover, 1);
    ASSERT_TRUE(tb::GameRunner::pointerTo(kSkipLeft + 0.04f, kSkipTop - us - 0.005f));
    EXPECT_EQ(skip().hover, 0);
    tb::GameRunner::notify("02_dialogs", kStop);
    tb::GameRunner::frames(2);
  }
}

// The starter still gets its answer, so one that waits for the dialog's end is not held up by a
// number the table lacks.
TEST_F(DialogsOrvelin, AnIdWithoutStepsIsAnsweredAtOnce) {
  const int before = answers(7777);
  start(7777);
  tb::GameRunner::frame();
  EXPECT_EQ(answers(7777), before + 1);
  EXPECT_NE(tb::GameRunner::log().find("Unknown dialog id! 7777"), std::string::npos);
  EXPECT_EQ(tb::GameRunner::option("is_dialog_start"), "0");
  EXPECT_FALSE(tb::GameRunner::overlayShown("DialogOverlay"));
}

// One dialog as the transcription gives it: per step its text, camera, the objects with a
// talk action, and the other actions.
struct Expected {
  // The four lists run in parallel, one entry per step, with an empty string where a step has no
  // talker or no other action. An `after` of 0 stands for a row that gives none.
  std::vector<int> texts, cams;
  std::vector<std::string> talkers, others;
  int after = 0;
};

// Numbers from the written table and floats from the player both go through this, so they can be
// compared as text. Six significant digits hide float rounding: the float nearest 960.016 prints
// as 960.016 again.
std::string fmt(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The map keeps the ids in ascending order, and the comparison with orvelinIds() relies on it.
std::map<int, Expected> transcription() {
  std::map<int, Expected> rows;
  const std::regex single(R"((\d+)(?:-(\d+))?: (\d+)(?:-\d+)?)");
  for (const std::string& item : kt::splitOn(kLineRows, "; ")) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(item, m, single)) << item;
    const int first = std::stoi(m[1]), last = m[2].matched ? std::stoi(m[2]) : first, text = std::stoi(m[3]);
    // A range's texts rise with its ids, so only the first text is read: in "2033-2042:
    // 20033-20042" id 2035 gets 20033 + 2035 - 2033 = 20035. Each such dialog is one step with no
    // camera, talker or other action.
    for (int id = first; id <= last; ++id) rows[id] = {{text + id - first}, {0}, {""}, {""}};
  }
  const std::regex step(R"((-?\d+)(?: cam (\d+))?(?: \(([0-9a-z_,]+)\))?(?: \{(.*)\})?)");
  // The custom raw-string delimiter is needed because the pattern itself contains a closing
  // bracket followed by a quote, which would end a plain one.
  const std::regex call(R"re(dlg_(AddObjNotify|AddObjVisible|AddPersPosRot)\("([0-9a-z_]+)", ([-0-9., ]+)\))re");
  for (const std::string& row : kt::splitOn(kSceneRows, "\n")) {
    const size_t colon = row.find(": ");
    Expected& e = rows[std::stoi(row.substr(0, colon))];
    for (const std::string& item : kt::splitOn(row.substr(colon + 2), "; ")) {
      // The after-camera shares the "; " separator with the steps, so it has to be picked out
      // before the step pattern is tried.
      if (item.rfind("after ", 0) == 0) {
        e.after = std::stoi(item.substr(6));
        continue;
      }
      std::smatch m;
      EXPECT_TRUE(std::regex_match(item, m, step)) << item;
      e.texts.push_back(std::stoi(m[1]));
      // A camera left out becomes 0, the value the player's own step holds in that case.
      e.cams.push_back(m[2].matched ? std::stoi(m[2]) : 0);
      e.talkers.push_back(m[3].matched ? m[3].str() : "");
      std::string others;
      const std::string calls = m[4].matched ? m[4].str() : "";
      for (std::sregex_iterator it(calls.begin(), calls.end(), call), end; it != end; ++it) {
        std::string args;
        // Each call is rewritten in the words describe() uses, such as "AddPersPosRot 15_conq 6820
        // -2511 -15 146". Notification numbers also pass through fmt() here but through to_string
        // there; the two agree up to 999999, after which fmt() turns to exponents.
        for (const std::string& a : kt::splitOn((*it)[3].str(), ", ")) args += " " + fmt(std::stof(a));
        others += std::string(others.empty() ? "" : "; ") + (*it)[1].str() + " " + (*it)[2].str() + args;
      }
      e.others.push_back(others);
    }
  }
  return rows;
}

std::string nameOf(OBJECT_HANDLE h) {
  // The preset text remains if the lookup writes no name, so the mismatch is readable in the
  // test's output.
  String name = "(no object)";
  ObjectServices::getObjName(h, name);
  return name;
}

// The objects of a step with a talk (body and lip) action, and its other actions, in the
// transcription's words.
void describe(const readout::DialogStepState& s, std::string& talkers, std::string& others) {
  using Kind = readout::DialogActionKind;
  // Both strings are appended to, so the caller has to pass them in empty. The order of the
  // actions is kept, and the written rows have to list talkers and calls in that same order.
  for (const readout::DialogActionState& a : s.actions) {
    std::string other;
    switch (a.kind) {
      case Kind::kTalk:
      // Both kinds count as talking, because the written rows do not tell them apart.
      case Kind::kClearTalk:
        talkers += (talkers.empty() ? "" : ",") + nameOf(a.object);
        break;
      case Kind::kNotify:
        other = "AddObjNotify " + nameOf(a.object) + " " + std::to_string(a.msg);
        break;
      case Kind::kHide:
      case Kind::kShow:
        // The table's single visibility call becomes one of two action kinds, turned back here
        // into its 1 or 0.
        other = "AddObjVisible " + nameOf(a.object) + (a.kind == Kind::kShow ? " 1" : " 0");
        break;
      case Kind::kPosRot:
        other =
            "AddPersPosRot " + nameOf(a.object) + " " + fmt(a.x) + " " + fmt(a.y) + " " + fmt(a.z) + " " + fmt(a.rz);
        break;
      // Kinds the written rows do not record, such as kClearLoop, are passed over and cannot fail
      // the comparison.
      default:
        break;
    }
    if (!other.empty()) others += (others.empty() ? "" : "; ") + other;
  }
}

TEST_F(DialogsOrvelin, TheTableBuildsEveryDialogAsWrittenDown) {
  const std::map<int, Expected> rows = transcription();
  // The 226 ids of the single lines and the 31 scenes make 257. The fixed number catches a row
  // lost while parsing, which would otherwise go unchecked.
  EXPECT_EQ(rows.size(), 257u);
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.first);
  // Comparing the whole lists also catches an id that the table has and the written rows lack.
  EXPECT_EQ(orvelinIds(), ids);
  ASSERT_TRUE(player().steps.empty());
  // Each dialog started as a starter starts it, its steps read while it plays, then stopped.
  for (const auto& [id, e] : rows) {
    start(id);
    const readout::DialogPlayerState p = player();
    // The sizes must match before the loop, which uses the player's step count to index the
    // expected lists.
    ASSERT_EQ(p.steps.size(), e.texts.size()) << id;
    for (size_t i = 0; i < p.steps.size(); ++i) {
      std::string talkers, others;
      describe(p.steps[i], talkers, others);
      EXPECT_EQ(p.steps[i].textId, e.texts[i]) << id << " step " << i;
      EXPECT_EQ(p.steps[i].roomCam, e.cams[i]) << id << " step " << i;
      EXPECT_EQ(talkers, e.talkers[i]) << id << " step " << i;
      EXPECT_EQ(others, e.others[i]) << id << " step " << i;
    }
    EXPECT_EQ(p.afterCam, e.after) << id;
    // Without this stop the next id would advance the dialog still running, and its own steps
    // would never be built.
    stop();
  }
  // The two rows written out call by call keep their animations.
  start(1000);
  const readout::DialogPlayerState phone = player();
  ASSERT_EQ(phone.steps.size(), 9u);
  ASSERT_GE(phone.steps[0].actions.size(), 2u);
  EXPECT_EQ(phone.steps[0].actions[0].anim, "phone_static");
  EXPECT_EQ(phone.steps[0].actions[0].anim2, "rot_01");
  EXPECT_EQ(phone.steps[0].actions[1].kind, readout::DialogActionKind::kClearLoop);
  // Step 7, counted from 0, is the one with text 10908.
  ASSERT_GE(phone.steps[7].actions.size(), 1u);
  EXPECT_EQ(phone.steps[7].actions[0].anim, "phone_worry");
  stop();
  start(3062);
  const readout::DialogPlayerState lord = player();
  ASSERT_EQ(lord.steps.size(), 8u);
  // Step 0 of this scene is silent and only shows objects, so the first talk is in step 1, with
  // text 30922.
  ASSERT_GE(lord.steps[1].actions.size(), 1u);
  EXPECT_EQ(lord.steps[1].actions[0].kind, readout::DialogActionKind::kClearTalk);
  EXPECT_EQ(lord.steps[1].actions[0].anim, "dialog");
  EXPECT_EQ(lord.steps[1].actions[0].anim2, "dlg");
  stop();
}

}  // namespace
