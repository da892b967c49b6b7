// The compiled script "00_msg.sc": the block of message numbers that the loader and the
// dialog players derive from. The members stand as the script file declares them, each
// defined by its one name in sc-hdr/Notify.h, which is the name the code reads.
#pragma once

#include "sc-hdr/Notify.h"
#include "scripts/CodeScript.h"

class Script_00_msg : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_msg.h";

  static constexpr int MSG_TO_MENU = notify::loader::kToMenu;
  static constexpr int MSG_RELOAD_BASE = notify::loader::kReloadBase;
  static constexpr int MSG_TURN_LEFT = notify::cam::kTurnLeft;
  static constexpr int MSG_TURN_RIGHT = notify::cam::kTurnRight;
  static constexpr int MSG_FADE_FASTER = notify::loader::kFadeFaster;
  static constexpr int MSG_FADE_FASTER_ALLOW = notify::loader::kFadeFasterAllow;
  static constexpr int MSG_FADE_OUT = notify::loader::kFadeOut;
  static constexpr int MSG_FADE_OUT_SLOW = notify::loader::kFadeOutSlow;
  static constexpr int MSG_FADE_IN = notify::loader::kFadeIn;
  static constexpr int MSG_FADE_IN_SLOW = notify::loader::kFadeInSlow;
  static constexpr int MSG_CAM_IN_ROOM_END = notify::cam::kCamInRoomEnd;
  static constexpr int MSG_CAM_IN_ROOM = notify::cam::kCamInRoom;
  static constexpr int MSG_1101 = 1101;

  Script_00_msg();
  ~Script_00_msg() override;
};
