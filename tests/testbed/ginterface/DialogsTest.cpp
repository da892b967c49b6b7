// The dialog player on the fixture location, in the test process at 50 frames a second of
// game clock: the real camera manager and loader, the fixture's two dialog characters and
// voices (real Ogg files streamed through OpenAL Soft's loopback device), stand-ins for
// the objects the player tells, and clicks and keys through the real X window. Every dialog
// is started as a starter starts it, by its number notified to the player, and its steps are
// read while it plays.
#include "DialogsBed.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "sc-hdr/tables/Dialogs.h"
#include "services/ObjectServices.h"
#include "sound/SfxCore.h"

#include <map>
#include <regex>

namespace {

using dialogs_bed::Dialogs;
using dialogs_bed::kNextStep;
using dialogs_bed::kSkipToEnd;
using tb::heard;

// The table as written down for the players, apart from the code's rows: the hero's
// comments (dialog id: text id, ranges in step), the plain lines, and the scenes (text
// [cam C] [(speaker)]; ...; after N). Rows that say more than this in words are cut to
// these facts.
const char* const kCommentRows =
    "1000: 10101; 1003: 10217; 1006: 10229; 1008: 11202; 1012: 10258; 1013: 10256; 1014: 10255; "
    "1015: 10257; 1017: 10259; 1018: 10277; 1019: 10278; 1021: 10604; 1030: 10267; 1031: 10268; "
    "1032: 10269; 1033: 10270; 1035: 11205; 1036: 10280; 1037: 10281; 1038: 10282; 1039: 10612; "
    "1040: 10283; 1041: 10284; 1042: 10285; 2001-2008: 20101-20108; 2010: 20118; 2012: 20122; 2013: 20123; "
    "2016: 20129; 2017: 20130; 2020-2030: 20134-20144; 3003: 30106; 3006-3009: 30116-30119; 4002: 40104; "
    "4005: 40206; 4006: 40207; 4011: 40223; 4025: 40301; 4048: 40110; 4049: 40111; 4050-4052: 40254-40256; "
    "5002: 50104; 5005: 50112; 5006: 50113; 5008: 50402; 5015: 50426; 5026: 50114; 5027-5030: 50452-50455; "
    "5031: 50803; 5032: 50804; 6001-6004: 10001-10004";
// Each number becomes a step with neither camera nor speaker. Unlike the comment rows, which get a
// closing step when they are read, a silent step must be written out here: 5020 is three lines and
// ends on the third, while 4053 is one line and then -1.
const char* const kPlainRows =
    "1027: 11204; 1028: 11301; 2018: 20131; 4053: 40321, -1; 4054: 40322, -1; 5003: 50105; 5019: 20442; "
    "5020: 20443, 20444, 20445; 5021: 50421; 5022: 51201; 5023: 51202; 5024: 50442; "
    "5025: 50443, 50444, 50445; 5033: 50805, -1; 5034: 50806, -1; 5035: 50807, -1";
// Steps are parted by "; " and rows by a line break, so the raw string must not begin or end with
// a break: an empty row has no id, and std::stoi would throw on it. Text -1 is a silent step. A
// camera number is the room times 100 plus the camera. "cam -1" in 2015 is kept as camera -1,
// which differs from a step without "cam", read as 0.
const char* const kSceneRows =
    R"(1001: 10204 cam 3002 (01_guy1); 10207 cam 3102 (05_admin); 10210 cam 3001 (01_guy1); 10211 cam 3101 (05_admin); -1 cam 201; after 201
1002: 10212 cam 3101 (05_admin); 10213 cam 3001 (01_guy1); 10214 cam 3102 (05_admin); -1 cam 201; after 201
1004: 10218 cam 3101 (05_admin); 10223 cam 3001 (01_guy1); 10224 cam 3101 (05_admin); 10225 cam 3001 (01_guy1); -1 cam 201; after 201
1005: 10227 cam 3001 (01_guy1); 10228 cam 3102 (05_admin); -1 cam 201; after 201
1007: 11201 (05_admin); -1
1009: 11203 (05_admin); 11204 (05_admin); -1
1010: 10241 cam 3101 (05_admin); 10244 cam 3002 (01_guy1); 10245 cam 3101 (05_admin); -1 cam 3101
1011: 10246 cam 3102 (05_admin); 10249 cam 3001 (01_guy1); 10250 cam 3101 (05_admin); -1 cam 201; after 201
1016: 10253 cam 3001 (01_guy1); 10254 cam 3101 (05_admin); -1 cam 201; after 201
1020: 10601 cam 2604 (09_director); 10602 cam 2601 (01_guy1); 10603 cam 2603 (09_director); -1 cam 601; after 601
1022: 10605 cam 2603 (09_director); 10606 cam 2602 (01_guy1); 10607 cam 2604 (09_director); 10608 cam 2601 (01_guy1); 10609 cam 2603 (09_director); -1 cam 2603
1023: 10610 cam 2601 (01_guy1); 10611 cam 2604 (09_director); -1 cam 601; after 601
1024: 10261 cam 2401 (01_guy1); 10262 cam 2404 (09_director); 10263 cam 2402 (01_guy1); 10264 cam 2403 (09_director); -1 cam 201; after 201
1025: 10265 cam 2403 (09_director); -1 cam 201; after 201
1026: 10266 cam 2403 (09_director); -1 cam 2403
1029: 10226 cam 3103 (05_admin)
1034: 10271 cam 3101 (05_admin); -1
1051: 12501 (09_director); 12502 (09_director); 12503 (09_director); -1
2009: 20109 cam 2602 (01_guy1); 20110 cam 2604 (02_bride); 20111 cam 2601 (01_guy1); 20112 cam 2603 (02_bride); 20113 cam 2602 (01_guy1); 20114 cam 2603 (02_bride); 20115 cam 2601 (01_guy1); 20116 cam 2604 (02_bride); 20117 cam 2602 (01_guy1); -1 cam 901; after 901
2011: 20119 cam 2703 (04_dad); 20120 cam 2701 (01_guy1); 20121 cam 2704 (04_dad); 20150 cam 601 (04_dad); -1 cam 601; after 601
2014: 20124 cam 2704 (04_dad); 20125 cam 2702 (01_guy1); 20126 cam 2703 (04_dad); -1
2015: 20127 cam 2703 (04_dad); 20132 cam -1 (01_guy1); 20133 cam 2703 (04_dad); 20128 cam 2701 (01_guy1); -1 cam 601; after 601
2019: 20901 cam 2603 (02_bride); 20902 cam 2601 (01_guy1); -1
3001: 30101; 30102; 30103; -1
3002: 30104; 30105; -1
3004: 30107; 30108 (02_bride); 30109; 30110 (02_bride); -1
3005: 30111 (04_dad); 30112; 30113 (04_dad); 30114; 30115 (04_dad); -1
4001: 40101 cam 3005 (08_watchman); 40102 cam 3001 (01_guy1); 40103 cam 3003 (08_watchman); -1 cam 101; after 101
4003: 40105 cam 3003 (08_watchman); 40106 cam 3002 (01_guy1); 40107 cam 3004 (08_watchman); 40108 cam 3001 (01_guy1); 40109 cam 3005 (08_watchman); -1 cam 101; after 101
4004: 40201 cam 2901 (01_guy1); 40202 cam 2904 (06_rival); 40203 cam 2902 (01_guy1); 40204 cam 2903 (06_rival); 40205 cam 2901 (01_guy1); -1 cam 201; after 201
4007: 40208 cam 2904 (06_rival); 40209 cam 2902 (01_guy1); 40210 cam 2903 (06_rival); -1 cam 201; after 201
4008: 40211 cam 2903 (06_rival); 40212 cam 2901 (01_guy1); 40213 cam 2903 (06_rival); -1 cam 201; after 201
4009: 40214; -1 cam 201
4010: 40215 cam 2902 (01_guy1); 40216 cam 2904 (06_rival); 40217 cam 2901 (01_guy1); 40218 cam 2903 (06_rival); 40219 cam 2902 (01_guy1); 40220 cam 2903 (06_rival); 40221 cam 2902 (01_guy1); 40222 cam 2904 (06_rival); 40252 cam 2902 (01_guy1); 40253 cam 2904 (06_rival); -1 cam 201; after 201
4012: 40224; -1
4013: 40225; -1
4014: 40226; -1
4015: 40227; -1
4016: 40228; -1
4017: 40229; -1
4018: 40230; -1
4019: 40231; -1
4020: 40232; -1
4021: 40233; -1
4022: 40004; -1
4023: 40005; -1
4024: 40235 cam 2701 (09_director); 40236 cam 2702 (06_rival); -1 cam 201; after 201
4026: 40302 cam 2701 (09_director); -1 cam 201; after 201
4027: 40237 cam 2701 (09_director); -1
4028: 40238 cam 2806 (04_dad); -1
4029: 40239 cam 2804 (09_director); -1
4030: 40240 cam 2805 (04_dad); -1
4031: 40241 cam 2801 (09_director); -1
4032: 40242 cam 2802 (03_mom); -1
4033: 40243 cam 2801 (02_bride); -1
4034: 40244 cam 2803 (06_rival); -1
4035: 40245 cam 2806 (04_dad); -1
4036: 40246 cam 2801 (01_guy1); -1
4037: 40247 cam 2802 (03_mom); -1
4038: 40248 cam 2805 (04_dad); -1
4039: 40249 cam 2803 (06_rival); -1
4040: 40250 cam 2806 (04_dad); -1
4041: 40251 cam 2802 (03_mom); -1
4042: 40303 cam 2701 (09_director); -1 cam 201; after 201
4043: 40319 (04_dad); 40320 cam 2503; -1
4044: 40305 (04_dad); 40306 cam 2503; 40307 (04_dad); -1
4045: 40308; 40309 cam 2501 (06_rival); 40310; -1
4046: 40311 (04_dad); 40312 cam 2501 (06_rival); 40313; 40314 (06_rival); 40315; -1
4047: 40316 (04_dad); 40317 cam 2503; 40318 (04_dad); -1
5001: 50101 cam 1502; 50102 cam 1501 (01_guy1); 50103 cam 1502; -1 cam 101; after 101
5004: 50106 cam 1501 (01_guy1); 50107 cam 1502; 50108 cam 1501 (01_guy1); 50109 cam 1502; 50110 cam 1501 (01_guy1); 50111 cam 1502; -1
5007: 50401 (07_psych); -1 cam 401
5009: 50403 cam 1604 (07_psych); 50404 cam 1602 (01_guy1); 50405 cam 1603 (07_psych); -1 cam 401; after 401
5010: 50406 cam 1604 (07_psych); 50407 cam 1602 (01_guy1); 50408 cam 1604 (07_psych); 50409 cam 1602 (01_guy1); 50410 cam 1603 (07_psych); 50411 cam 1602 (01_guy1); 50412 cam 1603 (07_psych); 50413 cam 1601 (01_guy1); -1
5011: 50414 (07_psych); -1 cam 401
5012: 50415 cam 1603 (07_psych); 50416 cam 1601 (01_guy1); 50417 cam 1604 (07_psych); -1 cam 401; after 401
5013: 50418 cam 1604 (07_psych); 50419 cam 1601 (01_guy1); 50420 cam 1604 (07_psych); -1 cam 401; after 401
5014: 50422 cam 1702 (01_guy1); 50423 cam 1704 (03_mom); 50424 cam 1701 (01_guy1); 50425 cam 1703 (03_mom); -1 cam 801; after 801
5016: 50427 cam 1704 (03_mom); 50428 cam 1702 (01_guy1); 50429 cam 1703 (03_mom); -1 cam 801; after 801
5017: 50430 cam 1704 (03_mom); 50431 cam 1701 (01_guy1); 50432 cam 1703 (03_mom); -1 cam 801; after 801
5018: 50433 cam 1704 (03_mom); 50434 cam 1702 (01_guy1); 50435 cam 1704 (03_mom); 50448 cam 1702 (01_guy1); 50449 cam 1704 (03_mom); 50436 cam 1701 (01_guy1); 50450 cam 1704 (03_mom); 50451 cam 1701 (01_guy1); 50437 cam 1703 (03_mom); 50438 cam 1702 (01_guy1); 50439 cam 1703 (03_mom); 50440 cam 1701 (01_guy1); 50441 cam 1703 (03_mom); -1)";
// The full caption of text 10204, the first line of dialog 1001. It is compared whole, where the
// later lines are mostly checked by how they begin.
const char* const kLine10204 = "Good evening. I would like to see the manager, please.";

// Dialog 1027 is a single text with no silent step after it, so starting and ending meet in one
// step. The test follows what the player tells others at both ends, and checks that nothing
// touches the camera or the ambience.
TEST_F(Dialogs, AOneStepDialogWithoutCameraTellsOnlyTheInterface) {
  // The counts are taken before the start and compared as differences afterwards, so messages
  // caused by earlier dialogs do not matter.
  const int started = heard("00_game_interface", 201), ended = heard("00_game_interface", 200);
  const int env = heardAny("00_sfx_env"), movies = heard("00_movies", 9), answers = heard("zone_a", 1027, "02_dialogs");
  start(1027);
  // The steps, the overlays and the caption are checked before any frame has run: the player sets
  // them up inside the notify that starts the dialog.
  EXPECT_EQ(player().steps.size(), 1u);
  EXPECT_TRUE(tb::GameRunner::overlayShown("DialogOverlay"));
  EXPECT_TRUE(tb::GameRunner::overlayShown("TextLinesOverlay"));
  EXPECT_EQ(caption(), "The lift is out of order.");
  // What the player sends to other objects is counted a frame later than its own state changes, so
  // one frame must pass before the counts are read.
  tb::GameRunner::frame();
  EXPECT_EQ(heard("00_game_interface", 201), started + 1);
  EXPECT_EQ(heard("01_guyposdlg", 1027, "02_dialogs"), 1);
  // Without a camera step it restores no camera (with an after-camera too: see
  // DialogsAfterCameraTest.cpp).
  const int room = tb::GameRunner::var("cur_room"), moves = kt::countOf(tb::GameRunner::log(), "CAM_MOVE PARAM: 5");
  // Its line has no voice file: it waits five seconds.
  EXPECT_NEAR(msUntil([&] { return answered(1027, answers); }), 5000, 60);
  // The room was read while the dialog was playing, so an unchanged value here means that the end
  // did not move the camera either.
  EXPECT_EQ(tb::GameRunner::var("cur_room"), room);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "CAM_MOVE PARAM: 5"), moves);
  EXPECT_EQ(heard("00_game_interface", 200), ended + 1);
  EXPECT_EQ(heard("00_movies", 9), movies + 1);
  EXPECT_EQ(heardAny("00_sfx_env"), env) << "a single line keeps the ambience";
  EXPECT_FALSE(tb::GameRunner::overlayShown("DialogOverlay"));
  EXPECT_FALSE(tb::GameRunner::overlayShown("TextLinesOverlay"));
  // A dialog id of 0 is the player's idle state. The other tests use it in the same way to tell
  // that a dialog is over.
  EXPECT_EQ(player().dialogId, 0);
}

// Dialog 1001 has four spoken lines, each with its own camera, then a silent step and an
// after-camera. The test walks through it without input, so every change of step comes from the
// length of a voice.
TEST_F(Dialogs, StepsLastTheirVoicesCutTheCameraAtOnceAndRestoreItAtTheEnd) {
  const int lowered = heard("00_sfx_env", 60), restored = heard("00_sfx_env", 100);
  const int busy = heard("00_game_interface", 101), free = heard("00_game_interface", 100);
  const int movies = heard("00_movies", 9), answers = heard("zone_a", 1001, "02_dialogs");
  start(1001);
  // The camera manager has set the step's camera before the player's notify returned.
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 30);
  // The first step's camera is 3002: 3002 / 100 gives room 30, and the remainder 2 is the camera.
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 2);
  EXPECT_EQ(caption(), kLine10204);
  // A step keeps an index into soundSlots, not the sound itself. The file name, channel and
  // category must be read through that index while the step is playing.
  const SoundSlot& voice = soundSlots[player().steps[0].voice];
  EXPECT_STREQ(voice.fileName, "10204.ogg");
  EXPECT_NE(voice.channel, audio::kNone) << "the voice plays";
  EXPECT_EQ(voice.category, 2);
  tb::GameRunner::frame();
  // With a scene of several camera steps the ambience is lowered once at the start and restored
  // once at the end, in contrast to the single line of 1027, which leaves it alone.
  EXPECT_EQ(heard("00_sfx_env", 60), lowered + 1);
  EXPECT_EQ(heard("00_game_interface", 101), busy + 1);

  // One row for each change of step. The time belongs to the line that is ending, while room,
  // camera and caption belong to the line that begins: after the 1200 ms of 10204 comes 10207 with
  // camera 3102, so room 31 and camera 2.
  struct Next {
    int ms;  // the length of the voice before
    int room, cam;
    const char* starts;
  } next[] = {{1200, 31, 2, "The manager is out"}, {800, 30, 1, "Then I will wait."}, {500, 31, 1, "As you wish."}};
  for (const Next& n : next) {
    // Each wait begins where the one before ended, so the times do not add up. A frame is 20 ms,
    // so the tolerance is two frames; the frame run after the start already takes one of them from
    // the first wait.
    EXPECT_NEAR(msUntil([&] { return caption().rfind(n.starts, 0) == 0; }), n.ms, 40) << n.starts;
    EXPECT_EQ(tb::GameRunner::var("cur_room"), n.room);
    EXPECT_EQ(tb::GameRunner::var("cur_cam"), n.cam);
    // The value 1200 occurs in the first row alone, so this picks out the second line of the
    // dialog, whose caption is the long one.
    if (n.ms == 1200) {
      // Three lines of the normal set: the line sits higher by their height.
      EXPECT_EQ(kt::countOf(caption(), "\n"), 2);
      EXPECT_NEAR(tb::GameRunner::element("Line")->getTop(), 0.0255f, 1e-5);
      // The first step's record is still in the player after the dialog has moved on, so its voice
      // index can be used to see that the slot has lost its channel.
      EXPECT_EQ(soundSlots[player().steps[0].voice].channel, audio::kNone) << "the voice before stopped";
    }
  }
  // The last line lasts its second; the closing silent step takes no time.
  EXPECT_NEAR(msUntil([&] { return answered(1001, answers); }), 1000, 60);
  // The after-camera 201 splits into room 2 and camera 1. The closing step names the same camera,
  // so this view holds whichever of the two was set last.
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 2) << "the after-camera";
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 1);
  EXPECT_EQ(heard("00_sfx_env", 100), restored + 1);
  EXPECT_EQ(heard("00_game_interface", 100), free + 1);
  EXPECT_EQ(heard("00_movies", 9), movies + 1);
}

// The weight of the "rotc" animation is compared at two moments of one voice, a silent one and a
// loud one, and against the character who is not speaking.
TEST_F(Dialogs, TheSpeakersMouthFollowsItsStreamedVoice) {
  start(1001);
  // 10204 is silent for 0.6 s and then loud, as its level cache says.
  ASSERT_EQ(caption(), kLine10204);
  // Fifteen frames are 0.3 s, well inside the silent 0.6 s. The 25 frames that follow bring it to
  // 0.8 s, which is 0.2 s into the loud part and still before the voice ends at 1.2 s. Changing
  // either number can move a sample out of its part.
  tb::GameRunner::frames(15);
  const float quiet = weight("01_guy1", "rotc");
  tb::GameRunner::frames(25);
  const float loud = weight("01_guy1", "rotc");
  EXPECT_LT(quiet, 0.1f);
  EXPECT_GT(loud, 0.9f);
  EXPECT_LT(weight("05_admin", "rotc"), 0.1f) << "the listener keeps its mouth shut";
  // The mouth is driven by levels stored beside the voice; this log line shows that they were read
  // from the file for this very voice.
  EXPECT_NE(tb::GameRunner::log().find("Loaded levels for 10204.ogg from file"), std::string::npos);
}

// Skipping jumps over the lines between but still carries out the closing step, with its camera
// and its animations. Two dialogs are tried: 1001, which has a silent closing step, and 1027,
// which has none.
TEST_F(Dialogs, SkippingPlaysTheClosingStepAndEnds) {
  const int answers = heard("zone_a", 1001, "02_dialogs");
  start(1001);
  tb::GameRunner::frames(5);
  // The skip is sent as a number to the same object that takes dialog ids, so the player must tell
  // the two apart.
  tb::GameRunner::notify("02_dialogs", kSkipToEnd);
  tb::GameRunner::frame();
  EXPECT_TRUE(answered(1001, answers));
  EXPECT_EQ(player().dialogId, 0);
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 2);
  // The closing step put the administrator back into its idle loop.
  auto* admin = dynamic_cast<CAnimatableObject*>(tb::GameRunner::object("05_admin"));
  // The cast gives null both for a missing object and for one of another class, so the test stops
  // here and does not go on to read its animation list.
  ASSERT_NE(admin, nullptr);
  ASSERT_FALSE(admin->mPointList.empty());
  // The newest animation point is the last in the list. Its first layer holds an index into the
  // object's animations, and the name is found through that; both lists are checked for being
  // empty before they are indexed.
  const CAnimPoint& p = admin->mPointList.back();
  ASSERT_FALSE(p.layers.empty());
  EXPECT_EQ(admin->animations[p.layers[0].animIndex].name, "static");

  // A dialog of one line ends on 149 too, and is not built again.
  const int single = heard("zone_a", 1027, "02_dialogs");
  // 1027 has no later step to jump to, so the skip has to end it directly.
  start(1027);
  tb::GameRunner::notify("02_dialogs", kSkipToEnd);
  tb::GameRunner::frame();
  EXPECT_EQ(player().dialogId, 0);
  // The answer must come exactly once. Another frame, and then ten more, give a wrongly rebuilt
  // dialog the time to show itself as a second answer or as a dialog id other than 0.
  tb::GameRunner::frame();
  EXPECT_EQ(heard("zone_a", 1027, "02_dialogs"), single + 1);
  EXPECT_EQ(player().dialogId, 0);
  tb::GameRunner::frames(10);
  EXPECT_EQ(heard("zone_a", 1027, "02_dialogs"), single + 1);
}

// A click and the Escape key do the same thing in an ordinary dialog: they end the current line
// early. In 4012 neither may have an effect.
TEST_F(Dialogs, AClickOrEscapeAdvancesExceptInTheTimedDialogs) {
  start(1001);
  tb::GameRunner::frames(3);
  click();
  // Three frames are 60 ms, far less than the 1200 ms of the first voice or the 800 ms of the
  // second, so a caption that changes within this limit was changed by the input and not by a
  // voice running out.
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return caption().rfind("The manager is out", 0) == 0; }, 3));
  escape();
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return caption() == "Then I will wait."; }, 3));
  // 1001 still has lines left. It is skipped to its end so that 4012 starts with the player idle.
  tb::GameRunner::notify("02_dialogs", kSkipToEnd);
  tb::GameRunner::frame();

  // 4012 uses the minigame's set and lasts its timer whatever the player does.
  const int answers = heard("zone_a", 4012, "02_dialogs");
  // This dialog has one spoken line and a silent step. It shows in overlays of its own, so its
  // caption is read from LineMG and not from the element that the caption helper serves.
  start(4012);
  EXPECT_TRUE(tb::GameRunner::overlayShown("DialogOverlayMG"));
  EXPECT_FALSE(tb::GameRunner::overlayShown("DialogOverlay"));
  EXPECT_EQ(tb::GameRunner::element("LineMG")->getCaption().asUTF8(), "Move the first piece.");
  click();
  escape();
  // The count stands at 1 while the first of the two steps plays. If either input had advanced the
  // dialog, it would show here or as an answer on the next line.
  EXPECT_EQ(player().curStep, 1);
  EXPECT_FALSE(answered(4012, answers));
  // The limit of 400 frames is 8 seconds. The result is not used here, because the next line makes
  // the same check and reports a failure.
  tb::GameRunner::framesUntil([&] { return answered(4012, answers); }, 400);
  EXPECT_TRUE(answered(4012, answers));
  EXPECT_FALSE(tb::GameRunner::overlayShown("DialogOverlayMG"));
}

// What the focused skip button does depends on the last step. In 1001 that is the silent -1, and
// the click ends the dialog; 5020 ends on a spoken line, and the click moves on by one line, as an
// ordinary click does.
TEST_F(Dialogs, AClickOnTheFocusedSkipButtonJumpsToASilentEnd) {
  struct Case {
    int id;
    bool silentEnd;
  } cases[] = {{1001, true}, {5020, false}};
  for (const Case& c : cases) {
    const int answers = heard("zone_a", c.id, "02_dialogs");
    start(c.id);
    tb::GameRunner::frames(3);
    // The focus is set through the game's variable and not by moving the pointer over the button,
    // so the click can land anywhere.
    g_app.options.setVarI("00_skip_dlg_focused", 1);
    click();
    tb::GameRunner::frame();
    if (c.silentEnd) {
      EXPECT_TRUE(answered(c.id, answers)) << c.id;
      EXPECT_EQ(tb::GameRunner::var("00_skip_dlg_focused"), 1);
    } else {
      EXPECT_FALSE(answered(c.id, answers)) << c.id;
      EXPECT_EQ(caption(), "Two.");
      // After an ordinary advance the variable is back at 0, while after the jump to a silent end
      // it still holds 1.
      EXPECT_EQ(tb::GameRunner::var("00_skip_dlg_focused"), 0);
    }
    // The fixture's clean-up is called by hand between the cases, since 5020 is still playing at
    // this point. The framework calls it once more after the test, so TearDown must bear being run
    // twice in a row.
    TearDown();
  }
}

TEST_F(Dialogs, ADialogEndingOnItsOwnCameraKeepsIt) {
  // The first step of 1010 uses camera 3101 and so does its closing step. Room and camera
  // therefore look the same from start to end, and the number of camera moves is what shows that
  // the closing step ran and that no after-camera followed.
  const int moves = kt::countOf(tb::GameRunner::log(), "CAM_MOVE PARAM: 5");
  start(1010);
  tb::GameRunner::notify("02_dialogs", kSkipToEnd);
  tb::GameRunner::frame();
  EXPECT_EQ(player().dialogId, 0);
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 31);
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 1);
  // Its first camera and its closing camera; no after-camera.
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "CAM_MOVE PARAM: 5"), moves + 2);
}

// Dialog 1000 is one of the hero's comments: one line, then a silent step. The test follows the
// weights of two of his animations as the first gives way to the second.
TEST_F(Dialogs, TheHeroCommentsWithHisDialogAnimation) {
  auto* hero = dynamic_cast<CHero*>(tb::GameRunner::object("01_guy"));
  ASSERT_NE(hero, nullptr);
  const int answers = heard("zone_a", 1000, "02_dialogs");
  start(1000);
  // Twenty-five frames are half a second, the middle of the one-second line, by which time the
  // blend into "rassugd" must be more than half done.
  tb::GameRunner::frames(25);
  ASSERT_NE(hero->findBlendState("rassugd"), nullptr);
  EXPECT_GT(hero->findBlendState("rassugd")->getWeight(), 0.5f);
  // The kit's 10101 lasts a second; then the silent step's "idle".
  tb::GameRunner::framesUntil([&] { return answered(1000, answers); }, 300);
  EXPECT_TRUE(answered(1000, answers));
  // The weight is read at the moment of the answer, when the blend has just begun. Forty frames,
  // or 0.8 s, later it must have grown while the other has nearly vanished.
  const float idleAtEnd = hero->findBlendState("idle")->getWeight();
  tb::GameRunner::frames(40);
  EXPECT_LT(hero->findBlendState("rassugd")->getWeight(), 0.05f);
  EXPECT_GT(hero->findBlendState("idle")->getWeight(), idleAtEnd) << "the hero blends back into idle";
}

// 1043 is in none of the tables above, whereas the two constants are orders to the player. All
// three build nothing, but the starter hears back for 1043 alone.
TEST_F(Dialogs, IdsThatBuildNothingAreAnsweredAtOnceButFiftyOneAndOneFortyNineAreNot) {
  const int unknown = kt::countOf(tb::GameRunner::log(), "\n\nUnknown dialog id!");
  const int answers = heard("zone_a", 1043, "02_dialogs");
  start(1043);
  // The answer is on its way but not yet counted: messages arrive with the next frame.
  EXPECT_EQ(heard("zone_a", 1043, "02_dialogs"), answers);
  tb::GameRunner::frame();
  EXPECT_EQ(heard("zone_a", 1043, "02_dialogs"), answers + 1);
  for (int notDialog : {kNextStep, kSkipToEnd}) {
    // For the two orders every message to the starter is counted, not just an answer with that
    // number, so a reply under some other number would be noticed as well.
    const int before = heardAny("zone_a");
    start(notDialog);
    tb::GameRunner::frames(2);
    EXPECT_EQ(heardAny("zone_a"), before) << notDialog;
    EXPECT_EQ(player().dialogId, 0);
  }
  // The three are 1043 and the two orders: with no dialog playing, an order is logged as an
  // unknown id too, although it is not answered.
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "\n\nUnknown dialog id!"), unknown + 3);
}

// One dialog as the transcription gives it.
struct Expected {
  // The three lists run in parallel, with one entry for each step, so whoever adds a step must add
  // to all of them. Camera 0 means that the step names none.
  std::vector<int> texts, cams;
  std::vector<std::string> speakers;  // "" for none
  // The camera set once the dialog is over; 0 when the row has no "after" item.
  int after = 0;
};

// Cuts at each occurrence of the separator and keeps empty parts. The separator must not be empty:
// it would be found at the same place again and again, and the loop would not end.
std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (size_t next; (next = s.find(by, at)) != std::string::npos; at = next + by.size())
    parts.push_back(s.substr(at, next - at));
  // The rest after the last separator is added too, so a text without a separator comes back as
  // one part.
  parts.push_back(s.substr(at));
  return parts;
}

// Reads the three texts into one map. An id belongs in just one of them: the comment rows assign
// their entry, but the other two append to what is there, so an id listed in both would get the
// steps of both.
std::map<int, Expected> transcription() {
  std::map<int, Expected> rows;
  // The groups are the first id, an optional last id and the first text. The end of the text range
  // is accepted but not captured, so it is for the reader and is not checked against the id range.
  const std::regex comment(R"((\d+)(?:-(\d+))?: (\d+)(?:-\d+)?)");
  for (const std::string& item : split(kCommentRows, "; ")) {
    std::smatch m;
    // This function returns a value, so the ASSERT macros, which return nothing, cannot be used.
    // The EXPECT names the bad item before std::stoi throws on the empty group.
    EXPECT_TRUE(std::regex_match(item, m, comment)) << item;
    const int first = std::stoi(m[1]), last = m[2].matched ? std::stoi(m[2]) : first, text = std::stoi(m[3]);
    // Texts count up with the ids: in 2020-2030, id 2023 gets 20134 + 3 = 20137. The silent step
    // that closes each comment is added here, since the rows do not mention it.
    for (int id = first; id <= last; ++id) rows[id] = {{text + id - first, -1}, {0, 0}, {"", ""}};
  }
  for (const std::string& item : split(kPlainRows, "; ")) {
    const size_t colon = item.find(": ");
    Expected& e = rows[std::stoi(item.substr(0, colon))];
    for (const std::string& t : split(item.substr(colon + 2), ", ")) {
      e.texts.push_back(std::stoi(t));
      e.cams.push_back(0);
      e.speakers.push_back("");
    }
  }
  // Camera and speaker are both optional, in this order. "20132 cam -1 (01_guy1)" gives all three
  // parts, and "-1 cam 201" a silent step with a camera. Names may hold small letters, digits and
  // underscores.
  const std::regex step(R"((-?\d+)(?: cam (-?\d+))?(?: \(([0-9a-z_]+)\))?)");
  for (const std::string& row : split(kSceneRows, "\n")) {
    const size_t colon = row.find(": ");
    Expected& e = rows[std::stoi(row.substr(0, colon))];
    for (const std::string& item : split(row.substr(colon + 2), "; ")) {
      // The "after" item is no step, so it is taken out before the pattern is tried. The 6 is the
      // length of "after " with its space.
      if (item.rfind("after ", 0) == 0) {
        e.after = std::stoi(item.substr(6));
        continue;
      }
      std::smatch m;
      EXPECT_TRUE(std::regex_match(item, m, step)) << row;
      e.texts.push_back(std::stoi(m[1]));
      e.cams.push_back(m[2].matched ? std::stoi(m[2]) : 0);
      e.speakers.push_back(m[3].matched ? m[3].str() : "");
    }
  }
  return rows;
}

// The object of a step that gets the talk (body and lip) animation, "" for none.
std::string speakerOf(const readout::DialogStepState& s) {
  // Several talkers are joined with commas, so a step that makes two characters talk cannot equal
  // the one name that a row allows.
  std::string who;
  for (const readout::DialogActionState& a : s.actions) {
    if (a.kind != readout::DialogActionKind::kTalk && a.kind != readout::DialogActionKind::kClearTalk) continue;
    // The preset text holds a space and brackets, which the row pattern does not accept in a name,
    // so it cannot pass for an expected speaker.
    String name = "(no object)";
    ObjectServices::getObjName(a.object, name);
    who += (who.empty() ? "" : ",") + name;
  }
  return who;
}

TEST_F(Dialogs, TheTableBuildsEveryDialogAsWrittenDown) {
  const std::map<int, Expected> rows = transcription();
  // 79 comments, 16 plain rows and 81 scenes. A row lost or an id entered twice in the texts above
  // changes this sum.
  EXPECT_EQ(rows.size(), 176u);
  std::vector<int> ids;
  // The map is walked in rising order, so dialogIds must give its ids sorted as well. The
  // comparison finds ids missing on either side.
  for (const auto& r : rows) ids.push_back(r.first);
  EXPECT_EQ(dialogIds(), ids);
  ASSERT_EQ(player().dialogId, 0);
  // Each dialog started as a starter starts it, its steps read while it plays, then ended.
  for (const auto& [id, e] : rows) {
    start(id);
    // The state is copied into p, so the values compared below are those of one moment while the
    // dialog plays.
    const readout::DialogPlayerState p = player();
    EXPECT_EQ(p.dialogId, id);
    // The loop indexes the expected lists by the player's steps, so a different length has to stop
    // the test here.
    ASSERT_EQ(p.steps.size(), e.texts.size()) << id;
    bool anyCamera = false;
    for (size_t i = 0; i < p.steps.size(); ++i) {
      EXPECT_EQ(p.steps[i].textId, e.texts[i]) << id << " step " << i;
      EXPECT_EQ(p.steps[i].roomCam, e.cams[i]) << id << " step " << i;
      EXPECT_EQ(speakerOf(p.steps[i]), e.speakers[i]) << id << " step " << i;
      // One step with a camera is enough, and -1 counts as one. 1007 has none and expects false;
      // 1029 has a single step with camera 3103 and expects true.
      anyCamera = anyCamera || e.cams[i] != 0;
    }
    EXPECT_EQ(p.afterCam, e.after) << id;
    EXPECT_EQ(p.hasCamera, anyCamera) << id;
    // A dialog that fails to end would disturb the start of the next one, so the test stops
    // instead of reporting errors that merely follow from it.
    ASSERT_TRUE(finish()) << id;
  }
  // An id the table does not hold builds no step: it is answered without a dialog.
  const int answers = heard("zone_a", 1043, "02_dialogs");
  start(1043);
  EXPECT_TRUE(player().steps.empty());
  EXPECT_EQ(player().dialogId, 0);
  tb::GameRunner::frame();
  EXPECT_EQ(heard("zone_a", 1043, "02_dialogs"), answers + 1);
}

}  // namespace
