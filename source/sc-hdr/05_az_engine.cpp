/*
 * Lets the player start one engine by clicking its zone while "game_progress" is 66. ON_CREATE
 * reads which engine the zone stands for, and the click leads to act, directly or, for engine 1,
 * through ON_NOTIFY after the hero has turned. Focus follows the same progress value.
 */
#include "sc-hdr/05_az_engine.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kAt = 66;

// An engine: the running look shown, the still one hidden, and the room's variable set to
// 1 (null: none). The first, in room 04, has the hero turn to it first.
struct Engine {
  const char* running;
  const char* still;
  const char* variable;
};

// Ordered by "engine_index", which counts from 1: index 3 takes the row at position 2,
// "05_05_engine_a_02", and sets "05_05_engine_go".
const Engine kEngines[] = {
    {"05_04_engine_a_01", "05_04_engine_n_01", nullptr},
    {"05_05_engine_a_01", "05_05_engine_n_01", "05_05_engine_go"},
    {"05_05_engine_a_02", "05_05_engine_n_02", "05_05_engine_go"},
    {"05_05_engine_a_03", "05_05_engine_n_03", "05_05_engine_go"},
    {"05_06_engine_a_01", "05_06_engine_n_01", "05_06_engine_go"},
};
constexpr int kEngineCount = sizeof kEngines / sizeof kEngines[0];

}  // namespace

Script_05_az_engine::Script_05_az_engine() = default;

Script_05_az_engine::~Script_05_az_engine() = default;

void Script_05_az_engine::ON_CREATE() {
  KRO_TRACE(" Script_05_az_engine::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName("05_04_wp_01");
  engine = getObjPropI(owner, "engine_index");
  if (engine < 1 || engine > kEngineCount) {
    String name;
    getObjName(owner, name);
    printLog("\nWARNING: [%s]: engine_index %d is not an engine (1 to %d), the zone does nothing", name.c_str(), engine,
             kEngineCount);
    // Zero is the mark that ON_LBUTTONUP tests, so a bad index never reaches the table.
    engine = 0;
  }
}

void Script_05_az_engine::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_az_engine::ON_LBUTTONUP");
  if (engine == 0 || getVarI("game_progress") != kAt) return;
  if (engine != 1) {
    act();
    return;
  }
  zone::turnToward(hero, getObjectHandleByName("05_04_engine_01"));
  // Passes the hero's own handle, the value ON_NOTIFY asks for before it lets engine 1 act.
  // Without a hero the handle is 0 and nothing starts.
  ON_NOTIFY(hero);
}

void Script_05_az_engine::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_az_engine::ON_NOTIFY");
  if (engine == 1 && hero != 0 && param == hero) act();
}

// Needs engine from 1 to kEngineCount, as it indexes the table unchecked; both callers make sure
// of that.
void Script_05_az_engine::act() {
  const Engine& e = kEngines[engine - 1];
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
  setVisible(getObjectHandleByName(e.running), 1);
  setVisible(getObjectHandleByName(e.still), 0);
  if (e.variable) setVarI(e.variable, 1);
}

void Script_05_az_engine::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_az_engine::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") == kAt);
}

void Script_05_az_engine::ON_KILLFOCUS() {
  KRO_TRACE(" Script_05_az_engine::ON_KILLFOCUS");
  if (getVarI("game_progress") == kAt) zone::leave();
}
