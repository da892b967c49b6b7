// The small records the game interface builds its panel from: an overlay handle that
// remembers the names, position and size of one overlay panel, the fade of one material
// pass, and the easing curves of its movements.
#pragma once

#include "scripts/VirtualScript.h"

#include <string>

using String = std::string;

struct ___OVERLAY {
  String overlayName;
  String panel1;  // the panel, or the container when panel2 is given
  String panel2;  // a child panel inside panel1, or empty
  String material;
  int created = 0;
  vec3 position{0, 0, 0};  // screen fractions
  vec3 size{0, 0, 0};
  vec3 hitPosition{0, 0, 0};  // kept by the owner
  vec3 hitSize{0, 0, 0};
  vec3 restPosition{0, 0, 0};  // as created
  vec3 restSize{0, 0, 0};
};

// Pass fade states.
enum { PASS_IDLE = 0, PASS_FADING_IN = 1, PASS_SHOWN = 2, PASS_FADING_OUT = 3 };

struct __MAT_PASS {
  int state = PASS_IDLE;
  float alpha = 0;
  int active = 0;  // only active passes are updated and applied
  int pass = 0;
  float speed = 1.0f;  // alpha change per second
};

// The string's characters, or null for an empty string (how the overlay services take
// names that are not given).
const char* TO_CSTR2(const String& s);

class PanelHelpers {
 public:
  static constexpr const char* kTraceHeader = "source/sc-hdr/ginterface/PanelHelpers.h";
  // The header the script trace names for these functions; the game interface script
  // gives its own.
  virtual const char* traceHeader() const { return kTraceHeader; }
  virtual ~PanelHelpers() = default;

  // The length of the last frame in seconds; the game interface sets it at the start of
  // each tick, and the fades read it.
  float frameSeconds = 0;

  void ovInit(___OVERLAY& ov, const String& sOv, const String& sPan1, const String& sPan2, const String& mat);
  void ovCreate(___OVERLAY& ov, int zorder, const String& mat, float x, float y, float sx, float sy);
  void ovDestroy(___OVERLAY& ov);
  // A caption element: the rectangle's centre becomes its stored position (the owner
  // places it), it gets the size and string `text`, and its overlay is shown.
  void ovSet(___OVERLAY& ov, int zorder, float x, float y, float sx, float sy, int text);
  void ovSetMaterial(___OVERLAY& ov, const String& mat);
  void ovSetPosition(___OVERLAY& ov, vec3& pos);
  // Moves and sizes the element without storing the position; the size becomes the hit size.
  void ovSetPositionNt(___OVERLAY& ov, vec3& pos, float x, float y);
  void ovSetSize(___OVERLAY& ov, vec3& size);
  void ovShowHide(___OVERLAY& ov, int show);

  void passInit(__MAT_PASS& p);
  void passShow(__MAT_PASS& p, int pass);
  void passHide(__MAT_PASS& p);
  void passUpdate(__MAT_PASS& p);

  // Easing curves over x from 0 to 1.
  static float cosFunc(float x);    // smooth start and end
  static float cubeFunc(float x);   // overshoots to about 1.108, ends at 0.9999
  static float cubeFunc2(float x);  // ease-out
  static float quadFunc(float x);   // 0 at both ends, 1 at the middle
};

// A number as two digits at least ("07", "12"), for the panel's numbered names.
String twoDigits(int i);
// The name of a slot's game variable: "item_" + two-digit slot + suffix ("_id", "_num" ...).
String slotVar(int slot, const char* suffix);
