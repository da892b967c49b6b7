// The game inside a test process, on a copy of the game interface's fixture folder:
// started as the entry point starts it, then driven frame by frame with fixed frame
// times. Notifies go into the real message queue; variables, options, overlays and
// material passes are read back from the engine.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Ogre {
class OverlayElement;
class TextureUnitState;
}
class CGameObject;
class CHero;
class CVirtualScript;

namespace tb {

// The frame time of the runner's frames (50 frames a second).
constexpr float kFrameSeconds = 0.02f;
// The runner draws one frame in this many (one each 5 s of game clock); the others run all
// that the game and the tests read back but draw nothing (GameRunner::drawEvery,
// CGameApp::undrawnFrame). The test build of the game draws as many (KRO_PLAY_DRAW_EVERY).
constexpr int kDrawEvery = 250;

// The start scene of a test: the fixture location with test_setup (these parameters)
// and test_probe as its first objects, and `extraNodes` (node elements) as its last; a
// node of `extraNodes` named like a fixture node replaces it. `includes`: scene files
// the start scene includes.
std::string startScene(const std::map<std::string, std::string>& setup, const std::string& extraNodes = "",
                       const std::vector<std::string>& includes = {});

// A setup that holds this key (any value) has its set-up in a scene of its own,
// kSetupFirstScene, that the start scene includes before the location's scenes: its
// variables and options hold when the location's objects are created, as when the game
// comes from another location.
constexpr const char* kSetupFirst = "setup_first";
constexpr const char* kSetupFirstScene = "test_setup_first.scene";
std::string setupFirstScene(const std::map<std::string, std::string>& setup);

// A node whose test_echo records every notify it hears and answers none within a test.
std::string standIn(const std::string& name);
// A node with that script (none when empty) and nothing else.
std::string scriptNode(const std::string& name, const std::string& script = "");
// A node with a box of its own name ("00_box.mesh") and that script (none when empty).
std::string boxNode(const std::string& name, const std::string& script = "");
// A node whose test_echo answers every notify after `delayMs` milliseconds of game clock.
std::string echoNode(const std::string& name, int delayMs);
// The camera manager on its rig ("01_cam_move" on "00_cam_rig.mesh"), as the location scenes
// carry it; with the real loader and stand-ins of these names.
std::string cameraManager();
std::string managerAndStandIns(const std::vector<std::string>& standIns);
// The nodes of a scene file of a kit folder (`folder` under the build, e.g. "ginterface"),
// as extra nodes: a test-only scene's objects added to a start on another folder.
std::string kitNodes(const std::string& folder, const std::string& file);
// An extra node that takes the place of the start scene's node of that name and is none:
// the scene is started without that node.
std::string leftOut(const std::string& name);
// Starts location 1, room 1, with the game interface playing but outside every chapter and
// as a restored game (its scenario adds, hides and shows nothing), then sends the loader's
// 555 that starts the game.
void startPanelOutsideStory(const std::string& dir, const std::string& extraNodes);
// The same start with more set-up parameters (they win over the start's own) and scene
// files that the start scene includes.
void startPanelOutsideStory(const std::string& dir, const std::string& extraNodes,
                            const std::map<std::string, std::string>& moreSetup,
                            const std::vector<std::string>& includes);

// A copy of the fixture folder in `dir` (its resource locations pointing at this build's
// kit) with that start scene.
void prepareFolder(const std::string& dir, const std::map<std::string, std::string>& setup,
                   const std::string& extraNodes = "", const std::vector<std::string>& includes = {});

// The same on another fixture folder of the kit (build/<fixture>), for a run of the game
// binary in `dir`.
void prepareFolderOn(const std::string& fixture, const std::string& dir, const std::map<std::string, std::string>& setup,
                     const std::string& extraNodes = "", const std::vector<std::string>& includes = {});

// The lines of a game log that report a problem (warnings, errors, exceptions, missing
// resources or objects).
std::string problemsIn(const std::string& log);

// How often `part` stands in `text`.
int occurrences(const std::string& text, const std::string& part);

class GameRunner {
 public:
  // Prepares `dir`, makes it the working folder and starts the engine in it; the start
  // scene is loaded when this returns. Once per process; the engine ends at exit.
  static void start(const std::string& dir, const std::map<std::string, std::string>& setup,
                    const std::string& extraNodes = "", const std::vector<std::string>& includes = {});

  // The same on another fixture folder of the kit (build/<fixture>, for instance "loc1"),
  // whose "01_location_start.scene" the start scene is made from; on the game folder
  // "loc1", the start scene of the location that the setup's "var.cur_loc" names
  // ("LL_location_start.scene", see LocStart.h).
  static void startOn(const std::string& fixture, const std::string& dir,
                      const std::map<std::string, std::string>& setup, const std::string& extraNodes = "",
                      const std::vector<std::string>& includes = {});

  // The same on a fixture folder of the kit, the game started with -play: the fixture's
  // file `replay` becomes the folder's "game.env", which the event player feeds through the
  // input manager at its game-clock times; the scripts' random numbers come from the fixed
  // sequence of a replay.
  static void startPlaying(const std::string& fixture, const std::string& replay, const std::string& dir,
                           const std::map<std::string, std::string>& setup, const std::string& extraNodes = "",
                           const std::vector<std::string>& includes = {});
  // The same through the front end: the start scene holds test_setup (these parameters),
  // test_probe and the folder's menu scene "00_interface_start.scene" (the menus, the title
  // card and the loader) only; New game loads the fixture's own location scene.
  static void startPlayingFromMenu(const std::string& fixture, const std::string& replay, const std::string& dir,
                                   const std::map<std::string, std::string>& setup);
  // The start through the front end without a replay: input from the X server.
  static void startFromMenu(const std::string& fixture, const std::string& dir,
                            const std::map<std::string, std::string>& setup);
  // Whether the event player has replayed every record of "game.env".
  static bool replayDone();

  // One frame in `n` drawn from now on (1: every frame); the runner starts with kDrawEvery.
  static void drawEvery(int n);
  // The frame time of frame() and frames() without one, and of framesUntil (at the start
  // kFrameSeconds): a replay's test plays at other frame lengths by it.
  static void setFrameSeconds(float seconds);
  static float frameSeconds();
  static void frame(float seconds = frameSeconds());
  static void frames(int n, float seconds = frameSeconds());
  // Frames until `pred` holds; false when it still fails after `maxFrames`.
  static bool framesUntil(const std::function<bool()>& pred, int maxFrames);

  // Posts a notify of `value` to the object `target` from `sender` (none when empty).
  static void notify(const std::string& target, int value, const std::string& sender = "");

  static CGameObject* object(const std::string& name);
  // The handle of the object of that name, 0 when there is none.
  static int handle(const std::string& name);
  static int var(const std::string& name);
  static std::string varText(const std::string& name);
  static std::string option(const std::string& name);
  static Ogre::OverlayElement* element(const std::string& name);  // null when there is none
  static bool overlayShown(const std::string& name);
  // The alpha that the alpha operation of unit 0 of that pass multiplies by; -1 when the
  // material, the pass or the unit is missing, 1 when no alpha was set on it.
  static float passAlpha(const std::string& material, int pass);
  // Unit `unit` of pass 0 of technique 0, null when the material or the unit is missing.
  static Ogre::TextureUnitState* unitOf(const std::string& material, int unit);
  // The grey (its red) of the manual colour that unit 0 of pass 0 is blended with (what a
  // script's colour operation sets); 1 when none was set, -1 when the unit is missing.
  static float unitGrey(const std::string& material);
  // The texture of that unit of pass 0; empty when the unit is missing.
  static std::string unitTexture(const std::string& material, int unit);

  // What the game logged since the start, each line followed by "\n", and the lines of it
  // that report a problem (warnings, errors, exceptions, missing resources). The log is
  // kept as it grows: each call appends the lines logged since the last one to the same
  // text, which stays valid for the process's life.
  static const std::string& log();
  static std::string problems();

  // The pointer and the left button through the X server (xdotool), as a player moves and
  // presses them: each runs frames until the game's input has seen the change, and one
  // more so that every script's tick has seen it; false when it never does. A position is a window pixel, or a window fraction (nearest pixel).
  static bool pointerToPixel(int x, int y);
  static bool pointerTo(float x, float y);
  static bool leftButton(bool down);
  // The same for the right button.
  static bool rightButton(bool down);
  // The pointer onto the object's node as the view shows it, until the game hovers the
  // object; false (with the reason on stderr) when it is off the view or never hovered.
  static bool pointerOnto(const std::string& name);
  // The pointer onto the object and the left button pressed and released there.
  static bool clickObject(const std::string& name);
  // The pointer onto the object (near the middle of the view) and the left button pressed
  // and released there: "" once the game has seen it all, else what went wrong.
  static std::string clickOn(const std::string& name);
};

// A wait's look for `part` in GameRunner::log() from byte `from` on: each call reads only
// what was logged since the last one, and once found, it stays found.
class LogFind {
 public:
  explicit LogFind(std::string part, size_t from = 0) : m_part(std::move(part)), m_from(from) {}
  bool operator()();

 private:
  std::string m_part;
  size_t m_from;
  bool m_found = false;
};

// How often the stand-in `who` has heard `value` from the object `from` (none when empty).
int heard(const std::string& who, int value, const std::string& from = "");
// What the stand-in `who` has heard since `mark` (a length of GameRunner::log()), in order:
// "<number> from <sender>" ("none" for no sender).
std::vector<std::string> heardSince(size_t mark, const std::string& who);
// The numbers of that record that came from `sender`, in order.
std::vector<std::string> heardFrom(size_t mark, const std::string& who, const std::string& sender);
// The room moves (80000 + room × 100 + camera) the camera manager was asked for since `mark`.
std::vector<int> roomMovesSince(size_t mark);

// Frames until `pred` holds: the game-clock milliseconds that took, or -1 when it still
// fails after `maxFrames`.
int msUntil(const std::function<bool()>& pred, int maxFrames = 1000);

// The script of the object of that name, or null.
CVirtualScript* scriptOfObject(const std::string& name);

// The script of class T on the object of that name; throws when there is none.
template <class T>
T& scriptOf(const std::string& name) {
  auto* s = dynamic_cast<T*>(scriptOfObject(name));
  if (!s) throw std::runtime_error("no such script on " + name);
  return *s;
}

// Whether the location loader's fade has ended and its fade timer is gone (picking is on
// again then); false without a loader.
bool loaderFaded();
// Frames until the location loader's fade has ended; false when it still runs after
// `maxFrames`.
bool loaderFadeOver(int maxFrames = 400);
// A location just started with its scene in: the loader told (555), its loading window
// clicked away as a player does, its fade waited out and the pointer put in the window's
// corner, away from the panel and the room; false when the fade does not end.
bool pastTheLoadingWindow();

// The room made current through the camera manager (its move 80001 + 100 × room) when it is
// not, the loader's fade waited out; false when the fade does not end or another room is
// current then.
bool enterRoomByCamMove(int room);

// The hero, "01_guy", of the running location.
CHero& guy();

}  // namespace tb
