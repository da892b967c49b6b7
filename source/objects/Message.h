// The message record that the engine and the scripts post into the queue.
#pragma once

#include <cstdint>
#include <cstring>

class CGameObject;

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

struct CMessage {
  char targetName[32];
  CGameObject* target;
  CGameObject* sender;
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
};
