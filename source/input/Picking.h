// What the mouse points at: the ray query under the cursor, the polygon test, focus
// messages and the left button's messages to the hovered object.
#pragma once

#include <OgreRay.h>
#include <OgreVector.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ogre {
class Entity;
class Mesh;
class Quaternion;
}  // namespace Ogre
class CGameObject;

// Finds the hovered object and sends focus lost / gained when it changes; called by the
// frame and by scripts that need the answer at once.
void updatePick();
// Sets the query mask; an existing query is re-created with it.
void createPickQuery(std::uint32_t mask);
// Posts the left button's down or up message to the hovered object, with the hit point.
void sendMouseButton(bool down);
// The wheel's movement (relative steps / 1000) as a camera notify while the inventory is shown.
void notifyCameraMove(float value);

// The polygon test of one object: true with the nearest hit of a front-facing triangle.
bool intersectObjectMesh(const Ogre::Ray& ray, CGameObject* object, Ogre::Vector3& hit);
void countMeshData(const Ogre::Mesh& mesh, std::size_t& vertexCount, std::size_t& indexCount);
// The entity's triangles in world space: the vertices moved by scale, orientation and
// position, and the indices into them.
void collectMeshTriangles(Ogre::Entity* entity, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                          const Ogre::Vector3& scale, std::vector<Ogre::Vector3>& vertices,
                          std::vector<std::uint32_t>& indices);
