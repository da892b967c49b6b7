/*
 * Runs the front-end menus: builds them from tables, turns presses into actions and keeps the user
 * slots in step with what the menus show. ON_CREATE builds everything and picks the first menu;
 * from then on the timer tick reads input and advances the menus, the background and the name
 * entry. A press goes through itemProcessPress to a table row and its handler, which may switch
 * menus, change a setting or notify another script. curSave, newSlot, renameSlot and selectedUser
 * are slots counted from 0, whereas selectUser and setUser take line ids counted from 1.
 */
#include "sc-hdr/00_interface.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/frontend/Profiles.h"
#include "sc-hdr/tables/FrontEnd.h"
#include "sound/SfxCore.h"

#include <OgreException.h>

namespace {

// OIS key codes the front end reads beside the name entry's.
constexpr int kKeyEsc = 1;
constexpr int kCheatKeys[] = {31, 22, 25, 18, 19};

// A tip notify is kTipFirst plus the text's number: 10042 shows text 42. Both ends of the range
// are accepted.
constexpr int kTipFirst = 10000, kTipLast = 20000;

// The options menu's slider bars (size, knob width) and check boxes (indicator size; the
// state 0 of each box means its setting is on).
constexpr const char* kVolumeKeys[2] = {"SoundVolume", "MusicVolume"};
constexpr float kBarW = 0.25f, kBarH = 0.0833f, kKnobW = 0.0625f;
constexpr float kBallW = 0.0625f, kBallH = 0.0546875f;
struct OptionsBox {
  const char* name;
  const char* ball;
  const char* mat;
  int caption;
  float x, y;
};
// Full screen, the tutorial's pop-ups, the advanced difficulty.
constexpr OptionsBox kOptionsBoxes[3] = {{"CheckBox1", "CheckBox1Ball", "CheckBox2pass", 64, 0, 0.48f},
                                         {"CheckBox2", "CheckBox2Ball", "CheckBox2pass2", 126, -0.018f, 0.56f},
                                         {"CheckBox3", "CheckBox3Ball", "CheckBox2pass3", 220, 0.012f, 0.64f}};

// The question's text of each dialog kind.
constexpr int kDialogTexts[5] = {43, 72, 73, 5006, 223};

ITEM* named(MenuEngine& e, int mid, const char* name) { return frontend::itemNamed(e, mid, name); }

}  // namespace

Script_00_interface::Script_00_interface() : MenuEngine(MenuEngine::kFrontEnd) {}

Script_00_interface::~Script_00_interface() = default;

void Script_00_interface::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  sfxCore.addEnvSound(2, 1, 0);
  sounds[0] = sfxCore.loadSound("04_38", 1);
  setOptionI("show_hint_in_minigames", 0);
  materialSetAlpha("Fonts/00_font_01", 1);
  editName = "";
  initBorder();
  try {
    menusInit();
  } catch (const Ogre::Exception& e) {
    // Without its menus the front end would leave a blank window: the game ends.
    g_app.menusFailed(e.getDescription());
    // Leaving before createTimer means this script starts no ticks over half-built menus.
    return;
  }
  if (CGameObject* self = getObjectByHandle(owner)) timerId = createTimer(self, 1, -1, self);
}

void Script_00_interface::ON_DESTROY() {
  KRO_TRACE(" void ON_DESTROY()");
  if (sounds[0] > 0) sfxCore.freeSound(sounds[0]);
  // The -1 marks the sound as released, so a second call would not free it again.
  sounds[0] = -1;
}

void Script_00_interface::initBorder() {
  bkState = 0;
  bkAlpha = 0;
  materialSetAlpha("interfaceBk/background", 0);
}

// State 1 raises bkAlpha to 1 and becomes 2; state 3 lowers it twice as fast, hides both overlays
// at 0 and becomes 0. States 0 and 2 only apply the present alpha again.
void Script_00_interface::bkProcess() {
  if (bkState == 1) {
    bkAlpha += frameDt;
    if (bkAlpha > 1) {
      bkAlpha = 1;
      bkState = 2;
    }
  } else if (bkState == 3) {
    bkAlpha -= 2 * frameDt;
    if (bkAlpha < 0) {
      bkAlpha = 0;
      bkState = 0;
      overlayShow("interfaceBk", "BkContainer", nullptr, 0);
      overlayShow("interfaceFinalBk", "BkFinal", nullptr, 0);
    }
  }
  materialSetAlpha("interfaceBk/background", bkAlpha);
  materialSetAlpha("interfaceBk/final", bkFinal ? bkAlpha : 0);
}

void Script_00_interface::show(int mid) {
  menuShow(mid);
  const MENU_DATA* m = menu(mid);
  for (int b = 0; m && b < m->borderCount; ++b) overlayShow(m->borders[b].overl.c_str(), nullptr, nullptr, 1);
}

void Script_00_interface::menusInit() {
  KRO_TRACE(" void menusInit()");
  printLog("\n MENU_INIT");
  lightInit();
  for (int mid = 0; mid < style.menuCount; ++mid) menuInit(mid);
  // Every menu has been through menuInit before any content is added. Within a menu the borders
  // come before the items, because each item row names the border it belongs to.
  for (int mid : kFrontEndBuildOrder) {
    for (const FrontEndBorderRow& b : kFrontEndBorders)
      if (b.mid == mid) menuAddBorder(mid, b.overlay, b.name, b.x, b.y, b.dx, b.dy);
    for (const FrontEndItemRow& r : kFrontEndItems) {
      if (r.mid != mid) continue;
      if (r.kind == FrontEndItemKind::Static)
        menuAddStaticText(r.border, mid, r.name, r.caption, 1, r.x, r.y);
      else
        menuAddTextArea(r.border, mid, r.name, r.caption, r.disabled, r.x, r.y);
    }
    // The sliders and check boxes are not in the item table, so they are added by hand after the
    // options menu's rows.
    if (mid == kOptions) optionsInit();
  }
  lightHide();

  loadOptionI("CurSave", curSave);
  // curSave indexes users.exists further down, so a stored value outside -1 to kSlots - 1 must not
  // get past this point.
  if (curSave < -1 || curSave >= kSlots) {
    printLog("\nWARNING: CurSave %d is no user slot; no user is current", curSave);
    curSave = -1;
  }
  const int damaged = frontend::checkProfiles(traceHeader());
  frontend::buildUsersMenu(*this, users, curSave);
  // Overlays are hidden here so that the show call below brings up just the chosen menu's borders.
  menusOnHide();
  const int gs = getOptionI("game_state");
  printLog("\n game_state = %d", gs);

  // A damaged file takes precedence over game_state: with a current user set, this branch alone
  // decides which menu opens.
  if (curSave != -1 && damaged >= 0) {
    if (users.exists[curSave]) {
      // Another slot's file was damaged: the current user goes on in the main menu.
      setUser(curSave + 1);
      // refresh sets curSave to -1 when the load fails, so setUser has to read the slot before
      // this call.
      refresh();
      show(kMain);
    } else {
      // The current user's own file was damaged: the user is made again in its slot.
      newSlot = curSave;
      editName = "";
      frontend::setNameField("");
      frontend::placeNameEntry(*this, 1);
      show(kName);
    }
  } else {
    // refresh comes before the test of curSave below: a user whose game does not load is then
    // handled as no current user.
    if (gs == 0 || gs == 50) refresh();
    if (gs == 0) {
      if (curSave != -1) {
        show(kMain);
        setUser(curSave + 1);
      } else {
        // No current user: a new one goes into the lowest free slot, never over a profile.
        const int free = frontend::lowestFreeSlot(users);
        if (free < 0) {
          // All slots are taken, so no name can be asked for; one of the existing users has to be
          // picked or deleted.
          show(kUsers);
        } else {
          newSlot = free;
          curSave = free;
          editName = "";
          frontend::setNameField("");
          frontend::placeNameEntry(*this, 0);
          show(kName);
        }
      }
    } else if (gs >= 1 && gs <= 15) {
      setMouseCursor(0);
    } else if (gs == 100) {
      setMouseCursor(-1);
      String name;
      getVar("name", name);
      printLog("\nName (%s)\n", name.c_str());
    }
  }
  if (gs != 100) sendNotifyByName("00_title", notify::title::kShow, 0);
}

void Script_00_interface::optionsInit() {
  KRO_TRACE(" void optionsInit()");
  int soundVolume = 0, musicVolume = 0, fullScreen = 0;
  loadOptionI(kVolumeKeys[0], soundVolume);
  loadOptionI(kVolumeKeys[1], musicVolume);
  const int gameKnob = menuAddVolume(0, 0, kOptions, "OptionsGameVolumeBar", "OptionsGameVolumeControl", 0, 0.195f,
                                     kBarW, kBarH, kKnobW, soundVolume);
  const int musicKnob = menuAddVolume(1, 0, kOptions, "OptionsMusicVolumeBar", "OptionsMusicVolumeControl", 0, 0.355f,
                                      kBarW, kBarH, kKnobW, musicVolume);
  for (int c = 1; c <= 3; ++c) sfxCore.setSoundVolume(c, static_cast<float>(soundVolume));
  loadOptionI("Full Screen", fullScreen);
  int boxes[3];
  for (int i = 0; i < 3; ++i) {
    const OptionsBox& box = kOptionsBoxes[i];
    // The first box mirrors a stored option, the other two mirror game variables, which change
    // with the game that is loaded.
    const int on = i == 0 ? fullScreen : getVarI(i == 1 ? "tutorial_on" : "advanced");
    boxes[i] = menuAddCheckBox(on != 0 ? 0 : 1, 0, kOptions, box.name, box.ball, box.mat, box.caption, 0, box.x, box.y,
                               kBallW, kBallH);
  }
  for (int id : boxes) setLt(kOptions, id, 1, -0.03125f, -0.02734375f, 0.03125f, 0.0416667f);
  for (int id : {gameKnob, musicKnob})
    setLt(kOptions, id, 2, -0.0048828125f, -0.0065104167f, 0.009765625f, 0.0130208333f);
}

void Script_00_interface::refreshTutorialBox() {
  // The box keeps its own state from the time it was built, so it is read again from the variable
  // each time notify 99 opens the in-game menu.
  if (ITEM* box = named(*this, kOptions, "CheckBox2")) box->checkState = getVarI("tutorial_on") != 0 ? 0 : 1;
}

// A drag sets the volume option and the sound core on every tick; "options.ini" is written
// once, when the drag ends: a file written on every tick slowed the drag's ticks down to
// several milliseconds, and what is stored afterwards is the same.
void Script_00_interface::volumeSavePos(int v, int vol) {
  // Slider 0 drives sound volumes 1 to 3 together, slider 1 drives volume 0.
  if (v == 0) {
    setOptionI(kVolumeKeys[0], vol);
    for (int c = 1; c <= 3; ++c) sfxCore.setSoundVolume(c, static_cast<float>(vol));
  } else if (v == 1) {
    setOptionI(kVolumeKeys[1], vol);
    sfxCore.setSoundVolume(0, static_cast<float>(vol));
  }
}

void Script_00_interface::volumeDragEnd(int v) {
  // The test also keeps v inside kVolumeKeys, which has two entries; other sliders store nothing.
  if (v == 0 || v == 1) saveOptionI(kVolumeKeys[v], volumes[v].vol);
}

void Script_00_interface::playSnd(int i) {
  // The bound follows the size of the array. With its single entry only index 0 plays, and other
  // indices are ignored.
  if (i >= 0 && i < static_cast<int>(sizeof sounds / sizeof sounds[0])) sfxCore.playSound(sounds[i], 1, 1, 0);
}

void Script_00_interface::stopSnd(int i) {
  if (i >= 0 && i < static_cast<int>(sizeof sounds / sizeof sounds[0])) sfxCore.stopSound(sounds[i]);
}

// Any nonzero value counts as advanced for the three derived settings. They are written here
// together with "advanced", so changing that variable alone would leave them out of step.
void Script_00_interface::setAdvancedMode(int a) {
  KRO_TRACE(" void setAdvancedMode(int a)");
  setVarI("advanced", a);
  setVarI("az_sparkle", a == 0 ? 1 : 0);
  setVarI("hint_respawn_time", a == 0 ? 20 : 60);
  setVarI("skip_minigame_time", a == 0 ? 60 : 120);
}

void Script_00_interface::menusOnHide() {
  // The loop begins at 1, so the overlays of menu 0 are left as they are.
  for (int mid = 1; mid < style.menuCount; ++mid) {
    const MENU_DATA* m = menu(mid);
    for (int b = 0; b < m->borderCount; ++b) overlayShow(m->borders[b].overl.c_str(), nullptr, nullptr, 0);
  }
}

void Script_00_interface::ON_TIME() {
  KRO_TRACE(" void ON_TIME()");
  // Input is read first because the tip test below and the menu processing work on this tick's
  // button state.
  readInput();
  // Only the tick on which the button goes down counts, so a button already held when the tip
  // appears does not close it.
  if (buttonDown && !buttonWasDown && menu(kTip)->state == MENU_SHOWN) {
    menuHide(kTip);
    // The sender hears about a tip closed by a click twice: its own id now, and that id plus
    // kTipFirst from menuOnHideDone.
    sendNotify(tipSender, owner, tipId);
  }
  // All the keys must be held in the same tick. cheatDone then stays 1, so the line is printed
  // once.
  if (!cheatDone) {
    bool all = true;
    for (int k : kCheatKeys) all = all && frontend::keyHeld(k);
    if (all) {
      cheatDone = 1;
      printLog("\nYOU ARE CHEATER!!!");
    }
  }
  // Esc takes the same path as a press on GameReturn, and only while the in-game menu is shown.
  if (frontend::keyHeld(kKeyEsc) && menu(kGame)->state == MENU_SHOWN) {
    if (ITEM* it = named(*this, kGame, "GameReturn")) itemProcessPress(kGame, it->id);
  }
  menusProcess();
  bkProcess();
  lightProcess();
  volumeProcess();
  // Typed keys reach the name only while the name menu is in its shown state.
  if (menu(kName)->state == MENU_SHOWN) nameTyping();
}

void Script_00_interface::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE obj)");
  switch (param) {
    case 80:
      // With the kind at -1, menuOnHideDone finds no question to answer, so a dialog withdrawn
      // this way sends no result.
      dialogKind = -1;
      menuHide(kDialog);
      return;
    case 90:
      // Notifies 90, 92 and 94 open dialog kinds 1, 2 and 3; menuOnHideDone turns the kind back
      // into the matching number for the answer.
      startDialog(1);
      return;
    case 92:
      startDialog(2);
      return;
    case 94:
      startDialog(3);
      return;
    case 99:
      show(kGame);
      menuHide(kTip);
      refreshTutorialBox();
      return;
    case 100:
      save();
      return;
    case 101:
      save();
      sendNotifyByName(notify::kLoader, notify::loader::kToMenu, 0);
      setOptionI("game_state", 0);
      return;
    case 102:
      sendNotifyByName(notify::kLoader, notify::loader::kToMenu, 0);
      return;
    case 5000:
    case 20001:
      menuHide(kTip);
      return;
    default:
      // Numbers outside the tip range that no case above handles are ignored.
      if (param >= kTipFirst && param <= kTipLast) showTip(param, who);
  }
}

// enter() stores cur_loc 0 for a new user and startNewGame sets it to 1, so a user who has not
// begun a game cannot continue. A game_progress of 87 rules it out as well.
bool Script_00_interface::can_continue() { return getVarI("cur_loc") != 0 && getVarI("game_progress") != 87; }

void Script_00_interface::startNewGame(int helpNum) {
  KRO_TRACE(" void startNewGame(int help_num)");
  // The clearing must come first: the name and the starting values below are written onto the
  // cleared game.
  frontend::clearGame();
  setVar("name", editName);
  setVarI("cur_loc", 1);
  setVarI("flashback", 1);
  setVarI("help_alpha", 1000);
  setVarI("help_num", helpNum);
  setOptionI("load_from_save", 0);
  setOptionI("game_state", 100);
  // cur_loc was set to 1 above, so the loader receives kLoadLocation + 1.
  sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + getVarI("cur_loc"), 0);
}

void Script_00_interface::startDialog(int kind) {
  KRO_TRACE(" void startDialog(int d)");
  // The kind is kept until the answer arrives: endDialog acts on kinds 0 and 4, menuOnHideDone on
  // 1 to 3.
  dialogKind = kind;
  show(kDialog);
  MENU_DATA* m = menu(kDialog);
  if (m->borderCount == 0) return;
  BORDER& b = m->borders[0];
  // A kind outside 0 to 4 falls back to the first text instead of reading past the table.
  const int text = kind >= 0 && kind < 5 ? kDialogTexts[kind] : kDialogTexts[0];
  const int n = overlaySetTextWrapped(b.overl.c_str(), b.name.c_str(), "DeleteCaption", text, 40);
  const float w = 0.7f;
  // The buttons move down with the wrapped text: two lines give y 0.18 and, below, a border height
  // of 0.352. The buttons sit at x 0.25 and 0.45.
  const float y = static_cast<float>(n) * 0.05f + 0.08f;
  itemPlace(named(*this, kDialog, "DeleteYes"), w / 2 - 0.1f, y);
  itemPlace(named(*this, kDialog, "DeleteNo"), w / 2 + 0.1f, y);
  b.w = w;
  b.h = y + 0.172f;
  overlaySetSize(b.overl.c_str(), b.name.c_str(), nullptr, b.w, b.h);
}

void Script_00_interface::endDialog(int rez) {
  KRO_TRACE(" void endDialog(int rez)");
  if (dialogKind == 0 && rez == 1) deleteUser(selectedUser);
  if (dialogKind == 4) show(rez == 1 ? kDifficulty : kMain);
  // This must be stored before menuHide, since menuOnHideDone builds its answer from it.
  dialogResult = rez;
  menuHide(kDialog);
}

void Script_00_interface::showTip(int tip, OBJECT_HANDLE sender) {
  KRO_TRACE(" void showTip(int tip, OBJECT_HANDLE sender)");
  // Sender and id are kept because the notifies about this tip go out later, on the click and
  // after the hiding.
  tipSender = sender;
  tipId = tip;
  MENU_DATA* m = menu(kTip);
  if (m->borderCount > 0) {
    BORDER& b = m->borders[0];
    const int n = overlaySetTextWrapped(b.overl.c_str(), b.name.c_str(), "TipCaption", tip - kTipFirst, 32);
    // Four lines' height is added to the text: two lines give 6 * 0.04 = 0.24, and the border's y
    // is then 0.425 - 0.12 = 0.305. The x of 0.15 leaves equal margins beside a width of 0.7.
    const float h = static_cast<float>(n + 4) * 0.04f;
    b.w = 0.7f;
    b.h = h;
    overlaySetSize(b.overl.c_str(), b.name.c_str(), nullptr, b.w, b.h);
    borderMoveTo(&b, 0.15f, 0.425f - h / 2);
  }
  show(kTip);
}

void Script_00_interface::menuOnHideDone(int mid) {
  if (mid == kTip) {
    // For tip 10042 this sends 20042, which tells the end of the hiding apart from the click's
    // 10042.
    sendNotify(tipSender, owner, tipId + kTipFirst);
  } else if (mid == kDialog) {
    // The answer is 88 + 2 * kind + result: kind 1 gives 90 for no and 91 for yes, kind 3 gives 94
    // and 95. Kinds 0 and 4 were already settled in endDialog.
    if (dialogKind >= 1 && dialogKind <= 3)
      sendNotifyByName(notify::kGameInterface, 88 + 2 * dialogKind + dialogResult, owner);
  }
}

namespace {

using I = Script_00_interface;

// A press on the item of this name in this menu runs this action of the front end.
struct FrontEndPressRow {
  int mid;
  const char* name;
  void (I::*press)(const ITEM& item);
};

// Menu and name together form the key, and the first matching row wins. An item without a row here
// does nothing when pressed, apart from the profile lines handled in itemProcessPress.
const FrontEndPressRow kFrontEndPresses[] = {
    {I::kMain, "NewGameText", &I::pressNewGame},
    {I::kMain, "ContinueGameText", &I::pressContinue},
    {I::kMain, "OptionsText", &I::pressOptions},
    {I::kMain, "QuitText", &I::pressQuit},
    {I::kMain, "UserChangeText", &I::pressChangeUser},
    {I::kQuit, "QuitYes", &I::pressQuitYes},
    {I::kQuit, "QuitNo", &I::pressQuitNo},
    {I::kUsers, "UserSelect", &I::pressUserSelect},
    {I::kUsers, "UserDelete", &I::pressUserDelete},
    {I::kUsers, "UserRename", &I::pressUserRename},
    {I::kUsers, "UserCreate", &I::pressUserCreate},
    {I::kUsers, "UserBack", &I::pressUserBack},
    {I::kName, "NameOk", &I::pressNameOk},
    {I::kName, "NameCancel", &I::pressNameCancel},
    {I::kGame, "GameOptions", &I::pressGameOptions},
    {I::kGame, "GameMainMenu", &I::pressGameMainMenu},
    {I::kGame, "GameReturn", &I::pressGameReturn},
    {I::kDialog, "DeleteYes", &I::pressDeleteYes},
    {I::kDialog, "DeleteNo", &I::pressDeleteNo},
    {I::kCredits, "BackText", &I::pressCreditsBack},
    {I::kOptions, "OptionsBack", &I::pressOptionsBack},
    {I::kOptions, "CheckBox1", &I::pressFullScreen},
    {I::kOptions, "CheckBox2", &I::pressTutorial},
    {I::kOptions, "CheckBox3", &I::pressAdvanced},
    {I::kDifficulty, "DifficultyNormal", &I::pressNormal},
    {I::kDifficulty, "DifficultyHard", &I::pressHard},
    {I::kDifficulty, "DifficultyBack", &I::pressDifficultyBack},
};

}  // namespace

void Script_00_interface::itemProcessPress(int mid, int id) {
  KRO_TRACE(" void itemProcessPress(int mid, int id)");
  const MENU_DATA* m = menu(mid);
  const ITEM* it = item(mid, id);
  // Ids that match no item and presses on a menu that is not in its shown state are dropped, so
  // one menu's action cannot run again while it is hiding.
  if (!m || !it || m->state != MENU_SHOWN) return;
  // The delete question opens over the users menu without hiding it. Until the dialog is fully
  // hidden the lines below must not react, or the selected user could change under the question.
  if (mid == kUsers && menu(kDialog)->state != MENU_HIDDEN) return;
  // The users menu's lines, one a profile, come before its named items.
  if (mid == kUsers && id >= 1 && id <= kSlots) {
    if (users.exists[id - 1]) selectUser(id);
    return;
  }
  for (const FrontEndPressRow& r : kFrontEndPresses)
    if (r.mid == mid && it->name == r.name) {
      (this->*r.press)(*it);
      return;
    }
}

// The front end's items: what pressing each does.

void Script_00_interface::pressNewGame(const ITEM&) {
  menuHide(kMain);
  // A game that could be continued leads to question 4 first; endDialog then opens the difficulty
  // menu on yes and the main menu on no.
  if (can_continue())
    startDialog(4);
  else
    show(kDifficulty);
}

void Script_00_interface::pressContinue(const ITEM&) {
  setOptionI("game_state", 100);
  // startNewGame sets this to 0; the value 1 is what sets a continued game apart, as both send the
  // same kind of loader notify.
  setOptionI("load_from_save", 1);
  sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + getVarI("cur_loc"), 0);
}

void Script_00_interface::pressOptions(const ITEM&) {
  // The options menu is shared with the running game, so each way in records where its Back item
  // leads.
  returnMenu = kMain;
  menuHide(kMain);
  show(kOptions);
}

void Script_00_interface::pressGameOptions(const ITEM&) {
  returnMenu = kGame;
  menuHide(kGame);
  show(kOptions);
}

void Script_00_interface::pressQuit(const ITEM&) {
  menuHide(kMain);
  show(kQuit);
}

void Script_00_interface::pressChangeUser(const ITEM&) {
  // This puts the selection on the current user. With curSave at -1 the id is 0, which selectUser
  // rejects, so the earlier selection stays.
  setUser(curSave + 1);
  menuHide(kMain);
  show(kUsers);
}

void Script_00_interface::pressQuitYes(const ITEM&) { g_app.quit = true; }

void Script_00_interface::pressQuitNo(const ITEM&) {
  menuHide(kQuit);
  show(returnMenu);
}

bool Script_00_interface::selectedExists() const {
  // The range is tested first because it guards the array access.
  return selectedUser >= 0 && selectedUser < kSlots && users.exists[selectedUser];
}

void Script_00_interface::pressUserSelect(const ITEM&) {
  if (selectedExists()) user_select_fun(selectedUser);
}

void Script_00_interface::pressUserDelete(const ITEM&) {
  // Nothing is deleted yet: endDialog does it for selectedUser once the answer is yes.
  if (selectedExists()) startDialog(0);
}

void Script_00_interface::pressUserRename(const ITEM&) {
  if (!selectedExists()) return;
  itemSetDisable(named(*this, kName, "NameCancel"), 0);
  renameSlot = selectedUser;
  // The -1 tells pressNameOk that the name entry is renaming renameSlot and not filling a new
  // slot.
  newSlot = -1;
  // The field holds at most the name entry's own length: a longer name is offered cut to it.
  bool whole = false;
  editName = frontend::firstCharacters(users.names[selectedUser], frontend::kMaxNameLength, whole);
  frontend::setNameField(editName);
  menuHide(kUsers);
  frontend::placeNameEntry(*this, 0);
  show(kName);
}

void Script_00_interface::pressUserCreate(const ITEM&) {
  const int slot = frontend::lowestFreeSlot(users);
  // With every slot in use the press has no effect and the users menu stays open.
  if (slot < 0) return;
  editName = "";
  frontend::setNameField("");
  newSlot = slot;
  itemSetDisable(named(*this, kName, "NameCancel"), 0);
  menuHide(kUsers);
  frontend::placeNameEntry(*this, 0);
  show(kName);
}

void Script_00_interface::pressUserBack(const ITEM&) {
  menuHide(kUsers);
  show(kMain);
}

void Script_00_interface::pressNameOk(const ITEM&) {
  const String tmp = frontend::checkSpace(editName);
  if (frontend::isEmpty(tmp)) return;
  // newSlot decides between creating and renaming. An empty or taken name changes nothing and
  // leaves the entry open for another try.
  if (newSlot != -1 && !frontend::nameTaken(users, tmp, newSlot)) {
    editName = tmp;
    enter();
  } else if (newSlot == -1 && !frontend::nameTaken(users, tmp, renameSlot)) {
    editName = tmp;
    rename();
  }
}

void Script_00_interface::pressNameCancel(const ITEM&) {
  restoreEditName();
  menuHide(kName);
  show(kUsers);
}

void Script_00_interface::pressGameMainMenu(const ITEM&) {
  // The game is saved before the loader is told to go to the menu.
  save();
  sendNotifyByName(notify::kLoader, notify::loader::kToMenu, 0);
  sendNotifyByName("00_minigame_starter", 2000, 0);
  menuHide(kGame);
  setOptionI("game_state", 0);
}

void Script_00_interface::pressGameReturn(const ITEM&) {
  menuHide(kGame);
  // This only sets the state; the background fades out over the following ticks in bkProcess.
  hideBorder();
  sendNotifyByName(notify::kGameInterface, 99, owner);
  printLog("BACK");
}

void Script_00_interface::pressDeleteYes(const ITEM&) { endDialog(1); }

void Script_00_interface::pressDeleteNo(const ITEM&) { endDialog(0); }

void Script_00_interface::pressCreditsBack(const ITEM&) {
  menuHide(kCredits);
  show(kMain);
}

void Script_00_interface::pressOptionsBack(const ITEM&) {
  menuHide(kOptions);
  show(returnMenu);
}

// A check box press turns it over: `on` is its state after the press.
void Script_00_interface::pressFullScreen(const ITEM& box) {
  const int on = box.checkState == 0 ? 1 : 0;
  saveOptionI("Full Screen", on);
  switchScreenMode(on);
}

void Script_00_interface::pressTutorial(const ITEM& box) { setVarI("tutorial_on", box.checkState == 0 ? 1 : 0); }

void Script_00_interface::pressAdvanced(const ITEM& box) { setAdvancedMode(box.checkState == 0 ? 1 : 0); }

void Script_00_interface::pressNormal(const ITEM&) {
  startNewGame(3);
  // The difficulty values and tutorial_on are set after startNewGame, so that its clearGame cannot
  // touch them.
  setAdvancedMode(0);
  setVarI("tutorial_on", 1);
}

void Script_00_interface::pressHard(const ITEM&) {
  startNewGame(1);
  setAdvancedMode(1);
  setVarI("tutorial_on", 0);
}

void Script_00_interface::pressDifficultyBack(const ITEM&) {
  menuHide(kDifficulty);
  show(kMain);
}

// ---------------------------------------------------------------------------------
// Profiles

void Script_00_interface::save() {
  KRO_TRACE(" void save()");
  frontend::saveGame(curSave);
}

void Script_00_interface::refresh() {
  KRO_TRACE(" void refresh()");
  // A failed load leaves no current user, and callers test curSave for that afterwards.
  if (curSave == -1 || !frontend::loadGame(curSave)) curSave = -1;
  editName.clear();
  getVar("name", editName);
  setHello();
  // can_continue reads the game variables, so this has to follow the load above.
  itemSetDisable(named(*this, kMain, "ContinueGameText"), can_continue() ? 0 : 1);
}

void Script_00_interface::restoreEditName() {
  editName.clear();
  // Without a current user the name stays empty.
  if (curSave != -1) getVar("name", editName);
}

void Script_00_interface::setHello() {
  overlaySetText("interfaceOverlay", "MainMenuBorder2", "HelloText", 66, -1, -1, frontend::shownName(editName).c_str());
}

void Script_00_interface::selectUser(int id) {
  if (id < 1 || id > kSlots) return;
  selectedUser = id - 1;
  MENU_DATA* m = menu(kUsers);
  ITEM* line = item(kUsers, id);
  ITEM* bar = named(*this, kUsers, "SelectLine");
  if (!m || !line || !bar) return;
  // Only the bar's target is set here; setUser also copies it into the position, which puts the
  // bar there at once.
  bar->tx = line->x - line->sx / 2;
  bar->ty = line->y;
}

void Script_00_interface::setUser(int id) {
  selectUser(id);
  if (ITEM* bar = named(*this, kUsers, "SelectLine")) {
    bar->x = bar->tx;
    bar->y = bar->ty;
  }
}

void Script_00_interface::user_select_fun(int slot) {
  KRO_TRACE(" void user_select_fun(int s)");
  curSave = slot;
  saveOptionI("CurSave", curSave);
  menuHide(kUsers);
  // refresh loads the slot in curSave, so curSave has to be set before this call.
  refresh();
  show(kMain);
  // deleteUser disables this item when no current user is left; choosing one enables it again.
  itemSetDisable(named(*this, kUsers, "UserBack"), 0);
}

void Script_00_interface::deleteUser(int id, int noRefresh) {
  KRO_TRACE(" void deleteUser(int id, int no_refresh)");
  if (id < 0 || id >= kSlots) return;
  frontend::deleteProfile(id);
  // With noRefresh set only the profile is removed; the current user and the users menu are left
  // alone.
  if (noRefresh) return;
  if (id == curSave) {
    curSave = -1;
    // The loop runs downwards without stopping, so the lowest remaining slot wins: with slots 1
    // and 3 left, curSave ends as 1. The deleted slot is skipped by number because users still
    // describes the state before the deletion.
    for (int i = kSlots - 1; i >= 0; --i)
      if (i != id && users.exists[i]) {
        curSave = i;
        selectUser(i + 1);
      }
    refresh();
    // Stored after refresh, which may have put curSave back to -1.
    saveOptionI("CurSave", curSave);
  }
  frontend::buildUsersMenu(*this, users, curSave);
  // The main menu needs a current user, so without one the way back to it is closed.
  itemSetDisable(named(*this, kUsers, "UserBack"), curSave == -1 ? 1 : 0);
}

void Script_00_interface::enter() {
  KRO_TRACE(" void enter()");
  frontend::clearGame();
  setVarI("cur_loc", 0);
  // save() writes to the slot in curSave, so the slot must be set first; the name is set before it
  // too, so that the new file holds it.
  curSave = newSlot;
  saveOptionI("CurSave", curSave);
  setVar("name", editName);
  save();
  frontend::setNameField(editName);
  setHello();
  frontend::buildUsersMenu(*this, users, curSave);
  // cur_loc is 0 for a new user, so there is nothing to continue.
  itemSetDisable(named(*this, kMain, "ContinueGameText"), 1);
  menuHide(kName);
  show(kMain);
}

void Script_00_interface::rename() {
  KRO_TRACE(" void rename()");
  frontend::renameProfile(renameSlot, editName);
  frontend::setNameField(editName);
  // Renaming the current user also changes the running variables and the greeting; for another
  // user the profile is changed and both stay as they are.
  if (renameSlot == curSave) {
    // The game variables hold the name too; the next save writes them.
    setVar("name", editName);
    setHello();
  } else {
    // editName holds the other user's new name here. startNewGame stores editName as the player's
    // name, so it must be the current user's again.
    restoreEditName();
  }
  frontend::buildUsersMenu(*this, users, curSave);
  menuHide(kName);
  show(kUsers);
}

// Enter presses OK once the name is not empty; the frame's key then goes into the field.
void Script_00_interface::nameTyping() {
  // The length is taken before the Enter press, which can rewrite the field through enter or
  // rename.
  const int len = frontend::nameFieldLength();
  const int key = frontend::typedKey(typing, frameDt);
  if (key == frontend::kKeyEnter && !frontend::isEmpty(editName)) {
    // Going through itemProcessPress gives Enter the same checks as a press on the OK item.
    if (ITEM* ok = named(*this, kName, "NameOk")) itemProcessPress(kName, ok->id);
  }
  frontend::typeIntoName(key, len, editName);
}
