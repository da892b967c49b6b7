// The triangles of an entity's mesh and the polygon test on them, as picking and the walk
// areas use them.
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

void countMeshData(const Ogre::Mesh& mesh, std::size_t& vertexCount, std::size_t& indexCount);
// The entity's triangles in world space: the vertices moved by scale, orientation and
// position, and the indices into them.
void collectMeshTriangles(Ogre::Entity* entity, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                          const Ogre::Vector3& scale, std::vector<Ogre::Vector3>& vertices,
                          std::vector<std::uint32_t>& indices);
// The polygon test of one object: true with the nearest hit of a front-facing triangle.
bool intersectObjectMesh(const Ogre::Ray& ray, CGameObject* object, Ogre::Vector3& hit);
