// kro_datakit: writes the project's own data kit and the demo folder.
//
//   kro_datakit --data DIR --demo DIR --ginterface DIR --media DIR --plugins DIR --font FILE
//               --loc1 DIR --foreign DIR
//
// Binary resources (meshes, skeletons, pictures, cursors, sounds) are made here in code; the
// text scripts (materials, overlays, particles, the font definition, scenes) are copied from
// the media folder; the configuration files are written with the paths of this build.
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "Kit.h"
#include "LocRows.h"
#include "SceneXml.h"

namespace fs = std::filesystem;

namespace kit {

void writeBytes(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path);
}

void writeText(const std::string& path, const std::string& text) { writeBytes(path, text.data(), text.size()); }

void copyFile(const std::string& from, const std::string& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void makeDir(const std::string& path) { fs::create_directories(path); }

namespace {

// The kit's resource folders, all in the group "General".
const char* const kFolders[] = {"meshes", "skeletons", "materials", "textures", "overlays",
                                "particles", "texts", "sounds"};

std::string pluginsCfg(const Paths& p) {
  return "# Ogre plug-ins for the data kit and the demo\n"
         "PluginFolder=" + p.plugins + "\n"
         "Plugin=RenderSystem_GL\n"
         "Plugin=Plugin_ParticleFX\n"
         "Plugin=Plugin_OctreeSceneManager\n"
         "Plugin=Codec_STBI\n";
}

std::string resourcesCfg(const std::string& prefix, bool withWorkingFolder) {
  std::string s = "# Resource locations of the data kit\n[General]\n";
  if (withWorkingFolder) s += "FileSystem=.\n";
  for (const char* f : kFolders) s += std::string("FileSystem=") + prefix + f + "\n";
  return s;
}

const char* kLocCfg =
    "# Localisation settings\n"
    "[Settings]\n"
    "mip_num=3\n"
    "walk_speed=130\n";

// Copies every file of media/<sub> into <to>.
void copyMedia(const std::string& from, const std::string& to) {
  if (!fs::is_directory(from)) return;
  for (const auto& e : fs::directory_iterator(from)) {
    if (e.is_regular_file()) copyFile(e.path().string(), to + "/" + e.path().filename().string());
  }
}

void writeKit(const Paths& p) {
  fs::remove_all(p.data);
  for (const char* f : kFolders) makeDir(p.data + "/" + f);
  writeSkeletons(p.data + "/skeletons");
  writeMeshes(p.data + "/meshes");
  writeTextures(p.data + "/textures");
  writeSounds(p.data + "/sounds");
  writeLocationSounds(p.data + "/sounds");
  writeShowcase(p.data);
  writeGameInterface(p.data);
  writeCamMove(p.data);
  writeTutorial(p.data);
  writeDialogs(p.data);
  writeEffectScripts(p.data);
  writeCloseUps(p.data);
  writeStatusLine(p.data);
  writeDialogsOrvelin(p.data);
  writeFrontEnd(p.data);
  writeLogos(p.data);
  writeRope(p.data + "/meshes", p.data + "/skeletons");
  writePuzzles(p.data);
  for (const char* f : kFolders) copyMedia(p.media + "/kit/" + f, p.data + "/" + f);
  copyFile(p.font, p.data + "/texts/" + fs::path(p.font).filename().string());
  writeCursor(p.data + "/00_cursor_01.cur", 1);
  writeCursor(p.data + "/00_cursor_02.cur", 2);
  writeSplashBmp(p.data + "/splash.bmp");
  writeText(p.data + "/plugins.cfg", pluginsCfg(p));
  writeText(p.data + "/resources.cfg", resourcesCfg(fs::absolute(p.data).lexically_normal().string() + "/", false));
  writeText(p.data + "/loc.cfg", kLocCfg);
}

// The demo runs in its own folder and takes the kit's resources from ../data, next to it.
// A game folder made afresh: the cursors, the dialog picture and the configuration, with
// the kit's resources taken from the kit folder beside it.
void writeGameFolder(const Paths& p, const std::string& folder) {
  fs::remove_all(folder);
  makeDir(folder);
  for (const char* f : {"00_cursor_01.cur", "00_cursor_02.cur", "splash.bmp"})
    copyFile(p.data + "/" + f, folder + "/" + f);
  std::string rel = fs::relative(p.data, folder).string() + "/";
  writeText(folder + "/plugins.cfg", pluginsCfg(p));
  writeText(folder + "/resources.cfg", resourcesCfg(rel, true));
  writeText(folder + "/loc.cfg", kLocCfg);
}

void writeDemo(const Paths& p) {
  writeGameFolder(p, p.demo);
  copyMedia(p.media + "/demo", p.demo);
}

// The game interface's fixture folder: the location start scene; the tests write its
// start.scene.
void writeGameInterfaceFolder(const Paths& p) {
  writeGameFolder(p, p.ginterface);
  writeGameInterfaceScene(p.ginterface + "/01_location_start.scene");
  writeCamMoveScenes(p.ginterface);
  writeLoc1ScenarioScene(p.ginterface);
  writeLocationSoundScenes(p.ginterface);
  writeTutorialScene(p.ginterface + "/00_tutorial_fixture.scene");
  writeRoomEntryScenes(p.ginterface);
  writeLoc2345Scenes(p.ginterface);
  writeDialogsScene(p.ginterface);
  writeMoveZonesScene(p.ginterface);
  writeEffectScriptsScene(p.ginterface);
  writeCloseUpsScene(p.ginterface);
  writeRoomZonesScene(p.ginterface);
  writeStatusLineScene(p.ginterface);
  writeDialogsOrvelinScene(p.ginterface);
  writeFrontEndScene(p.ginterface + "/00_frontend_fixture.scene");
  writeLogosScenes(p.ginterface);
  writeHintTargetsScene(p.ginterface);
  writeLoc4LightsGap(p.ginterface);
  writeLoc5EngineGap(p.ginterface);
}

// Location 1's fixture folder, a game folder of its own, with the front end's menu scene
// "00_interface_start.scene" (the menus, their background, the title card and the loader),
// which a start scene of a run through the menus includes, and the logo sequence as its
// "start.scene": the folder ./run.sh starts the game in.
void writeLoc1Folder(const Paths& p) {
  writeGameFolder(p, p.loc1);
  writeLoc1Fixture(p.loc1);
  loc::writeLocationFixtures(p.loc1);
  writeFrontEndScene(p.loc1 + "/00_frontend_fixture.scene");
  writeLogosScenes(p.loc1);
  copyFile(p.loc1 + "/00_logos_road_menu.scene", p.loc1 + "/00_interface_start.scene");
  // The game's own first scene: the logos, then the menus, and location 1 from a new game.
  copyFile(p.loc1 + "/00_logos_road_start.scene", p.loc1 + "/start.scene");
  // The loader tells the game interface and the hint of the scene it leaves what it does;
  // the menu scene has plain objects of those names to hear it.
  std::ifstream menuFile(p.loc1 + "/00_interface_start.scene");
  sx::Scene menu;
  if (!menu.parse(std::string((std::istreambuf_iterator<char>(menuFile)), std::istreambuf_iterator<char>())))
    throw std::runtime_error("the menu scene cannot be read");
  menu.node("00_game_interface");
  menu.node("00_hint");
  writeText(p.loc1 + "/00_interface_start.scene", menu.text());
}

// The foreign folder: a game folder whose own files carry the traits of other people's data.
void writeForeignDataFolder(const Paths& p) {
  writeGameFolder(p, p.foreign);
  writeForeignFolder(p);
}

}  // namespace
}  // namespace kit

int main(int argc, char** argv) {
  kit::Paths paths;
  std::map<std::string, std::string*> args = {
      {"--data", &paths.data},       {"--demo", &paths.demo},       {"--ginterface", &paths.ginterface},
      {"--loc1", &paths.loc1},       {"--foreign", &paths.foreign}, {"--media", &paths.media},
      {"--plugins", &paths.plugins}, {"--font", &paths.font}};
  for (int i = 1; i + 1 < argc; i += 2) {
    auto it = args.find(argv[i]);
    if (it == args.end()) {
      std::fprintf(stderr, "kro_datakit: unknown argument %s\n", argv[i]);
      return 2;
    }
    *it->second = argv[i + 1];
  }
  for (const auto& a : args) {
    if (a.second->empty()) {
      std::fprintf(stderr, "kro_datakit: %s is missing\n", a.first.c_str());
      return 2;
    }
  }
  try {
    auto* logs = new Ogre::LogManager();
    logs->createLog("kro_datakit.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    auto* buffers = new Ogre::DefaultHardwareBufferManager();
    root->loadPlugin(paths.plugins + "/Codec_FreeImage");
    kit::writeKit(paths);
    kit::writeDemo(paths);
    kit::writeGameInterfaceFolder(paths);
    kit::writeLoc1Folder(paths);
    kit::writeForeignDataFolder(paths);
    delete buffers;
    delete root;
    delete logs;
  } catch (const Ogre::Exception& e) {
    std::fprintf(stderr, "kro_datakit: %s\n", e.getFullDescription().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kro_datakit: %s\n", e.what());
    return 1;
  }
  return 0;
}
