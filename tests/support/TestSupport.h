// Helpers for tests that run the real game binary or need files on disk.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kt {

// A fresh folder under the build tree's test scratch area ("test-scratch"), removed by the
// destructor. Only when KRO_KEEP_SCRATCH is set and the test failed (the running test, else
// the running suite, else the whole program) is it kept, for a look at what the test left.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "t");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// A scratch folder that lives as long as the test program, for a suite that starts the game
// once in the process and works in that folder until the engine ends: removed at exit (kept
// as a TempDir is), after the engine has ended.
TempDir& programDir(const std::string& tag);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);
void makeDirs(const std::string& path);
void copyFile(const std::string& from, const std::string& to);

// A plugins.cfg for the GL render system and the plug-ins the game uses.
std::string pluginsCfg();

// Writes plugins.cfg, an empty resources.cfg, a loc.cfg and an empty start.scene into `dir`, unless the
// file is already there.
void writeMinimalConfig(const std::string& dir);

// A running process; killed (SIGKILL) by the destructor when still running.
class Process {
 public:
  // Starts `program` with `args` in folder `cwd`; `env` entries are added to (or
  // replace those of) the current environment. Standard output and error go to
  // cwd/stdout.txt and cwd/stderr.txt.
  Process(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
          const std::map<std::string, std::string>& env = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Waits for the end; returns false on timeout. exitCode() is the code, or 128+signal.
  bool wait(std::chrono::milliseconds timeout);
  bool running();
  int exitCode() const { return m_exit; }
  pid_t pid() const { return m_pid; }
  void kill();
  std::string stdoutText() const;
  std::string stderrText() const;

 private:
  pid_t m_pid = -1;
  int m_exit = -1;
  bool m_done = false;
  std::string m_cwd;
};

// The standard environment for running the game in a test: its own user folder
// (XDG_DATA_HOME below `dir`), no dialogs, OpenAL's null device.
std::map<std::string, std::string> gameEnv(const std::string& dir);

// Copies the generated demo folder (its files, without logs or dumps) into `dir`, with its
// resource locations pointing at this build's data kit.
void copyDemoFolder(const std::string& dir);
// The same for another generated game folder of the build tree ("demo", "ginterface").
void copyKitFolder(const std::string& folder, const std::string& dir);

// The game binary started in `dir` with the switches.
Process* startGame(const std::string& dir, const std::vector<std::string>& args,
                   std::map<std::string, std::string> env = {});
// The same with another build of the game (such as the test bed's).
Process* startGameBinary(const std::string& program, const std::string& dir, const std::vector<std::string>& args,
                         std::map<std::string, std::string> env = {});

// Starts Ogre inside the test (g_app.root from `pluginsCfg`, its first render system) and
// opens g_app.window, `width` × `height` at the screen's top left corner, known to Ogre's
// window event pump.
void openEngineWindow(const std::string& pluginsCfg, const std::string& title, int width, int height);
// Ends what openEngineWindow began: the window leaves the event pump, the root goes, and
// g_app's window, viewport, camera and scene manager are cleared.
void closeEngineWindow();

// Writes the game's "stderr.txt" and "game.log" in `dir` to the test's error output (for a
// test that failed).
void printGameOutput(const std::string& dir);

// The "options.ini" files that the game wrote below the user folder of `dir` (see gameEnv).
std::vector<std::string> userOptionFiles(const std::string& dir);

// The title of the game's window.
extern const std::string kGameTitle;

// Runs the game in `dir` with the switches until it has loaded its start scene ("world.dump"
// is written), closes its window and waits for it to end. A window that never shows, a scene
// that never loads, a game that ends by itself or with another code than 0 fails the calling
// test. Returns the game's "game.log".
std::string runGameUntilLoaded(const std::string& dir, const std::vector<std::string>& args);
// As runGameUntilLoaded, but after the load the game runs until its "game.log" holds `line` at
// least `times` times (a minute at most).
std::string runGameUntilLogged(const std::string& dir, const std::vector<std::string>& args, const std::string& line,
                               int times);

// X11 helpers (the display of $DISPLAY).
// Waits until a top-level window whose title starts with `prefix` exists; returns its
// id, or 0 on timeout or at once when `game` (the process that shows it) has ended, which
// fails the calling test with its status and what it wrote on stderr.
unsigned long waitForWindow(Process& game, const std::string& prefix, std::chrono::milliseconds timeout);
std::string windowTitle(unsigned long window);
// Sends WM_DELETE_WINDOW, as a window manager does when the user closes the window.
void closeWindow(unsigned long window);
// Counts top-level windows whose title starts with `prefix`.
int countWindows(const std::string& prefix);
// Runs xdotool (from the PATH) with the arguments on $DISPLAY and waits for it; true when it
// succeeded.
bool xdotool(const std::vector<std::string>& args);

// How often `what` occurs in `text` (not overlapping).
int countOf(const std::string& text, const std::string& what);

// The lines of a text, without their ends.
std::vector<std::string> splitLines(const std::string& text);
// The parts of a text between the separators (an empty text gives one empty part).
std::vector<std::string> splitOn(const std::string& text, const std::string& separator);

// Polls `pred` until it is true or the time is up.
template <class Pred>
bool waitUntil(Pred pred, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (pred()) return true;
    struct timespec ts{0, 20 * 1000 * 1000};
    nanosleep(&ts, nullptr);
  }
  return pred();
}

// Runs `write` in a child process that the system kills in the middle of its write (the
// file size limit is hit with its signal's own action, which ends the process at once),
// as a power cut or a kill would: nothing after the write's first bytes runs. Returns the
// names that the write left in `folder` (a child that was not killed fails the calling test).
std::vector<std::string> killedWrite(const std::string& folder, const std::function<void()>& write);

}  // namespace kt
