// The demo's showcase pieces: a sky picture for the sky dome and a glowing wisp, a small box
// on the one bone of its own skeleton, whose animation "circle" carries it round a ring, so
// that a ribbon trail on that bone has a path to draw.
#include <OgreBone.h>
#include <OgreHardwareBufferManager.h>
#include <OgreImage.h>
#include <OgreKeyFrame.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Kit.h"

namespace kit {
namespace {

using Ogre::Vector3;

const char* kGroup = "General";
constexpr float kWispRadius = 90.0f;
constexpr float kWispLength = 3.0f;
// The ring's centre in the skeleton's space: a ribbon trail reads the bone's position there,
// so the wisp's node stays at the world origin and the ring is placed by the animation.
const Vector3 kWispCentre(-140, 120, 170);

// Sky: deep blue at the top to a pale haze at the horizon, with soft bands of cloud.
void writeSky(const std::string& path) {
  const int w = 128, h = 128;
  std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / (h - 1);  // 0 at the top
      float cloud = 0.5f + 0.5f * std::sin(x * 0.15f + std::sin(y * 0.2f) * 2.0f) * std::sin(y * 0.11f);
      cloud = cloud > 0.7f ? (cloud - 0.7f) / 0.3f : 0.0f;
      const float r = 30 + 150 * t, g = 60 + 140 * t, b = 150 + 90 * t;
      std::uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<std::uint8_t>(r + (235 - r) * cloud * 0.8f);
      p[1] = static_cast<std::uint8_t>(g + (235 - g) * cloud * 0.8f);
      p[2] = static_cast<std::uint8_t>(b + (240 - b) * cloud * 0.8f);
    }
  }
  Ogre::Image image;
  image.loadDynamicImage(pixels.data(), w, h, 1, Ogre::PF_BYTE_RGB);
  image.save(path);
}

// One bone at the origin; "circle" moves it once round a ring in the X-Y plane about kWispCentre.
void writeWispSkeleton(const std::string& folder) {
  Ogre::SkeletonPtr skel = Ogre::SkeletonManager::getSingleton().create("00_demo_wisp.skeleton", kGroup, true);
  Ogre::Bone* bone = skel->createBone("00_demo_wisp_bone", 0);
  skel->setBindingPose();
  Ogre::Animation* anim = skel->createAnimation("circle", kWispLength);
  Ogre::NodeAnimationTrack* track = anim->createNodeTrack(0, bone);
  const int keys = 24;
  for (int i = 0; i <= keys; ++i) {
    const float a = 2.0f * Ogre::Math::PI * i / keys;
    Ogre::TransformKeyFrame* kf = track->createNodeKeyFrame(kWispLength * i / keys);
    kf->setTranslate(kWispCentre +
                     Vector3(kWispRadius * std::cos(a), kWispRadius * std::sin(a), 15.0f * std::sin(2 * a)));
  }
  Ogre::SkeletonSerializer().exportSkeleton(skel.get(), folder + "/00_demo_wisp.skeleton");
}

// A box of half size 6 on bone 0, positions and normals, material "00_lamp".
void writeWispMesh(const std::string& folder) {
  std::vector<float> data;
  std::vector<std::uint16_t> idx;
  const float s = 6.0f;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = -1; sign <= 1; sign += 2) {
      Vector3 n = Vector3::ZERO;
      n[axis] = static_cast<float>(sign);
      const Vector3 u = axis == 2 ? Vector3::UNIT_X : Vector3::UNIT_Z;
      Vector3 v = n.crossProduct(u);
      const Vector3 c = n * s;
      const auto base = static_cast<std::uint16_t>(data.size() / 6);
      for (const auto& corner : {-u - v, u - v, u + v, -u + v}) {
        const Vector3 p = c + corner * s;
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
      }
      for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<std::uint16_t>(base + k));
    }
  }
  Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("00_demo_wisp.mesh", kGroup);
  Ogre::SubMesh* sm = mesh->createSubMesh();
  sm->useSharedVertices = false;
  sm->vertexData = new Ogre::VertexData();
  sm->vertexData->vertexCount = data.size() / 6;
  sm->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
  sm->vertexData->vertexDeclaration->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
  auto vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
      24, sm->vertexData->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
  vbuf->writeData(0, vbuf->getSizeInBytes(), data.data());
  sm->vertexData->vertexBufferBinding->setBinding(0, vbuf);
  auto ibuf = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
      Ogre::HardwareIndexBuffer::IT_16BIT, idx.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
  ibuf->writeData(0, ibuf->getSizeInBytes(), idx.data());
  sm->indexData->indexBuffer = ibuf;
  sm->indexData->indexCount = idx.size();
  if (!Ogre::MaterialManager::getSingleton().resourceExists("00_lamp", kGroup))
    Ogre::MaterialManager::getSingleton().create("00_lamp", kGroup);
  sm->setMaterialName("00_lamp", kGroup);
  for (unsigned i = 0; i < sm->vertexData->vertexCount; ++i) {
    Ogre::VertexBoneAssignment vba;
    vba.vertexIndex = i;
    vba.boneIndex = 0;
    vba.weight = 1.0f;
    sm->addBoneAssignment(vba);
  }
  // The bounds take in the whole ring, so the wisp is not culled while it circles.
  const Vector3 reach(kWispRadius + 2 * s, kWispRadius + 2 * s, 15 + 2 * s);
  mesh->_setBounds(Ogre::AxisAlignedBox(kWispCentre - reach, kWispCentre + reach), false);
  mesh->_setBoundingSphereRadius((kWispCentre + reach).length());
  Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().getByName("00_demo_wisp.skeleton", kGroup);
  mesh->_notifySkeleton(skeleton);
  Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "/00_demo_wisp.mesh");
  Ogre::MeshManager::getSingleton().remove(mesh);
}

}  // namespace

void writeShowcase(const std::string& data) {
  writeSky(data + "/textures/00_demo_sky.png");
  writeWispSkeleton(data + "/skeletons");
  writeWispMesh(data + "/meshes");
}

}  // namespace kit
