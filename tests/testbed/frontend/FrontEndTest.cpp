// The front end on the kit's menus, in a fresh user folder: the start with no user (the
// name entry), the typing of names through the X server, users made, chosen, renamed and
// deleted with the pointer, new game and continue, the in-game menu, tips and questions;
// the options and the difficulty. Real Ogre with the GL render system in a real X window.
#include "FrontEndNodes.h"
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "store/Options.h"
#include "input/InputManager.h"
#include "sc-hdr/00_interface.h"
#include "sound/SfxCore.h"

#include <OgreOverlayElement.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

using namespace std::chrono_literals;

namespace {

using Iface = Script_00_interface;

const std::string kNodes = frontEndNodes() + tb::standIn("tip_sender") + tb::standIn("00_minigame_starter");

Iface& iface() { return tb::scriptOf<Iface>("interface"); }

const ITEM* itemNamed(int mid, const std::string& name) {
  const MENU_DATA& m = iface().menus[mid];
  for (int i = 0; i < m.itemCount; ++i)
    if (m.items[i].name == name) return &m.items[i];
  return nullptr;
}

bool shown(int mid) {
  return tb::GameRunner::framesUntil([mid] { return iface().menus[mid].state == MENU_SHOWN; }, 300);
}
bool hidden(int mid) {
  return tb::GameRunner::framesUntil([mid] { return iface().menus[mid].state == MENU_HIDDEN; }, 300);
}

// A click with the pointer at the centre of the item.
void click(int mid, const std::string& name) {
  const ITEM* it = itemNamed(mid, name);
  ASSERT_NE(it, nullptr) << name;
  const BORDER& b = iface().menus[mid].borders[it->border];
  const float x = (it->isText ? it->x : it->x + it->sx / 2) + b.x;
  const float y = it->y + it->sy / 2 + b.y;
  ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
}

std::string nameField() {
  Ogre::OverlayElement* e = tb::GameRunner::element("NameName");
  return e ? e->getCaption().asUTF8() : "<none>";
}

bool held(int code) { return g_app.input && g_app.input->keys[code] != 0; }

void keyDown(const std::string& key, int code) {
  ASSERT_TRUE(kt::xdotool({"keydown", key}));
  ASSERT_TRUE(tb::GameRunner::framesUntil([code] { return held(code); }, 200)) << key;
  tb::GameRunner::frame();
}
void keyUp(const std::string& key, int code) {
  ASSERT_TRUE(kt::xdotool({"keyup", key}));
  ASSERT_TRUE(tb::GameRunner::framesUntil([code] { return !held(code); }, 200)) << key;
  tb::GameRunner::frame();
}
void tap(const std::string& key, int code) {
  keyDown(key, code);
  keyUp(key, code);
}

// The key code of a lower-case letter: the letter rows start at Q (16), A (30) and Z (44).
int letterCode(char c) {
  static const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const int firsts[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r)
    if (const char* at = std::strchr(rows[r], c)) return firsts[r] + static_cast<int>(at - rows[r]);
  return -1;
}

// Types a name of lower-case letters and blanks.
void typeText(const std::string& text) {
  for (char c : text) {
    if (c == ' ') {
      tap("space", 57);
      continue;
    }
    const int code = letterCode(c);
    ASSERT_NE(code, -1) << c;
    tap(std::string(1, c), code);
  }
}

void clearField() {
  keyDown("BackSpace", 14);
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return nameField().empty(); }, 1000));
  keyUp("BackSpace", 14);
}

std::string savedName(int slot) {
  std::string name;
  g_app.options.readSaveValue(Iface::saveName(slot), "name", name);
  return name;
}

// The files of the user folder but "options.ini", read back from the disk: a save by what it
// holds, any other file as one entry of its bytes.
std::map<std::string, VarMap> userFiles() {
  std::map<std::string, VarMap> files;
  for (const auto& e : std::filesystem::directory_iterator(g_app.options.getFullName("", false))) {
    const std::string name = e.path().filename().string();
    if (name == "options.ini") continue;
    VarMap& vars = files[name];
    if (g_app.options.loadSaveFile(name, vars) != 1) vars = {{"<not a save>", kt::readFile(e.path().string())}};
  }
  return files;
}

std::string iniCurSave() {
  const std::string ini = kt::readFile(g_app.options.getFullName("options.ini", false));
  const size_t at = ini.find("CurSave=");
  return at == std::string::npos ? "<none>" : ini.substr(at + 8, ini.find('\r', at) - at - 8);
}

// The front end starts over on a user folder holding these users (slot, name), with
// "CurSave" `current` (-1 none): the option store writes the save files, then the
// interface builds its menus and makes its start choice again, as at its creation.
void startOver(const std::map<int, std::string>& users, int current, const VarMap& extra = {}) {
  for (int i = 0; i < Iface::kSlots; ++i) g_app.options.deleteUserFile(Iface::saveName(i));
  for (const auto& u : users) {
    VarMap vars = extra;
    vars["name"] = u.second;
    ASSERT_TRUE(g_app.options.writeSaveFile(Iface::saveName(u.first), vars));
  }
  g_app.options["CurSave"].text = std::to_string(current);
  ASSERT_TRUE(g_app.options.saveOption("CurSave"));
  g_app.options["game_state"].text = "0";
  g_app.options.vars.clear();
  iface().menusInit();
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [] {
        return iface().menus[Iface::kMain].state == MENU_SHOWN || iface().menus[Iface::kName].state == MENU_SHOWN ||
               iface().menus[Iface::kUsers].state == MENU_SHOWN;
      },
      300));
}

// Opens the users menu from the main menu.
void openUsers() {
  ASSERT_TRUE(shown(Iface::kMain));
  click(Iface::kMain, "UserChangeText");
  ASSERT_TRUE(shown(Iface::kUsers));
}

class FrontEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("frontend");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}}, kNodes, {"00_frontend_fixture.scene"});
    tb::GameRunner::frames(3);
    // Without a window manager the keyboard follows the pointer.
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.02f, 0.02f));
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* FrontEnd::s_dir = nullptr;

// Runs first, on the folder the game started with.
TEST_F(FrontEnd, AFreshFolderOpensTheNameEntryThatCannotBeCancelled) {
  ASSERT_TRUE(shown(Iface::kName));
  EXPECT_EQ(iface().menus[Iface::kMain].state, MENU_HIDDEN);
  EXPECT_EQ(iface().curSave, 0);
  EXPECT_EQ(iface().newSlot, 0);
  EXPECT_EQ(itemNamed(Iface::kName, "NameCancel")->disabled, 1);
  EXPECT_EQ(tb::heard("00_title", 100), 1);
  EXPECT_EQ(tb::GameRunner::problems(), "");
}

TEST_F(FrontEnd, NamesAreTypedWithBlanksShiftRepeatAndFifteenCharacters) {
  startOver({}, -1);
  ASSERT_TRUE(shown(Iface::kName));
  // No leading blank, no second blank in a row.
  typeText(" a  b");
  EXPECT_EQ(nameField(), "a b");
  tap("BackSpace", 14);
  EXPECT_EQ(nameField(), "a ");
  // Shift gives the texts 600 + key.
  keyDown("shift", 42);
  tap("d", 32);
  keyUp("shift", 42);
  EXPECT_EQ(nameField(), "a D");

  // A held key types once, again after half a second, then every tenth.
  keyDown("c", 46);
  EXPECT_EQ(nameField(), "a Dc");
  const int second = tb::msUntil([] { return nameField() == "a Dcc"; });
  const int third = tb::msUntil([] { return nameField() == "a Dccc"; });
  keyUp("c", 46);
  EXPECT_GE(second, 440);
  EXPECT_LE(second, 520);
  EXPECT_GE(third, 80);
  EXPECT_LE(third, 120);

  // Fifteen characters at most; Backspace still works there.
  typeText("qwertyuiopas");
  EXPECT_EQ(nameField(), "a Dcccqwertyuio");
  tap("BackSpace", 14);
  EXPECT_EQ(nameField(), "a Dcccqwertyui");
  typeText("zx");
  EXPECT_EQ(nameField(), "a Dcccqwertyuiz");

  // Enter on a blank name does nothing.
  clearField();
  tap("space", 57);
  tap("Return", 28);
  EXPECT_EQ(iface().menus[Iface::kName].state, MENU_SHOWN);
}

TEST_F(FrontEnd, EnterCreatesTheFirstUserAndOpensTheMainMenu) {
  startOver({}, -1);
  ASSERT_TRUE(shown(Iface::kName));
  keyDown("shift", 42);
  tap("a", 30);
  keyUp("shift", 42);
  typeText("nn ");
  tap("Return", 28);
  ASSERT_TRUE(shown(Iface::kMain));
  // The trailing blank is dropped.
  EXPECT_EQ(savedName(0), "Ann");
  EXPECT_EQ(iniCurSave(), "0");
  EXPECT_EQ(tb::GameRunner::element("HelloText")->getCaption().asUTF8(), "Hello, Ann");
  EXPECT_EQ(itemNamed(Iface::kMain, "ContinueGameText")->disabled, 1);
}

TEST_F(FrontEnd, UsersAreCreatedAndRenamedWithoutTakingAnotherUsersName) {
  startOver({{0, "ann"}}, 0);
  for (const char* name : {"bob", "cid"}) {
    openUsers();
    click(Iface::kUsers, "UserCreate");
    ASSERT_TRUE(shown(Iface::kName));
    EXPECT_EQ(itemNamed(Iface::kName, "NameCancel")->disabled, 0);
    typeText(name);
    tap("Return", 28);
    ASSERT_TRUE(shown(Iface::kMain));
  }
  EXPECT_EQ(savedName(1), "bob");
  EXPECT_EQ(savedName(2), "cid");
  EXPECT_EQ(iniCurSave(), "2");

  // Rename "bob": another user's exact name is refused; a new name goes into bob's save,
  // which keeps everything else, and no other file changes.
  const std::map<std::string, VarMap> before = userFiles();
  openUsers();
  click(Iface::kUsers, "User01");
  EXPECT_EQ(iface().selectedUser, 1);
  click(Iface::kUsers, "UserRename");
  ASSERT_TRUE(shown(Iface::kName));
  EXPECT_EQ(nameField(), "bob");
  clearField();
  typeText("cid");
  click(Iface::kName, "NameOk");
  tb::GameRunner::frames(5);
  EXPECT_EQ(iface().menus[Iface::kName].state, MENU_SHOWN);
  EXPECT_EQ(userFiles(), before);
  clearField();
  typeText("bert");
  click(Iface::kName, "NameOk");
  ASSERT_TRUE(shown(Iface::kUsers));
  std::map<std::string, VarMap> renamed = before;
  renamed["save_01.sav"]["name"] = "bert";
  EXPECT_EQ(userFiles(), renamed);
  EXPECT_EQ(tb::GameRunner::element("User01")->getCaption().asUTF8(), "bert");
  // Renaming another user leaves the current user's name in the field.
  EXPECT_EQ(iface().editName, "cid");
}

// Deleting a user through the question, by the users saved and the current one.
struct DeleteCase {
  const char* what;
  std::map<int, std::string> users;
  int current;
  int deleted;
  bool yes;          // the answer to the question
  int currentAfter;  // also "CurSave"
  int backDisabled;  // "UserBack" afterwards
};

const DeleteCase kDeletes[] = {
    {"the current user, users in slots 1 and 3 left", {{1, "bob"}, {2, "cid"}, {3, "dan"}}, 2, 2, true, 1, 0},
    {"the last user", {{2, "eve"}}, 2, 2, true, -1, 1},
    {"another user than the current one", {{0, "ann"}, {4, "fay"}}, 4, 0, true, 4, 0},
    {"No keeps every user", {{0, "ann"}, {3, "dan"}}, 3, 0, false, 3, 0},
};

TEST_F(FrontEnd, DeletingAUserLeavesTheLowestRemainingOneCurrent) {
  for (const DeleteCase& c : kDeletes) {
    SCOPED_TRACE(c.what);
    startOver(c.users, c.current);
    std::map<std::string, VarMap> files = userFiles();
    ASSERT_EQ(files.size(), c.users.size());
    openUsers();
    if (c.deleted != c.current) click(Iface::kUsers, "User0" + std::to_string(c.deleted));
    EXPECT_EQ(iface().selectedUser, c.deleted);
    click(Iface::kUsers, "UserDelete");
    ASSERT_TRUE(shown(Iface::kDialog));
    // The users menu does nothing while the question is up.
    click(Iface::kUsers, "UserBack");
    EXPECT_EQ(iface().menus[Iface::kUsers].state, MENU_SHOWN);
    click(Iface::kDialog, c.yes ? "DeleteYes" : "DeleteNo");
    ASSERT_TRUE(hidden(Iface::kDialog));
    if (c.yes) files.erase(Iface::saveName(c.deleted));
    EXPECT_EQ(userFiles(), files);
    EXPECT_EQ(iface().curSave, c.currentAfter);
    EXPECT_EQ(iniCurSave(), std::to_string(c.currentAfter));
    if (c.currentAfter >= 0) {
      EXPECT_EQ(tb::GameRunner::varText("name"), c.users.at(c.currentAfter));
    }
    EXPECT_EQ(itemNamed(Iface::kUsers, "UserBack")->disabled, c.backDisabled);
    EXPECT_EQ(itemNamed(Iface::kUsers, "User0" + std::to_string(c.deleted))->disabled, c.yes ? 1 : 0);
    // "UserBack" leads back only while a user is current.
    click(Iface::kUsers, "UserBack");
    if (c.backDisabled) {
      tb::GameRunner::frames(5);
      EXPECT_EQ(iface().menus[Iface::kUsers].state, MENU_SHOWN);
    } else {
      EXPECT_TRUE(shown(Iface::kMain));
    }
  }
}

// A user made from the users menu: Create, the name typed and Enter, back to the main menu.
void createUser(const std::string& name) {
  openUsers();
  click(Iface::kUsers, "UserCreate");
  ASSERT_TRUE(shown(Iface::kName));
  typeText(name);
  tap("Return", 28);
  ASSERT_TRUE(shown(Iface::kMain));
}

// A new user goes into the lowest free slot; the other users' saves stay as they were.
struct CreateCase {
  const char* what;
  std::map<int, std::string> users;
  int current;
  int slot;
};

const CreateCase kCreates[] = {
    {"slot 0 free below the others", {{1, "bob"}, {2, "cid"}}, 1, 0},
    {"a gap between users", {{0, "ann"}, {2, "cid"}}, 2, 1},
    {"only the last slot free", {{0, "ann"}, {1, "bob"}, {2, "cid"}, {3, "dan"}}, 0, 4},
};

TEST_F(FrontEnd, ANewUserTakesTheLowestFreeSlot) {
  for (const CreateCase& c : kCreates) {
    SCOPED_TRACE(c.what);
    startOver(c.users, c.current);
    const std::map<std::string, VarMap> before = userFiles();
    createUser("gus");
    if (HasFatalFailure()) return;
    std::map<std::string, VarMap> after = userFiles();
    const std::string made = Iface::saveName(c.slot);
    ASSERT_EQ(after.count(made), 1u);
    EXPECT_EQ(after[made]["name"], "gus");
    EXPECT_EQ(after[made]["cur_loc"], "0");
    after.erase(made);
    EXPECT_EQ(after, before);
    EXPECT_EQ(iface().curSave, c.slot);
    EXPECT_EQ(iniCurSave(), std::to_string(c.slot));
  }
}

// The new user's name is a game variable from the start, so every later save keeps it.
TEST_F(FrontEnd, ANewUsersNameIsKeptByTheNextSave) {
  startOver({{1, "bob"}}, 1);
  createUser("hal");
  if (HasFatalFailure()) return;
  EXPECT_EQ(tb::GameRunner::varText("name"), "hal");
  // The game interface's save, as a save task asks for it.
  g_app.options.setVarI("game_progress", 4);
  tb::GameRunner::notify("interface", 100);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return userFiles()["save_00.sav"]["game_progress"] == "4"; }, 50));
  EXPECT_EQ(userFiles()["save_00.sav"]["name"], "hal");
  EXPECT_EQ(userFiles()["save_01.sav"]["name"], "bob");
}

TEST_F(FrontEnd, CreateWithFiveUsersDoesNothing) {
  startOver({{0, "ann"}, {1, "bob"}, {2, "cid"}, {3, "dan"}, {4, "eve"}}, 3);
  openUsers();
  click(Iface::kUsers, "UserCreate");
  tb::GameRunner::frames(5);
  EXPECT_EQ(iface().menus[Iface::kUsers].state, MENU_SHOWN);
  EXPECT_EQ(iface().menus[Iface::kName].state, MENU_HIDDEN);
  for (int i = 0; i < Iface::kSlots; ++i)
    EXPECT_TRUE(kt::fileExists(g_app.options.getFullName(Iface::saveName(i), false)));
  EXPECT_EQ(iniCurSave(), "3");
}

TEST_F(FrontEnd, NewGameAsksFirstOverASavedGameAndContinueLoadsIt) {
  startOver({{1, "bob"}}, 1);
  ASSERT_TRUE(shown(Iface::kMain));
  // No saved game: straight to the difficulty menu.
  EXPECT_EQ(itemNamed(Iface::kMain, "ContinueGameText")->disabled, 1);
  click(Iface::kMain, "NewGameText");
  ASSERT_TRUE(shown(Iface::kDifficulty));
  EXPECT_EQ(iface().menus[Iface::kDialog].state, MENU_HIDDEN);
  click(Iface::kDifficulty, "DifficultyBack");
  ASSERT_TRUE(shown(Iface::kMain));

  // A saved game in location 3: the question first; Continue loads it.
  startOver({{1, "bob"}}, 1, {{"cur_loc", "3"}, {"game_progress", "12"}});
  ASSERT_TRUE(shown(Iface::kMain));
  EXPECT_EQ(itemNamed(Iface::kMain, "ContinueGameText")->disabled, 0);
  click(Iface::kMain, "NewGameText");
  ASSERT_TRUE(shown(Iface::kDialog));
  EXPECT_EQ(iface().dialogKind, 4);
  click(Iface::kDialog, "DeleteNo");
  ASSERT_TRUE(shown(Iface::kMain));
  const int loads = tb::heard("00_loader", 1003);
  click(Iface::kMain, "ContinueGameText");
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::GameRunner::option("game_state"), "100");
  EXPECT_EQ(tb::GameRunner::option("load_from_save"), "1");
  EXPECT_EQ(tb::heard("00_loader", 1003), loads + 1);
}

TEST_F(FrontEnd, TheInGameMenuTipsAndQuestions) {
  startOver({{1, "bob"}}, 1, {{"cur_loc", "1"}, {"game_progress", "12"}});
  // The in-game menu on 99; Esc held gives control back once.
  tb::GameRunner::notify("interface", 99);
  ASSERT_TRUE(shown(Iface::kGame));
  const int backs = tb::heard("00_game_interface", 99, "interface");
  keyDown("Escape", 1);
  tb::GameRunner::frames(10);
  keyUp("Escape", 1);
  EXPECT_EQ(tb::heard("00_game_interface", 99, "interface"), backs + 1);
  ASSERT_TRUE(hidden(Iface::kGame));

  // A tip answers on the press, and with tip + 10000 once it has faded out.
  const int first = tb::heard("tip_sender", 10001, "interface");
  const int firstFaded = tb::heard("tip_sender", 20001, "interface");
  tb::GameRunner::notify("interface", 10001, "tip_sender");
  ASSERT_TRUE(shown(Iface::kTip));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(tb::heard("tip_sender", 10001, "interface"), first + 1);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  ASSERT_TRUE(hidden(Iface::kTip));
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::heard("tip_sender", 20001, "interface"), firstFaded + 1);
  // 20001 hides it without the first answer.
  const int second = tb::heard("tip_sender", 10002, "interface");
  const int secondFaded = tb::heard("tip_sender", 20002, "interface");
  tb::GameRunner::notify("interface", 10002, "tip_sender");
  ASSERT_TRUE(shown(Iface::kTip));
  tb::GameRunner::notify("interface", 20001);
  ASSERT_TRUE(hidden(Iface::kTip));
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::heard("tip_sender", 10002, "interface"), second);
  EXPECT_EQ(tb::heard("tip_sender", 20002, "interface"), secondFaded + 1);

  // A question of the game interface is answered once the dialog has faded out.
  for (const int q : {90, 92, 94}) {
    const int answers = tb::heard("00_game_interface", q + 1, "interface");
    tb::GameRunner::notify("interface", q);
    ASSERT_TRUE(shown(Iface::kDialog));
    click(Iface::kDialog, "DeleteYes");
    EXPECT_EQ(tb::heard("00_game_interface", q + 1, "interface"), answers);
    ASSERT_TRUE(hidden(Iface::kDialog));
    tb::GameRunner::frames(2);
    EXPECT_EQ(tb::heard("00_game_interface", q + 1, "interface"), answers + 1) << q;
  }

  // "GameMainMenu" saves and goes back to the menu scene.
  tb::GameRunner::notify("interface", 99);
  ASSERT_TRUE(shown(Iface::kGame));
  g_app.options.setVarI("game_progress", 13);
  const int returns = tb::heard("00_loader", 1100);
  click(Iface::kGame, "GameMainMenu");
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::heard("00_loader", 1100), returns + 1);
  EXPECT_GE(tb::heard("00_minigame_starter", 2000), 1);
  EXPECT_EQ(tb::GameRunner::option("game_state"), "0");
  std::string progress;
  g_app.options.readSaveValue("save_01.sav", "game_progress", progress);
  EXPECT_EQ(progress, "13");
}

// ---------------------------------------------------------------------------------
// Options and difficulty

// The centre of an item that is no text, as a window fraction.
void centreOf(int mid, const std::string& name, float& x, float& y) {
  const ITEM* it = itemNamed(mid, name);
  ASSERT_NE(it, nullptr) << name;
  const BORDER& b = iface().menus[mid].borders[it->border];
  x = it->x + it->sx / 2 + b.x;
  y = it->y + it->sy / 2 + b.y;
}

bool testSoundPlays() {
  const int id = iface().sounds[0];
  if (id <= 0) return false;
  const SoundSlot& s = soundSlots[id];
  return s.channel != audio::kNone && audio::channelIsActive(s.channel) == audio::kPlaying && s.loop == 1;
}

std::string iniValue(const std::string& key) {
  const std::string ini = kt::readFile(g_app.options.getFullName("options.ini", false));
  const size_t at = ini.find(key + "=");
  return at == std::string::npos ? "<none>" : ini.substr(at + key.size() + 1, ini.find('\r', at) - at - key.size() - 1);
}

void openOptionsFromMain() {
  ASSERT_TRUE(shown(Iface::kMain));
  click(Iface::kMain, "OptionsText");
  ASSERT_TRUE(shown(Iface::kOptions));
}

struct DragCase {
  const char* what;
  int slider;
  const char* knob;
  const char* key;
  float step;  // the pointer's move per frame
  int volume;  // at the end of the bar
  bool testSound;
};

const DragCase kDrags[] = {
    {"game sounds to the right end", 0, "OptionsGameVolumeControl", "SoundVolume", 0.02f, 100, true},
    {"game sounds to the left end", 0, "OptionsGameVolumeControl", "SoundVolume", -0.02f, 0, true},
    {"music to the left end", 1, "OptionsMusicVolumeControl", "MusicVolume", -0.02f, 0, false},
    {"music to the right end", 1, "OptionsMusicVolumeControl", "MusicVolume", 0.02f, 100, false},
};

TEST_F(FrontEnd, DraggingAKnobStoresItsVolumeAndTheGameSoundsKnobPlaysTheTestSound) {
  ASSERT_TRUE(sfxCore.enabled);
  startOver({{1, "bob"}}, 1);
  openOptionsFromMain();
  for (const DragCase& c : kDrags) {
    SCOPED_TRACE(c.what);
    float x = 0, y = 0;
    centreOf(Iface::kOptions, c.knob, x, y);
    ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    EXPECT_EQ(testSoundPlays(), c.testSound);
    // The knob follows the pointer to the end of the bar; the pointer stays on it.
    for (int i = 0; i < 40 && iface().volumes[c.slider].vol != c.volume; ++i) {
      x += c.step;
      ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
      ASSERT_EQ(iface().volumes[c.slider].dragging, 1) << "the pointer left the knob at " << x;
    }
    // The option and the sound core follow on every tick.
    EXPECT_EQ(iface().volumes[c.slider].vol, c.volume);
    EXPECT_EQ(tb::GameRunner::option(c.key), std::to_string(c.volume));
    for (int cat = c.slider == 0 ? 1 : 0; cat <= (c.slider == 0 ? 3 : 0); ++cat)
      EXPECT_FLOAT_EQ(sfxCore.categoryVolume[cat], static_cast<float>(c.volume)) << cat;
    EXPECT_EQ(testSoundPlays(), c.testSound);
    // The release ends the drag and the test sound, and stores the volume.
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    EXPECT_EQ(iface().volumes[c.slider].dragging, 0);
    EXPECT_FALSE(testSoundPlays());
    EXPECT_EQ(iniValue(c.key), std::to_string(c.volume));
  }

  // The pointer leaving the knob ends the drag and the test sound while the button is
  // held, and stores the volume the knob had reached.
  float x = 0, y = 0;
  centreOf(Iface::kOptions, "OptionsGameVolumeControl", x, y);
  ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_TRUE(testSoundPlays());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tb::GameRunner::pointerTo(x += 0.02f, y));
  const int reached = iface().volumes[0].vol;
  EXPECT_GT(reached, 0);
  EXPECT_EQ(iniValue("SoundVolume"), "0");
  ASSERT_TRUE(tb::GameRunner::pointerTo(x, y + 0.1f));
  EXPECT_EQ(iface().volumes[0].dragging, 0);
  EXPECT_FALSE(testSoundPlays());
  EXPECT_EQ(iniValue("SoundVolume"), std::to_string(reached));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(iface().volumes[0].vol, reached);

  // "OptionsBack" returns to the main menu.
  click(Iface::kOptions, "OptionsBack");
  ASSERT_TRUE(shown(Iface::kMain));
  EXPECT_EQ(tb::GameRunner::problems(), "");
}

TEST_F(FrontEnd, AdvancedDifficultyDuringAGameChangesItsValuesAtOnceButNotTheHints) {
  startOver({{1, "bob"}}, 1,
            {{"cur_loc", "1"},
             {"advanced", "0"},
             {"az_sparkle", "1"},
             {"hint_respawn_time", "20"},
             {"skip_minigame_time", "60"},
             {"help_num", "3"}});
  tb::GameRunner::notify("interface", 99);
  ASSERT_TRUE(shown(Iface::kGame));
  click(Iface::kGame, "GameOptions");
  ASSERT_TRUE(shown(Iface::kOptions));
  struct After {
    int checkState, advanced, sparkle, respawn, skip;
  };
  for (const After& a : {After{0, 1, 0, 60, 120}, After{1, 0, 1, 20, 60}}) {
    click(Iface::kOptions, "CheckBox3");
    EXPECT_EQ(itemNamed(Iface::kOptions, "CheckBox3")->checkState, a.checkState);
    EXPECT_EQ(tb::GameRunner::var("advanced"), a.advanced);
    EXPECT_EQ(tb::GameRunner::var("az_sparkle"), a.sparkle);
    EXPECT_EQ(tb::GameRunner::var("hint_respawn_time"), a.respawn);
    EXPECT_EQ(tb::GameRunner::var("skip_minigame_time"), a.skip);
    EXPECT_EQ(tb::GameRunner::var("help_num"), 3);
  }
  // Back to the in-game menu it came from.
  click(Iface::kOptions, "OptionsBack");
  ASSERT_TRUE(shown(Iface::kGame));
}

TEST_F(FrontEnd, TheTutorialBoxFollowsTheTutorialSwitchEachTimeTheInGameMenuOpens) {
  startOver({{1, "bob"}}, 1, {{"cur_loc", "1"}});
  // The pop-up's own box switches "tutorial_on" while the menus are away.
  for (const int on : {1, 0, 1}) {
    SCOPED_TRACE(on);
    g_app.options.setVarI("tutorial_on", on);
    tb::GameRunner::notify("interface", 99);
    ASSERT_TRUE(shown(Iface::kGame));
    click(Iface::kGame, "GameOptions");
    ASSERT_TRUE(shown(Iface::kOptions));
    const int state = on ? 0 : 1;
    EXPECT_EQ(itemNamed(Iface::kOptions, "CheckBox2")->checkState, state);
    // State 1 shows the material's first pass, state 0 its second.
    const float first = state == 1 ? 1.0f : 0.0f;
    EXPECT_TRUE(tb::GameRunner::framesUntil(
        [first] {
          return tb::GameRunner::passAlpha("CheckBox2pass2", 0) == first &&
                 tb::GameRunner::passAlpha("CheckBox2pass2", 1) == 1 - first;
        },
        100));
    // Its click switches the tutorial back.
    click(Iface::kOptions, "CheckBox2");
    EXPECT_EQ(tb::GameRunner::var("tutorial_on"), on ? 0 : 1);
    click(Iface::kOptions, "OptionsBack");
    ASSERT_TRUE(shown(Iface::kGame));
    click(Iface::kGame, "GameReturn");
    ASSERT_TRUE(hidden(Iface::kGame));
  }
}

struct DifficultyCase {
  const char* item;
  int helpNum, advanced, sparkle, respawn, skip, tutorial;
};

TEST_F(FrontEnd, NormalAndAdvancedNewGamesSetTheirVariables) {
  for (const DifficultyCase& c : {DifficultyCase{"DifficultyNormal", 3, 0, 1, 20, 60, 1},
                                  DifficultyCase{"DifficultyHard", 1, 1, 0, 60, 120, 0}}) {
    SCOPED_TRACE(c.item);
    startOver({{1, "bob"}}, 1);
    ASSERT_TRUE(shown(Iface::kMain));
    click(Iface::kMain, "NewGameText");
    ASSERT_TRUE(shown(Iface::kDifficulty));
    const int loads = tb::heard("00_loader", 1001);
    click(Iface::kDifficulty, c.item);
    EXPECT_EQ(tb::GameRunner::var("help_num"), c.helpNum);
    EXPECT_EQ(tb::GameRunner::var("advanced"), c.advanced);
    EXPECT_EQ(tb::GameRunner::var("az_sparkle"), c.sparkle);
    EXPECT_EQ(tb::GameRunner::var("hint_respawn_time"), c.respawn);
    EXPECT_EQ(tb::GameRunner::var("skip_minigame_time"), c.skip);
    EXPECT_EQ(tb::GameRunner::var("tutorial_on"), c.tutorial);
    EXPECT_EQ(tb::GameRunner::varText("name"), "bob");
    EXPECT_EQ(tb::GameRunner::option("game_state"), "100");
    tb::GameRunner::frames(2);
    EXPECT_EQ(tb::heard("00_loader", 1001), loads + 1);
  }
}

// Ends with "Full Screen" as it started. (Without a window manager the window's own mode
// is not what the switch of the screen services asked for; their tests check the switch.)
TEST_F(FrontEnd, FullScreenBoxStoresTheModeItSwitchesTo) {
  startOver({{1, "bob"}}, 1);
  openOptionsFromMain();
  const bool full = tb::GameRunner::option("Full Screen") == "Yes";
  EXPECT_EQ(itemNamed(Iface::kOptions, "CheckBox1")->checkState, full ? 0 : 1);
  for (const bool on : {!full, full}) {
    SCOPED_TRACE(on);
    click(Iface::kOptions, "CheckBox1");
    EXPECT_EQ(itemNamed(Iface::kOptions, "CheckBox1")->checkState, on ? 0 : 1);
    EXPECT_EQ(iniValue("Full Screen"), on ? "Yes" : "No");
    EXPECT_EQ(tb::GameRunner::option("Full Screen"), on ? "Yes" : "No");
    // The pointer is followed again in the window's new size.
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.02f, 0.02f));
  }
}

}  // namespace
