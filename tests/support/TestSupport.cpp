/*
 * Gives tests scratch folders, file helpers, child processes and X11 window control, and puts them
 * together into whole runs of the game. A run starts the program in a folder with its output sent
 * to files there, polls for its window and for the files it writes, sends a close request and
 * reads back the log. Process remembers whether its child has been reaped, and running(), wait()
 * and kill() depend on that. Other helpers open and close an Ogre window inside the test process
 * through g_app, or cut a write short in a forked child to see which files it leaves.
 */
#include "TestSupport.h"

#include "app/GameApp.h"
#include "platform/Platform.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace fs = std::filesystem;

namespace kt {

namespace {

// The folders "<tag>-<pid>-<n>" of test programs that no longer run (killed at ctest's time
// limit, say) go when the next program makes its first folder; with KRO_KEEP_SCRATCH set
// they stay, as a kept folder would be swept too.
void sweepLeftovers(const fs::path& base) {
  if (std::getenv("KRO_KEEP_SCRATCH")) return;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(base, ec)) {
    const std::string name = e.path().filename().string();
    // The name is taken apart from its end, so dashes in the tag do no harm: "loader-res-4711-0"
    // has its last dash before "0" and the one before it ahead of "4711", which gives the pid
    // "4711".
    const size_t last = name.rfind('-');
    const size_t dash = last == std::string::npos || last == 0 ? std::string::npos : name.rfind('-', last - 1);
    if (dash == std::string::npos) continue;
    const std::string pid = name.substr(dash + 1, last - dash - 1);
    // At most nine digits keeps the number within the range of both stol and pid_t.
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) continue;
    // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means that it is
    // gone; success or a refusal for lack of permission leaves the folder in place, and this
    // program's own folders stay for the same reason.
    if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH) continue;
    fs::remove_all(e.path(), ec);
  }
}

}  // namespace

TempDir::TempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  fs::path base = fs::path(KRO_BINARY_DIR) / "test-scratch";
  fs::create_directories(base);
  // A static initialiser runs once per process, so only the first TempDir sweeps. It has to come
  // after create_directories, as the sweep walks `base`.
  static const bool swept = (sweepLeftovers(base), true);
  (void)swept;
  for (;;) {
    fs::path p = base / (tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // create_directory returns false when the folder is already there, for example from an earlier
    // process with the same pid, and the loop then tries the next number. Other errors throw, so
    // the loop does not spin on them.
    if (fs::create_directory(p)) {
      m_path = p.string();
      break;
    }
  }
}

namespace {

// Whether what runs now has failed: the test, else the suite, else the program.
bool failedSoFar() {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  if (const ::testing::TestInfo* test = unit.current_test_info()) return test->result()->Failed();
  if (const ::testing::TestSuite* suite = unit.current_test_suite()) return suite->Failed();
  // Reached outside any test or suite, as for the folders of programDir(), which go after main has
  // returned.
  return unit.Failed();
}

}  // namespace

TempDir::~TempDir() {
  if (std::getenv("KRO_KEEP_SCRATCH") && failedSoFar()) {
    std::cerr << "kept the scratch folder " << m_path << "\n";
    return;
  }
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(m_path, ec);
}

TempDir& programDir(const std::string& tag) {
  // Destroyed with the program's other statics, after main has returned.
  static std::vector<std::unique_ptr<TempDir>> dirs;
  // Each folder is held by pointer, so references returned earlier stay valid when the vector
  // grows.
  dirs.push_back(std::make_unique<TempDir>(tag));
  return *dirs.back();
}

// A file that cannot be opened gives an empty string, which lets callers poll a log that does not
// exist yet.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& content) {
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool fileExists(const std::string& path) { return fs::exists(path); }
void makeDirs(const std::string& path) { fs::create_directories(path); }
void copyFile(const std::string& from, const std::string& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

std::string pluginsCfg() {
  return std::string("PluginFolder=") + KRO_OGRE_PLUGIN_DIR +
         "\nPlugin=RenderSystem_GL\nPlugin=Plugin_ParticleFX\nPlugin=Plugin_OctreeSceneManager\nPlugin=Codec_STBI\n";
}

// Files that are already there are left alone, so a test that wants its own version writes it
// before this call.
void writeMinimalConfig(const std::string& dir) {
  if (!fileExists(dir + "/plugins.cfg")) writeFile(dir + "/plugins.cfg", pluginsCfg());
  if (!fileExists(dir + "/resources.cfg")) writeFile(dir + "/resources.cfg", "[General]\n");
  if (!fileExists(dir + "/loc.cfg")) writeFile(dir + "/loc.cfg", "opt_name=Test Game\n");
  // The game loads "start.scene" at start-up and ends without one.
  if (!fileExists(dir + "/start.scene")) writeFile(dir + "/start.scene", "<scene formatVersion=\"0.2.0\"/>\n");
}

Process::Process(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                 const std::map<std::string, std::string>& env)
    : m_cwd(cwd) {
  // A map holds one value per name, so an entry of `env` replaces the inherited one instead of
  // standing beside it.
  std::map<std::string, std::string> all;
  for (char** e = environ; *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq) all[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
  }
  for (const auto& kv : env) all[kv.first] = kv.second;
  // These strings own the text that the child's `envp` points into, so they must live until
  // execve.
  std::vector<std::string> envStrings;
  for (const auto& kv : all) envStrings.push_back(kv.first + "=" + kv.second);

  m_pid = fork();
  if (m_pid < 0) throw std::runtime_error("fork failed");
  if (m_pid == 0) {
    // The child leaves through _exit, which runs none of the static destructors and flushes none
    // of the buffers copied from the parent. Status 126 means the folder could not be entered, 127
    // that the program could not be started.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    int out = open((cwd + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((cwd + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open("/dev/null", O_RDONLY);
    if (out >= 0) dup2(out, 1);
    if (err >= 0) dup2(err, 2);
    if (in >= 0) dup2(in, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    // Returns only on failure. There is no search of PATH, and a relative program path is resolved
    // from `cwd`, as the child has already changed its folder.
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
}

// A child that has not been reaped is killed here, so it does not outlive the test that started
// it.
Process::~Process() {
  if (!m_done) {
    kill();
  }
}

bool Process::running() {
  if (m_done) return false;
  int status = 0;
  // With WNOHANG the call returns 0 while the child runs. Once it returns the pid, the child is
  // reaped and the system may reuse the number, so m_done must stop further calls on it.
  pid_t r = waitpid(m_pid, &status, WNOHANG);
  if (r == m_pid) {
    m_done = true;
    // A normal end keeps its own status; an end by signal is reported as shells do, so SIGKILL (9)
    // gives 137.
    m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

bool Process::wait(std::chrono::milliseconds timeout) {
  return waitUntil([this] { return !running(); }, timeout);
}

void Process::kill() {
  if (m_done || m_pid <= 0) return;
  ::kill(m_pid, SIGKILL);
  int status = 0;
  // Waits without a time limit, which SIGKILL keeps short, and reaps the child so that no zombie
  // is left.
  waitpid(m_pid, &status, 0);
  m_done = true;
  m_exit = 128 + SIGKILL;
}

std::string Process::stdoutText() const { return readFile(m_cwd + "/stdout.txt"); }
std::string Process::stderrText() const { return readFile(m_cwd + "/stderr.txt"); }

std::map<std::string, std::string> gameEnv(const std::string& dir) {
  return {{"XDG_DATA_HOME", dir + "/userdata"}, {"KRO_NO_DIALOGS", "1"}, {"ALSOFT_DRIVERS", "null"}};
}

Process* startGame(const std::string& dir, const std::vector<std::string>& args,
                   std::map<std::string, std::string> env) {
  return startGameBinary(KRO_GAME_BINARY, dir, args, std::move(env));
}

Process* startGameBinary(const std::string& program, const std::string& dir, const std::vector<std::string>& args,
                         std::map<std::string, std::string> env) {
  auto all = gameEnv(dir);
  // The caller's entries win over those of gameEnv(), and Process then puts both over the
  // inherited environment.
  for (const auto& kv : env) all[kv.first] = kv.second;
  makeDirs(dir + "/userdata");
  // The caller owns the result; deleting it kills a game that is still running.
  return new Process(program, args, dir, all);
}

namespace {

std::string titleOf(Display* dpy, Window w) { return platform::windowTitle(dpy, w); }

std::vector<Window> topLevels(Display* dpy) {
  std::vector<Window> out;
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) out.push_back(children[i]);
    if (children) XFree(children);
  }
  return out;
}

// Xlib's default handler ends the process on an error. A window can vanish between the listing and
// the question for its title, and that must not end the test. The handler is set for the whole
// process and stays after the DisplayHandle is gone.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

struct DisplayHandle {
  Display* dpy;
  DisplayHandle() : dpy(XOpenDisplay(nullptr)) {
    if (!dpy) throw std::runtime_error("no X display for the test");
    XSetErrorHandler(ignoreErrors);
  }
  ~DisplayHandle() { XCloseDisplay(dpy); }
};

}  // namespace

unsigned long waitForWindow(Process& game, const std::string& prefix, std::chrono::milliseconds timeout) {
  DisplayHandle d;
  unsigned long found = 0;
  bool ended = false;
  waitUntil(
      [&] {
        for (Window w : topLevels(d.dpy)) {
          // rfind with position 0 can match only at the start, so this tests for a prefix without
          // searching the whole title.
          if (titleOf(d.dpy, w).rfind(prefix, 0) == 0) {
            found = w;
            return true;
          }
        }
        // Looked at after the windows: one that showed before the end is still found.
        ended = !game.running();
        return ended;
      },
      timeout);
  // An early end is reported as a test failure here; a plain timeout only returns 0 and is left to
  // the caller to judge.
  if (found == 0 && ended)
    ADD_FAILURE() << "the game ended with status " << game.exitCode() << " before its window \"" << prefix
                  << "\" showed; its stderr:\n"
                  << game.stderrText();
  return found;
}

std::string windowTitle(unsigned long window) {
  DisplayHandle d;
  return titleOf(d.dpy, window);
}

int countWindows(const std::string& prefix) {
  DisplayHandle d;
  int n = 0;
  for (Window w : topLevels(d.dpy))
    if (titleOf(d.dpy, w).rfind(prefix, 0) == 0) ++n;
  return n;
}

void closeWindow(unsigned long window) {
  DisplayHandle d;
  // This is the message a window manager sends when the user clicks the close button, so the game
  // can end in its normal way instead of being killed.
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = XInternAtom(d.dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d.dpy, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the X server delivers the event to the client that created the
  // window.
  XSendEvent(d.dpy, window, False, NoEventMask, &ev);
  XFlush(d.dpy);
}

bool xdotool(const std::vector<std::string>& args) {
  // The argument array needs pointers to writable characters, so it points into a copy that lives
  // until the child has ended.
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  std::string prog = "xdotool";
  argv.push_back(prog.data());
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // True only for a normal exit with status 0; an end by signal counts as failure.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Empty parts are kept, so there is one part more than there are separators: "a,,b," split on ","
// gives "a", "", "b" and "". The separator must not be empty, or `at` would not move forward.
std::vector<std::string> splitOn(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (size_t next; (next = text.find(separator, at)) != std::string::npos; at = next + separator.size())
    parts.push_back(text.substr(at, next - at));
  parts.push_back(text.substr(at));
  return parts;
}

void openEngineWindow(const std::string& pluginsCfg, const std::string& title, int width, int height) {
  g_app.root = new Ogre::Root(pluginsCfg, "", "");
  // The render system has to be chosen before initialise(). The `false` there keeps Ogre from
  // opening a window by itself, as the window is created below with its own title, size and place.
  g_app.root->setRenderSystem(g_app.root->getAvailableRenderers().front());
  g_app.root->initialise(false);
  Ogre::NameValuePairList misc;
  misc["left"] = "0";
  misc["top"] = "0";
  g_app.window = g_app.root->createRenderWindow(title, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                                false, &misc);
  // Registers the window so that Ogre's message pump handles its events; closeEngineWindow() takes
  // it out again.
  OgreBites::WindowEventUtilities::_addRenderWindow(g_app.window);
}

void closeEngineWindow() {
  // Must come before the root is deleted, because the window goes with the root. The other g_app
  // pointers are cleared afterwards, as they would point to objects that went with it too.
  if (g_app.window) OgreBites::WindowEventUtilities::_removeRenderWindow(g_app.window);
  delete g_app.root;
  g_app.root = nullptr;
  g_app.window = nullptr;
  g_app.viewport = nullptr;
  g_app.camera = nullptr;
  g_app.sceneMgr = nullptr;
}

void printGameOutput(const std::string& dir) {
  std::cerr << "--- stderr ---\n" << readFile(dir + "/stderr.txt") << "\n--- game.log ---\n"
            << readFile(dir + "/game.log") << "\n";
}

std::vector<std::string> userOptionFiles(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code a missing folder gives the end iterator, so the result is empty instead of
  // an exception.
  for (auto it = fs::recursive_directory_iterator(dir + "/userdata", ec); it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().filename() == "options.ini") out.push_back(it->path().string());
  return out;
}

const std::string kGameTitle = "Ashgrove Vessiks - Orvelin Draum";

namespace {

// Runs the game until it has loaded its start scene, then `afterLoad`, then closes its window
// and waits for it to end; returns its "game.log". A game that ends by itself ends the waits
// at once (its failure is reported, not waited out).
std::string runLoadedGame(const std::string& dir, const std::vector<std::string>& args,
                          const std::function<void(Process&)>& afterLoad) {
  using namespace std::chrono_literals;
  // If an expectation below fails and the game still runs, leaving this function kills it.
  std::unique_ptr<Process> game(startGame(dir, args));
  const unsigned long win = waitForWindow(*game, kGameTitle, 60s);
  EXPECT_NE(win, 0u) << "no game window";
  if (win) {
    // The file "world.dump" is taken as the sign that the scene has loaded, so the folder must not
    // hold one from an earlier run.
    waitUntil([&] { return fileExists(dir + "/world.dump") || !game->running(); }, 60s);
    EXPECT_TRUE(fileExists(dir + "/world.dump")) << "the start scene did not load";
    afterLoad(*game);
    EXPECT_TRUE(game->running()) << "the game ended by itself";
    closeWindow(win);
  }
  EXPECT_TRUE(game->wait(60s)) << "the game did not end when its window was closed";
  EXPECT_EQ(game->exitCode(), 0);
  return readFile(dir + "/game.log");
}

}  // namespace

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  // Goes on after each match, so matches do not overlap: "aa" is found twice in "aaaa". `what`
  // must not be empty.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

std::string runGameUntilLoaded(const std::string& dir, const std::vector<std::string>& args) {
  return runLoadedGame(dir, args, [](Process&) {});
}

std::string runGameUntilLogged(const std::string& dir, const std::vector<std::string>& args, const std::string& line,
                               int times) {
  using namespace std::chrono_literals;
  return runLoadedGame(dir, args, [&](Process& game) {
    auto logged = [&] { return countOf(readFile(dir + "/game.log"), line) >= times; };
    waitUntil([&] { return logged() || !game.running(); }, 60s);
    // Reads the log once more after the wait, so lines written just before the game ended still
    // count.
    EXPECT_TRUE(logged()) << "the game did not log \"" << line << "\" " << times << " times";
  });
}

void copyDemoFolder(const std::string& dir) { copyKitFolder("demo", dir); }

void copyKitFolder(const std::string& folder, const std::string& dir) {
  namespace fs = std::filesystem;
  const std::string from = std::string(KRO_BINARY_DIR) + "/" + folder;
  for (const auto& e : fs::directory_iterator(from)) {
    const std::string name = e.path().filename().string();
    // Logs and the dump of an earlier run stay behind: runLoadedGame() would take an old dump for
    // a finished load, and old log lines would be counted. Subfolders are not copied.
    if (e.is_regular_file() && name.find(".log") == std::string::npos && name != "world.dump")
      copyFile(e.path().string(), dir + "/" + name);
  }
  std::string res = readFile(dir + "/resources.cfg");
  // "../data/" has 8 characters and held only relative to the kit's own folder, so "../data/x"
  // becomes "x" under KRO_DATA_DIR. Each search starts from the beginning again, so that path must
  // not itself contain "../data/", or the loop would not end.
  for (size_t at; (at = res.find("../data/")) != std::string::npos;)
    res.replace(at, 8, std::string(KRO_DATA_DIR) + "/");
  writeFile(dir + "/resources.cfg", res);
}

// Runs `write` in a forked child that the kernel kills partway, and returns the names that are in
// the folder now but were not before, in sorted order. The parent's memory is untouched by what
// the child does.
std::vector<std::string> killedWrite(const std::string& folder, const std::function<void()>& write) {
  auto names = [&] {
    std::set<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(folder)) found.insert(e.path().filename().string());
    return found;
  };
  const std::set<std::string> before = names();
  const pid_t child = fork();
  if (child == 0) {
    rlimit none = {0, 0};
    // No core file, which could land in the folder and be taken for something the write left.
    setrlimit(RLIMIT_CORE, &none);
    rlimit small = {0, 0};
    getrlimit(RLIMIT_FSIZE, &small);
    // A file can grow to 16 bytes; a write that starts at that offset raises SIGXFSZ, whose
    // default action ends the child with no destructors run. Only the soft limit is lowered, the
    // hard one stays as read.
    small.rlim_cur = 16;
    ::signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &small);
    write();
    // Reached only when `write` stayed within the limit; the parent then sees a normal exit and
    // reports a failure.
    _exit(0);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not killed: " << status;
  std::vector<std::string> left;
  for (const std::string& name : names())
    if (!before.count(name)) left.push_back(name);
  return left;
}

}  // namespace kt
