/*
 * Builds a start scene from a kit folder and a test's set-up, starts the game on it inside the
 * test process, then steps it frame by frame and reads its state back. The start variants only
 * fill the shared settings (fixture, replay file, command line, menu flag) and end in
 * GameRunner::start, which prepares the folder, enters it and sets the engine up, once per
 * process. From then on time passes through frame(), and the waits for input, fades and conditions
 * are built on framesUntil(). What the objects did is mostly read from the game's log, which
 * gathers in one growing string that the heard functions, roomMovesSince and LogFind search.
 */
#include "GameRunner.h"

#include "LogLines.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "objects/MessageQueue.h"
#include "probes/ReadOut.h"
#include "scripts/VirtualScript.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>

namespace tb {

namespace {

// A case-sensitive search anywhere in the line: "Error" alone does not count, while "legacy"
// inside a file name does.
bool reportsAProblem(const std::string& line) {
  for (const char* bad : {"WARNING", "ERROR", "dsi::ERROR", "failed to load", "Exception: ", "Couldn't load file",
                          "doesn't exist", "Can't find", "legacy", "not found"})
    if (line.find(bad) != std::string::npos) return true;
  return false;
}

// Null until start() makes the collector; log() and problems() check for that, so both may be
// called before a start.
kt::LogLines* g_log = nullptr;
// The kit's fixture folder that the runner starts on.
std::string g_fixture = "ginterface";
// The kit's game folder, where every location has its start scene.
const char* const kGameFolder = "loc1";
// The game's command line, and the fixture's file that is replayed as "game.env" (none
// when empty).
std::string g_commandLine;
std::string g_replay;
// Whether the start scene is the menu scene (startPlayingFromMenu).
bool g_fromMenu = false;
// One frame in this many is drawn; the frames since the last drawn one.
int g_drawEvery = kDrawEvery;
int g_undrawn = 0;

// Ends the engine before static destruction, as the game does at exit: at the end of a
// test program's tests, and at exit in a program without them (a benchmark), whose engine
// would otherwise be torn down by the destructors of Ogre's own statics.
void endEngine() {
  // TearDown calls this and start() registers it with atexit, so it can run twice in a process;
  // without a root, as in a test program that started no game, it does nothing.
  if (!g_app.root) return;
  g_app.shutdown();
  g_app.exitProgram();
}
class RunnerEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { endEngine(); }
};
// GoogleTest owns the environment and deletes it, so nothing here may. The variable exists to make
// the registration run during static initialisation, before the tests.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new RunnerEnvironment);

// The attribute of an extra node that only takes a start scene's node away (leftOut).
const char* const kLeftOut = "test_left_out";

// The set-up script's parameters: the setup's pairs in key order.
std::vector<std::pair<std::string, std::string>> setupParams(const std::map<std::string, std::string>& setup) {
  return {setup.begin(), setup.end()};
}

}  // namespace

std::string startScene(const std::map<std::string, std::string>& setup, const std::string& extraNodes,
                       const std::vector<std::string>& includes) {
  // On the game folder, the start scene of the location the setup names (location 1 when
  // it names none); the other fixture folders have location 1's only.
  int location = 1;
  const auto cur = setup.find("var.cur_loc");
  // The location is looked at on the game folder only; on another fixture a "var.cur_loc" still
  // reaches test_setup but does not choose the file.
  if (g_fixture == kGameFolder && cur != setup.end()) location = std::atoi(cur->second.c_str());
  char file[48];
  // Location 3 gives "/03_location_start.scene". atoi returns 0 for text that is no number, and
  // whatever is below 1 becomes 1. The longest int, ten digits, makes 32 characters and the
  // terminator, which fits the buffer.
  std::snprintf(file, sizeof file, "/%02d_location_start.scene", location < 1 ? 1 : location);
  sx::Scene scene;
  if (!scene.parse(kt::readFile(std::string(KRO_BINARY_DIR) + "/" + g_fixture + file)) ||
      !scene.element().child("nodes"))
    throw std::runtime_error("the fixture scene has no nodes");
  // A node of `extraNodes` named like a node of the fixture takes that node's place.
  pugi::xml_document extra;
  sx::appendXml(extra, extraNodes);
  // The namesakes go before anything is appended, as a removal by name afterwards could hit the
  // new nodes. A leftOut node takes part here and is then skipped below, so its name ends up with
  // no node.
  for (pugi::xml_node n : extra.children("node")) scene.removeNode(n.attribute("name").value());
  for (pugi::xml_node n : extra.children())
    if (!n.attribute(kLeftOut)) scene.nodes().append_copy(n);
  scene.node("test_probe", "test_probe.sc", true);
  // With the key present the parameters stay out of this scene: prepareFolder writes them to a
  // scene file of their own, and only the include is added here.
  if (setup.count(kSetupFirst) != 0) {
    // The set-up scene goes before the location's own scenes (setupFirstScene).
    pugi::xml_node first = scene.element().child("includes");
    // Prepending puts the set-up ahead of the location's own includes; without an includes element
    // there is nothing to get ahead of.
    if (first) {
      first.prepend_child("include").append_attribute("name") = kSetupFirstScene;
    } else {
      scene.include(kSetupFirstScene);
    }
  } else {
    scene.node("test_setup", "test_setup.sc", true).params(setupParams(setup));
  }
  for (const std::string& name : includes) scene.include(name);
  return scene.text();
}

std::string setupFirstScene(const std::map<std::string, std::string>& setup) {
  sx::Scene scene("The test's set-up, created before the location's objects.");
  scene.node("test_setup", "test_setup.sc").params(setupParams(setup));
  return scene.text();
}

std::string standIn(const std::string& name) {
  // The delay is in milliseconds of game clock: 100000000 is nearly 28 hours, far beyond a test's
  // run, so the notifies are logged but not answered.
  return sx::nodeText(name, "test_echo.sc", [](sx::Node& n) { n.param("echo_delay", "100000000"); });
}

std::string scriptNode(const std::string& name, const std::string& script) { return sx::nodeText(name, script); }

std::string boxNode(const std::string& name, const std::string& script) {
  return sx::nodeText(name, script, [&name](sx::Node& n) { n.entity(name, "00_box.mesh"); });
}

std::string kitNodes(const std::string& folder, const std::string& file) {
  sx::Scene scene;
  const std::string path = std::string(KRO_BINARY_DIR) + "/" + folder + "/" + file;
  if (!scene.parse(kt::readFile(path))) throw std::runtime_error("no scene in " + path);
  std::string nodes;
  // Only the direct node children are taken. A scene without a nodes element gives an empty
  // string, since pugixml's empty handle has no children to loop over; a file that does not parse
  // throws above.
  for (pugi::xml_node n : scene.element().child("nodes").children("node")) nodes += sx::elementText(n);
  return nodes;
}

std::string cameraManager() {
  return sx::nodeText("01_cam_move", "02_cam_move.sc", [](sx::Node& n) { n.entity("01_cam_move", "00_cam_rig.mesh"); });
}

std::string managerAndStandIns(const std::vector<std::string>& standIns) {
  // The result is meant as `extraNodes`: each of these names pushes out the fixture's node of the
  // same name in startScene and, through dropStoodIn, in the included scenes.
  std::string s = cameraManager() + sx::nodeText("00_loader", "00_loader.sc");
  for (const std::string& name : standIns) s += standIn(name);
  return s;
}

std::string leftOut(const std::string& name) {
  // The marker makes startScene drop the fixture's node without adding this one. dropStoodIn reads
  // the name as well, so the node also leaves the included scenes.
  return sx::nodeText(name, "", [](sx::Node& n) { n.attr(kLeftOut, "true"); });
}

std::string echoNode(const std::string& name, int delayMs) {
  return sx::nodeText(name, "test_echo.sc", [delayMs](sx::Node& n) { n.param("echo_delay", std::to_string(delayMs)); });
}

void startPanelOutsideStory(const std::string& dir, const std::string& extraNodes) {
  GameRunner::start(dir,
                    {{"opt.game_state", "100"},
                     {"var.cur_loc", "1"},
                     {"var.cur_room", "1"},
                     {"var.game_progress", "30"},
                     {"opt.load_from_save", "1"}},
                    extraNodes);
  GameRunner::frames(5);
  // Both objects are looked up by name at this moment, so this has to follow the start that loads
  // them.
  GameRunner::notify("00_game_interface", 555, "00_loader");
  GameRunner::frames(5);
}

void startPanelOutsideStory(const std::string& dir, const std::string& extraNodes,
                            const std::map<std::string, std::string>& moreSetup,
                            const std::vector<std::string>& includes) {
  std::map<std::string, std::string> setup = {{"opt.game_state", "100"},
                                              {"var.cur_loc", "1"},
                                              {"var.cur_room", "1"},
                                              {"var.game_progress", "30"},
                                              {"opt.load_from_save", "1"}};
  // Assigning through the index overwrites: a "var.cur_room" of "3" in `moreSetup` replaces the
  // "1" above, where insert would have kept the "1".
  for (const auto& p : moreSetup) setup[p.first] = p.second;
  GameRunner::start(dir, setup, extraNodes, includes);
  GameRunner::frames(5);
  GameRunner::notify("00_game_interface", 555, "00_loader");
  GameRunner::frames(5);
}

namespace {

// A stand-in takes the place of the fixture's object of its name wherever the start scene
// puts it: the object's node leaves the scenes the start scene includes (a location's
// rooms), so that the scene holds one node of the name. Other scenes of the folder (other
// locations) keep theirs.
void dropStoodIn(const std::string& dir, const std::string& extraNodes) {
  pugi::xml_document extra;
  sx::appendXml(extra, extraNodes);
  std::vector<std::string> names;
  for (pugi::xml_node n : extra.children("node")) names.push_back(n.attribute("name").value());
  if (names.empty()) return;
  std::vector<std::string> files;
  auto addIncludes = [&files](const sx::Scene& scene) {
    for (pugi::xml_node i : scene.element().child("includes").children("include"))
      files.push_back(i.attribute("name").value());
  };
  sx::Scene start;
  // Reads the start scene that prepareFolder has just written, to find the includes. That scene
  // itself is not edited here, as startScene has already taken the namesakes out of it.
  if (!start.parse(kt::readFile(dir + "/start.scene"))) return;
  addIncludes(start);
  std::set<std::string> seen;
  // `files` is a worklist that addIncludes lengthens during the loop, so includes of includes are
  // reached too. The loop goes by index because a push_back may invalidate iterators.
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string path = dir + "/" + files[i];
    // The set stops scenes that include each other from looping for ever; an include without a
    // file in the folder is passed over.
    if (!seen.insert(files[i]).second || !std::filesystem::exists(path)) continue;
    sx::Scene scene;
    if (!scene.parse(kt::readFile(path))) continue;
    addIncludes(scene);
    bool changed = false;
    // The call stands left of the || so that it runs for each name; the other way round, the first
    // removal would short-circuit the rest.
    for (const std::string& name : names) changed = scene.removeNode(name) || changed;
    if (changed) kt::writeFile(path, scene.text());
  }
}

}  // namespace

void prepareFolder(const std::string& dir, const std::map<std::string, std::string>& setup,
                   const std::string& extraNodes, const std::vector<std::string>& includes) {
  // The copy comes first because the steps after it write and edit scene files inside `dir`.
  kt::copyKitFolder(g_fixture, dir);
  kt::makeDirs(dir + "/userdata");
  kt::writeFile(dir + "/start.scene", startScene(setup, extraNodes, includes));
  if (setup.count(kSetupFirst) != 0) kt::writeFile(dir + "/" + kSetupFirstScene, setupFirstScene(setup));
  dropStoodIn(dir, extraNodes);
  // The location's start scene written above gives way to one with just the menu, the set-up and
  // the probe. The runner's menu starts pass no extra nodes or includes, so none are lost by it.
  if (g_fromMenu) {
    sx::Scene menu;
    menu.include("00_interface_start.scene");
    menu.node("test_setup", "test_setup.sc").params(setupParams(setup));
    menu.node("test_probe", "test_probe.sc");
    kt::writeFile(dir + "/start.scene", menu.text());
  }
}

void prepareFolderOn(const std::string& fixture, const std::string& dir, const std::map<std::string, std::string>& setup,
                     const std::string& extraNodes, const std::vector<std::string>& includes) {
  // The fixture stays chosen: a later prepareFolder or start() without a fixture name uses this
  // one.
  g_fixture = fixture;
  prepareFolder(dir, setup, extraNodes, includes);
}

void GameRunner::start(const std::string& dir, const std::map<std::string, std::string>& setup,
                       const std::string& extraNodes, const std::vector<std::string>& includes) {
  if (g_app.root) throw std::logic_error("the game runs already in this process");
  prepareFolder(dir, setup, extraNodes, includes);
  // Comes after prepareFolder, since the replay file is taken from the copied folder.
  if (!g_replay.empty()) kt::copyFile(dir + "/" + g_replay, dir + "/game.env");
  // The log and config names below are relative, so the working folder has to be set before them.
  if (setenv("XDG_DATA_HOME", (dir + "/userdata").c_str(), 1) != 0 || chdir(dir.c_str()) != 0)
    throw std::runtime_error("cannot enter " + dir);
  // The game's log, watched from its first line.
  if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
  // The arguments make this Ogre's default log, without debugger output and without a file on
  // disk: the listener attached next is how the tests get the lines.
  Ogre::Log* log = Ogre::LogManager::getSingleton().createLog("game.log", true, false, true);
  g_log = new kt::LogLines();
  g_log->listen(log);
  g_app.options.loadConfig("loc.cfg");
  // The command line is empty unless startPlaying has set "-play". The flags go in after the
  // config and before setup(), which starts the engine with both.
  g_app.applyFlags(parseCommandLine(g_commandLine));
  if (!g_app.setup()) throw std::runtime_error("the game did not start");
  // Registered after the statics made so far, the plug-ins' own and a benchmark's scratch
  // folder among them, so that the engine ends before they go.
  std::atexit(endEngine);
}

void GameRunner::startOn(const std::string& fixture, const std::string& dir,
                         const std::map<std::string, std::string>& setup, const std::string& extraNodes,
                         const std::vector<std::string>& includes) {
  g_fixture = fixture;
  start(dir, setup, extraNodes, includes);
}

void GameRunner::startPlaying(const std::string& fixture, const std::string& replay, const std::string& dir,
                              const std::map<std::string, std::string>& setup, const std::string& extraNodes,
                              const std::vector<std::string>& includes) {
  // start() reads these settings, so they are filled before the call: the flag goes to the
  // options, and the file is copied to "game.env".
  g_commandLine = "-play";
  g_replay = replay;
  startOn(fixture, dir, setup, extraNodes, includes);
}

void GameRunner::startPlayingFromMenu(const std::string& fixture, const std::string& replay, const std::string& dir,
                                      const std::map<std::string, std::string>& setup) {
  // Read by prepareFolder further down the chain (startPlaying, startOn, start), so it is set
  // first. Nothing resets it, which fits one start per process.
  g_fromMenu = true;
  startPlaying(fixture, replay, dir, setup);
}

void GameRunner::startFromMenu(const std::string& fixture, const std::string& dir,
                               const std::map<std::string, std::string>& setup) {
  g_fromMenu = true;
  startOn(fixture, dir, setup);
}

// False while there is no input manager or no player, so a framesUntil on it without a player runs
// to its frame limit.
bool GameRunner::replayDone() { return g_app.input && g_app.input->player && g_app.input->player->finished(); }

void GameRunner::drawEvery(int n) {
  // Values below 1 mean each frame. The count restarts here: after drawEvery(3) two frames go
  // undrawn and the third is drawn.
  g_drawEvery = n < 1 ? 1 : n;
  g_undrawn = 0;
}

namespace {
float g_frameSeconds = kFrameSeconds;
}  // namespace

// Reaches frame() and frames() through their default argument, which C++ evaluates at each call,
// so a change counts from the next frame on.
void GameRunner::setFrameSeconds(float seconds) { g_frameSeconds = seconds; }

float GameRunner::frameSeconds() { return g_frameSeconds; }

void GameRunner::frame(float seconds) {
  // A game that takes screenshots reads them from drawn frames: it draws them all.
  const bool draw = g_app.screenshots || ++g_undrawn >= g_drawEvery;
  // With one in 250, calls 1 to 249 take undrawnFrame and the 250th draws and starts the count
  // again.
  if (draw) g_undrawn = 0;
  // Both kinds of frame return false when the game has ended its loop; throwing stops the test
  // there instead of letting it wait on a finished game.
  if (!(draw ? g_app.root->renderOneFrame(seconds) : g_app.undrawnFrame(seconds)))
    throw std::runtime_error("the game ended its render loop");
}

void GameRunner::frames(int n, float seconds) {
  for (int i = 0; i < n; ++i) frame(seconds);
}

bool GameRunner::framesUntil(const std::function<bool()>& pred, int maxFrames) {
  // The condition is tested before each frame and once more after the last: 200 frames allow 201
  // tests, a condition that holds already costs no frame, and a limit of 0 just tests it.
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    frame();
  }
  return pred();
}

void GameRunner::notify(const std::string& target, int value, const std::string& sender) {
  postNotify(findObjectByName(target), sender.empty() ? nullptr : findObjectByName(sender), value);
}

CGameObject* GameRunner::object(const std::string& name) { return findObjectByName(name); }

// Needs a running location whose "01_guy" is a CHero; the result is dereferenced without a test,
// unlike scriptOf, which throws.
CHero& guy() { return *dynamic_cast<CHero*>(GameRunner::object("01_guy")); }

int GameRunner::handle(const std::string& name) {
  CGameObject* o = findObjectByName(name);
  return o ? o->handle : 0;
}

int GameRunner::var(const std::string& name) { return g_app.options.getVarI(name); }

std::string GameRunner::varText(const std::string& name) {
  std::string v;
  g_app.options.getVar(name, v);
  return v;
}

std::string GameRunner::option(const std::string& name) {
  // A missing option and one with empty text both give an empty string.
  return g_app.options.has(name) ? g_app.options[name].text : std::string();
}

Ogre::OverlayElement* GameRunner::element(const std::string& name) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  // getOverlayElement throws for an unknown name, so the name is tested first.
  return om.hasOverlayElement(name) ? om.getOverlayElement(name) : nullptr;
}

bool GameRunner::overlayShown(const std::string& name) {
  Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName(name);
  // An overlay that does not exist counts as not shown.
  return o && o->isVisible();
}

float GameRunner::passAlpha(const std::string& material, int pass) {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
  if (!m || m->getNumTechniques() == 0) return -1;
  Ogre::Technique* t = m->getTechnique(0);
  if (pass < 0 || pass >= t->getNumPasses()) return -1;
  Ogre::Pass* p = t->getPass(static_cast<unsigned short>(pass));
  if (p->getNumTextureUnitStates() == 0) return -1;
  const Ogre::LayerBlendModeEx& op = p->getTextureUnitState(0)->getAlphaBlendMode();
  // alphaArg2 has a meaning here only when the unit multiplies by a manual value: a modulate with
  // a manual 0.4 returns 0.4, while a unit that has another operation or source returns 1.
  return op.operation == Ogre::LBX_MODULATE && op.source2 == Ogre::LBS_MANUAL ? op.alphaArg2 : 1.0f;
}

Ogre::TextureUnitState* GameRunner::unitOf(const std::string& material, int unit) {
  Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
  if (!m || m->getNumTechniques() == 0 || m->getTechnique(0)->getNumPasses() == 0) return nullptr;
  Ogre::Pass* p = m->getTechnique(0)->getPass(0);
  // The range test comes before the cast, as a negative index would turn into a large unsigned
  // short.
  if (unit < 0 || unit >= p->getNumTextureUnitStates()) return nullptr;
  return p->getTextureUnitState(static_cast<unsigned short>(unit));
}

float GameRunner::unitGrey(const std::string& material) {
  Ogre::TextureUnitState* u = unitOf(material, 0);
  if (!u) return -1;
  const Ogre::LayerBlendModeEx& op = u->getColourBlendMode();
  // Red stands for the grey, so the value describes the colour only when its three channels are
  // equal. Unlike passAlpha, the kind of operation is not looked at.
  return op.source2 == Ogre::LBS_MANUAL ? op.colourArg2.r : 1.0f;
}

std::string GameRunner::unitTexture(const std::string& material, int unit) {
  Ogre::TextureUnitState* u = unitOf(material, unit);
  return u ? u->getTextureName() : std::string();
}

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Steps one byte on after each match, so overlapping ones count: "aa" stands twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string problemsIn(const std::string& log) {
  std::string found;
  for (const std::string& line : kt::splitLines(log))
    if (reportsAProblem(line)) found += line + "\n";
  return found;
}

namespace {
// The game's log as text, and the number of its lines in it: only the test's thread reads
// and appends to it, the lines of the engine's other threads come through g_log's lock.
std::string g_logText;
size_t g_logTextLines = 0;
}  // namespace

const std::string& GameRunner::log() {
  // Only lines past the count are appended, and the new count is kept for the next call. The
  // reference returned is to the same growing string: its size can serve as a mark, but a pointer
  // into its characters may not outlive the next call.
  if (g_log) g_logTextLines = g_log->appendText(g_logText, g_logTextLines);
  return g_logText;
}

bool LogFind::operator()() {
  if (m_found) return true;
  const std::string& log = GameRunner::log();
  // For a part of 10 bytes and a log of 500, a miss moves the next start to 490, so a match split
  // between two calls is still found. The size test keeps the start from moving back before the
  // `from` given.
  m_found = log.find(m_part, m_from) != std::string::npos;
  // A later match may begin in the last bytes read so far.
  if (!m_found && log.size() > m_from + m_part.size()) m_from = log.size() - m_part.size();
  return m_found;
}

std::string GameRunner::problems() {
  if (!g_log) return std::string();
  std::string found;
  // Works on the entries rather than on the text because they carry Ogre's level: a critical line
  // counts whatever its words, which problemsIn cannot tell from plain text.
  for (const kt::LogLines::Line& line : g_log->entries())
    if (line.level == Ogre::LML_CRITICAL || reportsAProblem(line.text)) found += line.text + "\n";
  return found;
}

bool GameRunner::pointerToPixel(int x, int y) {
  unsigned long window = 0;
  // The X window's id, which makes xdotool take x and y relative to the game's window instead of
  // the screen.
  g_app.window->getCustomAttribute("WINDOW", &window);
  if (!kt::xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y)}))
    return false;
  const float fx = static_cast<float>(x) / static_cast<float>(g_app.window->getWidth());
  const float fy = static_cast<float>(y) / static_cast<float>(g_app.window->getHeight());
  // The comparison is exact: pixel 400 in a window 800 wide waits for a cursorX of precisely 0.5.
  if (!framesUntil([&] { return g_app.input->cursorX == fx && g_app.input->cursorY == fy; }, 200)) return false;
  frame();
  return true;
}

bool GameRunner::pointerTo(float x, float y) {
  // Adding a half before the cast cuts off the fraction rounds to the nearest pixel: 0.333 of 800
  // is 266.4, then 266.9, so 266.
  return pointerToPixel(static_cast<int>(x * static_cast<float>(g_app.window->getWidth()) + 0.5f),
                        static_cast<int>(y * static_cast<float>(g_app.window->getHeight()) + 0.5f));
}

bool GameRunner::leftButton(bool down) {
  // Button 1 is the left one in X. The press lands wherever the pointer is, so move it first.
  if (!kt::xdotool({down ? "mousedown" : "mouseup", "1"})) return false;
  if (!framesUntil([&] { return (g_app.input->leftButton != 0) == down; }, 200)) return false;
  frame();
  return true;
}

bool GameRunner::rightButton(bool down) {
  // Button 3 is the right one in X's numbering; 2 is the middle one.
  if (!kt::xdotool({down ? "mousedown" : "mouseup", "3"})) return false;
  if (!framesUntil([&] { return (g_app.input->rightButton != 0) == down; }, 200)) return false;
  frame();
  return true;
}

bool GameRunner::pointerOnto(const std::string& name) {
  float x = 0, y = 0;
  // Positions within 5% of an edge are refused as well: 0.96 counts as off the view.
  if (!objectScreenPos(object(name), x, y) || x <= 0.05f || x >= 0.95f || y <= 0.05f || y >= 0.95f) {
    std::cerr << name << " is off the view at " << x << "," << y << "\n";
    return false;
  }
  if (!pointerTo(x, y)) return false;
  // The object is looked up again at each test, so no pointer to it is held across frames.
  // Hovering may lag behind the cursor, hence up to 50 more frames.
  if (!framesUntil([&] { return g_app.hovered == object(name); }, 50)) {
    std::cerr << "the pointer is not on " << name << " but on " << (g_app.hovered ? g_app.hovered->nodeName() : std::string("nothing")) << "\n";
    return false;
  }
  return true;
}

bool GameRunner::clickObject(const std::string& name) {
  return pointerOnto(name) && leftButton(true) && leftButton(false);
}

std::string GameRunner::clickOn(const std::string& name) {
  // The same steps as clickObject, but the text tells a pointer that missed the object from a
  // button the game did not see.
  if (!pointerOnto(name)) return name + " could not be pointed at (the reason is on stderr)";
  if (!leftButton(true) || !leftButton(false)) return "the button never reached the game";
  return "";
}

int heard(const std::string& who, int value, const std::string& from) {
  // Searches the whole log since the start: 555 from "00_loader" to "00_a" is counted as
  // "test_echo 00_a: notify 555 from 00_loader". Use heardSince to count from a mark.
  return occurrences(GameRunner::log(), "test_echo " + who + ": notify " + std::to_string(value) + " from " +
                                            (from.empty() ? "none" : from));
}

std::vector<std::string> heardSince(size_t mark, const std::string& who) {
  std::vector<std::string> got;
  // The min keeps a mark beyond the end from making substr throw; the result is then empty.
  const std::string log = GameRunner::log().substr(std::min(mark, GameRunner::log().size()));
  const std::string head = "test_echo " + who + ": notify ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const size_t end = log.find('\n', at);
    // Keeps what follows the head up to the line's end, so "test_echo 00_a: notify 7 from none"
    // gives "7 from none".
    got.push_back(log.substr(at + head.size(), end == std::string::npos ? std::string::npos : end - at - head.size()));
  }
  return got;
}

std::vector<std::string> heardFrom(size_t mark, const std::string& who, const std::string& sender) {
  // For notifies without a sender pass "none", the word in the record; heard() takes an empty
  // string for that.
  const std::string from = " from " + sender;
  std::vector<std::string> got;
  for (const std::string& h : heardSince(mark, who))
    if (h.size() > from.size() && h.compare(h.size() - from.size(), from.size(), from) == 0)
      got.push_back(h.substr(0, h.size() - from.size()));
  return got;
}

std::vector<int> roomMovesSince(size_t mark) {
  std::vector<int> got;
  // The mark must not exceed the log's length, or substr throws.
  const std::string log = GameRunner::log().substr(mark);
  const std::string head = "\nCAM_MOVE PARAM: ";
  for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1)) {
    const int p = std::atoi(log.c_str() + at + head.size());
    // Keeps the room moves among the logged numbers: 80203 is room 2, camera 3, while 555 is
    // dropped.
    if (p >= 80000 && p < 90000) got.push_back(p);
  }
  return got;
}

int msUntil(const std::function<bool()>& pred, int maxFrames) {
  // Read before the wait so that the difference covers it. A condition that holds at once gives 0,
  // which is a success: compare with -1, not with zero.
  const int start = g_frame.gameClock;
  return GameRunner::framesUntil(pred, maxFrames) ? g_frame.gameClock - start : -1;
}

CVirtualScript* scriptOfObject(const std::string& name) {
  CGameObject* o = findObjectByName(name);
  return o ? dynamic_cast<CVirtualScript*>(o->script) : nullptr;
}

bool loaderFaded() { return readout::loaderFadeState() == 0 && !readout::loaderFadeTimerRunning(); }

bool loaderFadeOver(int maxFrames) {
  // A notify posted just before may not have started the fade yet, and loaderFaded could then hold
  // too early; two frames give it time to begin.
  GameRunner::frames(2);
  return GameRunner::framesUntil(loaderFaded, maxFrames);
}

bool pastTheLoadingWindow() {
  GameRunner::notify("00_game_interface", 555, "00_loader");
  // The loading window waits for a click; then the fade into the room.
  GameRunner::frames(100);
  // The click goes to the middle of the window after 100 frames, 2 s at the default frame time. A
  // step that fails ends the chain, so the fade is not waited for after a lost click.
  if (!(GameRunner::pointerTo(0.5f, 0.5f) && GameRunner::leftButton(true) && GameRunner::leftButton(false)))
    return false;
  return loaderFadeOver() && GameRunner::pointerTo(0.95f, 0.05f);
}

bool enterRoomByCamMove(int room) {
  if (GameRunner::var("cur_room") != room) {
    // Room 3 gives 80301, its camera 1. The room is read again at the end because a finished fade
    // does not prove that the move was carried out.
    GameRunner::notify("01_cam_move", 80001 + room * 100);
    if (!loaderFadeOver()) return false;
  }
  return GameRunner::var("cur_room") == room;
}

}  // namespace tb
