// Posting messages and finding objects by handle, name and node. The delivery is
// CGameApp::processMessages.
#pragma once

#include "objects/Message.h"
#include "objects/ObjectRef.h"

#include <string>

namespace Ogre {
class SceneNode;
}

class CGameObject;

// Handle not 0: the object in the handle's slot (the kind plays no part). Handle 0:
// the hero (the first object whose kind is 2), or null.
CGameObject* getObjectByHandle(OBJECT_HANDLE handle);
// The handle of the object whose scene node has that name; 0 (and a warning) when none.
OBJECT_HANDLE getObjectHandleByName(const std::string& name);
// The object whose scene node has that name, or null.
CGameObject* findObjectByName(const std::string& name);
// The first object (slot order) whose scene node is that node, or null.
CGameObject* findObjectByNode(const Ogre::SceneNode* node);

// Appends the record; a record without a target gets the object of its target name.
bool postMessage(CMessage message);
// Appends a notify for `target` from `sender`, or, when the target's node is
// "01_cam_move", hands it to the target's script at once.
void postNotify(CGameObject* target, CGameObject* sender, std::int32_t param);
// Appends a load-scene message (the name is cut to 63 characters).
void requestSceneLoad(const std::string& sceneFile);
// Makes the camera "default" current, posts MSG_DESTROY to every object, then the
// delete-scene message.
void requestSceneDelete();
