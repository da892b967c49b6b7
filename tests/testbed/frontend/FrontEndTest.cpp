// The front end on the kit's menus, in a fresh user folder: the start with no user (the
// name entry), the typing of names through the X server, users made, chosen, renamed and
// deleted with the pointer, new game and continue, the in-game menu, tips and questions;
// the options and the difficulty. Real Ogre with the GL render system in a real X window.
#include "FrontEndNodes.h"
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "probes/Menus.h"
#include "sc-hdr/frontend/Profiles.h"
#include "sc-hdr/tables/FrontEnd.h"
#include "sound/SfxCore.h"
#include "store/Options.h"

#include <OgreFont.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreTextAreaOverlayElement.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;

namespace {

using readout::MenuFade;

const std::string kNodes = frontEndNodes() + tb::standIn("tip_sender") + tb::standIn("00_minigame_starter");

std::optional<MenuFade> fade(int mid) { return readout::menuFade("interface", mid); }
readout::FrontEndProfiles profiles() {
  const std::optional<readout::FrontEndProfiles> p = readout::frontEndProfiles();
  if (!p) throw std::runtime_error("no front end on \"interface\"");
  return *p;
}
readout::MenuVolume volume(int slider) {
  const std::optional<readout::MenuVolume> v = readout::menuVolume("interface", slider);
  if (!v) throw std::runtime_error("no slider " + std::to_string(slider));
  return *v;
}

std::optional<readout::MenuItem> itemNamed(int mid, const std::string& name) {
  return readout::menuItemNamed("interface", mid, name);
}
readout::MenuItem item(int mid, const std::string& name) {
  const std::optional<readout::MenuItem> it = itemNamed(mid, name);
  if (!it) throw std::runtime_error("no item " + name + " in menu " + std::to_string(mid));
  return *it;
}

bool shown(int mid) {
  return tb::GameRunner::framesUntil([mid] { return fade(mid) == MenuFade::kShown; }, 300);
}
bool hidden(int mid) {
  return tb::GameRunner::framesUntil([mid] { return fade(mid) == MenuFade::kHidden; }, 300);
}

// A click with the pointer at the centre of the item.
void click(int mid, const std::string& name) {
  const std::optional<readout::MenuItem> it = itemNamed(mid, name);
  ASSERT_TRUE(it) << name;
  ASSERT_TRUE(tb::GameRunner::pointerTo(it->screenX, it->screenY));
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
  g_app.options.readSaveValue(frontend::profileSaveName(slot), "name", name);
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
// "CurSave" `current` (-1 none): the option store writes the save files, then the menu
// scene is loaded again, as the loader brings the game back to it, and the new interface
// builds its menus and makes its start choice.
void startOver(const std::map<int, std::string>& users, int current, const VarMap& extra = {}) {
  for (int i = 0; i < frontend::kProfileSlots; ++i) g_app.options.deleteUserFile(frontend::profileSaveName(i));
  for (const auto& u : users) {
    VarMap vars = extra;
    vars["name"] = u.second;
    ASSERT_TRUE(g_app.options.writeSaveFile(frontend::profileSaveName(u.first), vars));
  }
  g_app.options["CurSave"].text = std::to_string(current);
  ASSERT_TRUE(g_app.options.saveOption("CurSave"));
  g_app.options["game_state"].text = "0";
  g_app.options.vars.clear();
  CGameObject* old = tb::GameRunner::object("interface");
  const std::uint32_t before = old ? old->serial() : 0;
  requestSceneDelete();
  requestSceneLoad("start.scene");
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [before] {
        CGameObject* o = tb::GameRunner::object("interface");
        return o && o->serial() != before &&
               (fade(kFrontEndMain) == MenuFade::kShown || fade(kFrontEndName) == MenuFade::kShown ||
                fade(kFrontEndUsers) == MenuFade::kShown);
      },
      300));
}

// Opens the users menu from the main menu.
void openUsers() {
  ASSERT_TRUE(shown(kFrontEndMain));
  click(kFrontEndMain, "UserChangeText");
  ASSERT_TRUE(shown(kFrontEndUsers));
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
  ASSERT_TRUE(shown(kFrontEndName));
  EXPECT_EQ(fade(kFrontEndMain), MenuFade::kHidden);
  EXPECT_EQ(profiles().curSave, 0);
  EXPECT_EQ(profiles().newSlot, 0);
  EXPECT_EQ(item(kFrontEndName, "NameCancel").disabled, 1);
  EXPECT_EQ(tb::heard("00_title", 100), 1);
  EXPECT_EQ(tb::GameRunner::problems(), "");
}

TEST_F(FrontEnd, NamesAreTypedWithBlanksShiftRepeatAndFifteenCharacters) {
  startOver({}, -1);
  ASSERT_TRUE(shown(kFrontEndName));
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
  EXPECT_EQ(fade(kFrontEndName), MenuFade::kShown);
}

TEST_F(FrontEnd, EnterCreatesTheFirstUserAndOpensTheMainMenu) {
  startOver({}, -1);
  ASSERT_TRUE(shown(kFrontEndName));
  keyDown("shift", 42);
  tap("a", 30);
  keyUp("shift", 42);
  typeText("nn ");
  tap("Return", 28);
  ASSERT_TRUE(shown(kFrontEndMain));
  // The trailing blank is dropped.
  EXPECT_EQ(savedName(0), "Ann");
  EXPECT_EQ(iniCurSave(), "0");
  EXPECT_EQ(tb::GameRunner::element("HelloText")->getCaption().asUTF8(), "Hello, Ann");
  EXPECT_EQ(item(kFrontEndMain, "ContinueGameText").disabled, 1);
}

TEST_F(FrontEnd, UsersAreCreatedAndRenamedWithoutTakingAnotherUsersName) {
  startOver({{0, "ann"}}, 0);
  for (const char* name : {"bob", "cid"}) {
    openUsers();
    click(kFrontEndUsers, "UserCreate");
    ASSERT_TRUE(shown(kFrontEndName));
    EXPECT_EQ(item(kFrontEndName, "NameCancel").disabled, 0);
    typeText(name);
    tap("Return", 28);
    ASSERT_TRUE(shown(kFrontEndMain));
  }
  EXPECT_EQ(savedName(1), "bob");
  EXPECT_EQ(savedName(2), "cid");
  EXPECT_EQ(iniCurSave(), "2");

  // Rename "bob": another user's exact name is refused; a new name goes into bob's save,
  // which keeps everything else, and no other file changes.
  const std::map<std::string, VarMap> before = userFiles();
  openUsers();
  click(kFrontEndUsers, "User01");
  EXPECT_EQ(profiles().selectedUser, 1);
  click(kFrontEndUsers, "UserRename");
  ASSERT_TRUE(shown(kFrontEndName));
  EXPECT_EQ(nameField(), "bob");
  clearField();
  typeText("cid");
  click(kFrontEndName, "NameOk");
  tb::GameRunner::frames(5);
  EXPECT_EQ(fade(kFrontEndName), MenuFade::kShown);
  EXPECT_EQ(userFiles(), before);
  clearField();
  typeText("bert");
  click(kFrontEndName, "NameOk");
  ASSERT_TRUE(shown(kFrontEndUsers));
  std::map<std::string, VarMap> renamed = before;
  renamed["save_01.sav"]["name"] = "bert";
  EXPECT_EQ(userFiles(), renamed);
  EXPECT_EQ(tb::GameRunner::element("User01")->getCaption().asUTF8(), "bert");
  // Renaming another user leaves the current user's name in the field.
  EXPECT_EQ(profiles().editName, "cid");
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
    if (c.deleted != c.current) click(kFrontEndUsers, "User0" + std::to_string(c.deleted));
    EXPECT_EQ(profiles().selectedUser, c.deleted);
    click(kFrontEndUsers, "UserDelete");
    ASSERT_TRUE(shown(kFrontEndDialog));
    // The users menu does nothing while the question is up.
    click(kFrontEndUsers, "UserBack");
    EXPECT_EQ(fade(kFrontEndUsers), MenuFade::kShown);
    click(kFrontEndDialog, c.yes ? "DeleteYes" : "DeleteNo");
    ASSERT_TRUE(hidden(kFrontEndDialog));
    if (c.yes) files.erase(frontend::profileSaveName(c.deleted));
    EXPECT_EQ(userFiles(), files);
    EXPECT_EQ(profiles().curSave, c.currentAfter);
    EXPECT_EQ(iniCurSave(), std::to_string(c.currentAfter));
    if (c.currentAfter >= 0) {
      EXPECT_EQ(tb::GameRunner::varText("name"), c.users.at(c.currentAfter));
    }
    EXPECT_EQ(item(kFrontEndUsers, "UserBack").disabled, c.backDisabled);
    EXPECT_EQ(item(kFrontEndUsers, "User0" + std::to_string(c.deleted)).disabled, c.yes ? 1 : 0);
    // "UserBack" leads back only while a user is current.
    click(kFrontEndUsers, "UserBack");
    if (c.backDisabled) {
      tb::GameRunner::frames(5);
      EXPECT_EQ(fade(kFrontEndUsers), MenuFade::kShown);
    } else {
      EXPECT_TRUE(shown(kFrontEndMain));
    }
  }
}

// A user made from the users menu: Create, the name typed and Enter, back to the main menu.
void createUser(const std::string& name) {
  openUsers();
  click(kFrontEndUsers, "UserCreate");
  ASSERT_TRUE(shown(kFrontEndName));
  typeText(name);
  tap("Return", 28);
  ASSERT_TRUE(shown(kFrontEndMain));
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
    const std::string made = frontend::profileSaveName(c.slot);
    ASSERT_EQ(after.count(made), 1u);
    EXPECT_EQ(after[made]["name"], "gus");
    EXPECT_EQ(after[made]["cur_loc"], "0");
    after.erase(made);
    EXPECT_EQ(after, before);
    EXPECT_EQ(profiles().curSave, c.slot);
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

// Renamed, the current user's new name is in the game's variables, so the next save keeps
// it and does not write the old one back.
TEST_F(FrontEnd, ARenamedCurrentUsersNameIsKeptByTheNextSave) {
  startOver({{0, "ivy"}, {1, "bob"}}, 0);
  openUsers();
  ASSERT_EQ(profiles().selectedUser, 0);
  click(kFrontEndUsers, "UserRename");
  ASSERT_TRUE(shown(kFrontEndName));
  EXPECT_EQ(nameField(), "ivy");
  clearField();
  typeText("joe");
  click(kFrontEndName, "NameOk");
  ASSERT_TRUE(shown(kFrontEndUsers));
  EXPECT_EQ(tb::GameRunner::varText("name"), "joe");
  g_app.options.setVarI("game_progress", 4);
  tb::GameRunner::notify("interface", 100);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return userFiles()["save_00.sav"]["game_progress"] == "4"; }, 50));
  EXPECT_EQ(userFiles()["save_00.sav"]["name"], "joe");
  EXPECT_EQ(userFiles()["save_01.sav"]["name"], "bob");
  click(kFrontEndUsers, "UserBack");
  ASSERT_TRUE(shown(kFrontEndMain));
  EXPECT_EQ(tb::GameRunner::element("HelloText")->getCaption().asUTF8(), "Hello, joe");
}

TEST_F(FrontEnd, CreateWithFiveUsersDoesNothing) {
  startOver({{0, "ann"}, {1, "bob"}, {2, "cid"}, {3, "dan"}, {4, "eve"}}, 3);
  openUsers();
  click(kFrontEndUsers, "UserCreate");
  tb::GameRunner::frames(5);
  EXPECT_EQ(fade(kFrontEndUsers), MenuFade::kShown);
  EXPECT_EQ(fade(kFrontEndName), MenuFade::kHidden);
  for (int i = 0; i < frontend::kProfileSlots; ++i)
    EXPECT_TRUE(kt::fileExists(g_app.options.getFullName(frontend::profileSaveName(i), false)));
  EXPECT_EQ(iniCurSave(), "3");
}

// The span (screen fractions, left to right) a text element draws its caption over, from the
// font's glyphs as the text area lays them out.
std::pair<float, float> drawnSpan(const std::string& name) {
  auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(tb::GameRunner::element(name));
  if (!text) throw std::runtime_error("no text element " + name);
  const Ogre::FontPtr& font = text->getFont();
  const Ogre::Viewport* vp = g_app.viewport;
  const float coef = static_cast<float>(vp->getActualHeight()) / static_cast<float>(vp->getActualWidth());
  float width = 0;
  for (Ogre::Font::CodePoint c : text->getCaption())
    width += c == ' ' ? text->getSpaceWidth() * coef : font->getGlyphAspectRatio(c) * text->getCharHeight() * coef;
  float left = text->_getDerivedLeft();
  if (text->getAlignment() == Ogre::TextAreaOverlayElement::Center) left -= width / 2;
  if (text->getAlignment() == Ogre::TextAreaOverlayElement::Right) left -= width;
  return {left, left + width};
}

// How far past its panel's edges (left and right) a text element draws; 0 inside.
float pastItsPanel(const std::string& name) {
  Ogre::OverlayElement* panel = tb::GameRunner::element(name)->getParent();
  const std::pair<float, float> span = drawnSpan(name);
  const float left = panel->_getDerivedLeft(), right = left + panel->getWidth();
  return std::max(0.0f, left - span.first) + std::max(0.0f, span.second - right);
}

// A name far longer than the name entry types (a hand-edited or damaged profile) is drawn
// inside its panel in the greeting, the users menu and the name field, no further out than
// the longest name the entry types; the profile keeps the whole name, and the field offers
// the name cut to the entry's length.
TEST_F(FrontEnd, ANameLongerThanTheEntryTypesIsDrawnInsideItsPanel) {
  const std::string longest(15, 'W');
  std::map<std::string, float> allowed;
  startOver({{0, longest}}, 0);
  ASSERT_TRUE(shown(kFrontEndMain));
  allowed["HelloText"] = pastItsPanel("HelloText");
  openUsers();
  allowed["User00"] = pastItsPanel("User00");
  EXPECT_EQ(tb::GameRunner::element("User00")->getCaption().asUTF8(), longest);

  std::string name;
  for (int i = 0; i < 20; ++i) name += "Wide name " + std::to_string(i) + " ";
  ASSERT_GT(name.size(), 200u);
  startOver({{0, name}}, 0);
  ASSERT_TRUE(shown(kFrontEndMain));
  const std::map<std::string, VarMap> before = userFiles();
  EXPECT_LE(pastItsPanel("HelloText"), allowed["HelloText"] + 1e-4f)
      << tb::GameRunner::element("HelloText")->getCaption().asUTF8();
  openUsers();
  EXPECT_LE(pastItsPanel("User00"), allowed["User00"] + 1e-4f)
      << tb::GameRunner::element("User00")->getCaption().asUTF8();
  // Cut to its first 12 characters, with dots where it was cut.
  EXPECT_EQ(tb::GameRunner::element("User00")->getCaption().asUTF8(), name.substr(0, 12) + "...");
  click(kFrontEndUsers, "User00");
  click(kFrontEndUsers, "UserRename");
  ASSERT_TRUE(shown(kFrontEndName));
  EXPECT_EQ(nameField(), name.substr(0, 15));
  EXPECT_EQ(pastItsPanel("NameName"), 0.0f) << nameField();
  click(kFrontEndName, "NameCancel");
  ASSERT_TRUE(shown(kFrontEndUsers));
  EXPECT_EQ(userFiles(), before);
  EXPECT_EQ(savedName(0), name);
}

TEST_F(FrontEnd, NewGameAsksFirstOverASavedGameAndContinueLoadsIt) {
  startOver({{1, "bob"}}, 1);
  ASSERT_TRUE(shown(kFrontEndMain));
  // No saved game: straight to the difficulty menu.
  EXPECT_EQ(item(kFrontEndMain, "ContinueGameText").disabled, 1);
  click(kFrontEndMain, "NewGameText");
  ASSERT_TRUE(shown(kFrontEndDifficulty));
  EXPECT_EQ(fade(kFrontEndDialog), MenuFade::kHidden);
  click(kFrontEndDifficulty, "DifficultyBack");
  ASSERT_TRUE(shown(kFrontEndMain));

  // A saved game in location 3: the question first; Continue loads it.
  startOver({{1, "bob"}}, 1, {{"cur_loc", "3"}, {"game_progress", "12"}});
  ASSERT_TRUE(shown(kFrontEndMain));
  EXPECT_EQ(item(kFrontEndMain, "ContinueGameText").disabled, 0);
  click(kFrontEndMain, "NewGameText");
  ASSERT_TRUE(shown(kFrontEndDialog));
  EXPECT_EQ(profiles().dialogKind, 4);
  click(kFrontEndDialog, "DeleteNo");
  ASSERT_TRUE(shown(kFrontEndMain));
  const int loads = tb::heard("00_loader", 1003);
  click(kFrontEndMain, "ContinueGameText");
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::GameRunner::option("game_state"), "100");
  EXPECT_EQ(tb::GameRunner::option("load_from_save"), "1");
  EXPECT_EQ(tb::heard("00_loader", 1003), loads + 1);
}

TEST_F(FrontEnd, TheInGameMenuTipsAndQuestions) {
  startOver({{1, "bob"}}, 1, {{"cur_loc", "1"}, {"game_progress", "12"}});
  // The in-game menu on 99; Esc held gives control back once.
  tb::GameRunner::notify("interface", 99);
  ASSERT_TRUE(shown(kFrontEndGame));
  const int backs = tb::heard("00_game_interface", 99, "interface");
  keyDown("Escape", 1);
  tb::GameRunner::frames(10);
  keyUp("Escape", 1);
  EXPECT_EQ(tb::heard("00_game_interface", 99, "interface"), backs + 1);
  ASSERT_TRUE(hidden(kFrontEndGame));

  // A tip answers on the press, and with tip + 10000 once it has faded out.
  const int first = tb::heard("tip_sender", 10001, "interface");
  const int firstFaded = tb::heard("tip_sender", 20001, "interface");
  tb::GameRunner::notify("interface", 10001, "tip_sender");
  ASSERT_TRUE(shown(kFrontEndTip));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(tb::heard("tip_sender", 10001, "interface"), first + 1);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  ASSERT_TRUE(hidden(kFrontEndTip));
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::heard("tip_sender", 20001, "interface"), firstFaded + 1);
  // 20001 hides it without the first answer.
  const int second = tb::heard("tip_sender", 10002, "interface");
  const int secondFaded = tb::heard("tip_sender", 20002, "interface");
  tb::GameRunner::notify("interface", 10002, "tip_sender");
  ASSERT_TRUE(shown(kFrontEndTip));
  tb::GameRunner::notify("interface", 20001);
  ASSERT_TRUE(hidden(kFrontEndTip));
  tb::GameRunner::frames(2);
  EXPECT_EQ(tb::heard("tip_sender", 10002, "interface"), second);
  EXPECT_EQ(tb::heard("tip_sender", 20002, "interface"), secondFaded + 1);

  // A question of the game interface is answered once the dialog has faded out.
  for (const int q : {90, 92, 94}) {
    const int answers = tb::heard("00_game_interface", q + 1, "interface");
    tb::GameRunner::notify("interface", q);
    ASSERT_TRUE(shown(kFrontEndDialog));
    click(kFrontEndDialog, "DeleteYes");
    EXPECT_EQ(tb::heard("00_game_interface", q + 1, "interface"), answers);
    ASSERT_TRUE(hidden(kFrontEndDialog));
    tb::GameRunner::frames(2);
    EXPECT_EQ(tb::heard("00_game_interface", q + 1, "interface"), answers + 1) << q;
  }

  // "GameMainMenu" saves and goes back to the menu scene.
  tb::GameRunner::notify("interface", 99);
  ASSERT_TRUE(shown(kFrontEndGame));
  g_app.options.setVarI("game_progress", 13);
  const int returns = tb::heard("00_loader", 1100);
  click(kFrontEndGame, "GameMainMenu");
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

bool testSoundPlays() {
  const int id = profiles().testSound;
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
  ASSERT_TRUE(shown(kFrontEndMain));
  click(kFrontEndMain, "OptionsText");
  ASSERT_TRUE(shown(kFrontEndOptions));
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
    const readout::MenuItem knob = item(kFrontEndOptions, c.knob);
    float x = knob.screenX, y = knob.screenY;
    ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    EXPECT_EQ(testSoundPlays(), c.testSound);
    // The knob follows the pointer to the end of the bar; the pointer stays on it.
    for (int i = 0; i < 40 && volume(c.slider).vol != c.volume; ++i) {
      x += c.step;
      ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
      ASSERT_EQ(volume(c.slider).dragging, 1) << "the pointer left the knob at " << x;
    }
    // The option and the sound core follow on every tick.
    EXPECT_EQ(volume(c.slider).vol, c.volume);
    EXPECT_EQ(tb::GameRunner::option(c.key), std::to_string(c.volume));
    for (int cat = c.slider == 0 ? 1 : 0; cat <= (c.slider == 0 ? 3 : 0); ++cat)
      EXPECT_FLOAT_EQ(sfxCore.categoryVolume[cat], static_cast<float>(c.volume)) << cat;
    EXPECT_EQ(testSoundPlays(), c.testSound);
    // The release ends the drag and the test sound, and stores the volume.
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    EXPECT_EQ(volume(c.slider).dragging, 0);
    EXPECT_FALSE(testSoundPlays());
    EXPECT_EQ(iniValue(c.key), std::to_string(c.volume));
  }

  // The pointer leaving the knob ends the drag and the test sound while the button is
  // held, and stores the volume the knob had reached.
  const readout::MenuItem knob = item(kFrontEndOptions, "OptionsGameVolumeControl");
  float x = knob.screenX, y = knob.screenY;
  ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_TRUE(testSoundPlays());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tb::GameRunner::pointerTo(x += 0.02f, y));
  const int reached = volume(0).vol;
  EXPECT_GT(reached, 0);
  EXPECT_EQ(iniValue("SoundVolume"), "0");
  ASSERT_TRUE(tb::GameRunner::pointerTo(x, y + 0.1f));
  EXPECT_EQ(volume(0).dragging, 0);
  EXPECT_FALSE(testSoundPlays());
  EXPECT_EQ(iniValue("SoundVolume"), std::to_string(reached));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(volume(0).vol, reached);

  // "OptionsBack" returns to the main menu.
  click(kFrontEndOptions, "OptionsBack");
  ASSERT_TRUE(shown(kFrontEndMain));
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
  ASSERT_TRUE(shown(kFrontEndGame));
  click(kFrontEndGame, "GameOptions");
  ASSERT_TRUE(shown(kFrontEndOptions));
  struct After {
    int checkState, advanced, sparkle, respawn, skip;
  };
  for (const After& a : {After{0, 1, 0, 60, 120}, After{1, 0, 1, 20, 60}}) {
    click(kFrontEndOptions, "CheckBox3");
    EXPECT_EQ(item(kFrontEndOptions, "CheckBox3").checkState, a.checkState);
    EXPECT_EQ(tb::GameRunner::var("advanced"), a.advanced);
    EXPECT_EQ(tb::GameRunner::var("az_sparkle"), a.sparkle);
    EXPECT_EQ(tb::GameRunner::var("hint_respawn_time"), a.respawn);
    EXPECT_EQ(tb::GameRunner::var("skip_minigame_time"), a.skip);
    EXPECT_EQ(tb::GameRunner::var("help_num"), 3);
  }
  // Back to the in-game menu it came from.
  click(kFrontEndOptions, "OptionsBack");
  ASSERT_TRUE(shown(kFrontEndGame));
}

TEST_F(FrontEnd, TheTutorialBoxFollowsTheTutorialSwitchEachTimeTheInGameMenuOpens) {
  startOver({{1, "bob"}}, 1, {{"cur_loc", "1"}});
  // The pop-up's own box switches "tutorial_on" while the menus are away.
  for (const int on : {1, 0, 1}) {
    SCOPED_TRACE(on);
    g_app.options.setVarI("tutorial_on", on);
    tb::GameRunner::notify("interface", 99);
    ASSERT_TRUE(shown(kFrontEndGame));
    click(kFrontEndGame, "GameOptions");
    ASSERT_TRUE(shown(kFrontEndOptions));
    const int state = on ? 0 : 1;
    EXPECT_EQ(item(kFrontEndOptions, "CheckBox2").checkState, state);
    // State 1 shows the material's first pass, state 0 its second.
    const float first = state == 1 ? 1.0f : 0.0f;
    EXPECT_TRUE(tb::GameRunner::framesUntil(
        [first] {
          return tb::GameRunner::passAlpha("CheckBox2pass2", 0) == first &&
                 tb::GameRunner::passAlpha("CheckBox2pass2", 1) == 1 - first;
        },
        100));
    // Its click switches the tutorial back.
    click(kFrontEndOptions, "CheckBox2");
    EXPECT_EQ(tb::GameRunner::var("tutorial_on"), on ? 0 : 1);
    click(kFrontEndOptions, "OptionsBack");
    ASSERT_TRUE(shown(kFrontEndGame));
    click(kFrontEndGame, "GameReturn");
    ASSERT_TRUE(hidden(kFrontEndGame));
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
    ASSERT_TRUE(shown(kFrontEndMain));
    click(kFrontEndMain, "NewGameText");
    ASSERT_TRUE(shown(kFrontEndDifficulty));
    const int loads = tb::heard("00_loader", 1001);
    click(kFrontEndDifficulty, c.item);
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
  EXPECT_EQ(item(kFrontEndOptions, "CheckBox1").checkState, full ? 0 : 1);
  for (const bool on : {!full, full}) {
    SCOPED_TRACE(on);
    click(kFrontEndOptions, "CheckBox1");
    EXPECT_EQ(item(kFrontEndOptions, "CheckBox1").checkState, on ? 0 : 1);
    EXPECT_EQ(iniValue("Full Screen"), on ? "Yes" : "No");
    EXPECT_EQ(tb::GameRunner::option("Full Screen"), on ? "Yes" : "No");
    // The pointer is followed again in the window's new size.
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.02f, 0.02f));
  }
}

}  // namespace
