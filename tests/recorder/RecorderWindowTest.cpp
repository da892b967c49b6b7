// Recording and replaying input in a real window: the pointer is moved and clicked
// with xdotool while the input manager records, then the recording is replayed and
// the scripts of the scene must hear the same focus and button messages.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <sstream>

using namespace std::chrono_literals;
using et::RecordingScript;

namespace {

using et::pixelOf;

std::vector<int> types(const RecordingScript* s) {
  std::vector<int> out;
  for (const auto& h : s->heard) out.push_back(h.type);
  return out;
}

std::vector<std::string> lines(const std::string& text) { return kt::splitLines(text); }

class Recorder : public ::testing::Test {
 protected:
  void SetUp() override {
    et::startEngine(dir.path());
    g_app.camera->getParentSceneNode()->setPosition(0, 0, 10);
    g_app.pickingOff = 0;
    g_app.queryMask = 1;
    g_app.options.setVarI("stateInv", 0);
  }
  void TearDown() override {
    et::xdo({"keyup", "b"});  // a key held down by a test that failed
    et::clearObjects();
    delete g_app.input;
    g_app.input = nullptr;
  }
  void useInput(int mode) {
    delete g_app.input;
    g_app.input = new CInputManager(mode, "game.env");
    g_app.input->pointerActive = 1;
  }
  // A frame of the game: input (or one replayed event), messages, picking, drawing;
  // then the game clock moves on by 16 ms.
  void frame() {
    et::frame();
    g_app.advanceClock(0.016f);
  }
  bool framesUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
    return kt::waitUntil(
        [&] {
          frame();
          return pred();
        },
        timeout);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool pointAt(const Ogre::Vector3& world) {
    int x = 0, y = 0;
    pixelOf(world, x, y);
    return et::movePointer(x, y);
  }
  CEventPlayer* player() { return g_app.input->player; }

  kt::TempDir dir{"recorder"};
};

TEST_F(Recorder, RecordingReplaysToTheSameFocusAndButtonMessages) {
  RecordingScript* left = nullptr;
  RecordingScript* right = nullptr;
  CGameObject* leftBox = et::makeObject("rec_left", et::boxMesh("box.mesh", 1), Ogre::Vector3(-2, 0, 0), &left);
  et::makeObject("rec_right", et::boxMesh("box.mesh", 1), Ogre::Vector3(2, 0, 0), &right);
  ASSERT_TRUE(et::movePointer(40, 40));
  frames(5);
  g_frame.gameClock = 5000;  // recorded times count from the recorder's creation

  useInput(0);
  ASSERT_TRUE(pointAt({-2, 0, 1}));
  ASSERT_TRUE(framesUntil([&] { return left->count(MSG_SETFOCUS) == 1; }));
  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(framesUntil([&] { return left->count(MSG_LBUTTONUP) == 1; }));
  ASSERT_TRUE(et::xdo({"key", "a"}));
  ASSERT_TRUE(framesUntil([&] { return g_app.input->keys[30] == 0 && !lines(kt::readFile("game.env")).empty() &&
                                       lines(kt::readFile("game.env")).back().find(" kbrd 30 rel ") != std::string::npos; }));
  ASSERT_TRUE(pointAt({2, 0, 1}));
  ASSERT_TRUE(framesUntil([&] { return right->count(MSG_SETFOCUS) == 1; }));
  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(framesUntil([&] { return right->count(MSG_LBUTTONUP) == 1; }));
  ASSERT_TRUE(et::movePointer(40, 40));
  ASSERT_TRUE(framesUntil([&] { return right->count(MSG_KILLFOCUS) == 1; }));
  const std::int32_t recordedFor = g_frame.gameClock - 5000;
  useInput(-1);

  const std::vector<int> heardLeft = types(left), heardRight = types(right);
  ASSERT_EQ(heardLeft, (std::vector<int>{MSG_SETFOCUS, MSG_LBUTTONDOWN, MSG_LBUTTONUP, MSG_KILLFOCUS}));
  ASSERT_EQ(heardRight, (std::vector<int>{MSG_SETFOCUS, MSG_LBUTTONDOWN, MSG_LBUTTONUP, MSG_KILLFOCUS}));

  // The file: the header, then every event in order with its time and object.
  const auto file = lines(kt::readFile("game.env"));
  ASSERT_GE(file.size(), 9u);
  EXPECT_EQ(file[0], "//ENGINE EVENT PLAYER FILE");
  std::vector<std::string> buttons;
  std::uint32_t last = 0;
  int lx = 0, ly = 0;
  pixelOf({-2, 0, 1}, lx, ly);
  for (size_t i = 1; i < file.size(); ++i) {
    CEventRecord r;
    std::string why;
    ASSERT_EQ(parseEventLine(file[i], r, why), EventLine::Record) << file[i];
    EXPECT_GE(r.time, last) << file[i];
    EXPECT_LE(r.time, static_cast<std::uint32_t>(recordedFor)) << file[i];
    last = r.time;
    std::istringstream fields(file[i]);
    std::string time, device, code, action, x, y;
    fields >> time >> device >> code >> action >> x >> y;
    if (r.action == -1) {
      EXPECT_EQ(device + " " + code + " " + action, "mouse -1 mov") << file[i];
      continue;
    }
    buttons.push_back(device + " " + code + " " + action + " " + r.object);
    if (!r.keyboard && r.object == "rec_left") {
      EXPECT_NEAR(r.x, static_cast<float>(lx) / et::kWidth, 0.006) << file[i];
      EXPECT_NEAR(r.y, static_cast<float>(ly) / et::kHeight, 0.006) << file[i];
    }
    if (r.keyboard) {
      EXPECT_EQ(x + " " + y, "0.00 0.00") << file[i];
    }
  }
  EXPECT_EQ(buttons, (std::vector<std::string>{"mouse 00 prs rec_left", "mouse 00 rel rec_left", "kbrd 30 prs rec_left",
                                               "kbrd 30 rel rec_left", "mouse 00 prs rec_right", "mouse 00 rel rec_right"}));

  // Replay from the same state: nothing under the pointer. Live input has no effect while a
  // recording plays: a click and a key held down while the replayed pointer rests on the left
  // box, where a click that was read would reach the box's script, change nothing.
  left->clear();
  right->clear();
  useInput(1);
  ASSERT_TRUE(player());
  bool liveSent = false;
  bool keyPressed = false;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (!liveSent && g_app.hovered == leftBox) liveSent = et::xdo({"keydown", "b"}) && et::xdo({"click", "1"});
        keyPressed = keyPressed || g_app.input->keys[30] || g_app.input->keys[48];
        return player()->finished();
      },
      20s))
      << "the replay did not end";
  ASSERT_TRUE(liveSent) << "the replayed pointer never came onto the left box";
  frames(10);
  keyPressed = keyPressed || g_app.input->keys[48];
  EXPECT_EQ(types(left), heardLeft);
  EXPECT_EQ(types(right), heardRight);
  EXPECT_FALSE(keyPressed) << "keys are not replayed, live keys not read";
  ASSERT_TRUE(et::xdo({"keyup", "b"}));

  // The same live click, with live input read again, reaches the script of the box under it.
  useInput(-1);
  left->clear();
  ASSERT_TRUE(pointAt({-2, 0, 1}));
  ASSERT_TRUE(framesUntil([&] { return left->count(MSG_SETFOCUS) == 1; }));
  ASSERT_TRUE(et::xdo({"click", "1"}));
  EXPECT_TRUE(framesUntil([&] { return left->count(MSG_LBUTTONUP) == 1; })) << "the live click did not reach the game";
  EXPECT_EQ(types(left), (std::vector<int>{MSG_SETFOCUS, MSG_LBUTTONDOWN, MSG_LBUTTONUP}));
}

TEST_F(Recorder, PressesAreCorrectedOntoTheirObjectAndAnImpossibleCorrectionEnds) {
  RecordingScript* box = nullptr;
  RecordingScript* hidden = nullptr;
  et::makeObject("fix_box", et::boxMesh("box.mesh", 1), Ogre::Vector3(2, 0, 0), &box);
  CGameObject* h = et::makeObject("fix_hidden", et::boxMesh("box.mesh", 1), Ogre::Vector3(-2, 0, 0), &hidden);
  h->node->setVisible(false);
  ASSERT_TRUE(et::movePointer(40, 40));
  frames(5);
  kt::writeFile("game.env",
                "//ENGINE EVENT PLAYER FILE\n"
                "00000010 mouse -1 mov 0.05 0.05 null\n"
                "00000010 mouse -1 mov 0.06 0.06 null\n"
                "this line is broken\n"
                "00000020 kbrd 30 prs 0.00 0.00 null\n"
                "00000030 mouse 00 prs 0.05 0.05 fix_box\n"
                "00000040 mouse 00 rel 0.05 0.05 fix_box\n"
                "00000050 mouse 00 prs 0.06 0.06 fix_hidden\n"
                "00000060 mouse 00 rel 0.05 0.05 no_such_object\n");
  et::LogCapture log;
  g_frame.gameClock = 0;
  useInput(1);
  EXPECT_EQ(log.count("Event player skips line 4 of game.env"), 1);
  ASSERT_EQ(player()->records().size(), 7u);

  // Two records of one time take two frames.
  frame();  // clock 0 -> 16: nothing due yet
  EXPECT_EQ(player()->nextIndex(), 0u);
  frame();
  EXPECT_EQ(player()->nextIndex(), 1u);
  frame();
  EXPECT_EQ(player()->nextIndex(), 2u);

  ASSERT_TRUE(framesUntil([&] { return player()->finished(); }, 20s)) << "the replay stalled";
  frames(5);
  // The press on the box waits while the pointer is moved onto the box (picking follows
  // at the end of the frame, so the first correction fails too), then lands on it once.
  EXPECT_EQ(log.count("ERROR: Event player can't found fix_box (try 101) null!"), 2);
  EXPECT_EQ(types(box), (std::vector<int>{MSG_SETFOCUS, MSG_LBUTTONDOWN, MSG_LBUTTONUP, MSG_KILLFOCUS}));
  // The hidden box never comes under the pointer: corrected a bounded number of times.
  EXPECT_EQ(log.count("ERROR: Event player can't found fix_hidden (try 101)"), CEventPlayer::kMaxCorrections + 1);
  EXPECT_EQ(log.count("Event player gives up placing the pointer on fix_hidden"), 1);
  EXPECT_TRUE(hidden->heard.empty());
  EXPECT_EQ(player()->records().size(), 7u + 2u + CEventPlayer::kMaxCorrections);
  EXPECT_EQ(g_app.input->keys[30], 0);
}

// Positions far outside the window (a damaged or edited file) are replayed at the window's
// edges, the pointer warped there; a float beyond the range of int is never converted.
TEST_F(Recorder, PositionsFarOutsideTheWindowAreReplayedAtItsEdges) {
  struct Case {
    const char* line;
    float x, y;
  } cases[] = {
      {"00000010 mouse -1 mov 1e30 -1e30 null", 1, 0},
      {"00000020 mouse -1 mov -3e38 3e38 null", 0, 1},
      {"00000030 mouse -1 mov 0.25 2147483648 null", 0.25f, 1},
  };
  std::string file = "//ENGINE EVENT PLAYER FILE\n";
  for (const Case& c : cases) file += std::string(c.line) + "\n";
  kt::writeFile("game.env", file);
  g_frame.gameClock = 0;
  useInput(1);
  ASSERT_EQ(player()->records().size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t next = player()->nextIndex() + 1;
    ASSERT_TRUE(framesUntil([&] { return player()->nextIndex() == next; }, 5s));
    EXPECT_NEAR(g_app.input->cursorX, c.x, 1e-6);
    EXPECT_NEAR(g_app.input->cursorY, c.y, 1e-6);
  }
}

// A replay is faithful frame by frame: a live run, one event at a time, is recorded with what the
// game saw in each frame (the pointer's place, to the file's two decimals, and the left button),
// and its replay sees the same in every frame, each event in its own frame at its place. An event
// is recorded with the clock the frame started with and is due once the clock has passed that
// time, so the replay runs one frame behind the run it reproduces, never more or less.
TEST_F(Recorder, AReplaySeesInEachFrameWhatTheRecordedRunSaw) {
  ASSERT_TRUE(et::movePointer(40, 40));
  frames(5);
  auto seen = [&] {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f %.2f %d", static_cast<double>(g_app.input->cursorX),
                  static_cast<double>(g_app.input->cursorY), g_app.input->leftButton ? 1 : 0);
    return std::string(b);
  };
  auto records = [] { return lines(kt::readFile("game.env")).size(); };

  g_frame.gameClock = 3000;
  useInput(0);
  std::vector<std::string> recorded;
  // Each live event, then frames until the recorder has written it and a few more: no two
  // events fall in one frame (a replay delivers one a frame).
  const std::vector<std::vector<std::string>> live = {
      {"mousemove", "--window", std::to_string(et::windowId()), "100", "50"},  {"mousedown", "1"},
      {"mousemove", "--window", std::to_string(et::windowId()), "700", "300"}, {"mouseup", "1"},
      {"mousemove", "--window", std::to_string(et::windowId()), "333", "666"},
  };
  frame();
  recorded.push_back(seen());
  const size_t atStart = records();
  for (const auto& args : live) {
    const size_t before = records();
    ASSERT_TRUE(et::xdo(args));
    ASSERT_TRUE(kt::waitUntil(
        [&] {
          frame();
          recorded.push_back(seen());
          return records() > before;
        },
        5s))
        << args.front();
    for (int i = 0; i < 3; ++i) {
      frame();
      recorded.push_back(seen());
    }
    ASSERT_EQ(records(), before + 1) << args.front() << ": one event at a time";
  }
  useInput(-1);
  ASSERT_EQ(records(), atStart + live.size());

  // The replay from the same start, at another game clock: the recorded times count from the
  // player's creation.
  ASSERT_TRUE(et::movePointer(40, 40));
  frames(3);
  g_frame.gameClock = 9000;
  g_app.input->cursorX = 40.0f / et::kWidth;
  g_app.input->cursorY = 40.0f / et::kHeight;
  useInput(1);
  g_app.input->cursorX = 40.0f / et::kWidth;
  g_app.input->cursorY = 40.0f / et::kHeight;
  std::vector<std::string> replayed;
  for (size_t i = 0; i <= recorded.size(); ++i) {
    frame();
    replayed.push_back(seen());
  }
  EXPECT_TRUE(player()->finished());
  EXPECT_EQ(replayed[0], "0.04 0.05 0") << "nothing is due in the player's first frame";
  for (size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(replayed[i + 1], recorded[i]) << "recorded frame " << i + 1;
}

}  // namespace
