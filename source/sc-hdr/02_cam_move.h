// The compiled script "02_cam_move.sc": the camera and room manager of a location. It
// owns the current room and camera, the view's placement and the visibility mask that
// shows one room at a time.
#pragma once

#include "scripts/CodeScript.h"

#include <cstdint>

struct LightSet;

class Script_02_cam_move : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_cam_move.h";

  Script_02_cam_move();
  ~Script_02_cam_move() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  // The bounds of the next-camera table.
  static constexpr int kLevels = 8, kRooms = 32, kCams = 16;

  int getCurLevel();
  int getCurRoom();
  int getCurCam();
  int getPrevRoom();
  int getPrevCam();
  void setCurRoom(int room);
  void setCurCam(int cam);
  void roomVisibleGeom(int room, int visible);
  void roomAddVisibilityFlags(int room, int roomNum);
  int roomGetNextCamera(int room, int cam, int side);
  void cameraInterpAnim(int bRoom, int eRoom, int begin, int end);
  void cameraStaticAnim(int c);
  void setSpeed(int speed);

  // The room entry work, from the rooms' tables (tables/RoomEntry.h).
  int IsGuyMustBeVisible();
  void OnLoadRoom();
  void OnLoadDialogRoom();
  void UpdateLightsVisible();
  void UpdateFOV();

  // One row of the notify table: the values it takes, whether the lock refuses it,
  // and what it does.
  struct Row {
    int low, high;
    bool locks;
    void (Script_02_cam_move::*run)(int p, OBJECT_HANDLE src);
  };

 private:
  void fadeStep(int p, OBJECT_HANDLE src);
  void showHero(int p, OBJECT_HANDLE src);
  void hideHero(int p, OBJECT_HANDLE src);
  void cameraPath(int p, OBJECT_HANDLE src);
  void turn(int p, OBJECT_HANDLE src);
  void pointerOff(int p, OBJECT_HANDLE src);
  void enterSubRoom(int p, OBJECT_HANDLE src);
  void cameraInRoom(int p, OBJECT_HANDLE src);
  void instantSet(int p, OBJECT_HANDLE src);
  void roomChangeShort(int p, OBJECT_HANDLE src);
  void roomChange(int p, OBJECT_HANDLE src);
  void dialogSet(int p, OBJECT_HANDLE src);
  void nothing(int p, OBJECT_HANDLE src);

  // Room and camera q / 100 and q mod 100, then the loader's fade; `reply` at black.
  void changeRoom(int q, OBJECT_HANDLE src, int reply);
  void saveReply(OBJECT_HANDLE src, int value);
  void answer();
  // A locking move has ended: the flag cleared, the requester answered, the pointer on.
  void endMove();
  void hidePreviousRoom();
  void place();
  void setGuy(int show);
  // The hero at the pose of the room entry, or at the saved one in a restored game.
  void placeHero();
  void prepareHeroFloor();
  void showLights(const LightSet& set, int show);
  static const Row kRows[];

  int animSpeed = 0;
  int prevAnimSpeed = 0;
  OBJECT_HANDLE replyTarget = 0;
  int replyParam = 0;
  // The saved requester still waits for its answer.
  int replyDue = 0;
  std::uint32_t roomMask = 0;

  // Next camera to the left (0) and right (1), by level, room and camera; nothing fills
  // it, and reads outside it give camera 0.
  int nextCameraTable[kLevels][kRooms][kCams][2] = {};
};
