// The real game on files made to stop it: a mesh whose counts claim more than the memory
// holds, "Data" locations that are devices or claim gigabytes, FIFOs where files should be,
// a save slot holding a packed bomb, an options file of gigabytes, recordings that never end
// or point far outside the window, a font file that is not a font. Each case is one start of the game on a copy of
// the kit's game folder at its menu scene, with a player's profile in the user folder: the
// game gives its line and comes to the menu (or ends through its message where it cannot go
// on), within the case's own bound, and every file the player saved is as it was.
#include "TestSupport.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::string kData = KRO_DATA_DIR;
const std::string kProfile = "Ashgrove Vessiks - Orvelin Draum";

std::string le32(std::uint32_t v) {
  std::string s;
  appendLe32(s, v);
  return s;
}

// A save file of the game's format: R, P, R + P, the packed text, R + P.
std::string saveFile(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
            static_cast<uLong>(text.size()), 9);
  packed.resize(size);
  const std::uint32_t r = static_cast<std::uint32_t>(text.size()), p = static_cast<std::uint32_t>(size);
  return le32(r) + le32(p) + le32(r + p) + packed + le32(r + p);
}

// A file of `length` bytes that starts with `head`, the rest a hole of zeros (no disk).
void sparseFile(const std::string& path, const std::string& head, std::uint64_t length) {
  kt::writeFile(path, head);
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(length)), 0) << path;
}

void fifo(const std::string& path) {
  std::remove(path.c_str());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

void addResourceLine(const std::string& dir, const std::string& line) {
  kt::writeFile(dir + "/resources.cfg", kt::readFile(dir + "/resources.cfg") + line + "\n");
}

// A file's bytes; for a file of gigabytes, its size and the checksum of its data, read a
// piece at a time, the holes of a sparse file skipped (they read as zeros).
std::string contentOf(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size <= (16u << 20)) return kt::readFile(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "unreadable";
  uLong crc = crc32(0, nullptr, 0);
  std::vector<unsigned char> piece(1u << 20);
  for (off_t at = 0;;) {
    const off_t data = ::lseek(fd, at, SEEK_DATA);
    if (data < 0) break;  // no data past `at`
    const off_t hole = ::lseek(fd, data, SEEK_HOLE);
    const std::string where = std::to_string(data);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(where.data()), static_cast<uInt>(where.size()));
    for (at = data; at < hole;) {
      const ssize_t n = ::pread(fd, piece.data(), std::min<off_t>(hole - at, static_cast<off_t>(piece.size())), at);
      if (n <= 0) break;
      crc = crc32(crc, piece.data(), static_cast<uInt>(n));
      at += n;
    }
    if (at < hole) break;
  }
  ::close(fd);
  return "size " + std::to_string(size) + ", crc " + std::to_string(crc);
}

// The regular files of a folder and below, by path, with their content.
std::map<std::string, std::string> regularFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
    if (e.is_regular_file() && !e.is_symlink()) files[e.path().string()] = contentOf(e.path().string());
  return files;
}

long peakRssKb(pid_t pid) {
  const std::string status = kt::readFile("/proc/" + std::to_string(pid) + "/status");
  const size_t at = status.find("VmHWM:");
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + 6);
}

struct Case {
  const char* id;  // the test's name
  const char* name;
  // Puts the hostile file in place (dir: the game folder, user: the profile's folder).
  std::function<void(const std::string& dir, const std::string& user)> prepare;
  std::vector<std::string> args;        // besides -log
  std::vector<std::string> lines;       // in the log or on the terminal (stderr)
  std::chrono::seconds bound;           // to the menu, or to the end
  bool endsByItself = false;            // the game cannot go on: it ends with status 1
  std::vector<std::string> moved = {};  // player's files kept under another name: {from, to}
  bool dialogs = false;                 // someone in front of the screen: the end's box is closed here
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The player's profile: options naming slot 0 current, slot 0's save.
void writeProfile(const std::string& user) {
  kt::makeDirs(user);
  kt::writeFile(user + "/options.ini",
                "[Options]\r\nAllow NVPerfHUD=No\r\nAnti aliasing=None\r\nCurSave=0\r\nFloating-point mode=Fastest\r\n"
                "Full Screen=No\r\nMusicVolume=80\r\nRenderSubsystem=Direct3D8 Rendering Subsystem\r\n"
                "Rendering Device=Auto\r\nSoundVolume=80\r\nVSync=Yes\r\nVideo Mode=1024 x 768 @ 32-bit colour\r\n");
  kt::writeFile(user + "/save_00.sav", saveFile("Ann\nname\n0\ncur_loc\n4\ngame_progress\n"));
}

const char* const kRefused = "is a FIFO, not a file: it is not read";

// The location's texts folder with noise in the place of its font.
void fontNotAFont(const std::string& dir, const std::string&) {
  const std::string texts = dir + "/texts";
  kt::makeDirs(texts);
  for (const auto& e : std::filesystem::directory_iterator(kData + "/texts"))
    kt::copyFile(e.path().string(), texts + "/" + e.path().filename().string());
  std::string noise(20000, '\0');
  unsigned seed = 5;
  for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  kt::writeFile(texts + "/DejaVuSans.ttf", noise);
  std::string res = kt::readFile(dir + "/resources.cfg");
  const std::string from = "FileSystem=" + kData + "/texts";
  res.replace(res.find(from), from.size(), "FileSystem=" + texts);
  kt::writeFile(dir + "/resources.cfg", res);
}

const Case kCases[] = {
    {"MeshCount",
     "a mesh whose vertex count says 0x7fffffff",
     [](const std::string& dir, const std::string&) {
       std::string mesh = kt::readFile(kData + "/meshes/00_box.mesh");
       const size_t geometry = mesh.find(std::string("\x00\x50", 2));
       ASSERT_NE(geometry, std::string::npos);
       mesh.replace(geometry + 6, 4, le32(0x7fffffffu));
       kt::writeFile(dir + "/00_hostile_count.mesh", mesh);
       std::string scene = kt::readFile(dir + "/start.scene");
       scene.replace(
           scene.find("<nodes>"), 7,
           "<nodes><node name='00_hostile'><entity name='00_hostile' meshFile='00_hostile_count.mesh'/></node>");
       kt::writeFile(dir + "/start.scene", scene);
     },
     {},
     {"'00_hostile_count.mesh' failed to load", "dsi::ERROR->entity '00_hostile' failed to load, check the .scene"},
     90s},
    {"DataDevice",
     "a Data location that is a device",
     [](const std::string& dir, const std::string&) { addResourceLine(dir, "Data=/dev/urandom"); },
     {},
     {"ERROR: [/dev/urandom] is a device, not a file: it is not read",
      "ERROR: Data archive [/dev/urandom] can't be opened"},
     90s},
    {"DataCount",
     "a Data archive of 2 GB of zeros claiming 89 million entries",
     [](const std::string& dir, const std::string&) {
       const std::uint64_t length = 2ull << 30;
       sparseFile(dir + "/zeros.dat",
                  std::string("DATAFILE\0\0", 10) + le32(static_cast<std::uint32_t>((length - 18) / 24)) + le32(0),
                  length);
       addResourceLine(dir, "Data=zeros.dat");
     },
     {},
     {"ERROR: Data archive [zeros.dat] is damaged: it claims 89478484 entries, more than the 1048576"},
     90s},
    {"DataStoredEntry",
     "a Data archive whose entry stored as it is claims 2 GB",
     [](const std::string& dir, const std::string&) {
       const std::string name = "00_huge.material";
       const std::uint32_t size = 0x7ff00000u;
       const std::string head = std::string("DATAFILE\0\0", 10) + le32(1) + le32(0) + le32(size) + le32(0) + le32(0) +
                                le32(0) + le32(static_cast<std::uint32_t>(name.size())) + name + le32(0);
       sparseFile(dir + "/huge.dat", head, head.size() + size + 4);
       addResourceLine(dir, "Data=huge.dat");
     },
     {},
     {"ERROR: Data archive [huge.dat]: file [00_huge.material] of 2146435072 bytes is larger than the 268435456 "
      "bytes an entry may hold"},
     90s},
    {"Fifos",
     "FIFOs for the options, a save slot, game.env, a Data archive, a sound and a streamed one",
     [](const std::string& dir, const std::string& user) {
       fifo(user + "/options.ini");
       fifo(user + "/save_01.sav");
       fifo(dir + "/game.env");
       fifo(dir + "/fifo.dat");
       fifo(dir + "/04_38.ogg");
       fifo(dir + "/00_env_01.ogg");
       addResourceLine(dir, "Data=fifo.dat");
     },
     {"-play"},
     {"options.ini] " + std::string(kRefused), "save_01.sav] " + std::string(kRefused),
      "ERROR: [game.env] " + std::string(kRefused), "ERROR: [fifo.dat] " + std::string(kRefused),
      "04_38.ogg] " + std::string(kRefused), "SFX_CORE: Couldn't load file 04_38.ogg!",
      // the streamed sound is found again in the next resource folder
      "ERROR: [./00_env_01.ogg] " + std::string(kRefused), "SFX_CORE: Sound 00_env_01 loaded (id: 1)"},
     90s},
    {"EngineFileFifos",
     "FIFOs for plugins.cfg, game.cfg and game.log",
     [](const std::string& dir, const std::string&) {
       for (const char* name : {"plugins.cfg", "game.cfg", "game.log"}) fifo(dir + "/" + name);
     },
     {},
     {"ERROR: [plugins.cfg] " + std::string(kRefused), "ERROR: [game.cfg] " + std::string(kRefused),
      "ERROR: [game.log] " + std::string(kRefused)},
     90s},
    {"LocCfgFifo",
     "loc.cfg is a FIFO",
     [](const std::string& dir, const std::string&) {
       std::remove((dir + "/loc.cfg").c_str());
       fifo(dir + "/loc.cfg");
     },
     {},
     {"ERROR: [loc.cfg] " + std::string(kRefused)},
     90s,
     false},
    {"ResourcesCfgFifo",
     "resources.cfg is a FIFO",
     [](const std::string& dir, const std::string&) {
       std::remove((dir + "/resources.cfg").c_str());
       fifo(dir + "/resources.cfg");
     },
     {},
     {"ERROR: [resources.cfg] " + std::string(kRefused), "resources.cfg not found in "},
     60s,
     true},
    {"SaveBomb",
     "a save slot holding a packed bomb",
     [](const std::string&, const std::string& user) {
       kt::writeFile(user + "/save_01.sav", saveFile(std::string(64u << 20, '\n')));
     },
     {},
     {"claims 67108864 bytes of text, more than the 4194304 a profile may hold: it is not read",
      "The damaged save file save_01.sav is kept as save_01.sav.damaged"},
     90s,
     false,
     {"save_01.sav", "save_01.sav.damaged"}},
    {"OptionsHuge",
     "options.ini of 4 GB past its settings",
     [](const std::string&, const std::string& user) {
       sparseFile(user + "/options.ini", kt::readFile(user + "/options.ini"), (4ull << 30) + 100);
     },
     {},
     {"options.ini] holds more than the 1048576 bytes it may hold: it is not read",
      "The damaged options file options.ini is kept as options.ini.damaged"},
     90s,
     false,
     {"options.ini", "options.ini.damaged"}},
    {"EndlessRecording",
     "game.env that never ends (a link to /dev/zero)",
     [](const std::string& dir, const std::string&) {
       ASSERT_EQ(::symlink("/dev/zero", (dir + "/game.env").c_str()), 0);
     },
     {"-play"},
     {"ERROR: [game.env] is a device, not a file: it is not read", "ERROR: Event player can't open game.env"},
     90s},
    {"FarPositions",
     "game.env with positions of 1e30",
     [](const std::string& dir, const std::string&) {
       kt::writeFile(dir + "/game.env",
                     "//ENGINE EVENT PLAYER FILE\n00000001 mouse -1 mov 1e30 -1e30 null\n"
                     "00000002 mouse -1 mov -3e38 3e38 null\n00000003 mouse 00 prs 1e30 0.5 null\n"
                     "00000004 mouse 00 rel 1e30 0.5 null\n");
     },
     {"-play"},
     {},
     90s},
    {"FontNotAFont",
     "a font file that is not a font",
     fontNotAFont,
     {},
     {"The game cannot go on: its menus cannot be built: the font file DejaVuSans.ttf cannot be read"},
     60s,
     true},
    {"FontNotAFontInItsBox",
     "a font file that is not a font, someone in front of the screen",
     fontNotAFont,
     {},
     {"The game cannot go on: its menus cannot be built: the font file DejaVuSans.ttf cannot be read"},
     60s,
     true,
     {},
     true},
};

// Each case gives its line, the game goes on (or ends through its message) and nothing the
// player saved changes.
class HostileFiles : public ::testing::TestWithParam<Case> {};

TEST_P(HostileFiles, GivesItsLineAndKeepsWhatThePlayerSaved) {
  const Case& c = GetParam();
  {
    kt::TempDir dir("hostile");
    struct PrintOnFailure {
      const kt::TempDir& dir;
      ~PrintOnFailure() {
        if (!::testing::Test::HasFailure()) return;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(dir.file("game.log"), ec)) std::remove(dir.file("game.log").c_str());
        kt::printGameOutput(dir.path());
      }
    } printOnFailure{dir};
    kt::copyKitFolder("loc1", dir.path());
    kt::copyFile(dir.file("00_interface_start.scene"), dir.file("start.scene"));
    const std::string user = dir.file("userdata/Tallbird Works/" + kProfile);
    writeProfile(user);
    c.prepare(dir.path(), user);
    if (HasFatalFailure()) return;
    const std::map<std::string, std::string> saved = regularFiles(dir.file("userdata"));

    std::vector<std::string> args = {"-log"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto start = std::chrono::steady_clock::now();
    std::map<std::string, std::string> env;
    if (c.dialogs) env["KRO_NO_DIALOGS"] = "";
    std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), args, env));
    // What the game logs, in its log file and (under -log) on the terminal.
    auto logText = [&] {
      std::error_code ec;
      const bool file = std::filesystem::is_regular_file(dir.file("game.log"), ec);
      return (file ? kt::readFile(dir.file("game.log")) : std::string()) + kt::readFile(dir.file("stderr.txt"));
    };
    auto logged = [&](const std::string& text) { return logText().find(text) != std::string::npos; };
    long peak = -1;
    double seconds = -1;
    if (c.endsByItself) {
      if (c.dialogs) {
        const unsigned long box = kt::waitForWindow(*game, "The game cannot start", c.bound);
        ASSERT_NE(box, 0u) << kt::readFile(dir.file("stderr.txt"));
        kt::closeWindow(box);
      }
      const bool ended = game->wait(c.bound);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ASSERT_TRUE(ended) << "the game went on for " << c.bound.count() << " s";
      EXPECT_EQ(game->exitCode(), 1);
      // Each line once on the terminal (its two outputs, the log's console output among them)
      // and, where the engine's log was made, once in it.
      const std::string terminal = kt::readFile(dir.file("stderr.txt")) + kt::readFile(dir.file("stdout.txt"));
      std::error_code ec;
      const bool file = std::filesystem::is_regular_file(dir.file("game.log"), ec);
      const std::string log = file ? kt::readFile(dir.file("game.log")) : std::string();
      for (const std::string& line : c.lines) {
        EXPECT_EQ(kt::countOf(terminal, line), 1) << line << "\n" << terminal;
        if (file) {
          EXPECT_EQ(kt::countOf(log, line), 1) << line;
        }
      }
    } else {
      const bool menu = kt::waitUntil(
          [&] {
            if (!game->running()) return true;
            const long now = peakRssKb(game->pid());
            if (now > peak) peak = now;
            // The front end logs the game state once it has checked the slots and built its menus.
            return kt::fileExists(dir.file("world.dump")) && logged(" MENU_INIT") && logged(" game_state = ");
          },
          c.bound);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ASSERT_TRUE(menu) << "no menu after " << c.bound.count() << " s";
      ASSERT_TRUE(game->running()) << "the game ended with status " << game->exitCode() << "\n"
                                   << kt::readFile(dir.file("stderr.txt"));
      peak = std::max(peak, peakRssKb(game->pid()));
      // A file read before the engine's log exists ("loc.cfg") has its line on the terminal.
      const std::string log = logText();
      for (const std::string& line : c.lines) EXPECT_NE(log.find(line), std::string::npos) << line;
      EXPECT_EQ(log.find("Exception in script"), std::string::npos);
      const unsigned long window = kt::waitForWindow(*game, kt::kGameTitle, 30s);
      ASSERT_NE(window, 0u);
      kt::closeWindow(window);
      ASSERT_TRUE(game->wait(60s)) << "the game did not end on its window's close request";
      EXPECT_EQ(game->exitCode(), 0);
    }
    std::printf("case | %-84s | exit %3d | %5.1f s | %5.0f MB\n", c.name, game->exitCode(), seconds,
                peak < 0 ? -1.0 : peak / 1024.0);
    std::fflush(stdout);
    const std::string err = kt::readFile(dir.file("stderr.txt"));
    EXPECT_EQ(err.find("An exception has occured"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    // Every file the player saved is there with its bytes (a refused slot under its kept name).
    for (const auto& [path, bytes] : saved) {
      std::string now = path;
      if (c.moved.size() == 2 && path == user + "/" + c.moved[0]) now = user + "/" + c.moved[1];
      ASSERT_TRUE(kt::fileExists(now)) << now;
      EXPECT_EQ(contentOf(now), bytes) << now;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.id); });

}  // namespace
