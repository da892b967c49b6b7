#include "sc-hdr/05_10_az_grating.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

#include <string>

namespace {

constexpr const char* kGo = "05_10_grating_go";  // the finished grating: object and material
constexpr int kDoneFrom = 73;
constexpr const char* kFans[] = {"05_08_fans", "05_10_fans"};
constexpr const char* kGrating[] = {"05_08_gratingset", "05_10_grating"};
constexpr const char* kScrews[] = {"05_10_screw1", "05_10_screw2", "05_10_screw3", "05_10_screw4"};

// One step of the machine: at `progress` the item `item` (and, when named, a collected
// flag) hides and shows its parts, moves the story on and answers the scenario; without an
// item the hero says what is missing.
struct GratingStep {
  int progress;
  int item;
  const char* needs;  // the flag that must not be 0 as well, or null
  int emptyComment;
  const char* hidden[2];
  const char* shown[4];
  int answer;
  int sound;
  bool fades;  // the finished grating fades in
};

const GratingStep kSteps[] = {
    {70, 151, nullptr, 5033, {}, {kFans[0], kFans[1]}, notify::gi::kAnswer1, 5009, false},
    {71, 152, nullptr, 5034, {kFans[0], kFans[1]}, {kGrating[0], kGrating[1]}, notify::gi::kAnswer2, 5009, false},
    {72, 154, "item153", 5035, {}, {kScrews[0], kScrews[1], kScrews[2], kScrews[3]}, notify::gi::kAnswer3, 5011, true},
};

}  // namespace

Script_05_10_az_grating::Script_05_10_az_grating() = default;

Script_05_10_az_grating::~Script_05_10_az_grating() = default;

void Script_05_10_az_grating::show(const char* name, bool shown) {
  setVisible(getObjectHandleByName(name), shown ? 1 : 0);
}

void Script_05_10_az_grating::ON_CREATE() {
  KRO_TRACE(" Script_05_10_az_grating::ON_CREATE");
  const int gp = getVarI("game_progress");
  if (gp != 71)
    for (const char* n : kFans) show(n, false);
  if (gp < 72)
    for (const char* n : kGrating) show(n, false);
  if (gp < kDoneFrom) {
    for (const char* n : kScrews) show(n, false);
    materialSetAlpha(kGo, 0);
    show(kGo, false);
  } else {
    materialSetAlpha(kGo, 1);
    show(kGo, true);
  }
}

void Script_05_10_az_grating::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_10_az_grating::ON_LBUTTONUP");
  const int gp = getVarI("game_progress");
  const int item = getVarI("current_item");
  for (const GratingStep& s : kSteps) {
    if (s.progress != gp) continue;
    if (item == 0) {
      zone::comment(s.emptyComment, owner);
      return;
    }
    if (item != s.item || (s.needs && getVarI(s.needs) == 0)) break;
    for (const char* n : s.hidden)
      if (n) show(n, false);
    for (const char* n : s.shown)
      if (n) show(n, true);
    setVarI("game_progress", gp + 1);
    sendNotifyByName(notify::kGameInterface, s.answer, owner);
    sendNotifyByName(notify::kMovies, s.sound, owner);
    if (s.fades) {
      show(kGo, true);
      fadeIn.start(owner, kGo, "05_10_az_grating");
    }
    return;
  }
  if (item != 0) zone::randomComment(owner);
}

void Script_05_10_az_grating::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_10_az_grating::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") < kDoneFrom);
}

void Script_05_10_az_grating::ON_KILLFOCUS() {
  KRO_TRACE(" Script_05_10_az_grating::ON_KILLFOCUS");
  zone::leave();
}

void Script_05_10_az_grating::ON_TIME(int param) {
  KRO_TRACE(" Script_05_10_az_grating::ON_TIME");
  fadeIn.tick(owner, param, kGo);
}
