// The chain's runner: links of ChainLinks.h played in turn by the test build of the game, each
// a process of its own in one folder, on one user folder; each later link started through the
// main menu's Continue from the profile the link before left, whose file it checks first.
#pragma once

#include "ChainLinks.h"
#include "store/Options.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace chain {

// Every version of a file that the game puts in place, in turn, each read as soon as it is
// there. The game writes a save into a file of its own and renames it over the old one; on a
// fast run the saves of a chapter's end come a few hundred milliseconds apart, closer than a
// poll of the profile and the game's log tells apart on a busy machine, so a thread waits on
// the folder's renames and writes and reads each new version at once.
class FileVersions {
 public:
  // Watches the folder of `path`; `last` is the version already known (not reported again).
  FileVersions(const std::string& path, std::string last);
  ~FileVersions();
  FileVersions(const FileVersions&) = delete;
  FileVersions& operator=(const FileVersions&) = delete;

  // Whether the folder is watched (else the caller polls).
  bool watching() const { return m_fd >= 0; }
  // The versions read since the last call, in turn; each differs from the one before it.
  std::vector<std::string> take();
  // How many versions have been read since the watch began.
  std::size_t readCount();

 private:
  void watch();

  std::string m_path, m_name, m_last;
  int m_fd = -1;
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::vector<std::string> m_versions;
  std::size_t m_read = 0;
  std::thread m_thread;
};

// The profile a game in a folder continues: the save file that "options.ini"'s "CurSave"
// names, and the file's bytes.
struct Profile {
  std::string file;
  std::string bytes;
  VarMap saved;  // what the game's option store reads back from it
};

// The profile of the user folder of a game run in `dir`: "" when it was read, else what is
// wrong with it (no user, the save file missing or damaged), with the file's path.
std::string readProfile(const std::string& dir, Profile& out);

// "" when the profile that `link` is to continue in `dir` is readable and holds the bytes of
// `left` (the profile the link before left); else the link's name, the file it read and what
// is wrong with it.
std::string profileProblem(const Link& link, const std::string& dir, const Profile& left);

// What a save holds of a first save.
FirstSave firstSaveOf(const VarMap& saved);
std::string firstSaveText(const FirstSave& save);

// The event player's file `replay` with one click more, on the middle of the window,
// `afterMs` of game clock after its last record.
std::string withClickAfter(const std::string& replay, int afterMs);

// What one link's run came to.
struct LinkRun {
  std::string name;
  double seconds = 0;
  std::string firstSave;  // firstSaveText of its first save
  std::vector<std::string> failures;
};

class Runner {
 public:
  // A chain in `dir` (a fresh folder), its waits ending before `budget` has passed.
  Runner(const std::string& dir, std::chrono::seconds budget);

  // Plays the links kLinks[first] to kLinks[last] in turn. A first link that continues
  // starts from its chapter's own start (its own replay until its first save, a process of
  // its own), a link that starts a new game from the front end's name entry. "" when every
  // link reached its end; else why the chain stopped (the checks of the links that ran are
  // in runs()).
  std::string play(std::size_t first, std::size_t last);
  // The same from kLinks[first] on, which continues `left`, a profile the folder holds.
  std::string playOn(std::size_t first, std::size_t last, Profile left);

  // The chapter's own start of `link` (its own replay and start, with a ready profile, and the
  // game variables `before` that it does not set) played until its first save is written: ""
  // then, else what went wrong.
  std::string ownStart(const Link& link, const Vars& before = {});

  // The last link hands over too: it clicks the next location's loading window and ends with
  // the next chapter's first save, as when the next link follows (for a row whose next link
  // has not landed: its ride's time, its hand-over).
  void handOverAtTheEnd() { m_handOverAtTheEnd = true; }

  const std::vector<LinkRun>& runs() const { return m_runs; }
  // The links' wall times and first saves, a line each, and the chain's whole time.
  std::string report() const;

 private:
  std::string nameEntry();
  std::string playLink(const Link& link, const Link* next, const Profile& before, LinkRun& run);
  std::chrono::milliseconds left() const;
  void keepLog(const std::string& name);

  std::string m_dir;
  std::chrono::steady_clock::time_point m_end;
  std::chrono::steady_clock::time_point m_begin;
  std::vector<LinkRun> m_runs;
  double m_headSeconds = 0;
  bool m_handOverAtTheEnd = false;
  // Whether the chain began with a new game: then every later link's start is the chain's
  // own, and what its chapter's own start sets must be in the profile it continues.
  bool m_fromNewGame = false;
};

// What the own starts of kLinks[first + 1] to kLinks[last] assume of the story before them,
// for a chain that begins with kLinks[first] from its own start.
Vars storyBefore(std::size_t first, std::size_t last);

// The index of the link of that name in kLinks; kLinks.size() when there is none.
std::size_t linkIndex(const std::string& name);

}  // namespace chain
