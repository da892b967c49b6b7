#include "app/GameApp.h"

#include "app/FramePacer.h"
#include "app/ScriptGuard.h"
#include "app/SettingsDialog.h"
#include "app/SoundOptions.h"
#include "archive/DataArchive.h"
#include "archive/FolderArchive.h"
#include "archive/NoCasePath.h"
#include "base/Log.h"
#include "base/Text.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/FrameState.h"
#include "objects/Hero.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "platform/PluginsConfig.h"
#include "platform/RegularFile.h"
#include "services/ObjectServices.h"
#include "services/ScreenServices.h"
#include "sound/SfxCore.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreAnimation.h>
#include <OgreArchiveManager.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreConfigFile.h>
#include <OgreControllerManager.h>
#include <OgreEntity.h>
#include <OgreFontManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <OgrePass.h>
#include <OgreRenderQueue.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <sstream>

const char* const kGameTitle = "Ashgrove Vessiks - Orvelin Draum";

// The option store and the string table come before the application object, so that they
// outlive it.
COptions g_options;
CStringTable g_strings;
CGameApp g_app;

namespace {

constexpr float kAspect = 4.0f / 3.0f;

bool contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// Sets a render-system option only when the render system offers it: the GL render
// system throws for names it does not know (the Direct3D-only ones).
bool setIfOffered(Ogre::RenderSystem* rs, const std::string& name, const std::string& value) {
  const Ogre::ConfigOptionMap& opts = rs->getConfigOptions();
  if (opts.find(name) == opts.end()) return false;
  rs->setConfigOption(name, value);
  return true;
}

bool offers(Ogre::RenderSystem* rs, const std::string& name) {
  return rs->getConfigOptions().count(name) != 0;
}

// The GL render system names its modes "W x H"; the option store keeps the
// "W x H @ 32-bit colour" form the options file uses.
std::string videoModeFor(Ogre::RenderSystem* rs, const std::string& stored) {
  const Ogre::ConfigOptionMap& opts = rs->getConfigOptions();
  auto it = opts.find("Video Mode");
  if (it == opts.end()) return stored;
  int w = 0, h = 0;
  if (std::sscanf(stored.c_str(), "%d x %d", &w, &h) != 2) return stored;
  for (const auto& v : it->second.possibleValues) {
    int vw = 0, vh = 0;
    if (std::sscanf(v.c_str(), "%d x %d", &vw, &vh) == 2 && vw == w && vh == h) return v;
  }
  // Not among the listed modes: the windowed GL render system accepts any size.
  return Ogre::StringConverter::toString(w) + " x " + Ogre::StringConverter::toString(h);
}

// Replaces material textures by "BaseWhite" once, at the first script after the
// material scripts have been parsed (-notex with a "Data" location).
class CTextureFallbackListener : public Ogre::ResourceGroupListener {
 public:
  void scriptParseStarted(const Ogre::String& scriptName, bool&) override {
    if (!m_armed || !m_materialsSeen || contains(scriptName, ".material")) return;
    m_armed = false;
    auto it = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (it.hasMoreElements()) {
      Ogre::MaterialPtr mat = Ogre::static_pointer_cast<Ogre::Material>(it.getNext());
      if (contains(mat->getName(), "01_jeep/jeep") || contains(mat->getName(), "00_mask_metal")) continue;
      for (Ogre::Technique* tech : mat->getTechniques()) {
        for (Ogre::Pass* pass : tech->getPasses()) {
          for (Ogre::TextureUnitState* tus : pass->getTextureUnitStates()) {
            if (tus->getAnimationDuration() != 0) {
              for (unsigned f = 0; f < tus->getNumFrames(); ++f) tus->setFrameTextureName("BaseWhite", f);
              continue;
            }
            const Ogre::String& name = tus->getTextureName();
            if (!name.empty() && name.find('.') != Ogre::String::npos) tus->setTextureName("BaseWhite");
          }
        }
      }
    }
  }
  void scriptParseEnded(const Ogre::String& scriptName, bool) override {
    if (contains(scriptName, ".material")) m_materialsSeen = true;
  }
  void resourceGroupScriptingStarted(const Ogre::String&, size_t) override {}
  void resourceGroupScriptingEnded(const Ogre::String&) override {}
  void resourceGroupLoadStarted(const Ogre::String&, size_t) override {}
  void resourceLoadStarted(const Ogre::ResourcePtr&) override {}
  void resourceLoadEnded() override {}
  void worldGeometryStageStarted(const Ogre::String&) override {}
  void worldGeometryStageEnded() override {}
  void resourceGroupLoadEnded(const Ogre::String&) override {}

 private:
  bool m_armed = true;
  bool m_materialsSeen = false;
};

void logSink(const std::string& text) { logOutput(text.c_str()); }

}  // namespace


CommandLineFlags parseCommandLine(const std::string& cl) {
  CommandLineFlags f;
  f.setup = contains(cl, "-setup");
  f.screens = contains(cl, "-screens");
  if (contains(cl, "-record")) f.recordPlay = 0;
  if (contains(cl, "-play")) f.recordPlay = 1;
  f.soundOn = !contains(cl, "-nosfx");
  f.noTextures = contains(cl, "-notex");
  f.lowVideoMemory = contains(cl, "-lowvideomem");
  f.log = contains(cl, "-log");
  f.info = contains(cl, "-info");
  f.trace = contains(cl, "-trace");
  f.cheats = contains(cl, "-cheats");
  return f;
}

namespace {

float optionWalkSpeed() {
  if (!g_app.options.has("walk_speed")) return CHero::kDefaultWalkSpeed;
  return static_cast<float>(std::strtod(g_app.options["walk_speed"].text.c_str(), nullptr));
}

}  // namespace

CGameApp::CGameApp() { CHero::walkSpeedSource = &optionWalkSpeed; }

CGameApp::~CGameApp() { releaseEngine(); }

SoundSettings soundSettings(COptions& options, bool soundOn) {
  auto volume = [&](const char* key) { return options.has(key) ? textToInt(options[key].text) : 0; };
  return SoundSettings{soundOn, volume("MusicVolume"), volume("SoundVolume")};
}

void CGameApp::applyFlags(const CommandLineFlags& f) {
  setupDialog = f.setup;
  screenshots = f.screens;
  recordPlayMode = f.recordPlay;
  // A recording and its replay draw the scripts' random numbers from one fixed sequence.
  if (recordPlayMode != -1) ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  soundOn = f.soundOn;
  cheats = f.cheats;
  noTextures = f.noTextures;
  lowVideoMemory = f.lowVideoMemory;
  log = f.log;
  infoTitle = f.info;
  trace = f.trace;
}

bool CGameApp::setup() {
  m_released = false;
  // The log manager comes first so that the engine log is only a file under -log.
  if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
  Ogre::LogManager& lm = Ogre::LogManager::getSingleton();
  // A FIFO or device in the place of the log or the engine's settings (logged) is not
  // opened: its open would block. The game then runs without that file.
  const bool logFile = log && platform::checkRegularFile("game.log") != platform::FileCheck::Refused;
  const std::string settings = platform::checkRegularFile("game.cfg") == platform::FileCheck::Refused ? "" : "game.cfg";
  if (!lm.getDefaultLog()) lm.createLog("game.log", true, false, !logFile);

  // A player's data folder may hold the plug-in list of another platform; the list
  // installed beside the binary serves then.
  std::string why;
  const std::string plugins = platform::choosePluginsConfig("plugins.cfg", why);
  root = new Ogre::Root(plugins, settings, logFile ? "game.log" : "");
  if (!why.empty()) printLog("%s", why.c_str());

  archiveFactory = new CDataArchiveFactory(log);
  Ogre::ArchiveManager::getSingleton().addArchiveFactory(archiveFactory);
  // Resources are found in any letter case and with either separator.
  useNoCaseResources();

  if (!configureRenderSystem()) return false;
  setupResources();
  createSceneManager();
  sfxCore.init(soundSettings(options, soundOn));
  initialiseResources();
  applyFontScroll();
  root->addFrameListener(this);
  afterSetup();
  return true;
}

bool CGameApp::configureRenderSystem() {
  // What a game killed while it wrote a profile or the options left behind.
  options.removeInterruptedWrites();
  options.setDefaults();
  options.loadOptions();

  if (setupDialog) {
    printLog("DIALOG");
    if (!runSettingsDialog(*root, options)) {
      startupFailed = root->getAvailableRenderers().empty();
      return false;
    }
  }

  const Ogre::RenderSystemList& systems = root->getAvailableRenderers();
  if (systems.empty()) {
    OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                "No render system is available: check the plug-ins named in plugins.cfg",
                "CGameApp::configureRenderSystem");
  }
  Ogre::RenderSystem* rs = systems.front();
  for (Ogre::RenderSystem* candidate : systems) {
    if (candidate->getName() == options["RenderSubsystem"].text) {
      rs = candidate;
      break;
    }
  }
  root->setRenderSystem(rs);

  if (options["Full Screen"].text == "No") {
    platform::DesktopInfo desk = platform::desktopInfo();
    // X reports a 32-bit desktop as depth 24.
    if (desk.valid && desk.depth < 24) {
      platform::Answer a = platform::messageBox(
          "Unable to run game in windowed mode. Switch desktop color resolution to 32 bit.\n\nPress 'OK' to "
          "play game in fullscreen mode or press 'Cancel' to quit the game.",
          "Color resolution warning", platform::Buttons::OkCancel, platform::Icon::Warning);
      if (a == platform::Answer::Cancel) return false;
      options["Full Screen"].text = "Yes";
    }
  }

  setIfOffered(rs, "Full Screen", options["Full Screen"].text);

  if (options["Full Screen"].text == "No") {
    platform::DesktopInfo desk = platform::desktopInfo();
    const char* mode = "1024 x 768 @ 32-bit colour";
    if (desk.valid && desk.height <= 600)
      mode = "640 x 480 @ 32-bit colour";
    else if (desk.valid && desk.height <= 800)
      mode = "800 x 600 @ 32-bit colour";
    setIfOffered(rs, "Video Mode", videoModeFor(rs, mode));
  } else {
    setIfOffered(rs, "Video Mode", videoModeFor(rs, options["Video Mode"].text));
  }

  if (options.has("aa_level") && offers(rs, "Anti aliasing")) {
    const auto& values = rs->getConfigOptions().at("Anti aliasing").possibleValues;
    if (!values.empty()) {
      int idx = Ogre::StringConverter::parseInt(options["aa_level"].text);
      if (idx < 0 || idx >= static_cast<int>(values.size())) idx = static_cast<int>(values.size()) - 1;
      options["Anti aliasing"].text = values[idx];
    }
  }

  setIfOffered(rs, "VSync", options["VSync"].text);

  if (contains(rs->getName(), "Direct3D9") || contains(rs->getName(), "Direct3D8")) {
    setIfOffered(rs, "Anti aliasing", options["Anti aliasing"].text);
    setIfOffered(rs, "Allow NVPerfHUD", options["Allow NVPerfHUD"].text);
    setIfOffered(rs, "Floating-point mode", options["Floating-point mode"].text);
  }

  if (offers(rs, "Rendering Device")) {
    const auto& devs = rs->getConfigOptions().at("Rendering Device").possibleValues;
    if (!devs.empty()) options["Rendering Device"].text = devs.front();
    setIfOffered(rs, "Rendering Device", options["Rendering Device"].text);
  }

  const bool scaleOffered = offers(rs, "Scale non-alpha textures");
  const bool videoMemOffered = offers(rs, "Video Memory");

  options.saveOptions();

  if (!options.has("app_name")) options["app_name"] = OptionValue{kGameTitle, 0};

  window = root->initialise(true, options["app_name"].text);
  OgreBites::WindowEventUtilities::_addRenderWindow(window);
  m_windowClosed = false;
  {
    void* dpy = nullptr;
    unsigned long xid = 0;
    window->getCustomAttribute("XDISPLAY", &dpy);
    window->getCustomAttribute("WINDOW", &xid);
    platform::fixWindowSize(dpy, xid, static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()));
    platform::acceptCloseRequests(dpy, xid);
  }

  if (!lowVideoMemory && videoMemOffered) {
    int mb = Ogre::StringConverter::parseInt(rs->getConfigOptions().at("Video Memory").currentValue);
    if (mb >= 1 && mb <= 20) {
      platform::messageBox("Too low video memory detected.", "Low video memory error", platform::Buttons::Ok,
                           platform::Icon::Warning);
      startupFailed = true;
      return false;
    }
    if (mb >= 21 && mb <= 39) {
      platform::Answer a = platform::messageBox(
          "Low video memory detected. Press 'OK' to play the game with lower quality graphics or press "
          "'Cancel' to quit the game.",
          "Low video memory warning", platform::Buttons::OkCancel, platform::Icon::Warning);
      if (a == platform::Answer::Cancel) return false;
      lowVideoMemory = true;
    }
  }

  if (!lowVideoMemory) {
    if (scaleOffered) rs->setConfigOption("Scale non-alpha textures", "1");
    int mips = options.has("mip_num") ? Ogre::StringConverter::parseInt(options["mip_num"].text) : 3;
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(mips);
    Ogre::MaterialManager::getSingleton().setActiveScheme("Default");
  } else {
    if (scaleOffered) rs->setConfigOption("Scale non-alpha textures", "2");
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(1);
    Ogre::MaterialManager::getSingleton().setActiveScheme("low");
    if (options["Full Screen"].text == "Yes") window->setFullscreen(true, 800, 600);
  }
  return true;
}

namespace {

// Where a relative location is looked for, for the messages.
std::string inFolder(const std::string& path) {
  std::error_code ec;
  const std::string here = std::filesystem::current_path(ec).string();
  if (path.empty()) return here;
  return path[0] == '/' || here.empty() ? path : here + "/" + path;
}

}  // namespace

bool addResourceLocations(const std::string& configFile) {
  Ogre::ConfigFile cf;
  if (platform::checkRegularFile(configFile) != platform::FileCheck::Regular) return false;
  cf.load(configFile, "\t:=", true);
  bool dataSeen = false;
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  for (const auto& section : cf.getSettingsBySection()) {
    for (const auto& kv : section.second) {
      const std::string& type = kv.first;
      const std::string& location = kv.second;
      // The location as it is on disk: a name written in another case or with '\' opens the
      // file or folder it resolves to, whatever the archive type.
      const std::string resolved = nocase::find(location);
      const bool missing = resolved.empty();
      if (missing) {
        const std::string line = "\nWARNING: " + configFile + " names a " + (type == "FileSystem" ? "folder" : "file") +
                                 " that is not there: " + inFolder(nocase::slashes(location)) + " (group " +
                                 section.first + ")\n";
        // The terminal has it once: under -log the log's own console output takes it there.
        if (!logConsole()) platform::consoleWrite(line);
        printLog("%s", line.c_str());
        // The engine opens a Zip archive as it adds it, and a missing one would end the start.
        if (type == "Zip") continue;
      }
      try {
        rgm.addResourceLocation(missing ? location : resolved, type, section.first, false);
      } catch (const Ogre::ItemIdentityException& e) {
        // The engine knows no archive of this type.
        if (!contains(e.getDescription(), "archive factory")) throw;
        throw StartupError(configFile + " in " + inFolder("") + " names the location \"" + location +
                           "\" of type \"" + type + "\", a type this game does not read (FileSystem, Data, Zip)");
      }
      if (type == "Data") dataSeen = true;
    }
  }
  return dataSeen;
}

void CGameApp::setupResources() {
  if (addResourceLocations("resources.cfg")) dataLocationSeen = true;
  // Every shadow technique of the engine loads its shadow-volume programs from the engine's
  // own media; without them a scene that switches shadows on ends the program.
  const std::string shadowMedia = std::string(KRO_OGRE_MEDIA_DIR) + "/ShadowVolume";
  std::error_code ec;
  if (std::filesystem::is_directory(shadowMedia, ec))
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(shadowMedia, "FileSystem", Ogre::RGN_INTERNAL);
  else
    printLog("\nWARNING: The engine's shadow media [%s] is missing: scenes with shadows will fail", shadowMedia.c_str());
  Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
      options.getUserFolder(), "FileSystem", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

void CGameApp::createSceneManager() {
  sceneMgr = root->createSceneManager(Ogre::ST_GENERIC, kGameTitle);
  if (!overlaySystem) overlaySystem = new Ogre::OverlaySystem();
  sceneMgr->addRenderQueueListener(overlaySystem);
}

void CGameApp::initialiseResources() {
  CTextureFallbackListener* listener = nullptr;
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  if (noTextures && dataLocationSeen) {
    listener = new CTextureFallbackListener();
    rgm.addResourceGroupListener(listener);
  }
  // A script file that Ogre refuses is dropped by itself; the others load.
  scriptguard::install();
  rgm.initialiseAllResourceGroups();
  // An overlay script adds a container to its overlay before the container's children, and Ogre
  // gives each child added later its container's z-order plus one: every sibling the same, the
  // tie among them broken by where their passes happen to lie in memory, so a slider's knob
  // could draw under its bar in one run and over it in the next. Numbered again now that every
  // script is read, siblings draw in the order of their names, the same in every run.
  auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
  while (overlays.hasMoreElements()) {
    Ogre::Overlay* overlay = overlays.getNext();
    overlay->setZOrder(overlay->getZOrder());
  }
  // Ogre 1.12 loads a font only when a text area first draws, after it has laid out its
  // glyphs, so a caption set before that stays blank: the fonts are loaded here.
  auto fonts = Ogre::FontManager::getSingleton().getResourceIterator();
  while (fonts.hasMoreElements()) {
    Ogre::ResourcePtr font = fonts.getNext();
    try {
      font->load();
    } catch (const Ogre::Exception& e) {
      fontFault(font, e.getDescription());
    } catch (const std::bad_alloc&) {
      fontFault(font, "not enough memory for what its file claims");
    }
  }
  if (listener) {
    rgm.removeResourceGroupListener(listener);
    delete listener;
  }
}

void CGameApp::fontFault(const Ogre::ResourcePtr& font, const std::string& why) {
  const auto* f = dynamic_cast<const Ogre::Font*>(font.get());
  const std::string source = f ? f->getSource() : std::string();
  printLog("\nERROR: Can't load font [%s] from [%s]: %s", font->getName().c_str(), source.c_str(), why.c_str());
  for (const auto& fault : fontFaults)
    if (fault.first == source) return;
  fontFaults.emplace_back(source, why);
}

void CGameApp::menusFailed(const std::string& why) {
  std::string text = "The game cannot go on: its menus cannot be built";
  for (const auto& fault : fontFaults)
    text += ": the font file " + fault.first + " cannot be read (" + fault.second + ")";
  if (fontFaults.empty()) text += " (" + why + ")";
  // Once in the log and once on the terminal: without dialogs the box's own line is both.
  if (platform::dialogsShown()) {
    printLog("\n%s", text.c_str());
    // Under -log the log's own console output takes it to the terminal.
    if (!logConsole()) platform::consoleWrite(text + "\n");
  }
  platform::messageBox(text, "The game cannot start", platform::Buttons::Ok, platform::Icon::Error);
  startupFailed = true;
  quit = true;
}

void CGameApp::applyFontScroll() {
  if (!options.has("font_scroll_x") || !options.has("font_scroll_y")) return;
  float x = Ogre::StringConverter::parseReal(options["font_scroll_x"].text);
  float y = Ogre::StringConverter::parseReal(options["font_scroll_y"].text);
  auto it = Ogre::MaterialManager::getSingleton().getResourceIterator();
  while (it.hasMoreElements()) {
    Ogre::MaterialPtr mat = Ogre::static_pointer_cast<Ogre::Material>(it.getNext());
    if (mat->getNumTechniques() == 0) continue;
    Ogre::Technique* tech = mat->getTechnique(0);
    if (tech->getNumPasses() == 0) continue;
    Ogre::Pass* pass = tech->getPass(0);
    if (pass->getNumTextureUnitStates() == 0) continue;
    Ogre::TextureUnitState* tus = pass->getTextureUnitState(0);
    if (tus->getTextureName() == "00_font_01Texture") tus->setTextureScroll(x, y);
  }
}

void CGameApp::afterSetup() {
  if (!Ogre::ResourceGroupManager::getSingleton().resourceExists(
          Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, "font.fontdef")) {
    strings.collecting = true;
  }
  input = new CInputManager(recordPlayMode, "game.env");
  input->pointerActive = false;

  Ogre::Animation::setDefaultInterpolationMode(Ogre::Animation::IM_LINEAR);
  Ogre::Animation::setDefaultRotationInterpolationMode(Ogre::Animation::RIM_LINEAR);

  camera = sceneMgr->createCamera("default");
  sceneMgr->getRootSceneNode()->attachObject(camera);
  sceneMgr->showBoundingBoxes(false);
  createViewport();

  try {
    loadWorld("start.scene");
  } catch (const Ogre::FileNotFoundException& e) {
    // Neither the working folder nor any resource location holds the first scene.
    if (!contains(e.getDescription(), "start.scene")) throw;
    throw StartupError("start.scene not found in " + inFolder("") +
                       " nor in the resource locations its resources.cfg names: give the folder that holds " +
                       "your copy of the game's data");
  }
  strings.writeFontDef();
}

void CGameApp::makeCameraCurrent(Ogre::Camera* cam) {
  camera = cam;
  if (!camera) return;
  camera->setAspectRatio(kAspect);
  if (viewport) viewport->setCamera(camera);
}

void CGameApp::createViewport() {
  if (!camera) return;
  viewport = window->addViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
  viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
  camera->setAspectRatio(kAspect);
}

void CGameApp::selectFirstCamera() {
  const auto& cams = sceneMgr->getCameras();
  if (cams.empty()) return;
  makeCameraCurrent(cams.begin()->second);
}

void CGameApp::setCamera(const std::string& name) { makeCameraCurrent(sceneMgr->getCamera(name)); }

void CGameApp::shutdown() {
  if (sceneMgr) {
    Ogre::SceneNode* rootNode = sceneMgr->getRootSceneNode();
    for (int i = 0; i < g_objects.count(); ++i) {
      CGameObject* o = g_objects.at(i);
      if (!o || !o->node) continue;
      Ogre::SceneNode* parent = o->node->getParentSceneNode();
      if (parent && parent != rootNode) {
        parent->removeChild(o->node);
        rootNode->addChild(o->node);
      }
    }
    if (pickQuery) {
      sceneMgr->destroyQuery(pickQuery);
      pickQuery = nullptr;
    }
  }
}

void CGameApp::releaseEngine() {
  if (m_released) return;
  m_released = true;
  delete input;
  input = nullptr;
  if (window) OgreBites::WindowEventUtilities::_removeRenderWindow(window);
  if (root) root->removeFrameListener(this);
  if (sceneMgr && overlaySystem) sceneMgr->removeRenderQueueListener(overlaySystem);
  scriptguard::uninstall();  // while the loaders it stands for are there
  delete overlaySystem;
  overlaySystem = nullptr;
  delete root;
  root = nullptr;
  delete archiveFactory;
  archiveFactory = nullptr;
  window = nullptr;
  viewport = nullptr;
  camera = nullptr;
  sceneMgr = nullptr;
  pickQuery = nullptr;
  hovered = followedObject = cameraHolder = nullptr;
  g_frame.messages.clear();
}

std::string readShortcutUrl(const std::string& path) {
  // A shortcut file is a few short lines; 64 KiB leaves room for any long address, and a
  // larger file (logged) is not read, so a huge one cannot take the memory at the exit.
  const std::size_t kMaxShortcutBytes = 64u << 10;
  std::string bytes;
  if (!platform::readWholeFile(path, bytes, kMaxShortcutBytes)) return "";
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 4, "URL=") != 0) continue;
    std::string url = line.substr(4);
    if (url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0) return url;
    return "";
  }
  return "";
}

void CGameApp::exitProgram() {
  traceDump();
  sfxCore.freeAllSounds();
  releaseEngine();
  if (!log) {
    std::string url = readShortcutUrl("survey/url.url");
    if (!url.empty()) platform::openUrl(url);
  }
}

void CGameApp::advanceClock(float seconds) {
  double ms = static_cast<double>(seconds) * 1000.0 + m_clockRemainder;
  if (ms < 0) ms = 0;
  g_frame.frameTime = static_cast<std::int32_t>(ms);
  m_clockRemainder = ms - g_frame.frameTime;
  g_frame.gameClock += g_frame.frameTime;
}

bool CGameApp::frameStarted(const Ogre::FrameEvent& evt) {
  if (window) {
    void* dpy = nullptr;
    unsigned long xid = 0;
    window->getCustomAttribute("XDISPLAY", &dpy);
    window->getCustomAttribute("WINDOW", &xid);
    if (platform::pollCloseRequest(dpy, xid) && !m_windowClosed) {
      m_windowClosed = true;
      printLog("\nThe window's close request came in");
    }
  }
  OgreBites::WindowEventUtilities::messagePump();
  if (trace) traceDump();
  if (infoTitle) showInfoTitle();
  const bool active = window && window->isActive();
  if (input) input->capture();
  if (skipFrame) {
    skipFrame = false;
    return true;
  }
  if (!window) return false;
  if (m_windowClosed || window->isClosed()) {
    // The window's pump closes the window itself when the request reaches it first.
    printLog(m_windowClosed ? "\nThe frame loop ends on the window's close request"
                            : "\nThe frame loop ends: the window pump closed the window");
    return false;
  }

  if (m_wasActive && !active) {
    if (sfxCore.enabled) audio::pause();
  } else if (!m_wasActive && active) {
    postToEveryObject(MSG_ACTIVATE);
    if (sfxCore.enabled) audio::start();
  }
  m_wasActive = active;
  if (!active) return true;

  advanceClock(fixedFrameSeconds > 0 ? fixedFrameSeconds : evt.timeSinceLastFrame);
  updateObjects(evt);
  if (sfxCore.enabled) sfxCore.update(g_frame.frameTime);
  processMessages();
  followBone();
  updatePick();
  return !quit;
}

bool CGameApp::undrawnFrame(float seconds) {
  Ogre::FrameEvent evt;
  evt.timeSinceLastFrame = seconds;
  evt.timeSinceLastEvent = seconds;
  if (!root->_fireFrameStarted(evt)) return false;
  // The frame may have loaded another scene: read the scene's pointers only now.
  Ogre::SceneManager* scene = sceneMgr;
  Ogre::Camera* cam = viewport ? viewport->getCamera() : nullptr;
  if (scene && cam) {
    root->_pushCurrentSceneManager(scene);
    Ogre::ControllerManager::getSingleton().updateAllControllers();
    scene->_applySceneAnimations();
    scene->_updateSceneGraph(cam);
    Ogre::RenderQueue* queue = scene->getRenderQueue();
    queue->clear();
    Ogre::VisibleObjectsBoundsInfo bounds;
    scene->_findVisibleObjects(cam, &bounds, false);
    if (viewport->getOverlaysEnabled())
      Ogre::OverlayManager::getSingleton()._queueOverlaysForRendering(cam, queue, viewport);
    queue->clear();
    root->_popCurrentSceneManager(scene);
  }
  if (!root->_fireFrameRenderingQueued(evt)) return false;
  return root->_fireFrameEnded(evt);
}

void CGameApp::renderLoop() {
  if (fixedFrameSeconds <= 0 || drawEvery <= 1) {
    // Ogre's own loop, with the pacer's rest before each frame.
    int hz = 0;
    if (window) {
      void* dpy = nullptr;
      unsigned long xid = 0;
      window->getCustomAttribute("XDISPLAY", &dpy);
      window->getCustomAttribute("WINDOW", &xid);
      hz = platform::refreshRate(dpy, xid);
    }
    CFramePacer pacer(CFramePacer::wanted(options["VSync"].text == "Yes", fixedFrameSeconds, recordPlayMode), hz);
    if (pacer.enabled())
      printLog("\nThe display refreshes at %d Hz%s", static_cast<int>(1000000 / pacer.intervalUs()),
               hz ? "" : " (not told: taken as 60)");
    root->getRenderSystem()->_initRenderTargets();
    root->clearEventTimes();
    root->queueEndRendering(false);
    bool told = false;
    while (!root->endRenderingQueued()) {
      pacer.beforeFrame();
      if (!root->renderOneFrame()) break;
      pacer.afterFrame();
      if (pacer.resting() && !told) {
        told = true;
        printLog("\nThe swap does not wait for the display: each frame waits out its refresh interval");
      }
    }
    return;
  }
  root->getRenderSystem()->_initRenderTargets();
  root->clearEventTimes();
  root->queueEndRendering(false);
  int undrawn = 0;
  while (!root->endRenderingQueued()) {
    const bool draw = screenshots || ++undrawn >= drawEvery;
    if (draw) undrawn = 0;
    if (!(draw ? root->renderOneFrame(fixedFrameSeconds) : undrawnFrame(fixedFrameSeconds))) break;
  }
}

void CGameApp::showInfoTitle() {
  if (!window) return;
  if (!m_windowHandleFetched) {
    m_windowHandleFetched = true;
    return;
  }
  Ogre::RenderSystem* rs = root->getRenderSystem();
  float fps = viewport ? viewport->getTarget()->getStatistics().lastFPS : 0.0f;
  size_t tris = 0;
  int targets = 0;
  auto rtIt = rs->getRenderTargetIterator();
  while (rtIt.hasMoreElements()) {
    tris += rtIt.getNext()->getStatistics().triangleCount;
    ++targets;
  }
  unsigned mb = static_cast<unsigned>((Ogre::MeshManager::getSingleton().getMemoryUsage() +
                                       Ogre::TextureManager::getSingleton().getMemoryUsage()) /
                                      1048576);
  char title[512];
  std::snprintf(title, sizeof title, "%s (FPS: %.2f, Tris: %d, VideoMem: %.2fmb RttNum: %d --- %d) RSys: %s (%dx%dx%d)",
                kGameTitle, fps, static_cast<int>(tris), static_cast<double>(mb), targets, pickingOff,
                rs->getName().c_str(), static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()),
                static_cast<int>(window->getColourDepth()));
  void* dpy = nullptr;
  unsigned long xid = 0;
  window->getCustomAttribute("XDISPLAY", &dpy);
  window->getCustomAttribute("WINDOW", &xid);
  platform::setWindowTitle(dpy, xid, title);
}

void CGameApp::attachCameraToBone(CGameObject* object, const std::string& bone) { ::attachCameraToBone(object, bone); }

void CGameApp::followBone() {
  if (!followedObject || !cameraHolder || !cameraHolder->node) return;
  Ogre::Entity* ent = followedObject->entity;
  if (!ent || !ent->hasSkeleton()) return;
  Ogre::SkeletonInstance* skel = ent->getSkeleton();
  if (!skel->hasBone(followedBone)) {
    // A name the skeleton lacks stops the following instead of ending the game.
    printLog("\nERROR: Camera can't follow bone [%s]: no such bone!", followedBone.c_str());
    followedObject = nullptr;
    cameraHolder = nullptr;
    return;
  }
  // The engine poses a skeleton only when it draws the entity: a rig out of view (a camera glide
  // seen from the camera on it) would never move. Pose it for this frame's animation time first.
  ent->_updateAnimation();
  Ogre::Bone* b = skel->getBone(followedBone);
  cameraHolder->node->setPosition(b->_getDerivedPosition());
  cameraHolder->node->setOrientation(b->_getDerivedOrientation());
}

int runAttempts(const std::function<void()>& attempt, const std::function<void()>& release, bool* failed) {
  bool retryAvailable = true;
  int attempts = 0;
  // The full text into the log only (under -log too), the player's plain one once on the
  // terminal and in the box: without dialogs the box's own line is the terminal's.
  auto giveUp = [&](const std::string& logged, const std::string& plain) {
    logFileOutput(("\n" + logged).c_str());
    if (platform::dialogsShown()) platform::consoleWrite(plain + "\n");
    platform::messageBox(plain, "An exception has occured!", platform::Buttons::Ok, platform::Icon::Error);
    if (failed) *failed = true;
  };
  for (;;) {
    ++attempts;
    try {
      attempt();
      break;
    } catch (const Ogre::Exception& e) {
      traceDump();
      const std::string description = e.getFullDescription();
      if (retryAvailable && contains(description, "Problems finding requested Direct3D driver")) {
        platform::messageBox("Some problems with current Direct3D settings.\n\nTrying to use default settings "
                             "(1024x768x32).",
                             "Warring!", platform::Buttons::Ok, platform::Icon::Information);
        platform::removeFile("game.cfg");
        retryAvailable = false;
        // Only one engine root may exist: the first attempt's goes before the second.
        release();
        continue;
      }
      // The player gets the engine's plain description, on the terminal and in the box; the
      // full one (exception type, source file and line) goes into the log.
      giveUp(description, "The game cannot go on: " + e.getDescription());
      break;
    } catch (const std::bad_alloc&) {
      // Past the loads that fail one resource on it: the game ends through its message.
      traceDump();
      giveUp("The game cannot go on: not enough memory", "The game cannot go on: not enough memory");
      break;
    }
  }
  return attempts;
}

int gameMain(const std::string& commandLine) {
  std::setlocale(LC_CTYPE, "");
  platform::setLogSink(&logSink);
  g_app.options.loadConfig("loc.cfg");

  if (!platform::displayAvailable()) {
    platform::consoleWrite(
        "\nERROR: No X display could be opened (is DISPLAY set?). The game needs a graphical desktop.\n");
    return 1;
  }
  if (platform::raiseWindowWithTitle(kGameTitle)) return 0;
  // Before the render system opens its connection to the display.
  platform::nameCloseRequests();

  CommandLineFlags flags = parseCommandLine(commandLine);
  g_app.applyFlags(flags);
  setLogConsole(flags.log);
  if (flags.trace) {
    g_traceOn = true;
    ++g_traceFileCounter;
  }

  // The data folder is the working folder: without its resource list nothing can start.
  if (platform::checkRegularFile("resources.cfg") != platform::FileCheck::Regular) {
    platform::messageBox("resources.cfg not found in " + inFolder("") +
                             ": give the folder that holds your copy of the game's data",
                         "The game cannot start", platform::Buttons::Ok, platform::Icon::Error);
    return kExitFailure;
  }

  bool failed = false;
  try {
    runAttempts(
        [] {
          if (g_app.setup()) {
            printLog("\n Video memory at start is %d mb", ScreenServices::getVideoMemory());
            g_app.renderLoop();
            g_app.shutdown();
          }
        },
        [] { g_app.releaseEngine(); }, &failed);
  } catch (const StartupError& e) {
    traceDump();
    platform::messageBox(e.what(), "The game cannot start", platform::Buttons::Ok, platform::Icon::Error);
    failed = true;
  }
  failed = failed || g_app.startupFailed;
  g_app.exitProgram();
  return failed ? kExitFailure : 0;
}
