// Script services on game objects and their scene nodes: names and strings,
// visibility and visibility flags, render queue, parameters, transforms and
// projection, bones and bone attachment, the camera's bone, timers, notifies.
//
// Static functions of a struct that the script base derives from, so that compiled
// scripts call them unqualified.
//
// Handles: a service resolves its handle on every call to the object in slot
// (handle & 0xFFFF) of the object table. Handle 0 and a slot without an object name no
// object: the service does nothing and returns its failure value (0 or nothing),
// without a log line, unless its comment says otherwise. Only getObjectByHandle turns
// 0 into the hero.
#pragma once

#include "objects/ObjectRef.h"
#include "services/ScriptTypes.h"

#include <cstddef>
#include <cstdint>

class CGameObject;

// The object of a handle by the services' rule (0 and empty slots: null).
CGameObject* serviceObject(OBJECT_HANDLE h);

struct ObjectServices {
  // Names and strings.
  static void getObjName(OBJECT_HANDLE h, String& out);  // out unchanged without an object
  static void strRemove(String& text, const String& part);  // erases the first occurrence
  static void strAddInt(String& text, int value, int width);  // appends value, '0'-padded to width
  static void strSubstr(const String& source, int start, int count, String& out);
  static int strCharAt(const String& text, int index);  // signed byte; 0 outside the text
  // 0..1000000: the engine's random numbers, or, once seedRandomValue was called, the
  // play stream of base/RandomStreams.h, a sequence that the seed fixes (recording, replay
  // and the test bed seed it with kFixedRandomSeed, so a replay deals what its recording
  // dealt). For what a board deals, a hint picks, a comment chosen.
  static int randomValue();
  // The same range from the cosmetic stream: for the flicker, lights and sparkles that draw
  // as the frames go by, however many frames that takes, without moving the play stream.
  static int cosmeticRandomValue();
  // Seeds every stream of base/RandomStreams.h.
  static void seedRandomValue(std::uint32_t seed);
  static constexpr std::uint32_t kFixedRandomSeed = 20240611u;

  // Visibility and render queue. "Node and children" means the movables attached to the
  // node, then those of each direct child node (not further down).
  static void setVisible(OBJECT_HANDLE h, int show);  // the node's own movables only
  static void setVisibleByScene(const char* sceneFile, int show);  // node and children of every object of the file
  // operation 0 adds the flags, 1 sets them, 2 removes them; on node and children.
  static void setVisibleFlags(OBJECT_HANDLE h, int operation, unsigned flags);
  static void setVisibleFlagsByScene(const char* sceneFile, int operation, unsigned flags);
  static int isObjVisible(OBJECT_HANDLE h);  // 1 when the entity is visible
  static void setObjRenderQueue(OBJECT_HANDLE h, int group);  // node and children

  // Object parameters (the scene file's params). getObjPropS copies the value with its
  // terminating zero into a buffer of `size` bytes and returns the bytes copied before
  // the zero; a value that does not fit is cut (with a warning). 0 and the buffer
  // untouched when the key is missing.
  static int getObjPropS(OBJECT_HANDLE h, const char* key, char* buffer, std::size_t size);
  template <std::size_t N>
  static int getObjPropS(OBJECT_HANDLE h, const char* key, char (&buffer)[N]) {
    return getObjPropS(h, key, buffer, N);
  }
  // The whole value into `out`; its length, or 0 and out untouched when the key is missing.
  static int getObjPropS(OBJECT_HANDLE h, const char* key, String& out);
  static int getObjPropI(OBJECT_HANDLE h, const char* key);  // decimal, 0 when missing
  static int getObjPropF(OBJECT_HANDLE h, const char* key, float& out);  // 1, or 0 and out untouched

  // Node transforms (local to the parent node). Euler angles are degrees in the engine's
  // XYZ convention; quaternions are four floats w, x, y, z.
  static void setObjPosition(OBJECT_HANDLE h, vec3 position);
  static void setObjScale(OBJECT_HANDLE h, vec3 scale);
  static void setObjRotation(OBJECT_HANDLE h, vec3 angles);
  static void setObjOrientation(OBJECT_HANDLE h, const float quaternion[4]);
  static void getObjRotation(OBJECT_HANDLE h, vec3& out);
  static void eulerToQuaternion(vec3 angles, float out[4]);
  // The node's world position projected through the camera: viewport fractions, x to the
  // right, y downwards, not clamped. 1, or 0 and x, y untouched.
  static int getObjScreenPos(OBJECT_HANDLE h, float& x, float& y);
  // Moves a node that hangs under the scene's root node under another node, and back.
  // Unknown names raise the engine's not-found exception.
  static void attachNodeTo(const char* nodeName, const char* parentName);
  static void detachNodeFrom(const char* parentName, const char* childName);
  // Bones of the skeleton of h's entity; positions relative to the skeleton's root.
  static void getBonePosition(OBJECT_HANDLE h, const char* bone, vec3& out);
  static void setBonePosition(OBJECT_HANDLE h, const char* bone, vec3 position);  // bone becomes manual
  static void placeBone(OBJECT_HANDLE h, const char* bone, vec3 position);  // new initial state
  static void setBoneOrientation(OBJECT_HANDLE h, const char* bone, vec3 angles);  // bone becomes manual
  // Moves the object's movable onto a bone of the owner's skeleton (keeping the node's
  // local transform as offset when keepTransform != 0); with a null bone name, or for an
  // object already on a bone, takes it back to its own node.
  static void attachObjToBone(OBJECT_HANDLE object, OBJECT_HANDLE owner, const char* bone, int keepTransform);
  // The camera follows the bone from the next frame; handle 0 stops the following.
  static void attachCameraToBone(const char* bone, OBJECT_HANDLE h);
  // The hero (character 0: the hero) turns in place toward the target's node (target 0:
  // the camera) and notifies the requester (0: none) in the next frame.
  static void turnHeroTo(OBJECT_HANDLE character, OBJECT_HANDLE target, OBJECT_HANDLE requester);
  static void killObjTimer(OBJECT_HANDLE h, int id);
  // A notify to the target from the sender. To the object "01_cam_move" it is delivered
  // at once (its handlers have run when this returns); to any other object it is queued;
  // to handle 0 it reaches nobody.
  static void sendNotify(OBJECT_HANDLE target, OBJECT_HANDLE sender, int param);
  // sendNotify to the object of that name; a name no object has is logged and dropped.
  static void sendNotifyByName(const char* name, int param, OBJECT_HANDLE sender);
};
