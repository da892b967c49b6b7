// The turns to another camera of the same room, in every room of a location that has more
// than one camera (its cameras "LL_RR_CameraCC" as the location's scenes made them): each turn
// keeps the room on screen in every frame, its geometry's bit in the view's mask and its objects
// drawn as before the turn, and no other room; the manager's record stays on the room.
#pragma once

#include "GameRunner.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/ObjectLookup.h"

#include <OgreEntity.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tb {

// The rooms of location `loc` with their cameras' numbers, in order.
inline std::map<int, std::vector<int>> roomCameras(int loc) {
  std::map<int, std::vector<int>> rooms;
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    if (!o) continue;
    int l = 0, room = 0, cam = 0, end = 0;
    const std::string& name = o->nodeName();
    if (std::sscanf(name.c_str(), "%2d_%2d_Camera%2d%n", &l, &room, &cam, &end) == 3 &&
        end == static_cast<int>(name.size()) && l == loc)
      rooms[room].push_back(cam);
  }
  for (auto& r : rooms) std::sort(r.second.begin(), r.second.end());
  return rooms;
}

// What the view shows of the room: the mask, and each of the room's objects with an entity, drawn
// or not, with its visibility flags.
inline std::string roomOnScreen(int loc, int room) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02d_%02d_", loc, room);
  std::string seen = "mask " + std::to_string(g_app.viewport->getVisibilityMask());
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    if (!o || !o->entity || o->nodeName().rfind(prefix, 0) != 0) continue;
    seen += "\n" + o->nodeName() + (o->entity->isVisible() ? " drawn " : " hidden ") +
            std::to_string(o->entity->getVisibilityFlags());
  }
  return seen;
}

// Every turn of every room of `loc` with more than one camera, from the room's first camera to
// each other one and back to the first; `rooms` the rooms the location must have among them.
// The room of the start is set again at the end.
inline void expectTurnsKeepTheirRoom(int loc, const std::vector<int>& rooms) {
  using Runner = GameRunner;
  const int startRoom = Runner::var("cur_room"), startCam = Runner::var("cur_cam");
  const std::map<int, std::vector<int>> all = roomCameras(loc);
  std::vector<int> turned;
  int withObjects = 0;  // rooms that draw objects of their own
  int ownObjects = 0;   // objects of the rooms' own scenes
  for (const auto& [room, cams] : all) {
    if (cams.size() < 2) continue;
    turned.push_back(room);
    SCOPED_TRACE("room " + std::to_string(room));
    ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("is_camera_moving") == 0; }, 1200));
    Runner::notify("01_cam_move", 50000 + room * 100 + cams.front(), "");
    Runner::frames(2);
    ASSERT_EQ(Runner::var("cur_room"), room);
    const std::string before = roomOnScreen(loc, room);
    if (before.find(" drawn ") != std::string::npos) ++withObjects;
    // On screen: the view draws the room's bit, and the objects of the room's own scenes carry
    // it and no other (the location's cast, which moves from room to room, carries every bit).
    const unsigned bit = 1u << (room - 1);
    EXPECT_EQ(g_app.viewport->getVisibilityMask(), bit);
    char scene[32], dynamic[32];
    std::snprintf(scene, sizeof scene, "%02d_%02d.scene", loc, room);
    std::snprintf(dynamic, sizeof dynamic, "%02d_%02d_dyn.scene", loc, room);
    for (int i = 0; i < g_objects.count(); ++i) {
      CGameObject* o = g_objects.at(i);
      if (o && o->entity && (o->sceneFile == scene || o->sceneFile == dynamic)) {
        ++ownObjects;
        EXPECT_EQ(o->entity->getVisibilityFlags(), bit) << o->nodeName() << " is not drawn with its room alone";
      }
    }
    std::vector<int> order(cams.begin() + 1, cams.end());
    order.push_back(cams.front());
    for (int cam : order) {
      SCOPED_TRACE("camera " + std::to_string(cam));
      Runner::notify("01_cam_move", 6100 + cam, "");
      EXPECT_EQ(Runner::var("cur_room"), room);
      EXPECT_EQ(Runner::var("cur_cam"), cam);
      int frames = 0;
      do {
        Runner::frame();
        ASSERT_EQ(roomOnScreen(loc, room), before) << "frame " << frames + 1 << " of the turn";
      } while (Runner::var("is_camera_moving") != 0 && ++frames < 1200);
      ASSERT_LT(frames, 1200) << "the turn never ended";
      Runner::frames(5);
      EXPECT_EQ(roomOnScreen(loc, room), before) << "after the turn";
      EXPECT_EQ(Runner::var("cur_room"), room);
      EXPECT_EQ(Runner::var("cur_cam"), cam);
    }
  }
  EXPECT_EQ(turned, rooms) << "the rooms with more than one camera";
  EXPECT_GT(withObjects, 0) << "no room draws an object of its own: the check would see only the mask";
  EXPECT_GT(ownObjects, 0) << "no object of the rooms' own scenes";
  Runner::notify("01_cam_move", 50000 + startRoom * 100 + startCam, "");
  Runner::frames(2);
}

}  // namespace tb
