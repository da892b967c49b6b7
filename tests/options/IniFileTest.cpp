// The profile-file layer under "options.ini": reading keys as the desktop's
// private-profile reader does, and writing one key while every other line stays.
#include "platform/IniFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

struct GetCase {
  const char* text;
  const char* key;
  bool found;
  const char* value;
};

TEST(IniFile, ReadsKeysLikeTheProfileReader) {
  const GetCase cases[] = {
      {"[Options]\r\nSoundVolume=35\r\n", "SoundVolume", true, "35"},
      {"[Options]\nSoundVolume=35\n", "SoundVolume", true, "35"},
      {"[options]\r\nsoundvolume=35\r\n", "SoundVolume", true, "35"},  // names match regardless of case
      {"[ Options ]\r\n  SoundVolume \t=  35 \t\r\n", "SoundVolume", true, "35"},
      {"[Options]\r\nVideo Mode=\"800 x 600\"\r\n", "Video Mode", true, "800 x 600"},
      {"[Options]\r\nVideo Mode='800 x 600'\r\n", "Video Mode", true, "800 x 600"},
      {"[Options]\r\nVideo Mode=\"800 x 600'\r\n", "Video Mode", true, "\"800 x 600'"},
      {"[Options]\r\nSoundVolume=\r\n", "SoundVolume", true, ""},
      {"[Options]\r\nSoundVolume=1\r\nSoundVolume=2\r\n", "SoundVolume", true, "1"},
      {"[Options]\r\nA=1\r\n[Options]\r\nSoundVolume=2\r\n", "SoundVolume", false, ""},
      {"[Other]\r\nSoundVolume=35\r\n", "SoundVolume", false, ""},
      {"SoundVolume=35\r\n[Options]\r\n", "SoundVolume", false, ""},
      {"[Options]\r\n;SoundVolume=35\r\nSoundVolume\r\n", "SoundVolume", false, ""},
      {"[Options]\r\nSoundVolume=a=b\r\n", "SoundVolume", true, "a=b"},
      {"[Options]\r\nSoundVolume=35", "SoundVolume", true, "35"},
      {"", "SoundVolume", false, ""},
  };
  for (const GetCase& c : cases) {
    platform::IniFile ini;
    ini.parse(c.text);
    std::string value = "unset";
    EXPECT_EQ(ini.get("Options", c.key, value), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

struct SetCase {
  const char* before;
  const char* key;
  const char* value;
  const char* after;
};

TEST(IniFile, WritesOneKeyAndKeepsEverythingElse) {
  const SetCase cases[] = {
      // a new document: the section, then the key, with CR LF
      {"", "SoundVolume", "35", "[Options]\r\nSoundVolume=35\r\n"},
      // the key's line is replaced where it stands, in the case the caller gives
      {"; mine\r\n[Options]\r\nA=1\r\nsoundvolume = 80\r\nB=2\r\n[Z]\r\nSoundVolume=9\r\n", "SoundVolume", "35",
       "; mine\r\n[Options]\r\nA=1\r\nSoundVolume=35\r\nB=2\r\n[Z]\r\nSoundVolume=9\r\n"},
      // a new key goes after the section's last line, before the blank line and the next section
      {"[Options]\r\nA=1\r\n\r\n[Z]\r\nB=2\r\n", "SoundVolume", "35",
       "[Options]\r\nA=1\r\nSoundVolume=35\r\n\r\n[Z]\r\nB=2\r\n"},
      // a missing section is added at the end
      {"[Z]\r\nB=2\r\n", "SoundVolume", "35", "[Z]\r\nB=2\r\n[Options]\r\nSoundVolume=35\r\n"},
      // a file written with line feeds only keeps them; a last line without ending gets one
      {"[Options]\nA=1", "SoundVolume", "35", "[Options]\nA=1\nSoundVolume=35\n"},
      // an empty value is written as such
      {"[Options]\r\nSoundVolume=80\r\n", "SoundVolume", "", "[Options]\r\nSoundVolume=\r\n"},
  };
  for (const SetCase& c : cases) {
    platform::IniFile ini;
    ini.parse(c.before);
    ini.set("Options", c.key, c.value);
    EXPECT_EQ(ini.text(), c.after) << c.before;
  }
}

TEST(IniFile, ProfileCallsWorkOnRealFiles) {
  kt::TempDir dir("ini");
  const std::string path = dir.file("options.ini");
  // No file: the default comes back; a write creates the file.
  EXPECT_EQ(platform::getProfileString("Options", "SoundVolume", "dflt", 64, path), "dflt");
  ASSERT_TRUE(platform::writeProfileString("Options", "SoundVolume", "35", path));
  ASSERT_TRUE(platform::writeProfileString("Options", "MusicVolume", std::string(100, 'm'), path));
  EXPECT_EQ(kt::readFile(path), "[Options]\r\nSoundVolume=35\r\nMusicVolume=" + std::string(100, 'm') + "\r\n");
  EXPECT_EQ(platform::getProfileString("Options", "SoundVolume", "", 64, path), "35");
  // The buffer size bounds the value: 63 characters and the terminator.
  EXPECT_EQ(platform::getProfileString("Options", "MusicVolume", "", 64, path), std::string(63, 'm'));
}

TEST(IniFile, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
  kt::TempDir dir("ini");
  const std::string path = dir.file("options.ini");
  kt::makeDirs(path);  // a folder where the file should be: it cannot be replaced
  std::string error;
  EXPECT_FALSE(platform::writeProfileString("Options", "SoundVolume", "35", path, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(platform::writeProfileString("Options", "SoundVolume", "35", dir.file("missing/options.ini"), &error));
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"options.ini"});
}

// A file is read whole up to its limit and refused past it, whether its size tells so or
// only its reads do (a kernel file tells the size 0).
TEST(IniFile, FilesLargerThanTheirLimitAreRefused) {
  kt::TempDir dir("ini");
  struct SizeCase {
    std::size_t size;
    bool read;
  };
  for (const SizeCase& c :
       {SizeCase{0, true}, SizeCase{99, true}, SizeCase{100, true}, SizeCase{101, false}, SizeCase{70000, false}}) {
    SCOPED_TRACE(c.size);
    kt::writeFile(dir.file("f"), std::string(c.size, 'x'));
    std::string bytes = "old";
    platform::ReadFailure why = platform::ReadFailure::Unreadable;
    EXPECT_EQ(platform::readWholeFile(dir.file("f"), bytes, 100, &why), c.read);
    EXPECT_EQ(why, c.read ? platform::ReadFailure::None : platform::ReadFailure::TooLarge);
    EXPECT_EQ(bytes, c.read ? std::string(c.size, 'x') : "old");
  }
  struct stat st {};
  ASSERT_EQ(::stat("/proc/self/status", &st), 0);
  ASSERT_EQ(st.st_size, 0);
  std::string bytes;
  platform::ReadFailure why = platform::ReadFailure::None;
  EXPECT_FALSE(platform::readWholeFile("/proc/self/status", bytes, 100, &why));
  EXPECT_EQ(why, platform::ReadFailure::TooLarge);
  EXPECT_TRUE(platform::readWholeFile("/proc/self/status", bytes, 1u << 20, &why));
  EXPECT_NE(bytes.find("VmHWM:"), std::string::npos);
  EXPECT_FALSE(platform::readWholeFile(dir.file("missing"), bytes, 100, &why));
  EXPECT_EQ(why, platform::ReadFailure::Missing);

  // An options file past its limit is not read, and no write goes over it.
  const std::string path = dir.file("options.ini");
  ASSERT_TRUE(platform::writeProfileString("Options", "SoundVolume", "35", path));
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(platform::IniFile::kMaxFileBytes + 1)), 0);
  platform::IniFile ini;
  EXPECT_FALSE(ini.load(path, &why));
  EXPECT_EQ(why, platform::ReadFailure::TooLarge);
  EXPECT_EQ(platform::getProfileString("Options", "SoundVolume", "dflt", 64, path), "dflt");
  EXPECT_FALSE(platform::writeProfileString("Options", "SoundVolume", "20", path));
  const std::string kept = kt::readFile(path);
  EXPECT_EQ(kept.size(), platform::IniFile::kMaxFileBytes + 1);
  EXPECT_EQ(kept.substr(0, 27), "[Options]\r\nSoundVolume=35\r\n");
}

}  // namespace
