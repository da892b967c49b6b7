// The real game under Xvfb on a data folder full of faults: meshes, materials,
// textures, overlays, particle templates, bones, skeletons, sounds and scripts that are
// missing or damaged, damaged "Data" archives, a damaged "options.ini" and "game.env".
// It logs each fault, keeps drawing frames and ends cleanly when its window is closed.
// A scene file it cannot read ends it through its message, without a crash.
#include "SceneChains.h"
#include "TestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <zlib.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

using namespace std::chrono_literals;

namespace {

const std::string kData = KRO_DATA_DIR;

// A "Data" archive of (name, bytes, packed) entries.
struct Entry {
  std::string name, bytes;
  bool packed;
};
std::string archive(const std::vector<Entry>& entries) {
  std::string head = std::string("DATAFILE\0\0", 10);
  appendLe32(head, static_cast<std::uint32_t>(entries.size()));
  appendLe32(head, 0);
  std::string body;
  for (const Entry& e : entries) {
    std::string stored = e.bytes;
    if (e.packed) {
      uLongf n = compressBound(static_cast<uLong>(e.bytes.size()));
      stored.assign(n, '\0');
      compress(reinterpret_cast<Bytef*>(&stored[0]), &n, reinterpret_cast<const Bytef*>(e.bytes.data()),
               static_cast<uLong>(e.bytes.size()));
      stored.resize(n);
    }
    appendLe32(head, static_cast<std::uint32_t>(e.bytes.size()));
    appendLe32(head, e.packed ? static_cast<std::uint32_t>(stored.size()) : 0);
    appendLe32(head, 0);
    appendLe32(head, 0);
    appendLe32(head, static_cast<std::uint32_t>(e.name.size()));
    head += e.name;
    appendLe32(head, 0);
    body += stored + std::string(4, '\0');
  }
  return head + body;
}

std::string half(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

std::string noise(std::size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (char& c : s) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  return s;
}

class BrokenData : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) kt::printGameOutput(dir.path());
  }

  // The kit's folders (those that the faults do not replace) and the broken folder.
  void writeData(const std::string& startScene) {
    const std::string broken = dir.file("broken");
    kt::makeDirs(broken);
    const std::string box = kt::readFile(kData + "/meshes/00_box.mesh");
    const std::string chest = kt::readFile(kData + "/skeletons/00_chest_open.skeleton");
    kt::writeFile(broken + "/00_cut.mesh", half(box));
    kt::writeFile(broken + "/00_noise.mesh", noise(700, 1));
    kt::writeFile(broken + "/00_cut.skeleton", half(chest));
    kt::writeFile(broken + "/00_noise.skeleton", noise(300, 2));
    kt::writeFile(broken + "/00_broken.material",
                  "material 00_bad_syntax\n{\n  technique\n  {\n    pass\n    {\n      lighting maybe\n"
                  "      texture_unit\n      {\n        texture 00_noise.png\n      }\n");
    kt::writeFile(broken + "/00_textures.material",
                  "material 00_no_texture\n{\n technique\n {\n  pass\n  {\n   texture_unit\n   {\n"
                  "    texture no_such_picture.png\n   }\n  }\n }\n}\n"
                  "material 00_noise_texture\n{\n technique\n {\n  pass\n  {\n   texture_unit\n   {\n"
                  "    texture 00_noise.png\n   }\n  }\n }\n}\n");
    kt::writeFile(broken + "/00_noise.png", "\x89PNG\r\n\x1a\n" + noise(400, 3));
    kt::writeFile(broken + "/00_broken.overlay", "00_bad_overlay\n{\n  zorder 100\n  container Panel(x\n{\n");
    kt::writeFile(broken + "/00_broken.particle", "particle_system 00_bad_ps\n{\n  quota many\n  emitter Nowhere\n");
    kt::writeFile(broken + "/00_broken.fontdef", "font 00_bad_font\n{\n  type truetype\n  source no_such.ttf\n}\n");
    // Sounds: the ambience files damaged or cut short, a level cache of noise.
    const std::string ambience = kt::readFile(kData + "/sounds/00_env_01.ogg");
    kt::makeDirs(dir.file("sounds"));
    kt::writeFile(dir.file("sounds/00_env_01.ogg"), noise(5000, 4));
    kt::writeFile(dir.file("sounds/00_env_02.ogg"), half(ambience));
    kt::writeFile(dir.file("sounds/00_env_03.ogg"), "OggS");
    kt::writeFile(dir.file("sounds/00_env_03.ogg.lvl"), noise(37, 5));
    // Archives: noise, one cut short, one whose entry does not unpack, one that is missing.
    const std::string good = archive({{"00_from_archive.material", "material 00_from_archive\n{\n}\n", true},
                                      {"00_archive_notes.txt", "notes", false}});
    kt::writeFile(dir.file("noise.dat"), noise(333, 6));
    kt::writeFile(dir.file("cut.dat"), good.substr(0, good.size() - 12));
    std::string badZip = archive({{"00_bad_zip.material", "material 00_bad_zip\n{\n}\n", true}});
    badZip[badZip.size() - 8] ^= 0x55;
    kt::writeFile(dir.file("badzip.dat"), badZip);

    std::string resources = "[General]\nFileSystem=.\n";
    for (const char* sub : {"meshes", "skeletons", "materials", "textures", "overlays", "particles", "texts"})
      resources += "FileSystem=" + kData + "/" + sub + "\n";
    resources += "FileSystem=" + broken + "\nFileSystem=" + dir.file("sounds") + "\n";
    resources += "FileSystem=" + dir.file("no_such_folder") + "\n";
    resources += "Data=noise.dat\nData=cut.dat\nData=badzip.dat\nData=missing.dat\nZip=missing.zip\n";
    kt::writeFile(dir.file("resources.cfg"), resources);
    kt::writeFile(dir.file("start.scene"), startScene);
    kt::writeFile(dir.file("loc.cfg"), "[Settings]\nopt_name=Broken Run\nmip_num=x\nwalk_speed=-5\n");
    kt::writeMinimalConfig(dir.path());
    // The options file and the save file of the first profile, both damaged.
    const std::string user = dir.file("userdata/Tallbird Works/Broken Run");
    kt::makeDirs(user);
    kt::writeFile(user + "/options.ini", "[Options]\r\nFull Screen=No\r\nSoundVolume=" + std::string(300, '9') +
                                             "\r\nVideo Mode=garbage\r\n[Options\r\n" + noise(64, 7) + "\r\n");
    kt::writeFile(user + "/save_00.sav", noise(90, 8));
  }

  kt::TempDir dir{"broken"};
};

const char* const kBrokenScene = R"(<?xml version="1.0" encoding="UTF-8"?>
<scene formatVersion="0.2.0">
  <strings_table lang="en"><str id="abc"><en/></str><str><en data="no id"/></str></strings_table>
  <script_aliases><alias/><alias pattern="01_*" script="no_such_script"/></script_aliases>
  <includes><include name="start.scene"/><include name="/etc/passwd"/><include name="../start.scene"/></includes>
  <environment>
    <skyBox material="no_such_sky"/>
    <fog mode="sideways"/>
    <colourBackground r="x" g="0" b="0"/>
  </environment>
  <nodes>
    <node name="Camera">
      <position x="0" y="-700" z="220"/>
      <rotation qx="0.62932" qy="0" qz="0" qw="0.777146"/>
      <camera name="Camera" fov="45" projectionType="perspective"><clipping near="5" far="10000"/></camera>
    </node>
    <node name="00_missing_mesh"><entity name="00_missing_mesh" meshFile="00_no_such.mesh"/></node>
    <node name="00_cut_mesh"><entity name="00_cut_mesh" meshFile="00_cut.mesh"/></node>
    <node name="00_noise_mesh"><entity name="00_noise_mesh" meshFile="00_noise.mesh"/></node>
    <node name="00_missing_material"><entity name="00_missing_material" meshFile="00_box.mesh" material="00_no_such_material"/></node>
    <node name="00_bad_materials">
      <position x="200" y="0" z="0"/>
      <entity name="00_bad_materials" meshFile="00_quad.mesh" material="00_noise_texture"/>
      <node name="00_bad_materials_2"><entity name="00_bad_materials_2" meshFile="00_quad.mesh" material="00_no_texture"/></node>
      <node name="00_bad_materials_3"><entity name="00_bad_materials_3" meshFile="00_quad.mesh" material="00_bad_syntax"/></node>
    </node>
    <node name="00_no_script" script="no_such_script"><entity name="00_no_script" meshFile="00_box.mesh"/></node>
    <node name="01_aliased"/>
    <node name="00_chest" type="T_ANIM_OBJ" script="00_also_missing">
      <entity name="00_chest" meshFile="00_chest.mesh" selectable="true"/>
      <animations>
        <animation skeleton="00_no_such.skeleton" anim_name="open"/>
        <animation skeleton="00_cut.skeleton" anim_name="cut"/>
        <animation skeleton="00_noise.skeleton" anim_name="noise"/>
        <animation skeleton="01_guy_walk.skeleton" anim_name="walk"/>
      </animations>
      <node name="00_chest_fx">
        <particleSystem name="00_chest_fx_ps" templateName="00_no_such_template"/>
        <particleSystem name="00_chest_bone_ps" templateName="00_sparkles" attach_bone="00_no_such_bone"/>
      </node>
      <ribbonTrail name="00_chest_trail" attach_bone="00_no_such_bone" material="00_no_such_material"/>
    </node>
    <node name="00_plain_anim" type="T_ANIM_OBJ">
      <animations><animation skeleton="00_chest_open.skeleton" anim_name="open"/></animations>
    </node>
    <node name="00_rect"><rect2d name="00_rect" material="00_no_such_material" x="0" y="0" sx="0.1" sy="0.1"/></node>
    <node name="00_hud"><overlay name="00_no_such_overlay"/><overlay name="00_bad_overlay"/></node>
    <node name="00_halo">
      <billboardSet name="00_halo" material="00_no_such_material" type="point">
        <billboard name="00_halo_01"><position x="0" y="0" z="1"/></billboard>
      </billboardSet>
    </node>
    <node name="00_look"><lookTarget nodeName="00_nowhere"/><trackTarget nodeName="00_nowhere"/></node>
    <node name="01_guy" type="T_HERO_OBJ">
      <position x="-120" y="-120" z="0"/>
      <entity name="01_guy" meshFile="01_guy.mesh"/>
      <animations><animation skeleton="00_chest_talk.skeleton" anim_name="talk"/></animations>
    </node>
  </nodes>
  <externals><item type="material"><file name="00_no_such.material"/></item></externals>
</scene>
)";


TEST_F(BrokenData, GameLogsEveryFaultAndKeepsRunning) {
  writeData(kBrokenScene);
  // The last record presses on an object that is never under the pointer: the player puts the
  // pointer on it again in each following frame, logs every try and gives up after the last, so
  // the log tells that the game drew frames over the broken scene.
  kt::writeFile(dir.file("game.env"), "//ENGINE EVENT PLAYER FILE\n00000100 mouse -1 mov 0.5 0.5 null\n" +
                                          noise(200, 9) + "\n00000200 mouse 77 prs 0.5 0.5 00_chest\n"
                                          "00000300 mouse 00 prs nan inf 00_chest\n00000400 mouse 00 rel 0.5\n"
                                          "00000500 mouse 00 prs 0.5 0.5 00_look\n");
  const std::string log =
      kt::runGameUntilLogged(dir.path(), {"-log", "-play"}, "Event player gives up placing the pointer on 00_look", 1);
  const char* const expected[] = {
      // archives and resource locations
      "ERROR: Data archive [noise.dat] is damaged",
      "ERROR: Data archive [cut.dat] is damaged: file [00_archive_notes.txt] lies past its end",
      "ERROR: Zlib decompress error on file 00_bad_zip.material",
      "ERROR: Data archive [missing.dat] can't be opened",
      "no_such_folder] not found",
      "WARNING: resources.cfg names a file that is not there: ",
      "/missing.zip (group General)",
      // resource scripts
      "too many open brackets (3) '{' without matching closing bracket '}' in 00_broken.material",
      "in 00_broken.overlay",
      "ERROR: Can't load font [00_bad_font]",
      // sounds
      "SFX_CORE: Couldn't load file 00_env_01.ogg!",
      "SFX_CORE: Couldn't load file 00_env_03.ogg!",
      // the recording
      "WARNING: Event player skips line 6 of game.env: no such mouse button",
      "WARNING: Event player skips line 7 of game.env: the position is not a number",
      // the scene
      "ERROR: Can't find string 'abc' in any languages.",
      "dsi::ERROR->include 'start.scene' refused: that file is already being read",
      "dsi::ERROR->include '/etc/passwd' refused",
      "dsi::ERROR->include '../start.scene' refused",
      "dsi::ERROR->something went wrong while seting skyBox :(",
      "dsi::WARNING->invalid fog mode attribute : 'sideways', skipped !!!",
      "dsi::ERROR->entity '00_missing_mesh' failed to load, check the .scene",
      "dsi::ERROR->Header chunk didn't match either endian: Corrupted stream?",
      "dsi::ERROR->entity '00_noise_mesh' failed to load, check the .scene",
      "Can't assign material '00_no_such_material' to SubEntity of '00_missing_material'",
      "Can't assign material '00_bad_syntax' to SubEntity of '00_bad_materials_3'",
      "WARNING: There is no script [no_such_script]; the object lives without one",
      "WARNING: There is no script [00_also_missing]; the object lives without one",
      "dsi::ERROR->'00_chest_fx_ps' failed to load",
      "dsi::ERROR->particle system '00_chest_bone_ps': the node's first object has no bone '00_no_such_bone'",
      "dsi::ERROR->ribbon trail '00_chest_trail': the node's entity has no bone '00_no_such_bone'",
      "dsi::ERROR->material '00_no_such_material' of rect2d '00_rect' not found",
      "dsi::WARNING->overlay '00_no_such_overlay' not found, check the overlay scripts",
      "dsi::WARNING->overlay '00_bad_overlay' not found, check the overlay scripts",
      "dsi::WARNING->material '00_no_such_material' failed to load, billboardSet '00_halo'",
      "dsi::ERROR->taget sceneNode '00_nowhere' not found, skiping this target...",
      // the frames drawn
      "ERROR: Event player can't found 00_look (try 101)",
  };
  for (const char* line : expected) EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("An exception has occured"), std::string::npos);
  EXPECT_EQ(kt::countOf(log, "can't found 00_look"), 11) << "one try in each of eleven frames";
  // The healthy parts of the data still load: the archive's packed material and the kit.
  EXPECT_NE(log.find("Parsing script 00_from_archive.material"), std::string::npos) << "the cut archive's intact entry";
  EXPECT_NE(log.find("Parsing script 00_kit.material"), std::string::npos);
}

// The data kit's foreign folder: data as other people's tools write it (see its writer,
// tools/datakit/Foreign.cpp). Each trait gives its one line, everything else in the scene comes
// up, and the game runs its frames: the event player presses on the object whose mesh is
// missing, tries again in ten more frames and gives up.
TEST_F(BrokenData, ForeignDataGivesOneLineForEachFaultAndTheRestLoads) {
  namespace fs = std::filesystem;
  const std::string from = std::string(KRO_BINARY_DIR) + "/foreign";
  fs::copy(from, dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::string resources = kt::readFile(dir.file("resources.cfg"));
  for (size_t at; (at = resources.find("../data/")) != std::string::npos;) resources.replace(at, 8, kData + "/");
  // A location read after the refused overlay script, whose own script names its element
  // again: that name went with the refused file.
  kt::writeFile(dir.file("later/99_later.overlay"),
                "overlay 99_later_hud\n{\n    zorder 230\n    overlay_element 99_plain_hud_panel Panel\n    {\n"
                "        metrics_mode pixels\n        width 10\n        height 10\n    }\n}\n");
  kt::writeFile(dir.file("resources.cfg"), resources + "FileSystem=later\r\n");
  kt::writeFile(dir.file("game.env"), "//ENGINE EVENT PLAYER FILE\n00000100 mouse 00 prs 0.5 0.5 99_lost\n");
  const std::string log =
      kt::runGameUntilLogged(dir.path(), {"-log", "-play"}, "Event player gives up placing the pointer on 99_lost", 1);
  struct Case {
    const char* trait;
    std::vector<std::string> lines;   // each logged once
    std::vector<std::string> absent;  // never logged
  } cases[] = {
      {"a Zip archive named with '\\' and in another case",
       {"Parsing script 99_crate.material", "Texture '99_crate.png': Loading"},
       {"Unable to open zip", "skybox.zip (group General)", "Can't assign material '99_zip_paint'"}},
      {"a Data archive named with '\\' and in another case",
       {"Parsing script 99_props.material"},
       {"PROPS.DAT] can't be opened", "PROPS.DAT (group General)"}},
      {"a mesh in an old format", {"Warning: 99_old_crate.mesh uses an old format [MeshSerializer_v1.30]"}, {}},
      {"an animation linked from the entity's own skeleton",
       {"WARNING: Skeleton 99_bell.skeleton is the entity's own: its animations are there without a link"},
       {"Can't add animation"}},
      {"the own skeleton named in another case, another resource to the engine",
       {"Skeleton: Loading 99_BELL.skeleton"},
       {"Skeleton 99_BELL.skeleton is the entity's own", "Can't link skeleton 99_BELL.skeleton"}},
      {"a particle script with an affector type the engine lacks",
       {"ERROR: Script 99_newer.particle refused by the engine (Cannot find requested affector type.): the game "
        "goes on without what it defines",
        "dsi::ERROR->'99_rain_ps' failed to load", "dsi::ERROR->'99_mist_ps' failed to load"},
       {"The game cannot go on", "'99_fire_ps' failed to load"}},
      {"an overlay script with an element type the engine lacks",
       {"ERROR: Script 99_newer.overlay refused by the engine (Cannot locate factory for element type Ring): the "
        "game goes on without what it defines",
        "dsi::WARNING->overlay '99_plain_hud' not found, check the overlay scripts",
        "dsi::WARNING->overlay '99_ring_hud' not found, check the overlay scripts"},
       {}},
      {"a later overlay script with an element named as one of the refused file's",
       {"Parsing script 99_later.overlay"},
       {"Script 99_later.overlay refused", "99_plain_hud_panel already exists"}},
      {"a material script with a syntax error",
       {"Error: ScriptLexer - no matching open bracket '{' found for close bracket '}' at 99_broken.material:12"},
       {"Can't assign material '99_good_paint'", "Can't assign material '99_broken_paint'"}},
      {"two entities on one node",
       {"dsi::ERROR->'00_box.mesh' failed to load",
        "dsi::ERROR->'00_box.mesh' is fine: entity '99_twin_b' takes its node's name, and node '99_twins' has an "
        "entity of that name already",
        "dsi::ERROR->entity '99_twin_b' failed to load, check the .scene"},
       {"already exists"}},
      {"an animated object whose mesh is missing",
       {"dsi::ERROR->'99_lost.mesh' failed to load", "dsi::ERROR->entity '99_lost' failed to load, check the .scene"},
       {"animation 'swing' skipped", "animation 'open' skipped"}},
      {"an animated object without a skeleton", {"ERROR: animatable object '99_stiff' has no skeleton!"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trait);
    for (const std::string& line : c.lines) EXPECT_EQ(kt::countOf(log, line), 1) << line;
    for (const std::string& line : c.absent) EXPECT_EQ(log.find(line), std::string::npos) << line;
  }
  // Nothing else failed: the crate, both boxes, both bells, the first twin and the fire loaded.
  EXPECT_EQ(kt::countOf(log, "failed to load"), 6);
  EXPECT_EQ(kt::countOf(log, "no skeleton"), 1);
  EXPECT_EQ(kt::countOf(log, "can't found 99_lost"), 11) << "one try in each of eleven frames";
  const std::string err = kt::readFile(dir.file("stderr.txt"));
  // The refused scripts are told once on the terminal too (under -log, by the log's output).
  const std::string terminal = err + kt::readFile(dir.file("stdout.txt"));
  for (const char* refused : {"ERROR: Script 99_newer.particle refused", "ERROR: Script 99_newer.overlay refused"})
    EXPECT_EQ(kt::countOf(terminal, refused), 1) << refused << "\n" << terminal;
  EXPECT_EQ(err.find("An exception has occured"), std::string::npos) << err;
  EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
}

// A scene file that cannot be read ends the game through one plain line and its message box
// (a dialog, or its line on stderr when nobody is there), with the loader's text; the program
// ends with status 1, without a crash. Under -log the engine's full record goes into the log,
// and the terminal still has one line.
TEST_F(BrokenData, UnreadableIncludedSceneEndsTheGameThroughItsMessage) {
  struct Case {
    const char* name;
    std::string included;  // the text of "00_part.scene"; empty: no such file
    const char* message;
    bool log;      // run with -log
    bool dialogs;  // someone in front of the screen: the box is a dialog, closed here
  } cases[] = {
      {"malformed XML", "<scene><nodes><node name='a'></nodes></scene>",
       "something went wrong while loading the .scene u specified :( : \n", true, false},
      {"empty file", std::string(1, '\0'), "something went wrong while loading the .scene u specified :(", false,
       false},
      {"missing file", "", "00_part.scene", true, true},
      {"noise", noise(500, 11), "something went wrong while loading the .scene u specified :( : \n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kt::TempDir run("broken-include");
    kt::writeFile(run.file("start.scene"),
                  "<scene formatVersion='0.2.0'><includes><include name='00_part.scene'/></includes>"
                  "<nodes><node name='00_after'/></nodes></scene>");
    if (!c.included.empty()) kt::writeFile(run.file("00_part.scene"), c.included == std::string(1, '\0') ? "" : c.included);
    kt::writeMinimalConfig(run.path());
    std::map<std::string, std::string> env;
    if (c.dialogs) env["KRO_NO_DIALOGS"] = "";
    std::unique_ptr<kt::Process> game(
        kt::startGame(run.path(), c.log ? std::vector<std::string>{"-log"} : std::vector<std::string>{}, env));
    if (c.dialogs) {
      const unsigned long box = kt::waitForWindow(*game, "An exception has occured!", 90s);
      ASSERT_NE(box, 0u) << kt::readFile(run.file("stderr.txt"));
      kt::closeWindow(box);
    }
    ASSERT_TRUE(game->wait(90s)) << "the game went on after a scene it cannot read";
    EXPECT_EQ(game->exitCode(), 1) << kt::readFile(run.file("stderr.txt"));
    const std::string err = kt::readFile(run.file("stderr.txt"));
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The player reads the engine's plain description once, not its exception record
    // ("InternalErrorException: ... at file (line n)"), on the terminal (its two outputs).
    const std::string terminal = err + kt::readFile(run.file("stdout.txt"));
    EXPECT_EQ(kt::countOf(terminal, "The game cannot go on: "), 1) << terminal;
    EXPECT_EQ(terminal.find("Exception: "), std::string::npos) << terminal;
    if (c.log) {
      const std::string log = kt::readFile(run.file("game.log"));
      EXPECT_EQ(kt::countOf(log, "Exception: "), 1) << log;
    }
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
  }
}

// Scene files made to stop the loader: 200,000 nested nodes, a file that includes itself, two
// that include each other, and 24 that each include the next one twice (2^24 loads). Each
// gives its line, the start scene's own nodes load after them and the game runs on.
TEST_F(BrokenData, HostileScenesAreCutShortAndTheGameGoesOn) {
  const int levels = 200000;
  std::string deep = "<scene formatVersion='0.2.0'><nodes>";
  for (int i = 0; i < levels; ++i) deep += "<node>";
  for (int i = 0; i < levels; ++i) deep += "</node>";
  kt::writeFile(dir.file("00_deep.scene"), deep + "</nodes></scene>");
  kt::writeFile(dir.file("00_self.scene"),
                "<scene formatVersion='0.2.0'><includes><include name='00_self.scene'/></includes></scene>");
  kt::writeFile(dir.file("00_ping.scene"),
                "<scene formatVersion='0.2.0'><includes><include name='00_pong.scene'/></includes></scene>");
  kt::writeFile(dir.file("00_pong.scene"),
                "<scene formatVersion='0.2.0'><includes><include name='00_ping.scene'/></includes></scene>");
  for (const auto& [name, text] : kt::includeChain("00_chain_", 24, 2)) kt::writeFile(dir.file(name), text);
  kt::writeFile(dir.file("start.scene"),
                "<scene formatVersion='0.2.0'><includes><include name='00_deep.scene'/><include name='00_self.scene'/>"
                "<include name='00_ping.scene'/><include name='00_chain_00.scene'/></includes>"
                "<nodes><node name='00_own'><lookTarget nodeName='00_nowhere'/></node></nodes></scene>");
  kt::writeMinimalConfig(dir.path());
  const std::string log = kt::runGameUntilLoaded(dir.path(), {"-log"});
  const char* const expected[] = {
      "dsi::ERROR->scene file '00_deep.scene' nested deeper than 256 (the element at byte ",
      "): the rest of the file is skipped",
      "dsi::ERROR->include '00_self.scene' refused: that file is already being read",
      "dsi::ERROR->include '00_ping.scene' refused: that file is already being read",
      "skipped: the load of 'start.scene' has read 1024 included files, the most it reads",
      // the start scene's own nodes, read after its includes
      "dsi::ERROR->taget sceneNode '00_nowhere' not found, skiping this target...",
  };
  for (const char* line : expected) EXPECT_EQ(kt::countOf(log, line), 1) << line;
  const std::string err = kt::readFile(dir.file("stderr.txt"));
  EXPECT_EQ(err.find("An exception has occured"), std::string::npos) << err;
  EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
}

// A game killed while it writes a profile or the options leaves the writer's temporary file
// beside it; the next start removes such files, and only those, and logs each.
TEST_F(BrokenData, TheNextStartRemovesWhatAKilledSaveLeft) {
  kt::writeFile(dir.file("loc.cfg"), "opt_name=Killed Run\n");
  kt::writeMinimalConfig(dir.path());
  const std::string user = dir.file("userdata/Tallbird Works/Killed Run");
  pid_t killed = 0;
  {
    std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
    ASSERT_TRUE(kt::waitUntil([&] { return kt::fileExists(dir.file("world.dump")); }, 60s)) << "no start";
    killed = game->pid();
    game->kill();
  }
  // What a kill in the middle of the writes of a profile and of the options leaves, made by
  // the writer itself; and files that must stay as they are.
  std::vector<std::string> left;
  for (const char* file : {"save_00.sav", "options.ini"}) {
    const std::vector<std::string> names =
        kt::killedWrite(user, [&] { platform::replaceFile(user + "/" + file, noise(90, 12)); });
    ASSERT_EQ(names.size(), 1u) << file;
    left.push_back(names.front());
  }
  const std::string pid = std::to_string(killed);
  const std::map<std::string, std::string> kept = {
      {"save_00.sav", noise(90, 13)},
      {"save_01.sav", noise(90, 14)},
      {"save_00.sav.tmp-" + pid + "-0", "not the writer's name"},
      {".save_00.sav.tmp-" + pid, "not the writer's name"},
      {".notes", "the player's"},
  };
  for (const auto& kv : kept) kt::writeFile(user + "/" + kv.first, kv.second);
  const std::string options = kt::readFile(user + "/options.ini");
  std::remove(dir.file("world.dump").c_str());
  std::remove(dir.file("game.log").c_str());

  const std::string log = kt::runGameUntilLoaded(dir.path(), {"-log"});
  for (const auto& name : left) {
    EXPECT_FALSE(kt::fileExists(user + "/" + name)) << name;
    EXPECT_EQ(kt::countOf(log, "WARNING: Removed [" + name + "] from the user folder"), 1) << name;
  }
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(user)) names.insert(e.path().filename().string());
  std::set<std::string> expectedNames = {"options.ini"};
  for (const auto& kv : kept) {
    expectedNames.insert(kv.first);
    EXPECT_EQ(kt::readFile(user + "/" + kv.first), kv.second) << kv.first;
  }
  EXPECT_EQ(names, expectedNames);
  EXPECT_EQ(kt::readFile(user + "/options.ini"), options) << "written again with the same keys";
}

}  // namespace
