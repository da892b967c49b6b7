// What the frame shares with input and the script services about the view: the window,
// the scene manager and camera, picking's state, the camera that follows a bone, and
// the switches they read. The application fills it at set-up; CGameApp's members of
// the same names refer to it.
#pragma once

#include "objects/ObjectRef.h"

#include <OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre {
class Camera;
class SceneManager;
class RenderWindow;
class Viewport;
class RaySceneQuery;
}  // namespace Ogre

class CInputManager;
class CGameObject;

struct CViewState {
  Ogre::Camera* camera = nullptr;
  Ogre::SceneManager* sceneMgr = nullptr;
  Ogre::RenderWindow* window = nullptr;
  Ogre::Viewport* viewport = nullptr;
  CInputManager* input = nullptr;

  // Picking: the ray query, the object under the pointer and where the ray met it.
  Ogre::RaySceneQuery* pickQuery = nullptr;
  ObjectRef hovered;  // references: a destroyed object reads as none
  Ogre::Vector3 hitPoint = Ogre::Vector3::ZERO;
  std::int32_t pickingOff = 0;
  std::int32_t queryMask = 1;
  // Set by a script each tick while the pointer is over one of its on-screen controls that
  // takes presses; picking then finds nothing of the scene under the pointer.
  bool pointerOverControl = false;

  // The camera that follows a bone of an object's skeleton: the object, the object whose
  // node holds the camera, and the bone.
  ObjectRef followedObject;
  ObjectRef cameraHolder;
  std::string followedBone;

  // Switches: -log, -screens; quit is set by Alt+F4.
  bool log = false;
  bool screenshots = false;
  bool quit = false;
};

extern CViewState g_view;

// Makes the camera follow a bone of the object's skeleton (null: stop following); the
// object whose node is the camera's parent is the one that is moved.
void attachCameraToBone(CGameObject* object, const std::string& bone);
