// The generated font definition in the engine: Ogre's font manager reads the file the
// string table writes and renders the collected characters with a TrueType font put in
// place of the one it names; the real game writes the file after its start scene when
// the data has no "font.fontdef", and leaves an existing one alone.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "TestSupport.h"
#include "store/StringTable.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlaySystem.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Ogre's worker threads log too, and the log takes no lock around its listeners.
using kt::LogLines;

TEST(GeneratedFontDef, OgreReadsItAndRendersTheCollectedCharacters) {
  kt::TempDir dir("fontdef-ogre");
  kt::writeMinimalConfig(dir.path());
  kt::makeDirs(dir.file("texts"));
  // The definition names "georgia.ttf"; DejaVu Sans stands in for it.
  kt::copyFile(kDejaVu, dir.file("texts/georgia.ttf"));
  {
    char buf[4096];
    const std::string oldCwd = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    CStringTable table;
    table.collecting = true;
    table.addString("00001", u"Az \u0416\u00E9");
    table.addString("00002", u"line\\nbreak");
    ASSERT_TRUE(table.writeFontDef());
    ASSERT_EQ(chdir(oldCwd.c_str()), 0);
  }

  auto* logs = new Ogre::LogManager();
  Ogre::Log* log = logs->createLog(dir.file("ogre.log"), true, false, false);
  LogLines lines;
  log->addListener(&lines);
  auto* root = new Ogre::Root(dir.file("plugins.cfg"), "", "");
  root->setRenderSystem(root->getAvailableRenderers().front());
  root->initialise(false);
  Ogre::RenderWindow* window = root->createRenderWindow("fontdef test", 64, 64, false);
  auto* overlays = new Ogre::OverlaySystem();
  Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("texts"), "FileSystem", "General");
  Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

  Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("00_font_01", "General");
  ASSERT_TRUE(font) << "the generated definition declared no font";
  EXPECT_EQ(font->getType(), Ogre::FT_TRUETYPE);
  EXPECT_EQ(font->getSource(), "georgia.ttf");
  EXPECT_EQ(font->getTrueTypeSize(), 16.0f);
  EXPECT_EQ(font->getTrueTypeResolution(), 96u);
  const std::vector<Ogre::Font::CodePoint> collected = {10, 32, 65, 97, 98, 101, 105, 107, 108, 110, 114, 122,
                                                        0xE9, 0x416};
  std::vector<Ogre::Font::CodePoint> ranges;
  for (const auto& r : font->getCodePointRangeList()) {
    EXPECT_EQ(r.first, r.second);
    ranges.push_back(r.first);
  }
  EXPECT_EQ(ranges, collected);

  font->load();
  ASSERT_TRUE(font->isLoaded());
  for (Ogre::Font::CodePoint c : {65u, 122u, 0xE9u, 0x416u}) {
    const Ogre::Font::UVRect& uv = font->getGlyphTexCoords(c);
    EXPECT_GT(uv.right, uv.left) << c;
    EXPECT_GT(uv.bottom, uv.top) << c;
  }
  // Only the collected characters have glyphs.
  EXPECT_EQ(font->getGlyphTexCoords(0x42).width(), 0.0f);
  EXPECT_FALSE(lines.contains("legacy")) << "the definition is not in the current script syntax";
  EXPECT_FALSE(lines.contains("Error")) << "the script compiler reported an error";

  font.reset();
  delete overlays;
  root->destroyRenderTarget(window);
  delete root;
  delete logs;
}

class GameFontDef : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  // Runs the game until its start scene is loaded, then closes it.
  void runGame() { kt::runGameUntilLoaded(dir.path(), {"-log"}); }
  kt::TempDir dir{"fontdef-game"};
};

const char* const kStartScene =
    "<scene formatVersion='0.2.0'>"
    "<strings_table lang='ru' lang2='en'>"
    "<str id='00001'><en data='Ok'/><ru data='\xD0\x96\xD0\x96'/></str>"
    "<str id='00002'><en data='Yes'/></str>"
    "</strings_table></scene>";

TEST_F(GameFontDef, WrittenAfterTheStartSceneWhenTheDataHasNone) {
  kt::writeFile(dir.file("start.scene"), kStartScene);
  kt::makeDirs(dir.file("texts"));
  kt::writeMinimalConfig(dir.path());
  runGame();
  EXPECT_EQ(kt::readFile(dir.file("texts/font.fontdef")),
            "\n//Auto-generated fontdef file for 4 code points\n\n"
            "font 00_font_01\n{\n"
            "type\ttruetype\n"
            "source\tgeorgia.ttf\n"
            "size\t16\n"
            "resolution\t96\n"
            "code_points\t89-89 101-101 115-115 1046-1046 \n}");
}

TEST_F(GameFontDef, AnExistingDefinitionIsKeptAndItsFontLoads) {
  kt::writeFile(dir.file("start.scene"), kStartScene);
  const std::string kept =
      "// kept as it is\nfont 00_font_01\n{\ntype\ttruetype\nsource\tgeorgia.ttf\nsize\t16\nresolution\t96\n"
      "code_points\t32-126 1046-1046\n}";
  kt::writeFile(dir.file("texts/font.fontdef"), kept);
  kt::copyFile(kDejaVu, dir.file("texts/georgia.ttf"));
  kt::writeFile(dir.file("resources.cfg"), "[General]\nFileSystem=" + dir.file("texts") + "\n");
  kt::writeMinimalConfig(dir.path());
  runGame();
  EXPECT_EQ(kt::readFile(dir.file("texts/font.fontdef")), kept);
  const std::string log = kt::readFile(dir.file("game.log"));
  EXPECT_EQ(log.find("Can't load font"), std::string::npos) << log;
  // The game loads its fonts after the resource groups: the font's texture exists.
  EXPECT_NE(log.find("Texture '00_font_01Texture'"), std::string::npos) << log;
  EXPECT_EQ(log.find("Can't write the font definition"), std::string::npos);
}

}  // namespace
