/*
 * Manages the camera, room visibility and room entry for the location. ON_NOTIFY looks a message
 * up in kRows and runs its handler, which updates the current and previous room and camera
 * variables and starts an animation or a fade. Locking moves set is_camera_moving and hide the
 * pointer or follow a path; their end comes back as an animation end value and goes to endMove. A
 * requester's reply waits in a single slot until the move or fade is done. The previous room stays
 * visible until then, so both can be seen on the way.
 */
#include "sc-hdr/02_cam_move.h"

#include "app/GameApp.h"
#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/RoomEntry.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <cstdio>
#include <string>

namespace {

// Rooms 1 to 31 use bits 0 to 30 of the visibility mask; the top bit is left out of room
// switching.
constexpr int kRoomCount = 31;

// Formats with only two fields leave c unused, which snprintf permits. Results are cut at 63
// characters.
std::string format2(const char* f, int a, int b, int c = 0) {
  char s[64];
  std::snprintf(s, sizeof s, f, a, b, c);
  return s;
}

// Location 2, room 5, camera 1 gives 02_05_Camera01.
std::string cameraName(int loc, int room, int cam) { return format2("%02d_%02d_Camera%02d", loc, room, cam); }

}  // namespace

// In the order the values are tested.
const Script_02_cam_move::Row Script_02_cam_move::kRows[] = {
    {600, 600, false, &Script_02_cam_move::nothing},
    {601, 601, false, &Script_02_cam_move::showHero},
    {602, 602, false, &Script_02_cam_move::hideHero},
    {notify::loader::kFadeStep, notify::loader::kFadeStep, false, &Script_02_cam_move::fadeStep},
    {10001, 19999, true, &Script_02_cam_move::cameraPath},
    {notify::cam::kTurnLeft, notify::cam::kTurnRight, true, &Script_02_cam_move::turn},
    {7000, 7000, false, &Script_02_cam_move::pointerOff},
    {7101, 7699, true, &Script_02_cam_move::enterSubRoom},
    {6101, 6699, true, &Script_02_cam_move::cameraInRoom},
    {5000, 6000, false, &Script_02_cam_move::instantSet},
    {notify::cam::kExitMove, notify::cam::kExitMove + 999, true, &Script_02_cam_move::roomChangeShort},
    {notify::cam::kRoomMove, notify::cam::kRoomMove + 9999, true, &Script_02_cam_move::roomChange},
    {notify::cam::kSetCamera, notify::cam::kSetCamera + 10000, false, &Script_02_cam_move::dialogSet},
};

Script_02_cam_move::Script_02_cam_move() = default;

Script_02_cam_move::~Script_02_cam_move() = default;

int Script_02_cam_move::getCurLevel() { return getVarI("cur_loc"); }
int Script_02_cam_move::getCurRoom() { return getVarI("cur_room"); }
int Script_02_cam_move::getCurCam() { return getVarI("cur_cam"); }
int Script_02_cam_move::getPrevRoom() { return getVarI("prev_room"); }
int Script_02_cam_move::getPrevCam() { return getVarI("prev_cam"); }

void Script_02_cam_move::setCurRoom(int room) {
  // The old value must be saved before it is overwritten. Setting the room to itself makes
  // previous and current equal, which handlers staying in one room use so that hidePreviousRoom
  // hides nothing.
  setVarI("prev_room", getCurRoom());
  setVarI("cur_room", room);
}

void Script_02_cam_move::setCurCam(int cam) {
  setVarI("prev_cam", getCurCam());
  setVarI("cur_cam", cam);
}

void Script_02_cam_move::roomVisibleGeom(int room, int visible) {
  KRO_TRACE(" Script_02_cam_move::roomVisibleGeom");
  // Outside 1 to 32 the shift below would be undefined. Room 3 maps to bit 2, the value 4.
  if (room < 1 || room > 32) {
    printLog("\nCAM_MOVE: room %d has no visibility bit", room);
    return;
  }
  const std::uint32_t bit = 1u << (room - 1);
  roomMask = visible ? roomMask | bit : roomMask & ~bit;
  if (g_app.viewport) g_app.viewport->setVisibilityMask(roomMask);
}

void Script_02_cam_move::roomAddVisibilityFlags(int room, int roomNum) {
  // roomNum has to lie between 1 and 32, as nothing checks it here; ON_CREATE passes 1 to 31.
  const unsigned flags = 1u << (roomNum - 1);
  setVisibleFlagsByScene(format2("%02d_%02d.scene", getCurLevel(), room).c_str(), 1, flags);
  setVisibleFlagsByScene(format2("%02d_%02d_dyn.scene", getCurLevel(), room).c_str(), 1, flags);
}

int Script_02_cam_move::roomGetNextCamera(int room, int cam, int side) {
  const int level = getCurLevel();
  // Indices outside the table give 0 instead of reading past it.
  if (level < 0 || level >= kLevels || room < 0 || room >= kRooms || cam < 0 || cam >= kCams || side < 0 || side > 1)
    return 0;
  return nextCameraTable[level][room][cam][side];
}

void Script_02_cam_move::cameraInterpAnim(int, int eRoom, int, int end) {
  KRO_TRACE(" Script_02_cam_move::cameraInterpAnim");
  const std::string name = cameraName(getCurLevel(), eRoom, end);
  printLog("Cam %s %s\n", name.c_str(), name.c_str());
  const OBJECT_HANDLE cam = getObjectHandleByName(name);
  // Only the target room and camera matter; the other two parameters are ignored. Passing the
  // owner at the end is what brings the end value back to ON_NOTIFY, while cameraStaticAnim passes
  // 0 there.
  startInterpolateAnimation(owner, cam, cam, end <= 4 ? 6.f : 20.f, 1, owner);
}

void Script_02_cam_move::cameraStaticAnim(int c) {
  KRO_TRACE(" Script_02_cam_move::cameraStaticAnim");
  const std::string name = cameraName(getCurLevel(), getCurRoom(), c);
  printLog("%s", name.c_str());
  const OBJECT_HANDLE cam = getObjectHandleByName(name);
  startInterpolateAnimation(owner, cam, cam, 1.f, -1, 0);
  setSpeed(1000);
}

void Script_02_cam_move::setSpeed(int speed) {
  prevAnimSpeed = animSpeed;
  animSpeed = speed;
  setObjAnimSpeed(owner, speed);
}

int Script_02_cam_move::IsGuyMustBeVisible() { return heroVisibleIn(getCurLevel(), getCurRoom()); }

void Script_02_cam_move::OnLoadRoom() {
  KRO_TRACE(" Script_02_cam_move::OnLoadRoom");
  UpdateFOV();
  const int visible = IsGuyMustBeVisible();
  setGuy(visible);
  if (visible) placeHero();
  prepareHeroFloor();
  sendNotifyByName(notify::kMovies, notify::movies::kRoomEntered, 0);
  const int loc = getCurLevel();
  for (const HiddenOnEntry& h : kHiddenOnEntry)
    if (h.loc == loc) setVisible(getObjectHandleByName(h.name), 0);
  const auto read = [](const std::string& var) { return getVarI(var); };
  for (int i = 0; i < static_cast<int>(kRoomNotifies.size()); ++i) {
    const RoomNotify& n = kRoomNotifies[i];
    // Conditions are read at the moment of entry, so the story variables must be up to date before
    // OnLoadRoom runs.
    if (n.loc != loc || n.room != getCurRoom() || !n.when.holds(read)) continue;
    sendNotifyByName(n.target, n.value, n.fromManager ? owner : 0);
  }
  UpdateLightsVisible();
}

void Script_02_cam_move::placeHero() {
  KRO_TRACE(" Script_02_cam_move::placeHero");
  Ogre::Vector3 position, rotation(0, 0, 0);
  if (getOptionI("load_from_save")) {
    // A restored game stands the hero where it was saved, whatever room was left.
    position = Ogre::Vector3(static_cast<float>(getVarI("01_guy_pos_x")), static_cast<float>(getVarI("01_guy_pos_y")),
                             static_cast<float>(getVarI("01_guy_pos_z")));
    // Saved coordinates are integer variables, so a restored hero stands on whole units.
    rotation.z = static_cast<float>(getVarI("01_guy_rot_z"));
  } else {
    const HeroEntry e = heroEntryFor(getCurLevel(), getCurRoom(), getPrevRoom());
    position = Ogre::Vector3(e.x, e.y, e.z);
    rotation.z = e.rz;
  }
  // Handle 0 is the hero. If there is none yet, the cast gives null and nothing is placed.
  if (auto* hero = dynamic_cast<CHero*>(getObjectByHandle(0))) hero->place(position, rotation);
}

void Script_02_cam_move::prepareHeroFloor() {
  // The room's walk plane, gathered now rather than at the first click on it.
  auto* hero = dynamic_cast<CHero*>(getObjectByHandle(0));
  CGameObject* plane = findObjectByName(format2("%02d_%02d_wp_01", getCurLevel(), getCurRoom()));
  if (hero && plane) hero->prepareFloor(plane);
}

void Script_02_cam_move::UpdateLightsVisible() {
  KRO_TRACE(" Script_02_cam_move::UpdateLightsVisible");
  const int loc = getCurLevel();
  // All sets of the location go dark before the chosen one is lit. A lamp that belongs to two sets
  // therefore ends up lit, which the reverse order would undo. A negative set leaves them all
  // dark.
  for (int i = 0; i < static_cast<int>(kLightSets.size()); ++i)
    if (kLightSets[i].loc == loc) showLights(kLightSets[i], 0);
  const int set = roomLightSet(loc, getCurRoom(), [](const std::string& var) { return getVarI(var); });
  if (set >= 0) showLights(kLightSets[set], 1);
}

void Script_02_cam_move::showLights(const LightSet& set, int show) {
  for (const char* name : set.names)
    if (name) setVisible(getObjectHandleByName(name), show);
}

void Script_02_cam_move::OnLoadDialogRoom() {
  KRO_TRACE(" Script_02_cam_move::OnLoadDialogRoom");
  const DialogBackdrops* room = dialogBackdropsOf(getCurLevel(), getCurRoom());
  if (!room) return;
  const std::string prefix = format2("%02d_%02d_", getCurLevel(), getCurRoom());
  const auto show = [&](const char* name, int visible) {
    if (name) setVisible(getObjectHandleByName(prefix + name), visible);
  };
  for (const char* name : room->hidden) show(name, 0);
  const int cam = getCurCam();
  for (const DialogBackdrops::Shown& s : room->shown) {
    // An empty backdrop marks the end of the list. The first row that fits wins and camera 0 fits
    // any camera, so such a row has to follow the specific ones.
    if (!s.backdrop) break;
    if (s.cam != cam && s.cam != 0) continue;
    show(s.backdrop, 1);
    show(s.light, 1);
    break;
  }
}

void Script_02_cam_move::UpdateFOV() {
  KRO_TRACE(" Script_02_cam_move::UpdateFOV");
  // A room without its camera keeps the view's field of view (handle 0 would be the hero).
  const OBJECT_HANDLE h = getObjectHandleByName(cameraName(getCurLevel(), getCurRoom(), 1));
  CGameObject* object = h ? getObjectByHandle(h) : nullptr;
  if (!object || !object->node || !g_app.camera) return;
  for (Ogre::MovableObject* m : object->node->getAttachedObjects()) {
    if (auto* cam = dynamic_cast<Ogre::Camera*>(m)) {
      g_app.camera->setFOVy(cam->getFOVy());
      return;
    }
  }
}

void Script_02_cam_move::ON_CREATE() {
  KRO_TRACE(" Script_02_cam_move::ON_CREATE");
  printLog("Camera* (%d)", getCurCam());
  setVarI("is_camera_moving", 0);
  const int gameState = getOptionI("game_state");
  // In these game states only the lock is cleared; no room is chosen, shown or loaded.
  if (gameState >= 1 && gameState <= 49) return;
  if (getCurLevel() < 0) return;
  if (!getOptionI("load_from_save")) {
    const int progress = getVarI("game_progress");
    printLog("\n CAM MOVE ON CREATE GameProgress = %d", progress);
    int start = 1;
    // Location 1 opens in room 25 at story step 0, in room 12 at step 20 and otherwise in room 1.
    if (getCurLevel() == 1) start = progress == 0 ? 25 : progress == 20 ? 12 : 1;
    // Step 82 is the value that the second ride in 02_29_bk.cpp stores before it asks for location
    // 4.
    if (getCurLevel() == 4) start = progress == 82 ? 2 : 1;
    setCurRoom(start);
    setCurCam(1);
  }
  cameraStaticAnim(getCurCam());
  g_app.setCamera("Camera");
  attachCameraToBone("00_anim_cam_bone", owner);
  // Each room's scenes get their own bit before the mask is used to show a single room.
  for (int n = 1; n <= kRoomCount; ++n) roomAddVisibilityFlags(n, n);
  // Switches off rooms 1 to 31 and keeps the top bit as it was.
  roomMask &= 0x80000000u;
  if (g_app.viewport) g_app.viewport->setVisibilityMask(roomMask);
  roomVisibleGeom(getCurRoom(), 1);
  OnLoadRoom();
}

void Script_02_cam_move::ON_NOTIFY(int p, OBJECT_HANDLE src) {
  KRO_TRACE(" Script_02_cam_move::ON_NOTIFY");
  printLog("\nCAM_MOVE PARAM: %d", p);
  // Read before any handler runs, since handlers change the variable.
  const bool locked = getVarI("is_camera_moving") == 1;
  for (const Row& row : kRows) {
    // Both limits are inclusive and the first fitting row ends the search, so where ranges overlap
    // the order of kRows decides.
    if (p < row.low || p > row.high) continue;
    // A locking request during a move is dropped, not queued, and its sender gets no reply. Rows
    // without the lock run even then.
    if (row.locks && locked) {
      if (row.run == &Script_02_cam_move::cameraPath) printLog("\nERROR: Camera is busy (param %d)!", p);
      return;
    }
    (this->*row.run)(p, src);
    return;
  }
  // The end of the manager's own placement or path ends a locking move.
  if (locked && p == animationEndValue(getObjectByHandle(owner))) {
    endMove();
    return;
  }
  hidePreviousRoom();
}

void Script_02_cam_move::saveReply(OBJECT_HANDLE src, int value) {
  // There is one slot, so a new request replaces a reply that is still waiting.
  replyTarget = src;
  replyParam = value;
  replyDue = 1;
}

void Script_02_cam_move::answer() {
  if (!replyDue) return;
  // Cleared before sending, so each saved reply goes out at most once. A target of 0 uses it up
  // silently.
  replyDue = 0;
  if (replyTarget != 0) sendNotify(replyTarget, owner, replyParam);
}

void Script_02_cam_move::hidePreviousRoom() {
  // The test keeps a camera change within one room from hiding that very room.
  if (getPrevRoom() != getCurRoom()) roomVisibleGeom(getPrevRoom(), 0);
}

void Script_02_cam_move::endMove() {
  KRO_TRACE(" Script_02_cam_move::endMove");
  // The lock is lifted before the answer goes out, so a move requested in reaction to it is not
  // refused.
  setVarI("is_camera_moving", 0);
  answer();
  setMouseCursor(0);
  hidePreviousRoom();
}

void Script_02_cam_move::fadeStep(int, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_cam_move::fadeStep");
  // A move still running when the fade step arrives is cut short and answered here.
  if (getVarI("is_camera_moving") == 1) {
    setObjAnimTime(getObjectHandleByName(notify::kCamMove), -2);
    endMove();
  }
  roomVisibleGeom(getCurRoom(), 1);
  cameraInterpAnim(getCurRoom(), getCurRoom(), getCurCam(), getCurCam());
  // This is where a plain room change gets its reply, as changeRoom takes no lock. After the
  // endMove above the reply is already spent and answer does nothing.
  if (getVarI("is_camera_moving") == 0) {
    answer();
    setMouseCursor(0);
    hidePreviousRoom();
  }
  OnLoadRoom();
  OnLoadDialogRoom();
}

void Script_02_cam_move::setGuy(int show) { setVisible(getObjectHandleByName("01_guy"), show); }

void Script_02_cam_move::showHero(int, OBJECT_HANDLE) {
  setGuy(IsGuyMustBeVisible());
  UpdateFOV();
  UpdateLightsVisible();
}

void Script_02_cam_move::hideHero(int, OBJECT_HANDLE) {
  setGuy(0);
  UpdateFOV();
  UpdateLightsVisible();
}

void Script_02_cam_move::cameraPath(int p, OBJECT_HANDLE src) {
  KRO_TRACE(" Script_02_cam_move::cameraPath");
  setVarI("is_camera_moving", 1);
  // Value 10614 gives 00_anim_cam_06_14.skeleton. That path alone gets speed 100, against the 1000
  // set by cameraStaticAnim.
  const std::string skeleton = format2("00_anim_cam_%02d_%02d.skeleton", (p - 10000) / 100, p % 100);
  // The path's end reaches the manager and ends the move.
  startLinkedAnimation(owner, skeleton.c_str(), "a", 1, owner);
  if (p == 10614) setObjAnimSpeed(owner, 100);
  saveReply(src, p);
}

void Script_02_cam_move::turn(int p, OBJECT_HANDLE src) {
  // Looks idle, but it sets the previous room to the current one, so the end of the turn hides
  // nothing.
  setCurRoom(getCurRoom());
  // Subtracting 7770 turns the message into the table's side index, 0 or 1.
  setCurCam(roomGetNextCamera(getCurRoom(), getCurCam(), p - 7770));
  sendNotifyByName(notify::kLoader, notify::loader::kFadeStep, owner);
  cameraInterpAnim(getCurRoom(), getCurRoom(), getCurCam(), getCurCam());
  setVarI("is_camera_moving", 1);
  setMouseCursor(-1);
  saveReply(src, p);
}

void Script_02_cam_move::pointerOff(int, OBJECT_HANDLE) { setMouseCursor(-1); }

void Script_02_cam_move::enterSubRoom(int p, OBJECT_HANDLE src) {
  // Only the last digit names the room: 7103 leads to room 3.
  setCurRoom(p % 10);
  setCurCam(1);
  cameraInterpAnim(getCurRoom(), getCurRoom(), getCurCam(), getCurCam());
  roomVisibleGeom(getCurRoom(), 1);
  setVarI("is_camera_moving", 1);
  setMouseCursor(-1);
  sendNotifyByName(notify::kGameInterface, 101, 0);
  saveReply(src, p);
}

void Script_02_cam_move::cameraInRoom(int p, OBJECT_HANDLE src) {
  setCurRoom(getCurRoom());
  // The last two digits name the camera, so 6104 selects camera 4 of the current room.
  setCurCam(p % 100);
  cameraInterpAnim(getCurRoom(), getCurRoom(), getCurCam(), getCurCam());
  setVarI("is_camera_moving", 1);
  setMouseCursor(-1);
  saveReply(src, p);
}

void Script_02_cam_move::place() {
  // An instant placement drops the lock at once, as there is no animation end to wait for.
  setVarI("is_camera_moving", 0);
  printLog("\nsetting to %d %d", getCurCam(), getCurRoom());
  cameraStaticAnim(getCurCam());
  if (getPrevRoom() != getCurRoom()) {
    roomVisibleGeom(getCurRoom(), 1);
    roomVisibleGeom(getPrevRoom(), 0);
  }
}

void Script_02_cam_move::instantSet(int p, OBJECT_HANDLE) {
  if (p == 5000) {
    // Each setter stores the current value as the previous one, so this swaps the two; sending
    // 5000 twice returns to the start.
    setCurCam(getPrevCam());
    setCurRoom(getPrevRoom());
  } else {
    const int cam = p % 100;
    setCurCam(cam);
    // Value 5203 means room 2, camera 3.
    setCurRoom((p - cam - 5000) / 100);
  }
  place();
}

void Script_02_cam_move::dialogSet(int p, OBJECT_HANDLE) {
  if (p == 50000) {
    setCurCam(getPrevCam());
    setCurRoom(getPrevRoom());
  } else {
    // Same layout on a larger base: 50203 means room 2, camera 3.
    setCurCam((p - 50000) % 100);
    setCurRoom((p - 50000) / 100);
  }
  place();
  // Unlike instantSet, this also refreshes the hero, the backdrops and the field of view, which
  // must follow place so that they see the new room.
  setGuy(IsGuyMustBeVisible());
  OnLoadDialogRoom();
  UpdateFOV();
}

void Script_02_cam_move::changeRoom(int q, OBJECT_HANDLE src, int reply) {
  setCurRoom(q / 100);
  setCurCam(q % 100);
  setMouseCursor(1);
  // Only the variables change here; the new room is shown and answered when the fade step arrives
  // in fadeStep.
  sendNotifyByName(notify::kLoader, notify::loader::kFadeStep, owner);
  saveReply(src, reply);
}

// The requester gets the number without its base: 8205 leads to room 2, camera 5 and is answered
// with 205. roomChange answers with the full value it was sent.
void Script_02_cam_move::roomChangeShort(int p, OBJECT_HANDLE src) { changeRoom(p - 8000, src, p - 8000); }

void Script_02_cam_move::roomChange(int p, OBJECT_HANDLE src) {
  sendNotifyByName(notify::kHint, 100, 0);
  changeRoom(p - 80000, src, p);
}

// Having a row for 600 keeps it from falling through to hidePreviousRoom at the end of ON_NOTIFY.
void Script_02_cam_move::nothing(int, OBJECT_HANDLE) {}
