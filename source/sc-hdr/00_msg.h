// The compiled script "00_msg.sc": the message numbers that the loader and the dialog
// players share.
#pragma once

#include "scripts/CodeScript.h"

class Script_00_msg : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_msg.h";

  static constexpr int MSG_TO_MENU = 1100;            // to the loader: back to the main menu
  static constexpr int MSG_RELOAD_BASE = 10000;       // to the loader: + location reloads its start scene
  static constexpr int MSG_TURN_LEFT = 7770;          // to the camera manager
  static constexpr int MSG_TURN_RIGHT = 7771;         // to the camera manager
  static constexpr int MSG_FADE_FASTER = 2222;        // to the loader: the running fade five times faster
  static constexpr int MSG_FADE_FASTER_ALLOW = 2223;  // to the loader: allow MSG_FADE_FASTER
  static constexpr int MSG_FADE_OUT = 101;            // to the loader: to black at speed 1.0, stay black
  static constexpr int MSG_FADE_OUT_SLOW = 103;       // the same at speed 0.2
  static constexpr int MSG_FADE_IN = 102;             // to the loader: back in from black at speed 0.5
  static constexpr int MSG_FADE_IN_SLOW = 104;        // the same at speed 0.1
  static constexpr int MSG_CAM_IN_ROOM_END = 6700;    // end (exclusive) of the camera-in-room values
  static constexpr int MSG_CAM_IN_ROOM = 6100;        // + camera: a camera of the current room
  static constexpr int MSG_1101 = 1101;

  Script_00_msg();
  ~Script_00_msg() override;
};
