#include "Chain.h"

#include "ChapterReplays.h"
#include "GameBinary.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Replays.h"
#include "TestSupport.h"
#include "frontend/MenuRoad.h"
#include "store/Options.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

namespace chain {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// The save file's map as the game's option store reads it back: 1, 0 (missing) or -1
// (damaged), as COptions::loadSaveFile.
int loadSave(const std::string& dir, const std::string& fileName, VarMap& map) {
  COptions store;
  tb::openUserStore(dir, store);
  return store.loadSaveFile(fileName, map);
}

int intOf(const VarMap& map, const std::string& key, int otherwise = 0) {
  auto it = map.find(key);
  return it == map.end() || it->second.empty() ? otherwise : std::atoi(it->second.c_str());
}

std::string twoDigits(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

}  // namespace

FirstSave firstSaveOf(const VarMap& map) {
  FirstSave s;
  s.progress = intOf(map, "game_progress", kNoProgress);
  s.location = intOf(map, "cur_loc", -1);
  for (int slot = 0; slot < 10; ++slot) {
    const std::string head = "item_" + twoDigits(slot);
    if (const int item = intOf(map, head + "_id")) s.slots.push_back({item, intOf(map, head + "_ready_to_use")});
  }
  for (int t = 0; map.count("thread_" + twoDigits(t) + "_cur__TASK"); ++t)
    s.tasks.push_back(intOf(map, "thread_" + twoDigits(t) + "_cur__TASK"));
  return s;
}

namespace {

// "" when `got` holds what the row expects of its first save; the row names the tasks of
// its chapter's threads, and a save may hold more of a chapter played before.
std::string firstSaveProblem(const FirstSave& want, const FirstSave& got) {
  FirstSave shown = got;
  if (shown.tasks.size() > want.tasks.size()) shown.tasks.resize(want.tasks.size());
  if (want.progress == got.progress && want.location == got.location && want.slots == got.slots &&
      want.tasks == shown.tasks)
    return "";
  return "the first save holds " + firstSaveText(shown) + ", the chapter's own start saves " + firstSaveText(want);
}

std::string loadLine(int location) { return "Scene 0" + std::to_string(location) + "_location_start.scene loaded"; }

const char* const kMenuLoaded = "Scene 00_interface_start.scene loaded";

// The game variables that the chapter's own start sets and `saved` (the chain's first save of
// the link) does not hold, each as " name: the own start's value, the chain's"; where the hero
// stands at the save is the chain's own, and the step and the location are the first save's
// checks (a chapter may raise the step its start sets before it saves).
std::string notGiven(const Link& link, const VarMap& saved) {
  if (!link.ownStart) return "";
  std::string out;
  for (const auto& [key, value] : link.ownStart()) {
    if (key.rfind("var.", 0) != 0) continue;
    const std::string name = key.substr(4);
    if (name == "cur_room" || name == "cur_cam" || name == "game_progress" || name == "cur_loc") continue;
    auto it = saved.find(name);
    const std::string got = it == saved.end() ? "none" : it->second;
    if (got != value) out += " " + name + ": " + value + ", " + got + ";";
  }
  return out;
}

// Whether the log holds the link's end: the load of the next location; for the last link the
// menu scene loaded again after the location's (the credits over).
bool endLogged(const std::string& log, int nextLocation) {
  if (nextLocation != 0) return log.find(loadLine(nextLocation)) != std::string::npos;
  const size_t location = log.find("_location_start.scene loaded");
  return location != std::string::npos && log.find(kMenuLoaded, location) != std::string::npos;
}

// The log of a link up to the load of the next location: what that location logs once loaded
// is its own link's to judge.
std::string logUpTo(const std::string& log, int nextLocation) {
  if (nextLocation == 0) return log;
  const size_t load = log.find(loadLine(nextLocation));
  const size_t cut = load == std::string::npos ? load : log.rfind("***Scene deleted***", load);
  return log.substr(0, cut);
}

// A version of the profile's save file read back as the game's option store reads it, through
// a file of the user folder that the game does not look at.
bool profileOf(const std::string& dir, const Profile& current, const std::string& bytes, Profile& out) {
  const std::filesystem::path file(current.file);
  const std::string name = "chain_version.sav";
  kt::writeFile((file.parent_path() / name).string(), bytes);
  out.file = current.file;
  out.bytes = bytes;
  out.saved.clear();
  const bool read = loadSave(dir, name, out.saved) == 1;
  std::filesystem::remove(file.parent_path() / name);
  return read;
}

}  // namespace

FileVersions::FileVersions(const std::string& path, std::string last) : m_path(path), m_last(std::move(last)) {
  const std::filesystem::path p(path);
  m_name = p.filename().string();
  m_fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (m_fd >= 0 && inotify_add_watch(m_fd, p.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (m_fd >= 0) m_thread = std::thread([this] { watch(); });
}

FileVersions::~FileVersions() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  if (m_fd >= 0) ::close(m_fd);
}

std::vector<std::string> FileVersions::take() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  out.swap(m_versions);
  return out;
}

std::size_t FileVersions::readCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_read;
}

void FileVersions::watch() {
  alignas(inotify_event) char buffer[4096];
  while (!m_stop) {
    pollfd pfd{m_fd, POLLIN, 0};
    if (::poll(&pfd, 1, 50) <= 0) continue;
    bool mine = false;
    for (;;) {
      const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        if (e->len > 0 && m_name == e->name) mine = true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    if (!mine) continue;
    const std::string bytes = kt::readFile(m_path);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!bytes.empty() && bytes != m_last) {
      m_versions.push_back(bytes);
      m_last = bytes;
      ++m_read;
    }
  }
}

std::string readProfile(const std::string& dir, Profile& out) {
  const std::vector<std::string> inis = kt::userOptionFiles(dir);
  if (inis.empty()) return "no user: no options.ini below " + dir + "/userdata";
  const std::string ini = kt::readFile(inis[0]);
  const size_t at = ini.find("CurSave=");
  const int slot = at == std::string::npos ? -1 : std::atoi(ini.c_str() + at + 8);
  if (slot < 0) return "no current user in " + inis[0];
  const std::string name = "save_" + twoDigits(slot) + ".sav";
  out.file = std::filesystem::path(inis[0]).parent_path().string() + "/" + name;
  const int read = loadSave(dir, name, out.saved);
  if (read == 0) return "the profile " + out.file + " is missing";
  if (read < 0) return "the profile " + out.file + " is damaged: it does not read back as a save";
  out.bytes = kt::readFile(out.file);
  return "";
}

std::string profileProblem(const Link& link, const std::string& dir, const Profile& left) {
  Profile now;
  std::string problem = readProfile(dir, now);
  if (problem.empty() && (now.file != left.file || now.bytes != left.bytes))
    problem = "the profile " + now.file + " is not the one the link before left (" + left.file + ", " +
              std::to_string(left.bytes.size()) + " bytes; now " + std::to_string(now.bytes.size()) + " bytes)";
  return problem.empty() ? "" : std::string("link ") + link.name + " cannot start: " + problem;
}

std::string firstSaveText(const FirstSave& s) {
  std::ostringstream o;
  o << "progress " << s.progress << ", location " << s.location << ", slots {";
  for (size_t i = 0; i < s.slots.size(); ++i)
    o << (i ? ", " : "") << "{" << s.slots[i].item << ", " << s.slots[i].ready << "}";
  o << "}, tasks {";
  for (size_t i = 0; i < s.tasks.size(); ++i) o << (i ? ", " : "") << s.tasks[i];
  o << "}";
  return o.str();
}

std::string withClickAfter(const std::string& replay, int afterMs) {
  int last = 0;
  for (const std::string& line : kt::splitLines(replay))
    if (!line.empty() && line.find("//") == std::string::npos) last = std::max(last, std::atoi(line.c_str()));
  std::string out = replay;
  if (!out.empty() && out.back() != '\n') out += '\n';
  char b[160];
  const int at = last + afterMs;
  std::snprintf(
      b, sizeof b,
      "%08d mouse -1 mov 0.50 0.50 null\n%08d mouse 00 prs 0.50 0.50 null\n%08d mouse 00 rel 0.50 0.50 null\n", at,
      at + 60, at + 120);
  return out + b;
}

std::size_t linkIndex(const std::string& name) {
  for (std::size_t i = 0; i < kLinks.size(); ++i)
    if (name == kLinks[i].name) return i;
  return kLinks.size();
}

Runner::Runner(const std::string& dir, std::chrono::seconds budget)
    : m_dir(dir), m_end(Clock::now() + budget), m_begin(Clock::now()) {}

std::chrono::milliseconds Runner::left() const {
  return std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(m_end - Clock::now()));
}

void Runner::keepLog(const std::string& name) {
  const std::string log = m_dir + "/game.log";
  if (kt::fileExists(log)) std::filesystem::rename(log, m_dir + "/" + name + ".game.log");
}

namespace {

// The test build of the game in a folder, its window under the pointer; closed as a player
// closes its window.
struct Game {
  std::unique_ptr<kt::Process> process;
  unsigned long window = 0;
  bool start(const std::string& dir, const std::vector<std::string>& args) {
    process = tb::startGameBinary(dir, args, window);
    return process != nullptr;
  }
  bool close() {
    if (!process) return true;
    kt::closeWindow(window);
    const bool ended = process->wait(30s);
    process.reset();
    return ended;
  }
  ~Game() { close(); }
};

}  // namespace

std::string Runner::ownStart(const Link& link, const Vars& before) {
  if (!link.ownStart) return std::string("link ") + link.name + " has no start of its own to begin a chain with";
  Vars start = link.ownStart();
  const bool fromMenu = start.empty();
  for (const auto& [key, value] : before) start.emplace(key, value);
  tb::prepareFolderOn("loc1", m_dir, start);
  tb::readyProfile(m_dir);
  if (fromMenu) kt::copyFile(m_dir + "/00_interface_start.scene", m_dir + "/start.scene");
  kt::copyFile(m_dir + "/" + link.ownReplay, m_dir + "/game.env");
  // Its first save: the first bytes of the profile other than the ready profile's.
  Profile ready;
  if (!readProfile(m_dir, ready).empty()) return std::string("link ") + link.name + ": no ready profile";
  Game game;
  if (!game.start(m_dir, {"-log", "-play"})) return std::string("link ") + link.name + ": no game window";
  const auto saved = [&] {
    Profile p;
    return readProfile(m_dir, p).empty() && p.bytes != ready.bytes;
  };
  const bool ok = kt::waitUntil(saved, std::min(left(), std::chrono::milliseconds(300s)));
  game.close();
  keepLog(std::string(link.name) + ".own_start");
  if (!ok) return std::string("link ") + link.name + ": its own start (" + link.ownReplay + ") saved no game";
  return "";
}

std::string Runner::nameEntry() {
  tb::prepareFolderOn("loc1", m_dir, {});
  kt::copyFile(m_dir + "/00_interface_start.scene", m_dir + "/start.scene");
  Game game;
  if (!game.start(m_dir, {"-log"})) return "the front end: no game window";
  tb::Road road(m_dir);
  road.window = game.window;
  const bool made = !tb::enterName(road, m_dir).empty();
  game.close();
  keepLog("name_entry");
  return made ? "" : "the front end's name entry made no user";
}

std::string Runner::playLink(const Link& link, const Link* next, const Profile& before, LinkRun& run) {
  kt::copyFile(m_dir + "/00_interface_start.scene", m_dir + "/start.scene");
  std::string replay = kt::readFile(m_dir + "/" + link.replay);
  const bool handOver = link.nextLocation != 0 && (next || m_handOverAtTheEnd);
  if (handOver) replay = withClickAfter(replay, link.rideMs);
  kt::writeFile(m_dir + "/game.env", replay);
  FileVersions versions(before.file, before.bytes);
  Game game;
  if (!game.start(m_dir, {"-log", "-play"})) return std::string("link ") + link.name + ": no game window";

  // Every save the link writes, in turn (saves come seconds apart, between the player's
  // steps). A link that starts a new game writes its first save itself: the first save after
  // the name entry's.
  std::vector<Profile> saves;
  const auto takeVersions = [&] {
    for (const std::string& bytes : versions.take()) {
      Profile v;
      if (profileOf(m_dir, before, bytes, v)) saves.push_back(v);
    }
  };
  const std::string end = link.nextLocation ? loadLine(link.nextLocation) : "the menu after the credits";
  const auto done = [&] {
    takeVersions();
    Profile p;
    const bool read = readProfile(m_dir, p).empty();
    if (!versions.watching() && read && p.bytes != (saves.empty() ? before.bytes : saves.back().bytes))
      saves.push_back(p);
    const std::string log = tb::gameLog(m_dir);
    if (log.find("Event player gives up") != std::string::npos) return true;
    if (!read || !endLogged(log, link.nextLocation)) return false;
    const FirstSave s = firstSaveOf(p.saved);
    if (handOver) return s.location == link.nextLocation;
    return link.nextLocation != 0 || s.progress == link.lastProgress;
  };
  const bool ended = kt::waitUntil(done, left());
  takeVersions();  // a save that came while the end was looked for
  const std::string log = tb::gameLog(m_dir);
  if (!game.close()) run.failures.push_back("the game did not end when its window was closed");
  keepLog(link.name);

  const Profile* first = link.start == Start::Continue ? &before : saves.empty() ? nullptr : &saves.front();
  if (!first) {
    run.failures.push_back("no first save");
  } else {
    run.firstSave = firstSaveText(firstSaveOf(first->saved));
    const std::string wrong = firstSaveProblem(link.firstSave, firstSaveOf(first->saved));
    if (!wrong.empty()) run.failures.push_back(wrong);
  }
  // The chapter's last save in its own location: the step its own test's last save holds.
  int last = link.start == Start::Continue ? firstSaveOf(before.saved).progress : kNoProgress;
  for (const Profile& p : saves)
    if (firstSaveOf(p.saved).location == link.firstSave.location) last = firstSaveOf(p.saved).progress;
  if (ended && link.lastProgress != kAnyProgress && last != link.lastProgress)
    run.failures.push_back("its last save holds progress " + std::to_string(last) + ", its own test's " +
                           std::to_string(link.lastProgress));
  if (link.start == Start::Continue && m_fromNewGame) {
    // What the chapter's own start sets, the chapters before it must have left.
    const std::string missing = notGiven(link, before.saved);
    if (!missing.empty()) run.failures.push_back("its own start sets what the chain does not give:" + missing);
    // Continue: the menu asked the loader for the saved location, restored.
    const std::string restore = "Message 7 (100" + std::to_string(link.firstSave.location) + ") in script 00_loader.sc";
    if (log.find(restore) == std::string::npos)
      run.failures.push_back("the menu's Continue did not load the saved location");
  }
  const std::string own = logUpTo(log, link.nextLocation);
  for (const char* bad : {"Event player can't found", "Event player gives up", "Exception in script"}) {
    const size_t at = own.find(bad);
    if (at != std::string::npos) run.failures.push_back(own.substr(at, own.find('\n', at) - at));
  }
  const std::string problems = tb::chapterProblems(own, link.expectedProblems);
  if (!problems.empty()) run.failures.push_back("problems in the log:\n" + problems);
  const std::vector<int> unheard = tb::missingSounds(own, link.firstSave.location);
  if (!unheard.empty())
    run.failures.push_back("sounds asked for that the kit does not write: " + ::testing::PrintToString(unheard));
  if (!ended) {
    Profile p;
    const std::string read = readProfile(m_dir, p);
    const std::string saved = read.empty() ? firstSaveText(firstSaveOf(p.saved)) : read;
    return std::string("link ") + link.name + " did not reach its end (" + end +
           (handOver ? ", then the next chapter's first save there" : "") +
           "): " + (endLogged(log, link.nextLocation) ? "logged" : "not logged") +
           (handOver && endLogged(log, link.nextLocation)
                ? " (if the loading window still waits, the click came before it: the row's rideMs)"
                : "") +
           "; the profile holds " + saved + "; room moves " + ::testing::PrintToString(tb::roomMoves(log));
  }
  return "";
}

// What the own starts of the links after `first` up to `last` assume of the story before
// them: their game variables but the story step, the place, the profile's name and the items'
// flags, for a chain
// that begins with kLinks[first] to start from, as the chapters before it would have left them.
Vars storyBefore(std::size_t first, std::size_t last) {
  Vars story;
  for (std::size_t i = first + 1; i <= last && i < kLinks.size(); ++i) {
    if (!kLinks[i].ownStart) continue;
    for (const auto& [key, value] : kLinks[i].ownStart()) {
      if (key.rfind("var.", 0) != 0) continue;
      const std::string name = key.substr(4);
      // An item's flag is its pick's, in the chapter that picks it, which may be one of the chain.
      const bool item =
          name.rfind("item", 0) == 0 && name.size() > 4 && std::isdigit(static_cast<unsigned char>(name[4]));
      if (!item && name != "game_progress" && name != "cur_loc" && name != "cur_room" && name != "cur_cam" &&
          name != "name")
        story.emplace(key, value);
    }
  }
  return story;
}

std::string Runner::play(std::size_t first, std::size_t last) {
  if (first >= kLinks.size()) return "no such link";
  const Link& head = kLinks[first];
  if (!head.available) return std::string("link ") + head.name + " is not available yet";
  const auto t0 = Clock::now();
  m_fromNewGame = head.start == Start::NewGame;
  const std::string began = m_fromNewGame ? nameEntry() : ownStart(head, storyBefore(first, last));
  if (!began.empty()) return began;
  Profile left;
  const std::string read = readProfile(m_dir, left);
  if (!read.empty()) return std::string("link ") + head.name + ": " + read;
  m_headSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return playOn(first, last, left);
}

std::string Runner::playOn(std::size_t first, std::size_t last, Profile left) {
  for (std::size_t i = first; i <= last && i < kLinks.size(); ++i) {
    const Link& link = kLinks[i];
    if (!link.available) return std::string("link ") + link.name + " is not available yet";
    const Link* next = i < last && i + 1 < kLinks.size() && kLinks[i + 1].available ? &kLinks[i + 1] : nullptr;
    const std::string cannot = profileProblem(link, m_dir, left);
    if (!cannot.empty()) return cannot;
    LinkRun run;
    run.name = link.name;
    const auto t0 = Clock::now();
    const std::string stopped = playLink(link, next, left, run);
    run.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    m_runs.push_back(run);
    std::cout << link.name << ": " << run.seconds << " s" << (stopped.empty() ? "" : ", stopped") << std::endl;
    if (!stopped.empty()) return stopped;
    const std::string read = readProfile(m_dir, left);
    if (!read.empty()) return std::string("link ") + link.name + " left no profile: " + read;
  }
  return "";
}

std::string Runner::report() const {
  std::ostringstream o;
  o << "the chain's start: " << m_headSeconds << " s\n";
  for (const LinkRun& r : m_runs) o << r.name << ": " << r.seconds << " s; first save: " << r.firstSave << "\n";
  o << "the chain: " << std::chrono::duration<double>(Clock::now() - m_begin).count() << " s\n";
  return o.str();
}

}  // namespace chain
