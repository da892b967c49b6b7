// The front end's user profiles and its name entry, apart from the front end's script: the
// profile slots, each a save file of its own in the user folder; the check of those files
// as the front end starts (a damaged one is renamed aside); the names they hold and how the
// users menu, the greeting and the name field show them; the load and save of the current
// user's game; and the name entry's typing, keys and checks. It reads and writes the option
// store and the keyboard; the menus it builds are the front end's (family/MenuEngine.h),
// and its trace names the front end's header.
#pragma once

#include <string>

class MenuEngine;
struct ITEM;

namespace frontend {

using String = std::string;

// The profile slots, each a save file of its own (profileSaveName).
constexpr int kProfileSlots = 5;
// The longest name the name entry types.
constexpr int kMaxNameLength = 15;

// The user save file of a profile slot: "save_NN.sav" in the user folder.
String profileSaveName(int slot);

// The first `count` characters of a UTF-8 text, and whether that is all of it.
String firstCharacters(const String& text, int count, bool& whole);
// A name as the users menu, the greeting and the name field draw it: whole when it fits
// kMaxNameLength characters, else its first kMaxNameLength - 3 and "...".
String shownName(const String& name);

// The users of the slots as their files name them; a slot without a user is free.
struct Roster {
  String names[kProfileSlots];
  int exists[kProfileSlots] = {};
};
// The lowest free slot, -1 when every slot holds a user.
int lowestFreeSlot(const Roster& users);
// Whether a user of another slot than `except` has this name.
bool nameTaken(const Roster& users, const String& name, int except);

// Checks the file of every slot and logs its status; a damaged one is renamed aside. The
// last slot whose file was damaged, -1 when none was.
int checkProfiles(const char* traceHeader);
// The users menu built again from the slots' files (the roster read with it): its user
// lines, the select line and its fixed items; its back item is disabled while no user of
// a file is current.
void buildUsersMenu(MenuEngine& e, Roster& users, int curSave);
// The slot's saved game read into the game variables; 1 when it was.
int loadGame(int slot);
// The scene's visibility records, then the game variables written to the slot's file; a
// slot outside the range writes nothing and logs a warning.
void saveGame(int slot);
// The game variables forgotten: a new game or a new user starts from none.
void clearGame();
// The slot's save file and its screen shots deleted.
void deleteProfile(int slot);
// The user of the slot's file renamed.
void renameProfile(int slot, const String& name);

// The menu's item of this name, null when there is none.
ITEM* itemNamed(MenuEngine& e, int mid, const char* name);

// The name entry: its field, its two layouts (0 a new or renamed user, 1 a user made again
// after a damaged file), and its typing.
void setNameField(const String& text);
void placeNameEntry(MenuEngine& e, int layout);
// Whether the key of this OIS code is held; the held key that types, -1 none (the shift
// keys type nothing of their own).
bool keyHeld(int code);
int readKey();
constexpr int kKeyEnter = 28;
// The key repeat of the name entry: a held key types at once, again after 0.5 s, then every
// 0.1 s.
struct Typing {
  int lastKey = 0;
  float keyRepeat = 0;
};
// The key typed this frame, -1 none.
int typedKey(Typing& t, float dt);
// The typed key applied to the name field (backspace; a letter while the field holds fewer
// than kMaxNameLength, a blank only after another character): `length` is the field's
// length as the frame began and `name` the name typed so far, which then reads the field's
// text (unchanged when the field is missing).
void typeIntoName(int key, int length, String& name);
int nameFieldLength();
// A name of blanks only (or none) is empty; a name entered loses one trailing blank.
bool isEmpty(const String& n);
String checkSpace(const String& s);

}  // namespace frontend
