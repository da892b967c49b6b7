// The name a profile is given, in three runs of the test build of the game on one user
// folder, driven through the X server as a player drives them: the name typed into the
// first run's name entry is saved and greets the second run, which renames its current
// user, makes a second one and chooses the first again; the third run greets the first
// user's new name. A binary of its own:
// the game hands over to a running copy's window and ends, so no game may run in the test's
// process. Real Ogre with the GL render system in a real X window.
#include "FrontEndNodes.h"
#include "GameRunner.h"
#include "MenuRoad.h"
#include "TestSupport.h"
#include "sc-hdr/frontend/Profiles.h"
#include "store/Options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// One overlay element as the probe wrote it.
struct Shown {
  bool shown = false;
  float left = 0, top = 0;
  std::string caption;
};

std::optional<Shown> elementIn(const std::string& probe, const std::string& name) {
  const std::string key = "/" + name + " shown=";
  for (const std::string& line : kt::splitLines(probe)) {
    if (line.rfind("element ", 0) != 0 || line.find(key) == std::string::npos) continue;
    Shown e;
    int shown = 0;
    if (std::sscanf(line.c_str() + line.find(key) + key.size(), "%d left=%f top=%f", &shown, &e.left, &e.top) != 3)
      return std::nullopt;
    e.shown = shown == 1;
    const size_t caption = line.find(" caption=");
    if (caption != std::string::npos) e.caption = line.substr(caption + 9);
    return e;
  }
  return std::nullopt;
}

class GameRun {
 public:
  explicit GameRun(const std::string& dir) : m_dir(dir), m_road(dir) {
    m_game.reset(kt::startGameBinary(KRO_TESTBED_GAME, dir, {"-log", "-info"}));
    m_road.window = kt::waitForWindow(*m_game, kt::kGameTitle, 60s);
    // The game's clock runs and its keys arrive while the pointer is over its window.
    if (m_road.window != 0) kt::xdotool({"mousemove", "--window", std::to_string(m_road.window), "100", "100"});
  }
  ~GameRun() {
    if (m_road.window != 0) kt::closeWindow(m_road.window);
    if (m_game && !m_game->wait(30s)) m_game->kill();
    // The next run must not find this one's window, or it hands over to it and ends.
    kt::waitUntil([] { return kt::countWindows(kt::kGameTitle) == 0; }, 10s);
  }
  bool started() const { return m_road.window != 0; }

  std::string probe() const {
    const std::string path = m_dir + "/probe.txt";
    return kt::fileExists(path) ? kt::readFile(path) : std::string();
  }
  // Until the probe has written `element`'s state as `shown` (and its caption `caption`, when
  // one is given) since the last write seen.
  bool waitShown(const std::string& element, bool shown = true, const std::string& caption = "",
                 std::chrono::milliseconds wait = 60s) const {
    return kt::waitUntil(
        [&] {
          const std::optional<Shown> e = elementIn(probe(), element);
          return e && e->shown == shown && (caption.empty() || e->caption == caption);
        },
        wait);
  }
  bool waitVar(const std::string& name, const std::string& value) const {
    return kt::waitUntil([&] { return probe().find("var " + name + " " + value + "\n") != std::string::npos; }, 60s);
  }
  // Until two writes of the probe a game second apart see `border` shown in the same place,
  // its menu at rest; its place in `at`.
  bool waitAtRest(const std::string& border, Shown* at = nullptr) const {
    std::string seen;
    std::optional<Shown> b;
    return kt::waitUntil(
        [&] {
          const std::string p = probe();
          const size_t pos = p.find("clock ");
          const std::string clock = pos == std::string::npos ? "" : p.substr(pos, p.find('\n', pos) - pos);
          if (clock.empty() || clock == seen) return false;
          const std::optional<Shown> now = elementIn(p, border);
          const bool same = now && now->shown && b && now->left == b->left && now->top == b->top;
          seen = clock;
          b = now;
          if (same && at) *at = *now;
          return same;
        },
        20s);
  }
  // Clicks once on a text item of `border` (a text item is centred on its place and 0.04 high)
  // once its menu is at rest.
  bool clickOn(const std::string& border, const std::string& item) const {
    Shown b;
    if (!waitAtRest(border, &b)) return false;
    const std::optional<Shown> it = elementIn(probe(), item);
    return it && m_road.clickAt(b.left + it->left, b.top + it->top + 0.02f);
  }
  // Clicks on a text item of `border` once its menu is at rest; again until `opens` is shown.
  bool clickUntil(const std::string& border, const std::string& item, const std::string& opens) const {
    for (int attempt = 0; attempt < 5; ++attempt) {
      Shown b;
      if (!waitAtRest(border, &b)) continue;
      const std::optional<Shown> it = elementIn(probe(), item);
      if (!it) continue;
      if (!m_road.clickAt(b.left + it->left, b.top + it->top + 0.02f)) return false;
      if (waitShown(opens, true, "", 5s)) return true;
    }
    return false;
  }
  // The name entry's field, as the probe last wrote it.
  std::optional<std::string> field() const {
    const std::optional<Shown> e = elementIn(probe(), "NameName");
    if (!e || !e->shown) return std::nullopt;
    return e->caption;
  }
  // One key tapped, then until the field reads `after`. The entry reads one held key a frame,
  // so a key is tapped only once the last one has shown: two keys within one frame would
  // give it only the first.
  bool tapUntil(const std::string& key, const std::string& after) const {
    if (!kt::xdotool({"key", key})) return false;
    return kt::waitUntil([&] { return field() == after; }, 20s);
  }
  // The field cleared and `name` typed into it key by key, each key once the field shows the
  // one before, then Return held until the user's save holds the name. The entry's border at
  // rest first: until the menu has slid in, typed keys fall on no menu.
  bool typeName(const std::string& name, int slot = 0) const {
    if (!waitAtRest("NameMenuBorder")) return false;
    for (std::optional<std::string> now = field(); now && !now->empty(); now = field())
      if (!tapUntil("BackSpace", now->substr(0, now->size() - 1))) return false;
    if (field() != std::string()) return false;
    std::string typed;
    for (char c : name) {
      typed += c;
      if (!tapUntil(std::string(1, c), typed)) return false;
    }
    if (!kt::xdotool({"keydown", "Return"})) return false;
    const bool saved = kt::waitUntil([&] { return savedNameIn(m_dir, slot) == name; }, 20s);
    return kt::xdotool({"keyup", "Return"}) && saved;
  }
  std::string savedName() const { return savedNameIn(m_dir); }
  static std::string savedNameIn(const std::string& dir, int slot = 0) {
    COptions store;
    store.loadConfig(dir + "/loc.cfg");
    store.setDefaults();
    std::string name;
    store.readSaveValue(frontend::profileSaveName(slot), "name", name);
    return name;
  }
  // The current user as "options.ini" on the disk holds it.
  std::string savedCurrent() const {
    COptions store;
    store.loadConfig(m_dir + "/loc.cfg");
    store.setDefaults();
    store.loadOption("CurSave");
    return store["CurSave"].text;
  }

 private:
  std::string m_dir;
  tb::Road m_road;
  std::unique_ptr<kt::Process> m_game;
};

TEST(ProfileNameGame, ANameGivenAndChangedIsSavedAndGreetsTheNextRun) {
  kt::TempDir dir("profile_name");
  const std::string userData = dir.path() + "/userdata";
  ASSERT_EQ(setenv("XDG_DATA_HOME", userData.c_str(), 1), 0);
  const std::string nodes = frontEndNodes() + tb::standIn("tip_sender") + tb::standIn("00_minigame_starter");
  tb::prepareFolder(dir.path(), {{"opt.game_state", "0"}}, nodes, {"00_frontend_fixture.scene"});
  {
    SCOPED_TRACE("the first run: a fresh folder opens the name entry");
    GameRun run(dir.path());
    ASSERT_TRUE(run.started()) << "no game window";
    ASSERT_TRUE(run.waitShown("NameMenuBorder"));
    ASSERT_TRUE(run.typeName("ivy")) << "the save holds \"" << run.savedName() << "\"";
    EXPECT_TRUE(run.waitShown("HelloText", true, "Hello, ivy")) << run.probe();
  }
  {
    SCOPED_TRACE("the second run: greeted by the saved name, renames its current user");
    GameRun run(dir.path());
    ASSERT_TRUE(run.started()) << "no game window";
    ASSERT_TRUE(run.waitShown("HelloText", true, "Hello, ivy")) << run.probe();
    ASSERT_TRUE(run.waitVar("name", "ivy"));
    ASSERT_TRUE(run.clickUntil("MainMenuBorder2", "UserChangeText", "UsersMenuBorder2")) << run.probe();
    ASSERT_TRUE(run.clickUntil("UsersMenuBorder2", "UserRename", "NameMenuBorder")) << run.probe();
    ASSERT_TRUE(run.typeName("joe")) << "the save holds \"" << run.savedName() << "\"";
    // The game's variables, which the next save writes, hold the new name too.
    EXPECT_TRUE(run.waitVar("name", "joe")) << run.probe();
    EXPECT_TRUE(run.waitShown("User00", true, "joe")) << run.probe();
    // A second user, current once made; then the first one chosen again in the users menu.
    ASSERT_TRUE(run.clickUntil("UsersMenuBorder2", "UserCreate", "NameMenuBorder")) << run.probe();
    ASSERT_TRUE(run.typeName("kim", 1)) << "the save holds \"" << GameRun::savedNameIn(dir.path(), 1) << "\"";
    EXPECT_TRUE(run.waitShown("HelloText", true, "Hello, kim")) << run.probe();
    EXPECT_TRUE(kt::waitUntil([&] { return run.savedCurrent() == "1"; }, 20s)) << run.savedCurrent();
    ASSERT_TRUE(run.clickUntil("MainMenuBorder2", "UserChangeText", "UsersMenuBorder2")) << run.probe();
    ASSERT_TRUE(run.waitShown("User00", true, "joe")) << run.probe();
    ASSERT_TRUE(run.clickOn("UsersMenuBorder1", "User00")) << run.probe();
    ASSERT_TRUE(run.clickUntil("UsersMenuBorder2", "UserSelect", "MainMenuBorder2")) << run.probe();
    EXPECT_TRUE(run.waitShown("HelloText", true, "Hello, joe")) << run.probe();
  }
  {
    SCOPED_TRACE("the third run: the user chosen last is the current one, greeted by the new name");
    GameRun run(dir.path());
    ASSERT_TRUE(run.started()) << "no game window";
    EXPECT_TRUE(run.waitShown("HelloText", true, "Hello, joe")) << run.probe();
    EXPECT_TRUE(run.waitVar("name", "joe")) << run.probe();
  }
  EXPECT_EQ(GameRun::savedNameIn(dir.path()), "joe");
}

}  // namespace
