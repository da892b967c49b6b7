/*
 * Checks folder archives and the path search beneath them, which find files whatever the letter
 * case and with either slash. Real files with mixed-case names are created in a temporary folder
 * and then asked for under other spellings, and the results are compared with the names on disk.
 * The tests need a file system that tells upper from lower case, since several of them put names
 * side by side that differ in nothing else. The last two cover the order in which such twins are
 * tried and the bound on that search.
 */
#include "ArchiveFixtures.h"
#include "TestSupport.h"

#include "archive/FolderArchive.h"
#include "archive/NoCasePath.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <set>

namespace {

class FolderArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kt::makeDirs(dir.file("Data/Loose/Textures"));
    kt::makeDirs(dir.file("Data/Loose/sub/Deep"));
    kt::writeFile(dir.file("Data/Loose/Textures/Wood.PNG"), "wood");
    kt::writeFile(dir.file("Data/Loose/Scene.XML"), "<scene/>");
    kt::writeFile(dir.file("Data/Loose/sub/Deep/File.Txt"), "deep");
    // This name appears in none of the lists expected below, so hidden files must be left out.
    kt::writeFile(dir.file("Data/Loose/.hidden"), "h");
    kt::writeFile(dir.file("outside.txt"), "out");
  }
  std::set<std::string> set(const Ogre::StringVectorPtr& v) { return {v->begin(), v->end()}; }
  at::LogCatcher log;
  kt::TempDir dir{"folder"};
};

TEST_F(FolderArchiveTest, FindsLocationAndFilesInAnyCaseWithEitherSeparator) {
  // The location as a resources.cfg written for another file system gives it.
  CFolderArchive a(dir.path() + "\\DATA\\loose", true);
  a.load();
  // The folder is reported as it is spelled on disk, not as it was asked for.
  ASSERT_EQ(a.folder(), dir.file("Data/Loose"));
  struct Case {
    const char* asked;
    const char* bytes;
  } cases[] = {
      {"scene.xml", "<scene/>"},
      {"SCENE.xml", "<scene/>"},
      {"textures\\wood.png", "wood"},
      {"TEXTURES/WOOD.PNG", "wood"},
      {"Sub\\deep/FILE.TXT", "deep"},
      {".\\textures\\Wood.png", "wood"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(a.exists(c.asked)) << c.asked;
    EXPECT_EQ(a.open(c.asked)->getAsString(), c.bytes) << c.asked;
    EXPECT_GT(a.getModifiedTime(c.asked), 0) << c.asked;
  }
  // In turn: a file that lies in a subfolder, a folder instead of a file, a path that leads
  // through a file, and an empty name.
  for (const char* missing : {"wood.png", "textures", "textures\\wood.png\\x", ""}) {
    EXPECT_FALSE(a.exists(missing)) << missing;
  }
  EXPECT_TRUE(a.exists(dir.file("Data/Loose/Scene.XML"))) << "an absolute name inside the folder";
  EXPECT_FALSE(a.exists(dir.file("outside.txt"))) << "an absolute name outside the folder";
  EXPECT_THROW(a.open("nothing.here"), Ogre::Exception);
}

TEST_F(FolderArchiveTest, ListsAndPatternsLikeTheEngineFolders) {
  CFolderArchive a(dir.file("data/LOOSE"), true);
  a.load();
  EXPECT_EQ(set(a.list(false)), (std::set<std::string>{"Scene.XML"}));
  EXPECT_EQ(set(a.list(true)), (std::set<std::string>{"Scene.XML", "Textures/Wood.PNG", "sub/Deep/File.Txt"}));
  // The second argument asks for folders instead of files.
  EXPECT_EQ(set(a.list(true, true)), (std::set<std::string>{"Textures", "sub", "sub/Deep"}));
  EXPECT_EQ(set(a.find("*.png", true)), (std::set<std::string>{"Textures/Wood.PNG"}));
  EXPECT_TRUE(a.find("*.png", false)->empty());
  EXPECT_EQ(set(a.find("*.XML", false)), (std::set<std::string>{"Scene.XML"}));
  // The pattern names the subfolder itself, so the file is found without a recursive search. The
  // folder part ignores case just as the file part does.
  Ogre::FileInfoListPtr infos = a.findFileInfo("TEXTURES\\*.png", false);
  ASSERT_EQ(infos->size(), 1u);
  EXPECT_EQ(infos->front().basename, "Wood.PNG");
  EXPECT_EQ(infos->front().uncompressedSize, 4u);
  EXPECT_EQ(a.open(infos->front().filename)->getAsString(), "wood");
}

TEST_F(FolderArchiveTest, RelativeLocationsAndMissingFolders) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // Relative locations are looked up from the current folder, so both archives load before the old
  // one is restored.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  CFolderArchive rel("DATA\\Loose\\", true);
  rel.load();
  EXPECT_TRUE(rel.exists("textures\\wood.png"));
  CFolderArchive missing("data\\nowhere", true);
  missing.load();
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_TRUE(missing.list()->empty());
  EXPECT_FALSE(missing.exists("scene.xml"));
  EXPECT_NE(log.text().find("resource folder [data\\nowhere] not found"), std::string::npos) << log.text();
}

TEST_F(FolderArchiveTest, WritableFolderCreatesIntoTheFoldersItFinds) {
  CFolderArchive a(dir.file("data/loose"), false);
  a.load();
  {
    // The inner block destroys the stream, so the text is on disk before the file is read back.
    Ogre::DataStreamPtr s = a.create("TEXTURES\\New.txt");
    s->write("new", 3);
  }
  EXPECT_EQ(kt::readFile(dir.file("Data/Loose/Textures/New.txt")), "new");
  a.remove("textures/new.TXT");
  EXPECT_FALSE(kt::fileExists(dir.file("Data/Loose/Textures/New.txt")));
  CFolderArchive readOnly(dir.file("data/loose"), true);
  readOnly.load();
  EXPECT_THROW(readOnly.create("x.txt"), Ogre::Exception);
}

TEST(NoCasePath, ExactNamesWinAndCaseTwinsResolveTheSameWayEveryTime) {
  kt::TempDir dir("nocase");
  kt::writeFile(dir.file("a.txt"), "lower");
  kt::writeFile(dir.file("A.TXT"), "upper");
  EXPECT_EQ(nocase::find("a.txt", dir.path()), dir.file("a.txt"));
  EXPECT_EQ(nocase::find("A.TXT", dir.path()), dir.file("A.TXT"));
  // Neither file has this exact name and both match without case. The result is A.TXT, which comes
  // first in byte order, so it does not depend on the order the file system lists them in.
  EXPECT_EQ(nocase::find("A.txt", dir.path()), dir.file("A.TXT"));
  EXPECT_EQ(nocase::find("nope.txt", dir.path()), "");
  EXPECT_EQ(nocase::find(dir.path() + "\\A.tXt"), dir.file("A.TXT"));
}

// Data copied twice leaves folders whose names differ only in case side by side, each with
// some of the files: a name is looked for under each of them in turn.
TEST(NoCasePath, EveryFolderThatDiffersOnlyInCaseIsTried) {
  at::LogCatcher log;
  kt::TempDir dir("nocase");
  kt::writeFile(dir.file("Media/a.txt"), "a");
  kt::writeFile(dir.file("media/b.txt"), "b");
  kt::writeFile(dir.file("Media/Tex/c.png"), "c");
  kt::writeFile(dir.file("media/TEX/d.png"), "d");
  kt::writeFile(dir.file("media/tex/e.png"), "e");
  kt::writeFile(dir.file("Sounds"), "a file, not a folder");
  kt::writeFile(dir.file("sounds/f.ogg"), "f");
  struct FindCase {
    const char* name;
    const char* found;  // under the temp folder; "" for none
  };
  // An exact name is tried first, then its twins. For "media/tex/C.png" the folders under media
  // hold no such file, so the search goes back up and finds it under Media/Tex. The plain file
  // Sounds can't hold f.ogg and is passed over for the folder sounds.
  const FindCase cases[] = {
      {"media/a.txt", "Media/a.txt"},
      {"MEDIA/b.txt", "media/b.txt"},
      {"Media\\B.TXT", "media/b.txt"},
      {"media/tex/C.png", "Media/Tex/c.png"},
      {"MEDIA/tex/d.png", "media/TEX/d.png"},
      {"Media/Tex/e.png", "media/tex/e.png"},
      {"SOUNDS/f.ogg", "sounds/f.ogg"},
      {"media/g.txt", ""},
      {"media/tex", "media/tex"},
      {"MEDIA/TEX", "Media/Tex"},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nocase::find(c.name, dir.path()), *c.found ? dir.file(c.found) : "");
  }
  // Through a folder archive the same way.
  CFolderArchive archive(dir.path(), true);
  archive.load();
  Ogre::DataStreamPtr s = archive.open("MEDIA/TEX/E.PNG");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getAsString(), "e");
  EXPECT_TRUE(archive.exists("media/A.txt"));
  EXPECT_FALSE(log.contains("the search for it"));
}

// A tree of such twins at every level: a small one is searched whole, a deep one only up
// to a bound, with a line that says so.
TEST(NoCasePath, TheSearchInATreeOfTwinsIsBounded) {
  at::LogCatcher log;
  kt::TempDir dir("nocase");
  // Makes the folders D and d at each level and calls itself in both, which is why it is a
  // std::function. Three levels end in 8 lowest folders, eight levels in 256.
  std::function<void(const std::string&, int)> grow = [&](const std::string& at, int levels) {
    if (levels == 0) return;
    for (const char* name : {"/D", "/d"}) {
      kt::makeDirs(at + name);
      grow(at + name, levels - 1);
    }
  };
  grow(dir.file("small"), 3);
  grow(dir.file("deep"), 8);
  // The file is under the twins tried last.
  kt::writeFile(dir.file("small/d/d/d/f"), "small");
  kt::writeFile(dir.file("deep/d/d/d/d/d/d/d/d/f"), "deep");
  // No folder X exists in any case, so the search ends with nothing found and without a warning.
  EXPECT_EQ(nocase::find("SMALL/X/D/D/F", dir.path()), "");
  EXPECT_EQ(nocase::find("small/D/D/D/f", dir.path()), dir.file("small/d/d/d/f"));
  EXPECT_FALSE(log.contains("the search for it"));
  const std::string deep = "deep/D/D/D/D/D/D/D/D/f";
  // The file exists, but the search reaches its bound before it gets to the last twins, so the
  // result is the same as for a missing file and only the log tells them apart.
  EXPECT_EQ(nocase::find(deep, dir.path()), "");
  EXPECT_TRUE(log.contains("WARNING: [" + deep +
                           "]: the search for it in folders whose names differ only in letter "
                           "case stopped after 64 names"))
      << log.text();
  // The same file is found when its path is spelled exactly, as exact names come first and no
  // twins have to be tried.
  EXPECT_EQ(nocase::find("deep/d/d/d/d/d/d/d/d/f", dir.path()), dir.file("deep/d/d/d/d/d/d/d/d/f"));
}

}  // namespace
