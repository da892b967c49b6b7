// User save files: the packed key-value format with its lengths and check words.
#include "OptionsFixture.h"

#include <zlib.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

namespace {

using SaveFile = OptionsFixture;

std::string word(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

std::string zpack(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
                     static_cast<uLong>(text.size())),
            Z_OK);
  out.resize(size);
  return out;
}

// A save file put together from its description: R, P, R + P, the packed text, R + P.
std::string frame(std::uint32_t r, const std::string& packed, std::uint32_t check1, std::uint32_t check2) {
  return word(r) + word(static_cast<std::uint32_t>(packed.size())) + word(check1) + packed + word(check2);
}

std::string frame(const std::string& text) {
  const std::string packed = zpack(text);
  const std::uint32_t r = static_cast<std::uint32_t>(text.size());
  const std::uint32_t check = r + static_cast<std::uint32_t>(packed.size());
  return frame(r, packed, check, check);
}

const VarMap kSentinel = {{"untouched", "yes"}};

TEST_F(SaveFile, ReadsAFileMadeFromTheFormat) {
  kt::writeFile(userFolder() + "/save_02.sav", frame("2\nCurSave\nAnn\nname\n"));
  COptions o;
  VarMap map = kSentinel;
  ASSERT_EQ(o.loadSaveFile("save_02.sav", map), 1);
  EXPECT_EQ(map, (VarMap{{"CurSave", "2"}, {"name", "Ann"}}));

  // Carriage returns before the line feeds are dropped.
  kt::writeFile(userFolder() + "/save_03.sav", frame("2\r\nCurSave\r\nAnn\r\nname\r\n"));
  ASSERT_EQ(o.loadSaveFile("save_03.sav", map), 1);
  EXPECT_EQ(map, (VarMap{{"CurSave", "2"}, {"name", "Ann"}}));
}

TEST_F(SaveFile, WritesTheFormatByteForByte) {
  COptions o;
  ASSERT_TRUE(o.writeSaveFile("save_02.sav", VarMap{{"name", "Ann"}, {"CurSave", "2"}}));
  const std::string bytes = kt::readFile(userFolder() + "/save_02.sav");
  EXPECT_EQ(bytes, frame("2\nCurSave\nAnn\nname\n"));
  EXPECT_EQ(bytes.size(), zpack("2\nCurSave\nAnn\nname\n").size() + 16);
}

TEST_F(SaveFile, RoundTripReplacesTheWholeMap) {
  COptions o;
  VarMap saved = o.vars;  // "CUR_LOC" with its one byte 0x01
  saved["00_ginterface_help_num"] = "3";
  saved["01_guy_pos_x"] = "-12.5";
  saved["name"] = "Ann Marie ";
  saved["empty"] = "";
  saved["Name"] = "case matters";
  for (int i = 0; i < 300; ++i) saved["thread_" + std::to_string(i) + "_cur__TASK"] = std::to_string(i * 7);
  ASSERT_TRUE(o.writeSaveFile("save_00.sav", saved));
  o.vars["stale"] = "1";
  ASSERT_EQ(o.loadSaveFile("save_00.sav", o.vars), 1);
  EXPECT_EQ(o.vars, saved);
  EXPECT_EQ(o.checkSaveFile("save_00.sav"), 1);
  EXPECT_TRUE(hiddenFiles(userFolder()).empty());
}

TEST_F(SaveFile, AnEmptyMapReadsBackEmpty) {
  COptions o;
  ASSERT_TRUE(o.writeSaveFile("save_04.sav", VarMap{}));
  const std::string bytes = kt::readFile(userFolder() + "/save_04.sav");
  EXPECT_EQ(bytes.substr(0, 4), word(0));
  VarMap map = kSentinel;
  EXPECT_EQ(o.loadSaveFile("save_04.sav", map), 1);
  EXPECT_TRUE(map.empty());
}

TEST_F(SaveFile, DamagedFilesReadAsDamaged) {
  const std::string text = "2\nCurSave\nAnn\nname\n";
  const std::string packed = zpack(text);
  const std::uint32_t r = static_cast<std::uint32_t>(text.size());
  const std::uint32_t p = static_cast<std::uint32_t>(packed.size());
  const std::string good = frame(text);
  std::string corrupt = good;
  corrupt[12 + p / 2] = static_cast<char>(corrupt[12 + p / 2] ^ 0x5a);
  const std::uint32_t huge = 0xfffffff0u;

  const std::pair<const char*, std::string> cases[] = {
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one byte long", good + '\0'},
      {"leading check word wrong", frame(r, packed, r + p + 1, r + p)},
      {"trailing check word wrong", frame(r, packed, r + p, r + p + 1)},
      {"check word not the sum", frame(r, packed, r, r)},
      {"packed data corrupt", corrupt},
      {"packed data cut", frame(r, packed.substr(0, p - 3), r + p - 3, r + p - 3)},
      {"text length too small", frame(r - 1, packed, r - 1 + p, r - 1 + p)},
      {"text length too large", frame(r + 1, packed, r + 1 + p, r + 1 + p)},
      {"absurd text length", frame(huge, packed, huge + p, huge + p)},
      {"text length zero", frame(0, packed, p, p)},
      {"packed length zero", frame(r, "", r, r)},
      {"not packed at all", frame(r, text, r + r, r + r)},
      {"empty file", ""},
      {"header only", good.substr(0, 12)},
  };
  COptions o;
  for (const auto& c : cases) {
    kt::writeFile(userFolder() + "/save_01.sav", c.second);
    VarMap map = kSentinel;
    EXPECT_EQ(o.loadSaveFile("save_01.sav", map), -1) << c.first;
    EXPECT_EQ(map, kSentinel) << c.first;
    EXPECT_EQ(o.checkSaveFile("save_01.sav"), -1) << c.first;
  }
  // The good file, to show that the cases above fail for their fault alone.
  kt::writeFile(userFolder() + "/save_01.sav", good);
  EXPECT_EQ(o.checkSaveFile("save_01.sav"), 1);
}

// A save whose text would unpack past what a profile may hold (a packed bomb in a slot) is
// refused before it is unpacked, and left as it is on disk; a FIFO in a slot's place reads
// as an empty slot at once instead of waiting for a writer.
TEST_F(SaveFile, ABombIsRefusedUnreadAndAFifoReadsAsAnEmptySlot) {
  const std::string text = std::string(8u << 20, '\n');
  const std::string bomb = frame(text);
  ASSERT_LT(bomb.size(), 64u * 1024u);
  kt::makeDirs(userFolder());
  kt::writeFile(userFolder() + "/save_01.sav", bomb);
  COptions o;
  VarMap map = kSentinel;
  EXPECT_EQ(o.loadSaveFile("save_01.sav", map), -1);
  EXPECT_EQ(map, kSentinel);
  EXPECT_EQ(log.count("claims 8388608 bytes of text, more than the 4194304 a profile may hold: it is not read"), 1)
      << log.text();
  EXPECT_EQ(kt::readFile(userFolder() + "/save_01.sav"), bomb);

  const std::string fifo = userFolder() + "/save_02.sav";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(o.loadSaveFile("save_02.sav", map), 0);
  EXPECT_EQ(map, kSentinel);
  EXPECT_EQ(log.count("ERROR: [" + fifo + "] is a FIFO, not a file: it is not read"), 1) << log.text();
}

TEST_F(SaveFile, MissingFileReadsAsNotOpenedAndCreatesNothing) {
  COptions o;
  VarMap map = kSentinel;
  EXPECT_EQ(o.loadSaveFile("save_00.sav", map), 0);
  EXPECT_EQ(map, kSentinel);
  EXPECT_FALSE(kt::fileExists(userFolder()));
  kt::makeDirs(userFolder() + "/save_01.sav");  // a folder cannot be opened as a file
  EXPECT_EQ(o.checkSaveFile("save_01.sav"), 0);
}

TEST_F(SaveFile, ReadAndChangeOneKey) {
  COptions o;
  const VarMap profile = {{"name", "Ann"}, {"CurSave", "2"}};
  ASSERT_TRUE(o.writeSaveFile("save_02.sav", profile));
  ASSERT_TRUE(o.writeSaveFile("save_03.sav", VarMap{{"CurSave", "3"}}));
  const std::string path2 = userFolder() + "/save_02.sav";

  std::string value = "before";
  EXPECT_EQ(o.readSaveValue("save_02.sav", "name", value), 1);
  EXPECT_EQ(value, "Ann");
  log.clear();
  value = "before";
  EXPECT_EQ(o.readSaveValue("save_03.sav", "name", value), 0);
  EXPECT_EQ(value, "");
  const std::vector<std::string> expectedLog = {"Kro-> \ngetFullName: " + userFolder() + "/save_03.sav",
                                                "Kro-> \nERROR: There is not ~name~ in save file save_03.sav\n"};
  EXPECT_EQ(log.lines(), expectedLog);
  value = "before";
  EXPECT_EQ(o.readSaveValue("save_09.sav", "name", value), 0);
  EXPECT_EQ(value, "before");
  kt::writeFile(userFolder() + "/save_04.sav", "damaged");
  EXPECT_EQ(o.readSaveValue("save_04.sav", "name", value), 0);
  EXPECT_EQ(value, "before");

  // A key the file holds is changed and the rest kept.
  EXPECT_EQ(o.writeSaveValue("save_02.sav", "name", "Bea"), 0);
  VarMap map;
  ASSERT_EQ(o.loadSaveFile("save_02.sav", map), 1);
  EXPECT_EQ(map, (VarMap{{"name", "Bea"}, {"CurSave", "2"}}));
  // A key it lacks is not added: the file stays byte for byte; so do damaged and missing files.
  const std::string before = kt::readFile(path2);
  EXPECT_EQ(o.writeSaveValue("save_02.sav", "other", "x"), 0);
  EXPECT_EQ(kt::readFile(path2), before);
  EXPECT_EQ(o.writeSaveValue("save_04.sav", "name", "x"), 0);
  EXPECT_EQ(kt::readFile(userFolder() + "/save_04.sav"), "damaged");
  EXPECT_EQ(o.writeSaveValue("save_09.sav", "name", "x"), 0);
  EXPECT_FALSE(kt::fileExists(userFolder() + "/save_09.sav"));
}

TEST_F(SaveFile, ReadOnlyFileIsReplacedAndDeleted) {
  COptions o;
  const std::string path = userFolder() + "/save_00.sav";
  ASSERT_TRUE(o.writeSaveFile("save_00.sav", VarMap{{"name", "Ann"}}));
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  ASSERT_TRUE(o.writeSaveFile("save_00.sav", VarMap{{"name", "Bea"}}));
  struct stat st{};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR) << "the new file is writable again";
  std::string value;
  EXPECT_EQ(o.readSaveValue("save_00.sav", "name", value), 1);
  EXPECT_EQ(value, "Bea");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  o.deleteUserFile("save_00.sav");
  EXPECT_FALSE(kt::fileExists(path));
  o.deleteUserFile("save_00.sav");  // nothing there: nothing happens
  o.deleteUserFile("screen_shot_00_user_00.jpg");
  EXPECT_FALSE(kt::fileExists(path));
}

TEST_F(SaveFile, AFileThatCannotBeWrittenIsReported) {
  COptions o;
  kt::makeDirs(userFolder() + "/save_00.sav");
  EXPECT_FALSE(o.writeSaveFile("save_00.sav", VarMap{{"name", "Ann"}}));
  EXPECT_TRUE(log.contains("ERROR: Can't write save file " + userFolder() + "/save_00.sav"));
  EXPECT_TRUE(hiddenFiles(userFolder()).empty());
}

TEST_F(SaveFile, AWriteThatFailsHalfWayKeepsTheOldFile) {
  COptions o;
  const std::string path = userFolder() + "/save_01.sav";
  ASSERT_TRUE(o.writeSaveFile("save_01.sav", VarMap{{"name", "Ann"}}));
  const std::string before = kt::readFile(path);

  // A profile too large for the space left: the file-size limit stands in for a full disk.
  VarMap big;
  std::uint32_t seed = 1;
  for (int i = 0; i < 2000; ++i) {
    std::string v;
    for (int j = 0; j < 40; ++j) {
      seed = seed * 1103515245u + 12345u;
      v += static_cast<char>('a' + (seed >> 16) % 26);
    }
    big["key_" + std::to_string(i)] = v;
  }
  struct rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = o.writeSaveFile("save_01.sav", big);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(log.contains("ERROR: Can't write save file " + path));
  EXPECT_EQ(kt::readFile(path), before);
  EXPECT_TRUE(hiddenFiles(userFolder()).empty());
  EXPECT_EQ(o.checkSaveFile("save_01.sav"), 1);
}

// A process id that no process has any more: a child that has ended and been waited for.
pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// The temporary files that a killed writer leaves go at the next start; nothing else in
// the folder is touched: not another name, not a running writer's file, not a folder or a
// link of that name.
TEST_F(SaveFile, TheTemporaryFilesOfAnInterruptedWriteAreRemoved) {
  COptions o;
  ASSERT_TRUE(o.writeSaveFile("save_00.sav", VarMap{{"name", "Ann"}}));
  const std::string folder = userFolder();
  const std::string dead = std::to_string(endedProcess());
  const std::string own = std::to_string(getpid());
  const std::string running = std::to_string(getppid());
  const std::vector<std::string> removed = {
      ".save_00.sav.tmp-" + dead + "-0", ".save_04.sav.tmp-" + dead + "-4294967295", ".options.ini.tmp-" + dead + "-3",
      ".save_01.sav.tmp-" + own + "-0",  // an earlier process's id, now this one's
  };
  const std::vector<std::string> kept = {
      "save_00.sav.tmp-" + dead + "-0",      // no leading dot
      ".save_00.sav.tmp-" + dead,            // no counter
      ".save_00.sav.tmp-" + dead + "-",      // empty counter
      ".save_00.sav.tmp-x-0",                // no process
      ".save_00.sav.tmp-0-0",                // process 0
      ".save_00.sav.tmp-99999999999-0",      // no such process id
      "..tmp-" + dead + "-0",                // no file name
      ".save_00.sav.tmp-" + dead + "-0~",    // more after the counter
      ".save_00.sav.tmp-" + running + "-0",  // its writer still runs
      ".save_00.sav.tmp-1-0",
      "notes.txt",
  };
  for (const auto& name : removed) kt::writeFile(folder + "/" + name, "half a sa");
  for (const auto& name : kept) kt::writeFile(folder + "/" + name, "kept " + name);
  const std::string directory = ".save_02.sav.tmp-" + dead + "-1";
  const std::string link = ".save_03.sav.tmp-" + dead + "-1";
  kt::makeDirs(folder + "/" + directory + "/inside");
  ASSERT_EQ(symlink("notes.txt", (folder + "/" + link).c_str()), 0);
  const std::string save = kt::readFile(folder + "/save_00.sav");

  EXPECT_EQ(o.removeInterruptedWrites(), static_cast<int>(removed.size()));
  for (const auto& name : removed) {
    EXPECT_FALSE(kt::fileExists(folder + "/" + name)) << name;
    EXPECT_TRUE(log.contains("WARNING: Removed [" + name + "] from the user folder")) << name;
  }
  for (const auto& name : kept) EXPECT_EQ(kt::readFile(folder + "/" + name), "kept " + name) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + directory + "/inside"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "/" + link));
  EXPECT_EQ(kt::readFile(folder + "/save_00.sav"), save);
  EXPECT_EQ(o.checkSaveFile("save_00.sav"), 1);
  EXPECT_EQ(o.removeInterruptedWrites(), 0);
}

// The writers of a profile and of "options.ini", killed in the middle of a write, leave a
// file that the next start takes for theirs: it goes, with its log line, and the profile,
// the options and every other file stay as the last whole write left them.
TEST_F(SaveFile, WhatAKilledWriteLeavesGoesAtTheNextStart) {
  const std::string folder = userFolder();
  {
    COptions o;
    o.setDefaults();
    ASSERT_TRUE(o.saveOptions());
    ASSERT_TRUE(o.writeSaveFile("save_00.sav", VarMap{{"name", "Ann"}}));
  }
  kt::writeFile(folder + "/.notes", "the player's");
  std::map<std::string, std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    before[e.path().filename().string()] = kt::readFile(e.path().string());
  VarMap big;
  for (int i = 0; i < 200; ++i) big["key" + std::to_string(i)] = std::string(40, static_cast<char>('a' + i % 26));

  std::vector<std::string> left;
  const std::vector<std::function<void()>> writes = {
      [&] { COptions().writeSaveFile("save_00.sav", big); },
      [&] { COptions().writeSaveFile("save_01.sav", big); },
      [&] { COptions().writeSaveValue("save_00.sav", "name", std::string(400, 'B')); },
      [&] {
        COptions o;
        o.setDefaults();
        o["Video Mode"].text = std::string(200, 'x');
        o.saveOptions();
      },
      [&] {
        COptions o;
        o.setDefaults();
        o["CurSave"].text = std::string(200, '3');
        o.saveOption("CurSave");
      },
  };
  for (const auto& write : writes) {
    const std::vector<std::string> names = kt::killedWrite(folder, write);
    ASSERT_EQ(names.size(), 1u) << "a killed write leaves its one temporary file";
    left.push_back(names.front());
  }

  COptions next;
  EXPECT_EQ(next.removeInterruptedWrites(), static_cast<int>(left.size()));
  for (const auto& name : left) {
    EXPECT_FALSE(kt::fileExists(folder + "/" + name)) << name;
    EXPECT_TRUE(log.contains("WARNING: Removed [" + name + "] from the user folder")) << name;
  }
  std::map<std::string, std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    after[e.path().filename().string()] = kt::readFile(e.path().string());
  EXPECT_EQ(after, before);
}

}  // namespace

// A damaged save is renamed out of the way, never over an earlier one; what it held stays
// byte for byte and the slot reads as empty.
TEST_F(SaveFile, ADamagedFileIsMovedAsideToAFreeName) {
  COptions o;
  ASSERT_TRUE(o.writeSaveFile("save_02.sav", {{"name", "Ada"}}));
  std::string bytes = kt::readFile(userFolder() + "/save_02.sav");
  bytes[bytes.size() / 2] ^= 0x40;
  kt::writeFile(userFolder() + "/save_02.sav", bytes);
  kt::writeFile(userFolder() + "/save_02.sav.damaged", "an earlier one");
  ASSERT_EQ(o.checkSaveFile("save_02.sav"), -1);

  std::string moved;
  ASSERT_TRUE(o.moveAsideUserFile("save_02.sav", moved));
  EXPECT_EQ(moved, "save_02.sav.damaged.2");
  EXPECT_EQ(kt::readFile(userFolder() + "/" + moved), bytes);
  EXPECT_EQ(kt::readFile(userFolder() + "/save_02.sav.damaged"), "an earlier one");
  EXPECT_EQ(o.checkSaveFile("save_02.sav"), 0);
  EXPECT_FALSE(o.moveAsideUserFile("save_03.sav", moved));
}
