// The option store: "loc.cfg", the built-in defaults and "options.ini" in the user
// folder; the game variables.
#include "OptionsFixture.h"

#include <sys/stat.h>
#include "base/Text.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <utility>

namespace {

using OptionStore = OptionsFixture;

// The start-up sequence of the application object.
void startUp(COptions& o, const std::string& locCfg) {
  o.loadConfig(locCfg);
  o.setDefaults();
  o.loadOptions();
}

TEST_F(OptionStore, WithoutAnyFileTheOptionsAreTheElevenDefaults) {
  COptions o;
  startUp(o, dir.file("loc.cfg"));
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& kv : o.options) {
    EXPECT_EQ(kv.second.persist, 1) << kv.first;
    got.emplace_back(kv.first, kv.second.text);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Allow NVPerfHUD", "No"},       {"Anti aliasing", "None"},
      {"CurSave", "-1"},               {"Floating-point mode", "Fastest"},
      {"Full Screen", "Yes"},          {"MusicVolume", "80"},
      {"RenderSubsystem", "Direct3D8 Rendering Subsystem"},
      {"Rendering Device", "Auto"},    {"SoundVolume", "80"},
      {"VSync", "Yes"},                {"Video Mode", "1024 x 768 @ 32-bit colour"}};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(o.getUserFolder(), userFolder());

  // The first write creates the folder and the file with the eleven keys in key order.
  EXPECT_TRUE(o.saveOptions());
  EXPECT_EQ(kt::readFile(userFolder() + "/options.ini"), kDefaultsIni);
  EXPECT_TRUE(hiddenFiles(userFolder()).empty());
  // Writing the same options again gives the same file.
  EXPECT_TRUE(o.saveOptions());
  EXPECT_EQ(kt::readFile(userFolder() + "/options.ini"), kDefaultsIni);
}

TEST_F(OptionStore, LocCfgThenDefaultsThenOptionsIni) {
  kt::writeFile(dir.file("loc.cfg"),
                "opt_name = Profile Test\n"
                "[b]\nFull Screen=No\nwalk_speed=3\nmip_num: 2\n"
                "[a]\nwalk_speed=1\napp_name\t=\tMy Title\n");
  kt::writeFile(userFolder("Profile Test") + "/options.ini",
                "[Options]\r\n"
                "MusicVolume = 33 \r\n"
                "SoundVolume=\r\n"
                "VSync=No\r\n"
                "Extra=1\r\n"
                "\r\n"
                "[Other]\r\n"
                "CurSave=4\r\n");
  COptions o;
  startUp(o, dir.file("loc.cfg"));

  // loc.cfg: its keys live only while the program runs; a key in two sections takes
  // the value of the section whose name sorts last.
  EXPECT_EQ(o["walk_speed"].text, "3");
  EXPECT_EQ(o["walk_speed"].persist, 0);
  EXPECT_EQ(o["mip_num"].text, "2");
  EXPECT_EQ(o["app_name"].text, "My Title");
  EXPECT_EQ(o["opt_name"].text, "Profile Test");
  // The defaults replace what loc.cfg said for their keys.
  EXPECT_EQ(o["Full Screen"].text, "Yes");
  EXPECT_EQ(o["Full Screen"].persist, 1);
  // options.ini: section "Options" only; an empty value reads as absent.
  EXPECT_EQ(o["MusicVolume"].text, "33");
  EXPECT_EQ(o["VSync"].text, "No");
  EXPECT_EQ(o["SoundVolume"].text, "80");
  EXPECT_EQ(o["CurSave"].text, "-1");
  EXPECT_FALSE(o.has("Extra"));

  // A run-time key is never written; the persisted keys are, and the file keeps its
  // own order, its foreign keys and its other sections.
  o["game_state"].text = "100";
  ASSERT_TRUE(o.saveOptions());
  EXPECT_EQ(kt::readFile(userFolder("Profile Test") + "/options.ini"),
            "[Options]\r\n"
            "MusicVolume=33\r\n"
            "SoundVolume=80\r\n"
            "VSync=No\r\n"
            "Extra=1\r\n"
            "Allow NVPerfHUD=No\r\n"
            "Anti aliasing=None\r\n"
            "CurSave=-1\r\n"
            "Floating-point mode=Fastest\r\n"
            "Full Screen=Yes\r\n"
            "RenderSubsystem=Direct3D8 Rendering Subsystem\r\n"
            "Rendering Device=Auto\r\n"
            "Video Mode=1024 x 768 @ 32-bit colour\r\n"
            "\r\n"
            "[Other]\r\n"
            "CurSave=4\r\n");
  EXPECT_FALSE(kt::fileExists(userFolder() + "/options.ini"));
}

TEST_F(OptionStore, ValuesAreReadUpToSixtyThreeCharacters) {
  const std::string longMode = std::string(63, 'v') + "TAIL";
  kt::writeFile(userFolder() + "/options.ini", "[Options]\r\nVideo Mode=" + longMode + "\r\n");
  COptions o;
  o.setDefaults();
  o.loadOptions();
  EXPECT_EQ(o["Video Mode"].text, std::string(63, 'v'));
  o["Video Mode"].text = "x";
  EXPECT_TRUE(o.loadOption("Video Mode"));
  EXPECT_EQ(o["Video Mode"].text, std::string(63, 'v'));
}

TEST_F(OptionStore, ChangingAKeyWritesNothingUntilItIsSaved) {
  COptions o;
  o.setDefaults();
  ASSERT_TRUE(o.saveOptions());
  const std::string path = userFolder() + "/options.ini";
  // The script services' plain set changes the record only.
  o["SoundVolume"].text = "35";
  o["brand_new"].text = "7";
  EXPECT_EQ(o["SoundVolume"].persist, 1);
  EXPECT_EQ(o["brand_new"].persist, 0);
  EXPECT_EQ(kt::readFile(path), kDefaultsIni);
  // Saving one key rewrites that key's line at once and nothing else.
  ASSERT_TRUE(o.saveOption("SoundVolume"));
  std::string expected = kDefaultsIni;
  expected.replace(expected.find("SoundVolume=80"), 14, "SoundVolume=35");
  EXPECT_EQ(kt::readFile(path), expected);
  // A key that is missing is created empty by the lookup and written empty.
  ASSERT_TRUE(o.saveOption("Unknown"));
  EXPECT_EQ(kt::readFile(path), expected + "Unknown=\r\n");
  EXPECT_TRUE(o.has("Unknown"));
  EXPECT_TRUE(hiddenFiles(userFolder()).empty());
}

TEST_F(OptionStore, LoadOptionReadsTheFileAgain) {
  COptions o;
  o.setDefaults();
  const std::string path = userFolder() + "/options.ini";
  EXPECT_FALSE(o.loadOption("SoundVolume"));  // no file
  EXPECT_EQ(o["SoundVolume"].text, "80");
  ASSERT_TRUE(o.saveOptions());
  kt::writeFile(path, "[Options]\r\nSoundVolume=12\r\nMusicVolume=\r\nwalk_speed=9\r\n");
  EXPECT_TRUE(o.loadOption("SoundVolume"));
  EXPECT_EQ(o["SoundVolume"].text, "12");
  EXPECT_FALSE(o.loadOption("MusicVolume"));  // empty value
  EXPECT_EQ(o["MusicVolume"].text, "80");
  EXPECT_FALSE(o.loadOption("CurSave"));  // no key
  EXPECT_EQ(o["CurSave"].text, "-1");
  // Only persisted keys are read by loadOptions; a key read on its own becomes one.
  o["walk_speed"].text = "1";
  o.loadOptions();
  EXPECT_EQ(o["walk_speed"].text, "1");
  EXPECT_TRUE(o.loadOption("walk_speed"));
  EXPECT_EQ(o["walk_speed"].persist, 1);
}

// FIFOs in the places of "loc.cfg" and "options.ini" would block the start in their opens:
// each is refused with its line and read as a missing file, so the options are the defaults.
TEST_F(OptionStore, FifosInThePlacesOfTheFilesReadAsMissingFiles) {
  kt::makeDirs(userFolder());
  for (const std::string& path : {dir.file("loc.cfg"), userFolder() + "/options.ini"})
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  COptions o;
  startUp(o, dir.file("loc.cfg"));
  EXPECT_EQ(o.getUserFolder(), userFolder());
  EXPECT_EQ(o["CurSave"].text, "-1");
  EXPECT_EQ(o.options.size(), 11u);
  for (const std::string& path : {dir.file("loc.cfg"), userFolder() + "/options.ini"})
    EXPECT_TRUE(log.contains("ERROR: [" + path + "] is a FIFO, not a file: it is not read")) << path << log.text();
}

// An "options.ini" of gigabytes is not read: the options are the defaults, and the player's
// file is kept whole under another name before the defaults are written back.
TEST_F(OptionStore, AnOptionsFileTooLargeToReadIsKeptAside) {
  const std::string path = userFolder() + "/options.ini";
  const std::string head = "[Options]\r\nSoundVolume=35\r\nCurSave=2\r\n";
  // A size past 4 GiB, which a 32-bit count would take for a small one.
  const off_t size = static_cast<off_t>((4ull << 30) + 100);
  for (const char* kept : {"options.ini.damaged", "options.ini.damaged.2"}) {
    SCOPED_TRACE(kept);
    kt::writeFile(path, head);
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
    COptions o;
    startUp(o, dir.file("loc.cfg"));
    EXPECT_EQ(o["SoundVolume"].text, "80");
    EXPECT_EQ(o["CurSave"].text, "-1");
    EXPECT_TRUE(log.contains("ERROR: [" + path + "] holds more than the 1048576 bytes it may hold: it is not read"))
        << log.text();
    EXPECT_TRUE(log.contains(std::string("The damaged options file options.ini is kept as ") + kept)) << log.text();
    struct stat st {};
    ASSERT_EQ(::stat((userFolder() + "/" + kept).c_str(), &st), 0);
    EXPECT_EQ(st.st_size, size);
    std::string start(head.size(), '\0');
    FILE* f = std::fopen((userFolder() + "/" + kept).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(&start[0], 1, start.size(), f), start.size());
    std::fclose(f);
    EXPECT_EQ(start, head);
    EXPECT_TRUE(o.saveOptions());
    EXPECT_EQ(kt::readFile(path), kDefaultsIni);
  }
}

// A file too large to read that cannot be moved aside (every name it could take is held)
// stays as it is, and every read or write of an option meets it again: its refusal is told
// once in the run. Another such file, or this one changed, is told on its own.
TEST_F(OptionStore, AnOptionsFileThatCannotBeKeptAsideIsRefusedOnceInTheRun) {
  const std::string path = userFolder() + "/options.ini";
  const std::string head = "[Options]\r\nSoundVolume=35\r\n";
  const off_t size = static_cast<off_t>((1u << 20) + 1);
  kt::writeFile(path, head);
  ASSERT_EQ(::truncate(path.c_str(), size), 0);
  for (int n = 1; n < 1000; ++n)
    kt::writeFile(userFolder() + "/options.ini.damaged" + (n == 1 ? std::string() : "." + std::to_string(n)), "");
  const std::string refusal = "ERROR: [" + path + "] holds more than the 1048576 bytes it may hold: it is not read";
  COptions o;
  startUp(o, dir.file("loc.cfg"));
  for (int round = 0; round < 3; ++round) {
    o.loadOptions();
    EXPECT_FALSE(o.loadOption("SoundVolume"));
    EXPECT_FALSE(o.saveOption("SoundVolume"));
    EXPECT_FALSE(o.saveOptions());
  }
  EXPECT_EQ(log.count(refusal), 1) << log.text();
  EXPECT_EQ(log.count("The damaged options file"), 0) << log.text();
  EXPECT_EQ(o["SoundVolume"].text, "80");
  // The player's file is as it was.
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, size);
  EXPECT_EQ(kt::readFile(path).substr(0, head.size()), head);

  // The same name in another profile's folder is another file.
  const std::string other = userFolder("Other Profile") + "/options.ini";
  kt::writeFile(other, head);
  ASSERT_EQ(::truncate(other.c_str(), size), 0);
  COptions second;
  second["opt_name"].text = "Other Profile";
  for (int round = 0; round < 2; ++round) EXPECT_FALSE(second.loadOption("SoundVolume"));
  EXPECT_EQ(log.count("ERROR: [" + other + "] holds more than"), 1) << log.text();
  // The first file grown further is told once more.
  ASSERT_EQ(::truncate(path.c_str(), size + 1), 0);
  for (int round = 0; round < 2; ++round) EXPECT_FALSE(o.loadOption("SoundVolume"));
  EXPECT_EQ(log.count(refusal), 2) << log.text();
}

TEST_F(OptionStore, AFileThatCannotBeWrittenIsReported) {
  COptions o;
  o.setDefaults();
  kt::makeDirs(userFolder() + "/options.ini");  // a folder in the file's place
  EXPECT_FALSE(o.saveOption("SoundVolume"));
  EXPECT_TRUE(log.contains("ERROR: Can't write option [SoundVolume] to " + userFolder() + "/options.ini"));
  EXPECT_FALSE(o.saveOptions());
  EXPECT_TRUE(log.contains("ERROR: Can't write options to " + userFolder() + "/options.ini"));
  EXPECT_TRUE(hiddenFiles(userFolder()).empty());
}

TEST_F(OptionStore, UserFolderFollowsOptName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Profile Test", "Profile Test"},
      {"", "Ashgrove Vessiks - Orvelin Draum"},
      {".", "Ashgrove Vessiks - Orvelin Draum"},
      {"..", "Ashgrove Vessiks - Orvelin Draum"},
      {"a/b", "Ashgrove Vessiks - Orvelin Draum"},
      {"../../elsewhere", "Ashgrove Vessiks - Orvelin Draum"},
      {"...", "..."},
  };
  for (const auto& c : cases) {
    COptions o;
    o["opt_name"].text = c.first;
    log.clear();
    EXPECT_EQ(o.getUserFolder(), userFolder(c.second)) << c.first;
    EXPECT_EQ(o.getFullName("save_00.sav", true), userFolder(c.second) + "/save_00.sav");
    EXPECT_TRUE(kt::fileExists(userFolder(c.second))) << c.first;
    const bool bad = std::string(c.second) != c.first;
    EXPECT_EQ(log.count("WARNING: Option opt_name [" + std::string(c.first) + "] can't name the user folder"),
              bad ? 1 : 0)
        << c.first;
    EXPECT_TRUE(log.contains("\ngetFullName: " + userFolder(c.second) + "/save_00.sav"));
  }
  EXPECT_FALSE(kt::fileExists(dir.path() + "/elsewhere"));
}

TEST_F(OptionStore, FullNameCreatesTheFolderOnlyWhenAsked) {
  COptions o;
  EXPECT_EQ(o.getFullName("save_01.sav", false), userFolder() + "/save_01.sav");
  EXPECT_FALSE(kt::fileExists(userFolder()));
  EXPECT_TRUE(kt::fileExists(dir.path() + "/appdata"));  // the application-data folder is made
  o.getFullName("save_01.sav", true);
  EXPECT_TRUE(kt::fileExists(userFolder()));
}

TEST_F(OptionStore, GameVariables) {
  COptions o;
  ASSERT_EQ(o.vars.size(), 1u);
  EXPECT_EQ(o.vars.at("CUR_LOC"), std::string(1, '\x01'));
  EXPECT_TRUE(o.options.empty());

  o.setVarI("game_progress", -12);
  EXPECT_EQ(o.vars.at("game_progress"), "-12");
  EXPECT_EQ(o.getVarI("game_progress"), -12);
  o.setVar("item_03_num", "7 and more");
  EXPECT_EQ(o.getVarI("item_03_num"), 7);
  // Keys are case-sensitive; a missing variable reads 0 and is not created.
  EXPECT_EQ(o.getVarI("GAME_PROGRESS"), 0);
  EXPECT_EQ(o.vars.count("GAME_PROGRESS"), 0u);
  std::string out = "kept";
  EXPECT_FALSE(o.getVar("missing", out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(o.getVar("item_03_num", out));
  EXPECT_EQ(out, "7 and more");
}

TEST(OptionText, IntegersAsText) {
  const std::pair<const char*, int> cases[] = {
      {"42", 42},       {"-12", -12},  {"+5", 5},         {"  \t7", 7},     {"7 abc", 7},
      {"Yes", 0},       {"No", 0},     {"", 0},           {"-", 0},         {"010", 10},
      {"0x10", 0},      {"3.9", 3},    {"99999999999", INT_MAX},            {"-99999999999", INT_MIN},
      {"2147483647", INT_MAX},         {"-2147483648", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(textToInt(c.first), c.second) << c.first;
  EXPECT_EQ(intToText(-12), "-12");
  EXPECT_EQ(intToText(0), "0");
}

}  // namespace
