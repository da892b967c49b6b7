/*
 * Hands test calls on to scripts running in the scene. Each function finds its script by the
 * object's name, then calls one of its methods or reaches its inner fields through ScriptProbe.
 * Calls that answer only true or false mostly go through onInterface, while those with a result of
 * their own do the lookup themselves so that a missing script gets its own value. Nothing is kept
 * here between calls.
 */
#include "probes/Unreached.h"

#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/01_17_base.h"
#include "sc-hdr/02_dialogs.h"

#include <algorithm>

namespace unreached {

namespace {

Script_00_ginterface* gameInterface(const std::string& object) {
  return readout::scriptOn<Script_00_ginterface>(object);
}

// Runs `call` on the game interface: false without it.
template <class F>
bool onInterface(const std::string& object, F call) {
  Script_00_ginterface* s = gameInterface(object);
  if (!s) return false;
  // The result of `call` is not passed on: true says that the script was there and was called, not
  // that the call changed anything.
  call(*s);
  return true;
}

// A preview record's fields, between the interface's record and the one of this header,
// which name them alike.
template <class From, class To>
void copyPreview(const From& from, To& to) {
  to.texture = from.texture;
  to.material = from.material;
  to.object = from.object;
  // An array member can't be assigned whole, so it is copied by element; the target array must be
  // at least as long as the source.
  std::copy(std::begin(from.orientation), std::end(from.orientation), to.orientation);
  to.swing = from.swing;
  to.subEntityCount = from.subEntityCount;
  to.rendered = from.rendered;
}

}  // namespace

int addItem(int item, int pickNum, int ready, const std::string& object) {
  Script_00_ginterface* s = gameInterface(object);
  return s ? s->invAddTask(item, pickNum, ready) : -2;
}

bool makeItemUsable(int item, const std::string& object) {
  return onInterface(object, [&](Script_00_ginterface& s) { s.invMakeItemUsable(item); });
}

int itemCount(const std::string& object) {
  Script_00_ginterface* s = gameInterface(object);
  return s ? s->invGetItemsCount() : -1;
}

bool hideMenu(int menu, const std::string& object) {
  return onInterface(object, [&](Script_00_ginterface& s) { s.menuHide(menu); });
}

bool updateCounter(int slot, const std::string& object) {
  return onInterface(object, [&](Script_00_ginterface& s) { s.counterUpdateByIndex(slot); });
}

bool startThread(int thread, const std::string& object) {
  Script_00_ginterface* s = gameInterface(object);
  // False has two causes here, no script or no thread at this index; in both nothing is started.
  _PLAY_THREAD* t = s ? s->thread(thread) : nullptr;
  if (!t) return false;
  s->threadStart(*t);
  return true;
}

bool startPickFlight(float x1, float y1, float x2, float y2, int slot, const std::string& object) {
  return onInterface(object, [&](Script_00_ginterface& s) { s.pickerStart(x1, y1, x2, y2, slot); });
}

bool tickPickFlights(float seconds, const std::string& object) {
  return onInterface(object, [&](Script_00_ginterface& s) { s.pickerUpdate(seconds); });
}

bool disableInventory(int disable, const std::string& object) {
  return onInterface(object, [&](Script_00_ginterface& s) { s.invDisable(disable); });
}

bool setPanelActive(int active, const std::string& object) {
  return onInterface(object,
                     [&](Script_00_ginterface& s) { ScriptProbe<Script_00_ginterface>::panelActive(s) = active; });
}

bool setPreviews(const std::vector<Preview>& previews, const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  return onInterface(object, [&](Script_00_ginterface& s) {
    // Records past the table's size are dropped, and the answer is still true. The size is cast to
    // int because std::min needs both arguments of one type.
    const int n = std::min(static_cast<int>(previews.size()), kPreviewCount);
    for (int i = 0; i < n; ++i) {
      // The record is reset first, so that a field copyPreview doesn't set keeps nothing from an
      // earlier test.
      Probe::previews(s)[i] = _RTT_PREVIEW{};
      copyPreview(previews[static_cast<size_t>(i)], Probe::previews(s)[i]);
    }
    // An empty list skips the loop and sets 0 here. Records from n on keep their old content but
    // lie outside the count.
    Probe::previewCount(s) = n;
  });
}

std::vector<Preview> previews(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  std::vector<Preview> out;
  const Script_00_ginterface* s = readout::scriptOn<const Script_00_ginterface>(object);
  if (!s) return out;
  // The count is the script's own field, so it is bounded by the table's size before it is used to
  // index; zero or less gives an empty list.
  for (int i = 0; i < std::min(Probe::previewCount(*s), kPreviewCount); ++i) {
    Preview p;
    copyPreview(Probe::previews(*s)[i], p);
    out.push_back(p);
  }
  return out;
}

bool setDialogAfterCamera(int camera, const std::string& object) {
  Script_02_dialogs* s = readout::scriptOn<Script_02_dialogs>(object);
  if (!s) return false;
  s->dlg_AfterCam(camera);
  return true;
}

bool stretchRope(int rope, vec3 from, vec3 to, const std::string& object) {
  Script_01_17_base* s = readout::scriptOn<Script_01_17_base>(object);
  // The held rope's index is itself allowed: with kHeldRope at 10, ropes 0 to 10 pass, while -1
  // and 11 answer false as a missing script does.
  if (!s || rope < 0 || rope > Script_01_17_base::kHeldRope) return false;
  s->SetRope(rope, from, to);
  return true;
}

}  // namespace unreached
