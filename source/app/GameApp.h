// The one application object: engine root, window, scene manager, the frame, input and
// picking state, and the command-line flags. The frame's message queue and game clock
// are g_frame's (objects/FrameState.h).
#pragma once

#include "store/Options.h"
#include "store/StringTable.h"
#include "objects/FrameState.h"
#include "objects/ObjectRef.h"
#include "objects/ViewState.h"

#include <OgreFrameListener.h>
#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Ogre {
class Root;
class Camera;
class SceneManager;
class RenderWindow;
class Viewport;
class RaySceneQuery;
class OverlaySystem;
}  // namespace Ogre

class CLoadingCounter;
class CDataArchiveFactory;
class CInputManager;
class CGameObject;

// The game's own title: the scene manager's name, the single-instance test and the
// statistics title always use it.
extern const char* const kGameTitle;

// The command-line switches, found by substring search in the whole command line.
struct CommandLineFlags {
  bool setup = false;
  bool screens = false;
  int recordPlay = -1;  // -1 neither, 0 -record, 1 -play (wins over -record)
  bool soundOn = true;
  bool cheats = false;
  bool noTextures = false;
  bool lowVideoMemory = false;
  bool log = false;
  bool info = false;
  bool trace = false;
};
CommandLineFlags parseCommandLine(const std::string& commandLine);

class CGameApp : public Ogre::FrameListener {
 public:
  CGameApp();
  ~CGameApp() override;
  CGameApp(const CGameApp&) = delete;
  CGameApp& operator=(const CGameApp&) = delete;

  // Puts the switches into the members (before set-up).
  void applyFlags(const CommandLineFlags& flags);

  bool setup();
  bool configureRenderSystem();
  void setupResources();
  void createSceneManager();
  void initialiseResources();
  void applyFontScroll();
  void afterSetup();
  void createViewport();
  void selectFirstCamera();
  void setCamera(const std::string& name);
  void shutdown();
  // Releases the engine (input, root, archive factory); safe to call more than once.
  void releaseEngine();
  // What happens at exit: trace, sounds, engine, the exit link.
  void exitProgram();

  bool frameStarted(const Ogre::FrameEvent& evt) override;
  void showInfoTitle();
  void attachCameraToBone(CGameObject* object, const std::string& bone);
  void followBone();

  // Messages (objects component).
  void processMessages();
  void destroyObject(CGameObject* object);

  // Scene loading (scene-loading component).
  void loadWorld(const std::string& sceneFile);

  // Advances g_frame's frame time and game clock by the frame's seconds; the part of a
  // millisecond that the integer frame time loses is carried into the next frame.
  void advanceClock(float seconds);

  // The length of every frame on the game clock, in seconds, whatever time the frame took;
  // 0 (the game's own): the frame's real time. The test build replays at fixed frames.
  float fixedFrameSeconds = 0.0f;
  // Under fixed frames, one frame in this many is drawn (1: every frame, as the game does);
  // the others are undrawn frames. The test build sets it; a game that takes screenshots
  // draws every frame, since it reads them from drawn frames.
  int drawEvery = 1;

  // A frame that does all that drawing one does to what the game and the tests read back, and
  // draws nothing: the frame listeners (the game's frame, the engine's frame time), the
  // controllers, the scene's node animations, the scene graph's transforms and bounds, the
  // entities that the camera sees posed by their animation (with what hangs on their bones),
  // the overlays laid out. The window keeps the picture of the last drawn frame. False when
  // a frame listener ended the render loop.
  bool undrawnFrame(float seconds);
  // The render loop, until a frame listener ends it: Ogre's, or under fixed frames with
  // drawEvery above 1 frames of fixedFrameSeconds, one in drawEvery drawn.
  void renderLoop();

  // Members, as the rest of the engine reads them. The option store and the string table
  // are g_options and g_strings; the view and picking state is g_view's (the members of
  // those names refer to it).
  COptions& options = g_options;
  CStringTable& strings = g_strings;
  CLoadingCounter* loadingCounter = nullptr;
  bool setupDialog = false;
  bool dataLocationSeen = false;
  bool skipFrame = false;
  bool& screenshots = g_view.screenshots;
  bool infoTitle = false;
  bool soundOn = true;
  bool cheats = false;
  bool noTextures = false;
  bool lowVideoMemory = false;
  Ogre::Root* root = nullptr;
  Ogre::Camera*& camera = g_view.camera;
  Ogre::SceneManager*& sceneMgr = g_view.sceneMgr;
  Ogre::RenderWindow*& window = g_view.window;
  Ogre::Viewport*& viewport = g_view.viewport;
  CDataArchiveFactory* archiveFactory = nullptr;
  CInputManager*& input = g_view.input;
  int recordPlayMode = -1;
  Ogre::RaySceneQuery*& pickQuery = g_view.pickQuery;
  ObjectRef& hovered = g_view.hovered;
  Ogre::Vector3& hitPoint = g_view.hitPoint;
  bool& quit = g_view.quit;
  std::int32_t& pickingOff = g_view.pickingOff;
  std::int32_t& queryMask = g_view.queryMask;
  bool& pointerOverControl = g_view.pointerOverControl;
  bool& log = g_view.log;
  bool trace = false;
  ObjectRef& followedObject = g_view.followedObject;
  ObjectRef& cameraHolder = g_view.cameraHolder;
  std::string& followedBone = g_view.followedBone;

  Ogre::OverlaySystem* overlaySystem = nullptr;
  // Set when set-up ended because the game cannot run here (no render system, too
  // little video memory), as opposed to the player's own Cancel.
  bool startupFailed = false;
  // The font files that could not be loaded at start-up, each with the engine's description.
  std::vector<std::pair<std::string, std::string>> fontFaults;
  // The front end could not build its menus (`why`: the engine's description): without
  // them the window stays blank, so the game ends as start-up does on a fatal error, with
  // one message naming what failed (and the fonts that failed) in the log, on the terminal
  // and in a message box, and a non-zero exit status.
  void menusFailed(const std::string& why);

 private:
  void makeCameraCurrent(Ogre::Camera* cam);
  void fontFault(const Ogre::ResourcePtr& font, const std::string& why);

  bool m_windowClosed = false;
  bool m_wasActive = false;
  bool m_windowHandleFetched = false;
  double m_clockRemainder = 0.0;
  bool m_released = false;
};

extern CGameApp g_app;

// Appends a load-scene message (the name is cut to 63 characters).
void requestSceneLoad(const std::string& sceneFile);
// Makes the camera "default" current, posts MSG_DESTROY to every object, then the
// delete-scene message.
void requestSceneDelete();

// A start-up failure that the player can mend (a data folder without the game's data):
// its text says what was looked for and where. It ends the program with status 1.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The exit status of a program that could not start or ended on an engine error.
constexpr int kExitFailure = 1;

// Declares the locations of a resource configuration file; returns true when one of
// them is of type "Data". A folder or archive that is not there is reported on
// standard error (and in the log); a location type that no archive serves is a
// StartupError.
bool addResourceLocations(const std::string& configFile);

// The URL of an Internet-shortcut file when it is an http or https address, else "".
std::string readShortcutUrl(const std::string& path);

// Runs `attempt`; an engine exception that names the missing render driver is announced,
// "game.cfg" deleted, `release` called and the attempt made once more; any other engine
// exception is shown in a message box, and `failed` (when given) is set. Returns the
// number of attempts made.
int runAttempts(const std::function<void()>& attempt, const std::function<void()>& release,
                bool* failed = nullptr);

// The program: start-up, the attempt loop, exit. Returns the process exit code.
int gameMain(const std::string& commandLine);
