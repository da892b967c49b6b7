// The message record that the engine and the scripts post into the queue.
#pragma once

#include "objects/ObjectRef.h"

#include <cstdint>
#include <cstring>

enum MessageType : std::int32_t {
  MSG_CREATE = 0,
  MSG_DESTROY = 1,
  MSG_TIME = 2,
  MSG_LBUTTONDOWN = 3,
  MSG_LBUTTONUP = 4,
  MSG_SETFOCUS = 5,
  MSG_KILLFOCUS = 6,
  MSG_NOTIFY = 7,
  MSG_SOUND = 8,
  MSG_ACTIVATE = 9,
  MSG_SPARE = 10,
  MSG_LOADSCENE = 12,
  MSG_DELETESCENE = 13,
};

// Target and sender are references that resolve to null once their object has been
// destroyed: a message to a destroyed object is dropped, one from a destroyed object
// arrives without a sender. Assign them like pointers (`m.target = object`).
struct CMessage {
  char targetName[32];  // used by postMessage only when no target is set
  ObjectRef target;
  ObjectRef sender;
  std::int32_t type;
  union {
    unsigned char raw[64];
    struct {
      std::int32_t param;
      std::int32_t param2;
    };
    struct {
      float x, y, z;
    } point;
    char sceneFile[64];
  };

  // Every poster starts from a record of zero bytes.
  CMessage() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

  // Sets the target name (cut to 31 characters).
  void setTargetName(const char* name) {
    std::memset(targetName, 0, sizeof targetName);
    if (name) std::strncpy(targetName, name, sizeof targetName - 1);
  }
  // Sets the scene file name (cut to 63 characters).
  void setSceneFile(const char* name) {
    std::memset(sceneFile, 0, sizeof sceneFile);
    if (name) std::strncpy(sceneFile, name, sizeof sceneFile - 1);
  }
};
