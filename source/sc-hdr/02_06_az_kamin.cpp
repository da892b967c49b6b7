/*
 * Takes clicks on the fireplace through three stages: the helmet, the ingredients and the brew.
 * What has gone in is kept in scenario variables, so ON_CREATE can show a hung helmet again. A
 * click goes from ON_LBUTTONUP to putIn, and the fourth ingredient calls ON_NOTIFY, which raises
 * the progress and reports to the game interface. The brew itself waits for cue 2, and ON_TIME
 * finishes it when its timer fires.
 */
#include "sc-hdr/02_06_az_kamin.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

#include <OgreSceneManager.h>

namespace {

constexpr int kBrewing = 28;  // the progress at which the fireplace takes things
constexpr int kBrewed = 29;
constexpr int kHelmItem = 130;
constexpr int kIngredients = 4;
const char* const kHelmSet = "02_06_az_kamin_helm";
const char* const kCount = "02_06_az_kamin_ingr";
const char* const kSmoke = "02_06_green_smoke";
const char* const kSelf = "02_06_az_kamin";

// An ingredient: its item, the delete object that has the scenario remove it, and the
// variable that says it went in.
struct Ingredient {
  int item;
  const char* deleteObject;
  const char* variable;
};
constexpr Ingredient kIngredientRows[kIngredients] = {
    {126, "02_06_delwing", "02_06_az_kamin_wing"},
    {127, "02_06_delroot", "02_06_az_kamin_root"},
    {128, "02_06_delbottle", "02_06_az_kamin_bottle"},
    {129, "02_06_delflower", "02_06_az_kamin_flower"},
};

constexpr int kCommentNoHelm = 2023, kCommentHelm = 2024, kCommentPotion = 2025;
constexpr int kSoundBrew = 2014, kSoundPuff = 2028;

const Ingredient* ingredient(int item) {
  for (const Ingredient& i : kIngredientRows)
    if (i.item == item) return &i;
  return nullptr;
}

}  // namespace

Script_02_06_az_kamin::Script_02_06_az_kamin() = default;

Script_02_06_az_kamin::~Script_02_06_az_kamin() = default;

void Script_02_06_az_kamin::ON_CREATE() {
  KRO_TRACE(" Script_02_06_az_kamin::ON_CREATE");
  helm = getObjectHandleByName("02_06_helm1");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName("02_06_wp_01");
  smokeFound = 0;
  // The helmet is seen only while the brewing is open: at progress 29 it stays hidden even though
  // its variable is still 1.
  setVisible(helm, getVarI("game_progress") == kBrewing && getVarI(kHelmSet) == 1 ? 1 : 0);
}

void Script_02_06_az_kamin::ON_SETFOCUS() {
  KRO_TRACE(" Script_02_06_az_kamin::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") < kBrewed);
}

void Script_02_06_az_kamin::ON_KILLFOCUS() {
  KRO_TRACE(" Script_02_06_az_kamin::ON_KILLFOCUS");
  zone::leave();
}

// A smoke the scene lacks is looked up once, warned about once and skipped: the rest of
// the click still goes out.
void Script_02_06_az_kamin::smoke(int on) {
  if (smokeFound == 0) {
    // A null scene manager counts as a missing smoke too, and that answer holds until the next
    // ON_CREATE sets the field back to 0.
    smokeFound = g_app.sceneMgr && g_app.sceneMgr->hasParticleSystem(kSmoke) ? 1 : -1;
    if (smokeFound < 0) printLog("\nWARNING: 02_06_az_kamin: no particle system [%s], the smoke is skipped", kSmoke);
  }
  if (smokeFound > 0) setParticleEmitting(kSmoke, on);
}

void Script_02_06_az_kamin::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_02_06_az_kamin::ON_LBUTTONUP");
  const int item = getVarI("current_item");
  if (getVarI("game_progress") != kBrewing) {
    // Outside the brewing an item in hand gets a random remark, and a click with an empty hand
    // passes in silence.
    if (item != 0) zone::randomComment(owner);
    return;
  }
  if (item == kHelmItem) {
    setVarI(kHelmSet, 1);
    setVisible(helm, 1);
    sendNotifyByName("02_06_delhelm", notify::zones::kRelayReport, owner);
    zone::comment(kCommentHelm, owner);
    zone::turnToward(hero, getObjectHandleByName(kSelf));
    return;
  }
  // The helmet comes first: until its variable is 1 no ingredient reaches putIn, and only an empty
  // hand gets the comment that belongs to the missing helmet.
  if (getVarI(kHelmSet) != 1) {
    if (item == 0)
      zone::comment(kCommentNoHelm, owner);
    else
      zone::randomComment(owner);
    return;
  }
  if (item == 0) {
    zone::comment(kCommentHelm, owner);
  } else if (ingredient(item)) {
    putIn(item);
  } else {
    zone::randomComment(owner);
  }
}

void Script_02_06_az_kamin::putIn(int item) {
  // The lookup is dereferenced unchecked, so a caller must already have found the item in
  // kIngredientRows, as ON_LBUTTONUP does.
  const Ingredient& in = *ingredient(item);
  zone::turnToward(hero, getObjectHandleByName(kSelf));
  const int count = getVarI(kCount) + 1;
  setVarI(kCount, count);
  puffTimer = zone::timerOnce(owner, kPuffMs);
  smoke(1);
  sendNotifyByName(in.deleteObject, notify::zones::kRelayReport, owner);
  setVarI(in.variable, 1);
  // With three ingredients in, the next makes count 4 and the hero's handle is passed to ON_NOTIFY
  // to take its second branch. Earlier ones, counts 1 to 3, only send the puff sound.
  if (count == kIngredients)
    ON_NOTIFY(hero);
  else
    sendNotifyByName(notify::kMovies, kSoundPuff, owner);
}

void Script_02_06_az_kamin::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_06_az_kamin::ON_NOTIFY");
  if (param == notify::story::kCue2) {
    sendNotifyByName(notify::kMovies, kSoundBrew, owner);
    smoke(1);
    brewTimer = zone::timerOnce(owner, kBrewMs);
    // The brew's smoke lasts its four seconds: a puff's end must not stop it.
    zone::killTimerOnce(owner, puffTimer);
  } else if (param == hero && getVarI("game_progress") == kBrewing) {
    // Raising the progress also closes this branch: a second notification with the hero's handle
    // finds 29 instead of 28 and sends nothing.
    setVarI("game_progress", kBrewed);
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  }
}

void Script_02_06_az_kamin::ON_TIME(int param) {
  KRO_TRACE(" Script_02_06_az_kamin::ON_TIME");
  // The test against 0 keeps an idle timer field from matching a param of 0.
  if (brewTimer != 0 && param == brewTimer) {
    brewTimer = 0;
    setVisible(helm, 0);
    smoke(0);
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
    sendNotifyByName("02_06_zelje", notify::zones::kRelayTaken, owner);
    zone::comment(kCommentPotion, owner);
  } else if (puffTimer != 0 && param == puffTimer) {
    // Reached only by a puff that ran its 250 ms, since the start of the brew kills the puff's
    // timer.
    smoke(0);
    puffTimer = 0;
  }
}
