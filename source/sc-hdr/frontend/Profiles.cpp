/*
 * Keeps the player profiles in numbered save files and runs the name entry that creates or renames
 * them. The slot number is the key throughout: it gives the file name, the roster index and the
 * user's line in the menu. `buildUsersMenu` fills the roster from the files, and the slot and name
 * checks then read the roster alone, so it must be built first. For typing, `typedKey` picks the
 * frame's key and `typeIntoName` applies it to the overlay field, whose text is then read back
 * into the name.
 */
#include "sc-hdr/frontend/Profiles.h"

#include "app/GameApp.h"
#include "base/Log.h"
#include "input/InputManager.h"
#include "sc-hdr/family/MenuEngine.h"
#include "sc-hdr/tables/FrontEnd.h"
#include "services/OptionServices.h"
#include "services/OverlayServices.h"

#include <OgreSceneManager.h>

#include <cstdio>
#include <cstring>

namespace frontend {

namespace {

// OIS key codes the name entry reads.
constexpr int kKeyBackspace = 14, kKeySpace = 57;
constexpr int kKeyLeftShift = 42, kKeyRightShift = 54;

constexpr const char* kNameOverlay = "interfaceOverlayName";
constexpr const char* kNameBorder = "NameMenuBorder";
constexpr const char* kNameField = "NameName";
constexpr const char* kUsersOverlay1 = "interfaceOverlayUsers1";
constexpr const char* kUsersOverlay2 = "interfaceOverlayUsers";
constexpr const char* kUsersBorder1 = "UsersMenuBorder1";
constexpr const char* kUsersBorder2 = "UsersMenuBorder2";

// The name entry's two layouts: panel size, then the centres of the name, OK and Cancel.
struct NameLayout {
  float w, h, nameX, nameY, okX, okY, cancelX, cancelY;
};
// The second layout is 0.1 taller and its name, OK and Cancel sit 0.1 lower, which leaves more
// room above them.
constexpr NameLayout kNameLayouts[2] = {{0.5f, 0.35f, 0.25f, 0.17f, 0.15f, 0.25f, 0.35f, 0.25f},
                                        {0.5f, 0.45f, 0.25f, 0.27f, 0.15f, 0.35f, 0.35f, 0.35f}};

}  // namespace

String profileSaveName(int slot) {
  char b[32];
  std::snprintf(b, sizeof b, "save_%02d.sav", slot);
  return b;
}

// Counts characters, not bytes: after each first byte it skips the continuation bytes (10xxxxxx),
// so a character is never split. "Zoé" is four bytes, and a count of 3 takes them all and sets
// `whole`.
String firstCharacters(const String& text, int count, bool& whole) {
  std::size_t end = 0;
  for (int n = 0; n < count && end < text.size(); ++n) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  whole = end >= text.size();
  return text.substr(0, end);
}

// The panels of the users menu, the greeting and the name field have room for the longest
// name the name entry types; a longer one (from a hand-edited or damaged profile) is drawn
// cut short, with dots where it was cut. The profile keeps the whole name.
String shownName(const String& name) {
  // The name is cut twice, at 12 characters for the dotted form and at 15 to see whether it fits.
  // A name of 14 fails the first test, passes the second and is returned whole; one of 16 becomes
  // 12 characters and three dots, 15 again.
  bool whole = false;
  const String head = firstCharacters(name, kMaxNameLength - 3, whole);
  if (whole) return name;
  bool fits = false;
  firstCharacters(name, kMaxNameLength, fits);
  return fits ? name : head + "...";
}

// Walks down from the highest slot and overwrites `free`, so the last one written is the lowest.
int lowestFreeSlot(const Roster& users) {
  int free = -1;
  for (int i = kProfileSlots - 1; i >= 0; --i)
    if (!users.exists[i]) free = i;
  return free;
}

// The comparison is exact, so case and blanks count. A rename passes the user's own slot as
// `except`, so that keeping the name is no clash; -1 compares with every slot.
bool nameTaken(const Roster& users, const String& name, int except) {
  for (int i = 0; i < kProfileSlots; ++i)
    if (i != except && users.exists[i] && users.names[i] == name) return true;
  return false;
}

int checkProfiles(const char* traceHeader) {
  TraceGuard trace(__LINE__, traceHeader, " int findCorrupedUsers()");
  int last = -1;
  // The loop goes on after a damaged file so that each one is moved aside. If slots 1 and 3 are
  // damaged, both are handled and 3 is returned.
  for (int i = 0; i < kProfileSlots; ++i) {
    const String file = profileSaveName(i);
    const int status = OptionServices::isUserCorrupted(file);
    if (status == -1) {
      printLog("\n\nERROR: Corrupted save file %s found!", file.c_str());
      last = i;
      // The damaged file is kept beside the saves, out of the game's way.
      String moved;
      if (OptionServices::moveAsideUserFile(file, moved))
        printLog("\nThe damaged save file %s is kept as %s", file.c_str(), moved.c_str());
      else
        printLog("\nERROR: The damaged save file %s cannot be moved aside", file.c_str());
    }
    printLog("\nChecking save file %s found! Status: %d", file.c_str(), status);
  }
  return last;
}

void buildUsersMenu(MenuEngine& e, Roster& users, int curSave) {
  TraceGuard trace(__LINE__, e.traceHeader(), " void loadUsers()");
  MENU_DATA* m = e.menu(kFrontEndUsers);
  // The counts go back to 0 first, or a rebuild would add its items after the old ones.
  m->itemCount = 0;
  m->borderCount = 0;
  const int b1 = e.menuAddBorder(kFrontEndUsers, kUsersOverlay1, kUsersBorder1, 0.1f, 0.3f, 0, -0.87f);
  for (const FrontEndItemRow& r : kFrontEndItems)
    if (r.mid == kFrontEndUsers && r.border == 0)
      e.menuAddStaticText(b1, kFrontEndUsers, r.name, r.caption, 1, r.x, r.y);
  for (int i = 0; i < kProfileSlots; ++i) {
    char el[8];
    std::snprintf(el, sizeof el, "User%02d", i);
    // Lines are 0.05 apart, from 0.15 for slot 0 to 0.35 for slot 4.
    const float y = 0.15f + 0.05f * static_cast<float>(i);
    String name;
    if (OptionServices::getUserName(profileSaveName(i), name)) {
      users.names[i] = name;
      e.menuAddTextArea(b1, kFrontEndUsers, el, shownName(name), 0, 0, y);
      users.exists[i] = 1;
    } else {
      // The old name stays in `names`, so a name means something only while `exists` is set for
      // its slot.
      users.exists[i] = 0;
      e.menuAddTextArea(b1, kFrontEndUsers, el, 37, 1, 0, y);
    }
  }
  e.menuAddSelectLine(b1, kFrontEndUsers, "SelectLine", "userSelectLine");
  const int b2 = e.menuAddBorder(kFrontEndUsers, kUsersOverlay2, kUsersBorder2, 0.5f, 0.3f, 0, 0.75f);
  for (const FrontEndItemRow& r : kFrontEndItems)
    if (r.mid == kFrontEndUsers && r.border == 1) {
      const bool back = std::strcmp(r.name, "UserBack") == 0;
      // `curSave` must be -1 or a valid slot. The test for -1 comes first because `exists` is
      // indexed with it, and the loop above must already have filled `exists`.
      const int off = back && (curSave == -1 || !users.exists[curSave]) ? 1 : 0;
      e.menuAddTextArea(b2, kFrontEndUsers, r.name, r.caption, off, r.x, r.y);
    }
}

int loadGame(int slot) {
  if (slot < 0 || slot >= kProfileSlots) return 0;
  return g_app.options.loadSaveFile(profileSaveName(slot), g_app.options.vars) > 0 ? 1 : 0;
}

void saveGame(int slot) {
  // Recorded before the slot is checked, so the visibility is stored even when no file is written,
  // and before the write, so that the file can include it.
  if (g_app.sceneMgr) OptionServices::saveVisibility(g_app.sceneMgr->getRootSceneNode());
  if (slot < 0 || slot >= kProfileSlots) {
    printLog("\nWARNING: no current user; the game is not saved");
    return;
  }
  g_app.options.writeSaveFile(profileSaveName(slot), g_app.options.vars);
}

void clearGame() { g_app.options.vars.clear(); }

void deleteProfile(int slot) {
  OptionServices::deleteUserFile(profileSaveName(slot));
  // Screen shots carry the slot in their names, such as "screen_shot_00_user_02.jpg". Numbers 0 to
  // 49 are tried without asking which exist, so that a new user of the slot does not inherit them.
  for (int i = 0; i < 50; ++i) {
    char shot[64];
    std::snprintf(shot, sizeof shot, "screen_shot_%02d_user_%02d.jpg", i, slot);
    OptionServices::deleteUserFile(shot);
  }
}

void renameProfile(int slot, const String& name) { OptionServices::renameUser(profileSaveName(slot), name); }

ITEM* itemNamed(MenuEngine& e, int mid, const char* name) {
  MENU_DATA* m = e.menu(mid);
  if (!m) return nullptr;
  for (int i = 0; i < m->itemCount; ++i)
    if (m->items[i].name == name) return &m->items[i];
  return nullptr;
}

void setNameField(const String& text) {
  OverlayServices::overlaySetCaption(kNameOverlay, kNameBorder, kNameField, text.c_str());
}

void placeNameEntry(MenuEngine& e, int layout) {
  // A layout other than 1 is taken as 0, which keeps the index within the table.
  const NameLayout& l = kNameLayouts[layout == 1 ? 1 : 0];
  MENU_DATA* m = e.menu(kFrontEndName);
  if (m->borderCount == 0) return;
  BORDER& b = m->borders[0];
  // The size is held both in the menu's border and in the overlay on screen, so both are set to
  // keep them in step.
  b.w = l.w;
  b.h = l.h;
  OverlayServices::overlaySetSize(kNameOverlay, kNameBorder, nullptr, l.w, l.h);
  e.itemSetCaption(itemNamed(e, kFrontEndName, "NameText"));
  e.itemPlace(itemNamed(e, kFrontEndName, kNameField), l.nameX, l.nameY);
  e.itemPlace(itemNamed(e, kFrontEndName, "NameOk"), l.okX, l.okY);
  e.itemPlace(itemNamed(e, kFrontEndName, "NameCancel"), l.cancelX, l.cancelY);
}

// False while there is no input manager; the range check comes before the array is read.
bool keyHeld(int code) { return g_app.input && code > 0 && code < 256 && g_app.input->keys[code] != 0; }

// When several keys are held the lowest code wins, so a second key pressed with a higher code is
// not seen until the first is released.
int readKey() {
  for (int k = 2; k <= 254; ++k)
    if (k != kKeyLeftShift && k != kKeyRightShift && keyHeld(k)) return k;
  return -1;
}

// Call it once a frame, as `dt` runs the repeat down. With frames of 0.2 s a new key types and
// sets 0.5, which falls to 0.3, 0.1 and -0.1; there it types again and sets 0.1, and the next
// frame is due too.
int typedKey(Typing& t, float dt) {
  const int key = readKey();
  t.keyRepeat -= dt;
  bool typed = false;
  if (key != -1 && key != t.lastKey) {
    t.keyRepeat = 0.5f;
    typed = true;
  } else if (key != -1 && key == t.lastKey && t.keyRepeat <= 0) {
    t.keyRepeat = 0.1f;
    typed = true;
  }
  // Stored even when it is -1, so that releasing a key and pressing it again types at once instead
  // of waiting for the repeat.
  t.lastKey = key;
  return typed ? key : -1;
}

int nameFieldLength() { return OverlayServices::overlayGetTextLength(kNameOverlay, kNameBorder, kNameField); }

void typeIntoName(int key, int length, String& name) {
  const int shift = keyHeld(kKeyLeftShift) || keyHeld(kKeyRightShift) ? 100 : 0;
  if (key == kKeyBackspace) OverlayServices::overlayTextBackspace(kNameOverlay, kNameBorder, kNameField);
  // Codes above the space key add nothing, which also keeps the sum below within its hundred.
  if (key != -1 && key <= kKeySpace && length < kMaxNameLength) {
    // `name` still holds the text from before this key, so its last character shows whether a
    // blank would be the first or follow another blank.
    const bool blankOk = length > 0 && !name.empty() && name.back() != ' ';
    if (key != kKeySpace || blankOk)
      OverlayServices::overlayAppendString(kNameOverlay, kNameBorder, kNameField, 500 + shift + key);
  }
  // Read back after the edit, so the field on screen decides what the name is. Key 30 appends
  // string 530, or 630 with shift.
  OverlayServices::overlayGetText(kNameOverlay, kNameBorder, kNameField, name);
}

bool isEmpty(const String& n) {
  for (char c : n) {
    // A null character ends the name, so whatever follows it does not count.
    if (c == '\0') break;
    if (c != ' ') return false;
  }
  return true;
}

// One blank is enough for typed names, as the entry refuses two in a row: "Ann " becomes "Ann".
String checkSpace(const String& s) {
  if (!s.empty() && s.back() == ' ') return s.substr(0, s.size() - 1);
  return s;
}

}  // namespace frontend
