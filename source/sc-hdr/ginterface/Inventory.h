// The records of the inventory: one slot with its picture and passes, one of the two
// particles that fly a found object to its slot, and one item preview.
#pragma once

#include "sc-hdr/ginterface/PanelHelpers.h"

constexpr int kInvSlotCount = 10;
constexpr int kItemPassCount = 6;
constexpr int kPreviewCount = 64;

// Flight kinds of a slot picture.
enum { ITEM_FLIGHT_NONE = 0, ITEM_FLIGHT_BACK = 1, ITEM_FLIGHT_SILENT = 2 };

// Drag states of the pointer.
enum { DRAG_NONE = 0, DRAG_TAKEN = 1, DRAG_DRAGGED = 2, DRAG_CARRIED = 3 };

struct _ITEM {
  ___OVERLAY picture;
  __MAT_PASS passes[kItemPassCount];
  int passCount = 0;
  int occupied = 0;
  int slot = 0;
  int itemId = 0;
  int onPointer = 0;
  float heldX = 0, heldY = 0;
  int ready = 0;
  float homeX = 0, homeY = 0;
  float removalTimer = 0;
  float hover = 0;
  float entryDelay = 0;
  float glideSpeed = 0;
  int lightState = 0;
  float lightLevel = 0;
  float lightTimer = 0;
  int flightKind = ITEM_FLIGHT_NONE;
  float flightTime = 0;
  vec3 flightStart{0, 0, 0};
  float grabTime = 0;
  float grabX = 0, grabY = 0;
  int flightWait = 0;
};

struct _PICKER {
  OBJECT_HANDLE particle = 0;
  char particleName[128] = {};
  OBJECT_HANDLE downBurst = 0;
  char downBurstName[128] = {};
  OBJECT_HANDLE upBurst = 0;
  char upBurstName[128] = {};
  int downBurstEnd = -1;
  int upBurstEnd = -1;
  int flying = 0;
  vec3 start{0, 0, 0};
  vec3 end{0, 0, 0};
  int slot = -1;
  float time = 0;
  float rate = 1.0f;
};

// One item preview: the object drawn once into its render texture, in its material and
// turned by its swing.
struct _RTT_PREVIEW {
  String texture;
  String material;
  OBJECT_HANDLE object = 0;
  int rendered = 0;
  float orientation[4] = {1, 0, 0, 0};  // w, x, y, z
  float swing = 0;
  int subEntityCount = 0;
};
