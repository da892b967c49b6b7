#include "sc-hdr/00_super_effect.h"

#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"

#include <OgreSceneNode.h>

#include <cstdio>

namespace {

const char* const kMaterial = "pe/mummy";
const char* const kFlipMaterial = "00_super_effect";
const char* const kBones[3] = {"00_anim_obj_bone_01", "00_anim_obj_bone_02", "00_anim_obj_bone_03"};
constexpr int kModulate = 1;
// The flip-book picture on which the character appears or vanishes.
constexpr int kCharacterFrame = 2;

}  // namespace

Script_00_super_effect::Script_00_super_effect() = default;

Script_00_super_effect::~Script_00_super_effect() = default;

void Script_00_super_effect::ON_CREATE() {
  KRO_TRACE(" Script_00_super_effect::ON_CREATE");
  mummy = getObjectHandleByName("06_mummy");
  animObj1 = getObjectHandleByName("00_super_effect_anim_obj_01");
  animObj2 = getObjectHandleByName("00_super_effect_anim_obj_02");
  animObj3 = getObjectHandleByName("00_super_effect_anim_obj_03");
  billboard = getObjectHandleByName("00_super_effect_billboard");
  showParts(0);
}

void Script_00_super_effect::showAnimObjs(int show) {
  for (OBJECT_HANDLE h : {animObj1, animObj2, animObj3}) setVisible(h, show);
}

void Script_00_super_effect::showParts(int show) {
  showAnimObjs(show);
  setVisible(billboard, show);
}

void Script_00_super_effect::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_super_effect::ON_SETFOCUS");
  setMouseCursor(3);
}

void Script_00_super_effect::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_super_effect::ON_KILLFOCUS");
  setMouseCursor(1);
}

void Script_00_super_effect::ON_NOTIFY(int p, OBJECT_HANDLE s) {
  KRO_TRACE(" Script_00_super_effect::ON_NOTIFY");
  printLog("$$$ %d\n", p);
  if (p == kShow || p == kHide) {
    start();
    requester = s;
    variant = p - kShow;
  } else if (p == kInit) {
    init();
  }
}

void Script_00_super_effect::init() {
  KRO_TRACE(" Script_00_super_effect::init");
  CGameObject* m = serviceObject(mummy);
  if (!m || !m->node) return;
  const Ogre::Vector3 p = m->node->getPosition();
  const OBJECT_HANDLE objs[3] = {animObj1, animObj2, animObj3};
  for (int i = 0; i < 3; ++i) {
    vec3 at{0, 0, 0};
    getBonePosition(objs[i], kBones[i], at);
    placeBone(objs[i], kBones[i], vec3{at.x + p.x, at.y + p.y, at.z + p.z});
  }
  if (CGameObject* b = serviceObject(billboard)) {
    if (b->node) {
      const Ogre::Vector3 q = b->node->getPosition() + p;
      setObjPosition(billboard, vec3{q.x, q.y, q.z});
    }
  }
}

int Script_00_super_effect::repeating(int ms) {
  CGameObject* self = getObjectByHandle(owner);
  return createTimer(self, ms, -1, self);
}

void Script_00_super_effect::drop(int& timer) {
  if (timer > 0) killTimer(getObjectByHandle(owner), timer);
  timer = -1;
}

void Script_00_super_effect::killTimers() {
  // A timer left over from an earlier run would go on driving its stage (a fall timer
  // would stop the effect and answer on every frame).
  drop(delayTimer);
  drop(riseTimer);
  drop(flipTimer);
  drop(fallTimer);
}

void Script_00_super_effect::start() {
  KRO_TRACE(" Script_00_super_effect::start");
  // The new delay takes its slot before the earlier run's timers are killed: a tick of
  // theirs may already wait in this frame's queue, and in a freed slot the delay would
  // take its id and the waiting tick would end the delay at once.
  CGameObject* self = getObjectByHandle(owner);
  const int delay = createTimer(self, kDelayMs, 1, self);
  killTimers();
  delayTimer = delay;
  for (OBJECT_HANDLE h : {animObj1, animObj2, animObj3})
    if (h) startAnimation(h, "start", -1, 0);
  showAnimObjs(1);
  flipFrame = 0;
  materialSetColour(kMaterial, kModulate, 0, 0, 0);
  level = 0;
}

void Script_00_super_effect::stop() {
  KRO_TRACE(" Script_00_super_effect::stop");
  sendNotify(requester, 0, kDone + variant);
  showParts(0);
  for (OBJECT_HANDLE h : {animObj1, animObj2, animObj3})
    if (CGameObject* o = serviceObject(h)) o->linkedAnimation = nullptr;
}

void Script_00_super_effect::ON_TIME(int id) {
  KRO_TRACE(" Script_00_super_effect::ON_TIME");
  if (id <= 0) return;
  const float dt = static_cast<float>(g_frame.frameTime) / 1000.f;
  // A timer's id is free once it fired or was killed and the next timer may take it, so
  // each stage forgets its id before the next one starts.
  if (id == delayTimer) {
    delayTimer = -1;
    riseTimer = repeating(1);
  } else if (id == riseTimer) {
    level += kRisePerSecond * dt;
    materialSetColour(kMaterial, kModulate, level, level, level);
    if (level > 1.0f) {
      drop(riseTimer);
      flipTimer = repeating(kFlipMs);
    }
  } else if (id == flipTimer) {
    char texture[32];
    std::snprintf(texture, sizeof texture, "00_magia_%02d.tga", flipFrame);
    materialSetTexturePassUnit(kFlipMaterial, 0, 0, texture);
    if (flipFrame == kCharacterFrame) setVisible(mummy, variant == 0 ? 1 : 0);
    ++flipFrame;
    if (flipFrame <= kLastFrame) {
      setVisible(billboard, 1);
    } else {
      drop(flipTimer);
      setVisible(billboard, 0);
      fallTimer = repeating(1);
    }
  } else if (id == fallTimer) {
    level -= dt;
    materialSetColour(kMaterial, kModulate, level, level, level);
    if (level < 0.0f) {
      drop(fallTimer);
      stop();
    }
  }
}
