/*
 * Keeps a record of what an overlay panel was given and passes the same values to OverlayServices,
 * so an owner can read a position or size back without asking the engine. ovInit comes first,
 * because the later overlay calls address the panel by the names it stores. The material pass
 * fades make no service call: passShow and passHide pick a direction, and passUpdate moves alpha
 * by frameSeconds on each call. The remaining functions build numbered names or forward to the
 * curves in ease.
 */
#include "sc-hdr/ginterface/PanelHelpers.h"
#include "sc-hdr/family/Easing.h"

#include "scripts/CodeScript.h"

#include <cmath>
#include <cstdio>

// The pointer belongs to s, so it is good only until that string is changed or destroyed.
const char* TO_CSTR2(const String& s) { return s.empty() ? nullptr : s.c_str(); }

// Fills the record without a service call. Renaming a panel that already exists loses the names
// ovDestroy needs, so destroy it first.
void PanelHelpers::ovInit(___OVERLAY& ov, const String& sOv, const String& sPan1, const String& sPan2,
                          const String& mat) {
  KRO_TRACE(
      " void ovInit(___OVERLAY &ov, const String &sOv, const String &sPan1, const String &sPan2, const String &mat)");
  ov.overlayName = sOv;
  ov.panel1 = sPan1;
  ov.panel2 = sPan2;
  ov.material = mat;
  ov.created = 0;
}

void PanelHelpers::ovCreate(___OVERLAY& ov, int zorder, const String& mat, float x, float y, float sx, float sy) {
  KRO_TRACE(" void ovCreate(___OVERLAY &ov, int zorder, const String &mat, float x, float y, float sx, float sy)");
  ov.position = ov.restPosition = vec3{x, y, 0};
  ov.size = ov.restSize = vec3{sx, sy, 0};
  // An empty mat keeps the material that ovInit stored.
  if (!mat.empty()) ov.material = mat;
  const float pos[2] = {x, y};
  const float size[2] = {sx, sy};
  // The order is narrowed to 16 bits, so it must lie in 0 to 65535; -1 would arrive as 65535.
  OverlayServices::overlayCreatePanel(TO_CSTR2(ov.overlayName), static_cast<std::uint16_t>(zorder), TO_CSTR2(ov.panel1),
                                      TO_CSTR2(ov.panel2), TO_CSTR2(ov.material), pos, size);
  ov.created = 1;
}

void PanelHelpers::ovDestroy(___OVERLAY& ov) {
  KRO_TRACE(" void ovDestroy(___OVERLAY &ov)");
  OverlayServices::overlayDestroy(TO_CSTR2(ov.overlayName), TO_CSTR2(ov.panel1), TO_CSTR2(ov.panel2));
}

void PanelHelpers::ovSet(___OVERLAY& ov, int zorder, float x, float y, float sx, float sy, int text) {
  KRO_TRACE(" void ovSet(___OVERLAY &ov, int zorder, float x, float y, float sx, float sy, int text)");
  ov.size = ov.restSize = vec3{sx, sy, 0};
  // The centre of the rectangle: x 0.2 with width 0.4 stores 0.4. No position is sent to the
  // service here.
  ov.position = ov.restPosition = vec3{x + sx / 2, y + sy / 2, 0};
  const char* o = TO_CSTR2(ov.overlayName);
  const char* p1 = TO_CSTR2(ov.panel1);
  const char* p2 = TO_CSTR2(ov.panel2);
  OverlayServices::overlaySetSize(o, p1, p2, sx, sy);
  OverlayServices::overlaySetText(o, p1, p2, text, -1, -1, nullptr);
  OverlayServices::overlayShow(o, nullptr, nullptr, 1);
}

void PanelHelpers::ovSetMaterial(___OVERLAY& ov, const String& mat) {
  KRO_TRACE(" void ovSetMaterial(___OVERLAY &ov, const String &mat)");
  ov.material = mat;
  OverlayServices::overlaySetMaterial(TO_CSTR2(ov.overlayName), TO_CSTR2(ov.panel1), TO_CSTR2(ov.panel2),
                                      TO_CSTR2(ov.material));
}

void PanelHelpers::ovSetPosition(___OVERLAY& ov, vec3& pos) {
  KRO_TRACE(" void ovSetPosition(___OVERLAY &ov, vec3& pos)");
  ov.position = pos;
  OverlayServices::overlaySetPosition(TO_CSTR2(ov.overlayName), TO_CSTR2(ov.panel1), TO_CSTR2(ov.panel2), pos.x, pos.y);
}

// Leaves ov.position and ov.size as they were, so a later read of the record still gives the
// values from before this move.
void PanelHelpers::ovSetPositionNt(___OVERLAY& ov, vec3& pos, float x, float y) {
  KRO_TRACE(" void ovSetPositionNt(___OVERLAY &ov, vec3 &pos, float x, float y)");
  const char* o = TO_CSTR2(ov.overlayName);
  const char* p1 = TO_CSTR2(ov.panel1);
  const char* p2 = TO_CSTR2(ov.panel2);
  OverlayServices::overlaySetPosition(o, p1, p2, pos.x, pos.y);
  OverlayServices::overlaySetSize(o, p1, p2, x, y);
  ov.hitSize = vec3{x, y, 0};
}

void PanelHelpers::ovSetSize(___OVERLAY& ov, vec3& size) {
  KRO_TRACE(" void ovSetSize(___OVERLAY &ov, vec3& size)");
  ov.size = size;
  OverlayServices::overlaySetSize(TO_CSTR2(ov.overlayName), TO_CSTR2(ov.panel1), TO_CSTR2(ov.panel2), size.x, size.y);
}

void PanelHelpers::ovShowHide(___OVERLAY& ov, int show) {
  KRO_TRACE(" void ovShowHide(___OVERLAY &ov, int show)");
  OverlayServices::overlayShow(TO_CSTR2(ov.overlayName), TO_CSTR2(ov.panel1), TO_CSTR2(ov.panel2), show ? 1 : 0);
}

void PanelHelpers::passInit(__MAT_PASS& p) {
  KRO_TRACE(" void passInit(__MAT_PASS &p)");
  p = __MAT_PASS{};
}

// Restarts from alpha 0 even when the pass is already shown; speed keeps its value.
void PanelHelpers::passShow(__MAT_PASS& p, int pass) {
  KRO_TRACE(" void passShow(__MAT_PASS &p, int pass)");
  p.pass = pass;
  p.state = PASS_FADING_IN;
  p.active = 1;
  p.alpha = 0;
}

void PanelHelpers::passHide(__MAT_PASS& p) {
  KRO_TRACE(" void passHide(__MAT_PASS &p)");
  // The fade-out starts from the current alpha, so hiding halfway through a fade-in causes no
  // jump.
  if (p.active) p.state = PASS_FADING_OUT;
}

void PanelHelpers::passUpdate(__MAT_PASS& p) {
  KRO_TRACE(" void passUpdate(__MAT_PASS &p)");
  if (!p.active) return;
  if (p.state == PASS_FADING_IN) {
    // With speed 2 and a frame of 0.1 s the step is 0.2: an alpha of 0.9 reaches 1.1 and is
    // clamped to 1, which ends the fade.
    p.alpha += frameSeconds * p.speed;
    if (p.alpha > 1) {
      p.alpha = 1;
      p.state = PASS_SHOWN;
    }
  } else if (p.state == PASS_FADING_OUT) {
    p.alpha -= frameSeconds * p.speed;
    if (p.alpha < 0) {
      p.alpha = 0;
      p.state = PASS_IDLE;
    }
  }
}

float PanelHelpers::cosFunc(float x) { return ease::cosFunc(x); }

float PanelHelpers::cubeFunc(float x) { return ease::cubeFunc(x); }

// The name differs from its target here: this is easeOut, not a second form of ease::cubeFunc.
float PanelHelpers::cubeFunc2(float x) { return ease::easeOut(x); }

float PanelHelpers::quadFunc(float x) { return ease::quadFunc(x); }

String twoDigits(int i) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", i);
  return b;
}

String slotVar(int slot, const char* suffix) {
  char b[64];
  // Slot 3 with "_num" gives "item_03_num". The suffix must not be null, and a result over 63
  // characters is cut.
  std::snprintf(b, sizeof b, "item_%02d%s", slot, suffix);
  return b;
}
