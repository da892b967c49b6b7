/*
 * Records which object and bone the camera follows, and searches the object table for the object
 * whose node is the camera's parent.
 */
#include "objects/ViewState.h"

#include "objects/GameObject.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

CViewState g_view;

void attachCameraToBone(CGameObject* object, const std::string& bone) {
  g_view.followedObject = object;
  // Cleared first, so that a failed search leaves no earlier holder behind.
  g_view.cameraHolder = nullptr;
  if (object && g_view.camera) {
    Ogre::SceneNode* parent = g_view.camera->getParentSceneNode();
    if (parent) {
      for (int i = 0; i < g_objects.count(); ++i) {
        CGameObject* o = g_objects.at(i);
        if (o && o->node == parent) {
          g_view.cameraHolder = o;
          break;
        }
      }
    }
  }
  g_view.followedBone = bone;
}
