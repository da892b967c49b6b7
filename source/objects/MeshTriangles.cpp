/*
 * Turns an entity's mesh into flat world-space arrays and tests a ray against them.
 * collectMeshTriangles has countMeshData size both arrays, then walks the submeshes in the same
 * order and fills in positions and rebased indices through the two buffer readers. Both walks must
 * count the same vertex data, since the write offsets of the second rely on the sizes from the
 * first. intersectObjectMesh builds the arrays afresh on each call and goes through the whole
 * index list, so its cost grows with the mesh.
 */
#include "objects/MeshTriangles.h"

#include "objects/GameObject.h"

#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

namespace {

// Reads the position of every vertex of `data`, moved into world space, into `out`
// from `at` on.
void readPositions(const Ogre::VertexData* data, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                   const Ogre::Vector3& scale, std::vector<Ogre::Vector3>& out, std::size_t at) {
  // The early returns leave the zero vectors that collectMeshTriangles put in place, so the array
  // keeps its size and the offsets of later submeshes still hold.
  if (!data) return;
  const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
  if (!element) return;
  Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
  if (!buffer) return;
  const std::size_t stride = buffer->getVertexSize();
  auto* bytes = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
  bytes += data->vertexStart * stride;
  for (std::size_t i = 0; i < data->vertexCount && at + i < out.size(); ++i, bytes += stride) {
    float* p = nullptr;
    element->baseVertexPointerToElement(bytes, &p);
    const Ogre::Vector3 v(p[0], p[1], p[2]);
    out[at + i] = orientation * (v * scale) + position;
  }
  buffer->unlock();
}

// Widens 16-bit or 32-bit indices to 32 bits and adds `base`, the place where the submesh's
// vertices begin in the combined array. With a base of 100, index 3 of the submesh becomes 103.
void readIndices(const Ogre::IndexData* data, std::uint32_t base, std::vector<std::uint32_t>& out, std::size_t at) {
  if (!data || !data->indexBuffer || data->indexCount == 0) return;
  Ogre::HardwareIndexBufferSharedPtr buffer = data->indexBuffer;
  const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
  const void* raw = buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY);
  for (std::size_t i = 0; i < data->indexCount && at + i < out.size(); ++i) {
    const std::size_t k = data->indexStart + i;
    const std::uint32_t index =
        wide ? static_cast<const std::uint32_t*>(raw)[k] : static_cast<const std::uint16_t*>(raw)[k];
    out[at + i] = index + base;
  }
  buffer->unlock();
}

}  // namespace

// Shared vertices count once, at the first submesh that uses them, while indices add up per
// submesh. Two submeshes on 100 shared vertices and a third with 40 of its own give 140 vertices.
void countMeshData(const Ogre::Mesh& mesh, std::size_t& vertexCount, std::size_t& indexCount) {
  vertexCount = 0;
  indexCount = 0;
  bool sharedCounted = false;
  for (unsigned i = 0; i < mesh.getNumSubMeshes(); ++i) {
    const Ogre::SubMesh* sub = mesh.getSubMesh(i);
    if (sub->useSharedVertices) {
      if (!sharedCounted && mesh.sharedVertexData) {
        vertexCount += mesh.sharedVertexData->vertexCount;
        sharedCounted = true;
      }
    } else if (sub->vertexData) {
      vertexCount += sub->vertexData->vertexCount;
    }
    if (sub->indexData) indexCount += sub->indexData->indexCount;
  }
}

void collectMeshTriangles(Ogre::Entity* entity, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                          const Ogre::Vector3& scale, std::vector<Ogre::Vector3>& vertices,
                          std::vector<std::uint32_t>& indices) {
  const Ogre::MeshPtr& mesh = entity->getMesh();
  std::size_t vertexCount = 0, indexCount = 0;
  countMeshData(*mesh, vertexCount, indexCount);
  vertices.assign(vertexCount, Ogre::Vector3::ZERO);
  indices.assign(indexCount, 0);

  // The software-skinned copy holds the pose of the moment; skinned on the graphics card
  // without a software request, it is not filled, and the bind pose is used.
  const bool skinned = entity->hasSkeleton() &&
                       (!entity->isHardwareAnimationEnabled() || entity->getSoftwareAnimationRequests() > 0);
  // Brings the skinned copy up to date before its buffers are read below; without this the
  // positions could be those of an earlier pose.
  if (skinned) entity->_updateAnimation();

  std::size_t vertexAt = 0, indexAt = 0;
  std::size_t sharedAt = 0;
  bool sharedRead = false;
  for (unsigned i = 0; i < mesh->getNumSubMeshes(); ++i) {
    const Ogre::SubMesh* sub = mesh->getSubMesh(i);
    std::size_t base = vertexAt;
    if (sub->useSharedVertices) {
      if (!sharedRead && mesh->sharedVertexData) {
        const Ogre::VertexData* data = mesh->sharedVertexData;
        if (skinned && entity->_getSkelAnimVertexData()) data = entity->_getSkelAnimVertexData();
        readPositions(data, position, orientation, scale, vertices, vertexAt);
        // Later submeshes on the shared vertices don't read them again; they take their base from
        // this remembered offset.
        sharedAt = vertexAt;
        sharedRead = true;
        // Advances by the mesh's own count, the one countMeshData added up, even when the
        // positions came from the skinned copy.
        vertexAt += mesh->sharedVertexData->vertexCount;
      }
      base = sharedAt;
    } else if (sub->vertexData) {
      const Ogre::VertexData* data = sub->vertexData;
      Ogre::SubEntity* subEntity = entity->getSubEntity(i);
      if (skinned && subEntity->_getSkelAnimVertexData()) data = subEntity->_getSkelAnimVertexData();
      readPositions(data, position, orientation, scale, vertices, vertexAt);
      vertexAt += sub->vertexData->vertexCount;
    }
    readIndices(sub->indexData, static_cast<std::uint32_t>(base), indices, indexAt);
    if (sub->indexData) indexAt += sub->indexData->indexCount;
  }
}

bool intersectObjectMesh(const Ogre::Ray& ray, CGameObject* object, Ogre::Vector3& hit) {
  Ogre::Entity* entity = object ? object->entity : nullptr;
  if (!entity) return false;
  Ogre::SceneNode* node = entity->getParentSceneNode();
  if (!node) return false;

  const bool request = object->softwareAnimation;
  // The request must stand before the triangles are collected, because collectMeshTriangles looks
  // at the request count to choose between the skinned copy and the bind pose. It is taken back
  // afterwards so that the entity's count stays balanced.
  if (request) entity->addSoftwareAnimationRequest(true);
  std::vector<Ogre::Vector3> vertices;
  std::vector<std::uint32_t> indices;
  // The node's world transform, scale included: the polygons are tested where and at the
  // size they are drawn, also under a scaled parent node.
  collectMeshTriangles(entity, node->_getDerivedPosition(), node->_getDerivedOrientation(), node->_getDerivedScale(), vertices,
                       indices);
  if (request) entity->removeSoftwareAnimationRequest(true);

  bool found = false;
  Ogre::Real closest = 0;
  // Three indices make one triangle; one or two left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Only the front side of a triangle counts.
    const std::pair<bool, Ogre::Real> r = Ogre::Math::intersects(ray, vertices[a], vertices[b], vertices[c], true, false);
    // The strict comparison keeps the earlier triangle when two are equally far away.
    if (r.first && (!found || r.second < closest)) {
      closest = r.second;
      found = true;
    }
  }
  // `hit` is written only on success, so a miss leaves the caller's value as it was.
  if (found) hit = ray.getPoint(closest);
  return found;
}
