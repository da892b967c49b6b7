// The compiled script "00_interface.sc": the front end. The main menu with the current
// user's greeting, the five user profiles (their save files, the users menu and the name
// entry), the quit question, the difficulty choice that starts a new game, and inside a
// running game the in-game menu, the saving of the profile, the puzzles' tips and the
// game interface's yes/no questions. At its creation it reads "game_state" to learn
// where it runs (0 the menu scene, 1 to 15 a puzzle started from the menu, 100 a game).
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/MenuEngine.h"
#include "sc-hdr/frontend/Profiles.h"
#include "sc-hdr/tables/FrontEnd.h"
#include "scripts/CodeScript.h"

class Script_00_interface : public virtual CodeScript, public MenuEngine {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_interface.h";

  // Menu ids.
  enum {
    kMain = kFrontEndMain,
    kQuit = kFrontEndQuit,
    kUsers = kFrontEndUsers,
    kName = kFrontEndName,
    kGame = kFrontEndGame,
    kDialog = kFrontEndDialog,
    kOptions = kFrontEndOptions,
    kTip = kFrontEndTip,
    kCredits = kFrontEndCredits,
    kDifficulty = kFrontEndDifficulty
  };
  static constexpr int kSlots = frontend::kProfileSlots;

  Script_00_interface();
  ~Script_00_interface() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void menusInit();
  void menusOnHide();
  // The options menu: its sliders from "options.ini", its check boxes and their lights.
  void optionsInit();
  // The tutorial's check box from "tutorial_on".
  void refreshTutorialBox();
  // The difficulty: "advanced" and the values that follow from it.
  void setAdvancedMode(int a);
  void initBorder();
  void bkProcess();
  void hideBorder() { bkState = 3; }
  // menuShow, with every overlay of the menu's borders shown.
  void show(int mid);

  bool can_continue();
  void startNewGame(int helpNum);
  void startDialog(int kind);
  void endDialog(int rez);
  void showTip(int tip, OBJECT_HANDLE sender);

  // Profiles: their files, names and name entry are frontend/Profiles.h's; these keep
  // the current user and the menus that show the users.
  void save();
  void refresh();
  void setHello();
  void selectUser(int id);
  void setUser(int id);
  void user_select_fun(int slot);
  void deleteUser(int id, int noRefresh = 0);
  void enter();
  void rename();
  void nameTyping();
  // Leaves the name entry without a new user: the field goes back to the current user's name.
  void restoreEditName();

  // A press on an item: the row of the front end's press table for its menu and name.
  void itemProcessPress(int mid, int id) override;
  // The actions of the press table.
  void pressNewGame(const ITEM&);
  void pressContinue(const ITEM&);
  void pressOptions(const ITEM&);
  void pressQuit(const ITEM&);
  void pressChangeUser(const ITEM&);
  void pressQuitYes(const ITEM&);
  void pressQuitNo(const ITEM&);
  bool selectedExists() const;
  void pressUserSelect(const ITEM&);
  void pressUserDelete(const ITEM&);
  void pressUserRename(const ITEM&);
  void pressUserCreate(const ITEM&);
  void pressUserBack(const ITEM&);
  void pressNameOk(const ITEM&);
  void pressNameCancel(const ITEM&);
  void pressGameOptions(const ITEM&);
  void pressGameMainMenu(const ITEM&);
  void pressGameReturn(const ITEM&);
  void pressDeleteYes(const ITEM&);
  void pressDeleteNo(const ITEM&);
  void pressCreditsBack(const ITEM&);
  void pressOptionsBack(const ITEM&);
  void pressFullScreen(const ITEM& box);
  void pressTutorial(const ITEM& box);
  void pressAdvanced(const ITEM& box);
  void pressNormal(const ITEM&);
  void pressHard(const ITEM&);
  void pressDifficultyBack(const ITEM&);
  void menuOnHideDone(int mid) override;
  void volumeSavePos(int v, int vol) override;
  void volumeDragEnd(int v) override;
  void playSnd(int i) override;
  void stopSnd(int i) override;

 private:
  template <class>
  friend struct ScriptProbe;

  float bkAlpha = 0;
  int bkState = 0;
  int bkFinal = 0;
  int cheatDone = 0;
  int newSlot = 0;
  int dialogKind = -1;
  int renameSlot = 0;
  int curSave = -1;
  int dialogResult = 0;
  int sounds[1] = {-1};
  String editName;
  frontend::Typing typing;
  int returnMenu = 0;
  int selectedUser = 0;
  int timerId = 0;
  int tipId = 0;
  OBJECT_HANDLE tipSender = 0;
  frontend::Roster users;
};
