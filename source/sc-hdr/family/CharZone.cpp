/*
 * Gives a person's clickable zone its behaviour from one table row, found by script name. A click
 * looks up an answer from "game_progress" and the item in hand, and either speaks a comment or
 * sends the hero to the person's talk place. A talk then goes on through ON_NOTIFY to arrive,
 * which places the double, may advance the story and tells the scenario. The remaining methods are
 * helpers for idle cycles, visibility and numbers sent by the scenario.
 */
#include "sc-hdr/family/CharZone.h"

#include "objects/AnimatableObject.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

#include <string>

namespace {

int flag(int item) { return OptionServices::getVarI("item" + std::to_string(item)); }

}  // namespace

CharZone::CharZone(const char* script) : row(charZoneRow(script)) {}

void CharZone::ON_CREATE() {
  KRO_TRACE(" CharZone::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  if (row.person) personHandle = getObjectHandleByName(row.person);
  if (!row.idle.empty()) StartAnimCycle();
}

void CharZone::StartAnimCycle() {
  if (!row.idle.empty()) startIdle(row.idle, row.idleRepeat);
}

void CharZone::ON_NOTIFY(int param) {
  KRO_TRACE(" CharZone::ON_NOTIFY");
  if (isHero(param)) arrive();
}

// The double is placed on every arrival, even when no row has the current progress. The first row
// that has it wins, and a next of 0 leaves the progress alone.
void CharZone::arrive() {
  UpdateGuy1Pos();
  const int gp = getVarI("game_progress");
  for (const CharArrival& a : row.arrivals) {
    if (a.progress != gp) continue;
    // Stored before the answer goes out, so whoever hears it already reads the new progress.
    if (a.next) setVarI("game_progress", a.next);
    tellStory(a.answer);
    return;
  }
}

void CharZone::walkThenArrive(const Place& to) {
  const OBJECT_HANDLE mesh = row.walkMesh ? getObjectHandleByName(row.walkMesh) : 0;
  // When walkAwaited returns false, the arrival is handled right here, so the scene goes on
  // without a walk.
  if (!zone::walkAwaited(hero, vec3{to.x, to.y, to.z}, mesh, vec3{0, 0, to.turn}, true, owner)) ON_NOTIFY(hero);
}

void CharZone::ON_SETFOCUS() {
  KRO_TRACE(" CharZone::ON_SETFOCUS");
  zone::focus();
}

void CharZone::ON_KILLFOCUS() {
  KRO_TRACE(" CharZone::ON_KILLFOCUS");
  zone::leave();
}

namespace {

// Flags 1 and 2 give a sum of 3: SumIs 3 and NotZero hold, SumBelow 3 and AllOne do not. With no
// items the sum is 0 and AllOne holds.
bool holds(const FlagTest& test) {
  int sum = 0;
  bool allOne = true;
  for (int i : test.items) {
    const int f = flag(i);
    sum += f;
    allOne = allOne && f == 1;
  }
  switch (test.op) {
    case FlagTest::Op::Always:
      return true;
    case FlagTest::Op::SumBelow:
      return sum < test.value;
    case FlagTest::Op::SumIs:
      return sum == test.value;
    case FlagTest::Op::AllOne:
      return allOne;
    case FlagTest::Op::NotZero:
      return sum != 0;
  }
  return false;
}

// An entry without a name counts as met, and so does an empty list.
bool varsHold(const std::vector<VarIs>& vars) {
  for (const VarIs& v : vars)
    if (v.name && OptionServices::getVarI(v.name) != v.value) return false;
  return true;
}

}  // namespace

// The first fitting row wins, so a narrow row must stand before a wider one. If none fits, an item
// in hand gets a random comment and an empty hand nothing.
CharAnswer answerOf(const std::vector<CharClickRow>& rows, int step, int item, int& comment) {
  comment = 0;
  for (const CharClickRow& r : rows) {
    if (step < r.low || step > r.high || r.item != (item != 0)) continue;
    // An itemLow of 0 accepts every item; otherwise both ends count, so 5 to 9 takes item 9 but
    // not 10.
    if (r.item && r.itemLow && (item < r.itemLow || item > r.itemHigh)) continue;
    if (!holds(r.test) || !varsHold(r.vars)) continue;
    comment = r.comment;
    return r.answer;
  }
  return item != 0 ? CharAnswer::Random : CharAnswer::Nothing;
}

// Returns false when nothing was spoken, which leaves the answer to the caller.
bool sayAnswer(CharAnswer answer, int comment, OBJECT_HANDLE sender) {
  if (answer == CharAnswer::Comment)
    zone::comment(comment, sender);
  else if (answer == CharAnswer::Random)
    zone::randomComment(sender);
  else
    return false;
  return true;
}

CharAnswer CharZone::answerFor(int gp, int item, int& comment) const { return answerOf(row.clicks, gp, item, comment); }

void CharZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" CharZone::ON_LBUTTONUP");
  int number = 0;
  const CharAnswer answer = answerFor(getVarI("game_progress"), getVarI("current_item"), number);
  if (sayAnswer(answer, number, owner)) return;
  switch (answer) {
    case CharAnswer::Nothing:
    case CharAnswer::Comment:
    case CharAnswer::Random:
    case CharAnswer::Turn:  // a turn is for zones over things; no person's table has one
      return;
    case CharAnswer::Talk:
      talk();
      return;
    case CharAnswer::Walk:
      walkUp();
      return;
  }
}

// Unlike talk, this never calls ON_NOTIFY, so walking up neither changes the progress nor tells
// the scenario.
void CharZone::walkUp() {
  if (!hero || !row.walkMesh) return;
  const Place& t = row.talk;
  zone::walkThere(hero, vec3{t.x, t.y, t.z}, getObjectHandleByName(row.walkMesh), vec3{0, 0, t.turn}, true);
  afterWalk();
}

void CharZone::talk() {
  // Without the hero nobody walks and no scene starts; the lookup has warned already.
  if (!hero || !row.walkMesh) return;
  const Place& t = row.talk;
  zone::walkThere(hero, vec3{t.x, t.y, t.z}, getObjectHandleByName(row.walkMesh), vec3{0, 0, t.turn}, true);
  // Called straight after walkThere returns, so arrive has updated the story before afterTalk
  // runs.
  ON_NOTIFY(hero);
  afterTalk();
}

void CharZone::UpdateGuy1Pos() {
  const OBJECT_HANDLE guy1 = getObjectHandleByName("01_guy1");
  if (!guy1) return;
  const Place& d = row.double_;
  setObjPosition(guy1, vec3{d.x, d.y, d.z});
  setObjRotation(guy1, vec3{0, 0, d.turn});
}

void CharZone::showZone(bool shown) { setVisible(owner, shown ? 1 : 0); }

// The zone is switched even when the row names no person or the person was not found.
void CharZone::showAll(bool shown) {
  if (personHandle) setVisible(personHandle, shown ? 1 : 0);
  showZone(shown);
}

void CharZone::placePerson(const Place& at) {
  if (!personHandle) return;
  setObjPosition(personHandle, vec3{at.x, at.y, at.z});
  setObjRotation(personHandle, vec3{0, 0, at.turn});
}

void CharZone::startIdle(const std::vector<IdlePoint>& points, bool repeat) {
  CAnimatableObject* person = personHandle ? zone::animatable(personHandle) : nullptr;
  if (!person) return;
  // Cleared before the points are added, so the cycle is built from this list alone.
  animObjClear(personHandle);
  for (const IdlePoint& p : points) animObjAddPoint(personHandle, p.anim, p.plays, 0, 0);
  if (repeat) person->mLoop = 1;
  animObjStart(personHandle);
}

// Returns true when the number was handled, so a caller can stop there. The same number goes back
// to the scenario as the answer.
bool CharZone::restartIdle(int param) {
  if (param != notify::gi::kRestartIdle) return false;
  StartAnimCycle();
  tellStory(notify::gi::kRestartIdle);
  return true;
}

// Takes 1101 to 1199 and stores 1 to 99: 1166 sets the progress to 66. 1100 is refused, so the
// progress cannot be set to 0 this way.
bool CharZone::takeProgress(int param) {
  if (param < notify::zones::kProgressFirst || param > notify::zones::kProgressLast) return false;
  setVarI("game_progress", param - notify::zones::kProgressBase);
  return true;
}

// The zone goes along as the sender, because the scenario waits for an answer from a particular
// object.
void CharZone::tellStory(int param) { sendNotifyByName(notify::kGameInterface, param, owner); }
