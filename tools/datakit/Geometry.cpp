// Meshes and skeletons of the kit, built in code and written with Ogre's serializers.
// The world is Z-up (floors lie in the X-Y plane, heights are Z) and characters face +X.
#include <OgreBone.h>
#include <OgreHardwareBufferManager.h>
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
#include <functional>

#include "Kit.h"

namespace kit {
namespace {

using Ogre::Quaternion;
using Ogre::Vector3;

const char* kGroup = "General";

Quaternion rot(float degrees, const Vector3& axis) { return Quaternion(Ogre::Degree(degrees), axis); }

// ---------------------------------------------------------------- meshes

struct Vertex {
  Vector3 pos;
  Vector3 normal;
  float u, v;
  int bone;  // -1: not skinned
};

struct Part {
  explicit Part(std::string m) : material(std::move(m)) {}
  std::string material;
  bool normals = true;
  bool uvs = true;
  std::vector<Vertex> verts;
  std::vector<uint32_t> idx;
};

// A quad from four corners given counter-clockwise as seen from the side it faces.
void addQuad(Part& p, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, int bone = -1,
             float uvScale = 1.0f) {
  Vector3 n = (b - a).crossProduct(d - a).normalisedCopy();
  auto base = static_cast<uint32_t>(p.verts.size());
  p.verts.push_back({a, n, 0, uvScale, bone});
  p.verts.push_back({b, n, uvScale, uvScale, bone});
  p.verts.push_back({c, n, uvScale, 0, bone});
  p.verts.push_back({d, n, 0, 0, bone});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) p.idx.push_back(base + i);
}

void addBox(Part& p, const Vector3& c, const Vector3& h, int bone = -1) {
  const Vector3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
  addQuad(p, c + x - y - z, c + x + y - z, c + x + y + z, c + x - y + z, bone);  // +X
  addQuad(p, c - x + y - z, c - x - y - z, c - x - y + z, c - x + y + z, bone);  // -X
  addQuad(p, c + x + y - z, c - x + y - z, c - x + y + z, c + x + y + z, bone);  // +Y
  addQuad(p, c - x - y - z, c + x - y - z, c + x - y + z, c - x - y + z, bone);  // -Y
  addQuad(p, c - x - y + z, c + x - y + z, c + x + y + z, c - x + y + z, bone);  // +Z
  addQuad(p, c - x + y - z, c + x + y - z, c + x - y - z, c - x - y - z, bone);  // -Z
}

// A grid of nx * ny cells facing +Z over [x0, x1] x [y0, y1]; vertices are shared between cells.
// height(x, y) gives Z; skip(i, j) leaves a cell out (gaps and holes).
void addGrid(Part& p, float x0, float y0, float x1, float y1, int nx, int ny,
             const std::function<float(float, float)>& height, const std::function<bool(int, int)>& skip,
             float uvTiles = 1.0f) {
  auto base = static_cast<uint32_t>(p.verts.size());
  const float dx = (x1 - x0) / nx, dy = (y1 - y0) / ny;
  for (int j = 0; j <= ny; ++j) {
    for (int i = 0; i <= nx; ++i) {
      float x = x0 + dx * i, y = y0 + dy * j;
      float z = height(x, y);
      Vector3 n(height(x - dx, y) - height(x + dx, y), height(x, y - dy) - height(x, y + dy), 2 * dx);
      p.verts.push_back({Vector3(x, y, z), n.normalisedCopy(), uvTiles * i / nx, uvTiles * (ny - j) / ny, -1});
    }
  }
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      if (skip && skip(i, j)) continue;
      uint32_t a = base + j * (nx + 1) + i, b = a + 1, c = a + nx + 2, d = a + nx + 1;
      for (uint32_t k : {a, b, c, a, c, d}) p.idx.push_back(k);
    }
  }
}

void saveMesh(const std::string& folder, const std::string& name, const std::vector<Part>& parts,
              const std::string& skeleton = "", Ogre::MeshVersion version = Ogre::MESH_VERSION_LATEST) {
  Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, kGroup);
  Ogre::AxisAlignedBox box;
  for (const Part& part : parts) {
    Ogre::SubMesh* sm = mesh->createSubMesh();
    sm->useSharedVertices = false;
    sm->vertexData = new Ogre::VertexData();
    sm->vertexData->vertexCount = part.verts.size();
    Ogre::VertexDeclaration* decl = sm->vertexData->vertexDeclaration;
    size_t stride = 0;
    decl->addElement(0, stride, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    stride += 12;
    if (part.normals) {
      decl->addElement(0, stride, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
      stride += 12;
    }
    if (part.uvs) {
      decl->addElement(0, stride, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
      stride += 8;
    }
    std::vector<float> data;
    data.reserve(part.verts.size() * stride / 4);
    for (const Vertex& v : part.verts) {
      data.insert(data.end(), {v.pos.x, v.pos.y, v.pos.z});
      if (part.normals) data.insert(data.end(), {v.normal.x, v.normal.y, v.normal.z});
      if (part.uvs) data.insert(data.end(), {v.u, v.v});
      box.merge(v.pos);
    }
    auto vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        stride, part.verts.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    vbuf->writeData(0, vbuf->getSizeInBytes(), data.data());
    sm->vertexData->vertexBufferBinding->setBinding(0, vbuf);

    const bool wide = part.verts.size() > 65535;
    auto ibuf = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, part.idx.size(),
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    if (wide) {
      ibuf->writeData(0, ibuf->getSizeInBytes(), part.idx.data());
    } else {
      std::vector<uint16_t> small(part.idx.begin(), part.idx.end());
      ibuf->writeData(0, ibuf->getSizeInBytes(), small.data());
    }
    sm->indexData->indexBuffer = ibuf;
    sm->indexData->indexCount = part.idx.size();
    // A submesh keeps its material name only when the material exists.
    if (!Ogre::MaterialManager::getSingleton().resourceExists(part.material, kGroup))
      Ogre::MaterialManager::getSingleton().create(part.material, kGroup);
    sm->setMaterialName(part.material, kGroup);

    for (size_t i = 0; i < part.verts.size(); ++i) {
      if (part.verts[i].bone < 0) continue;
      Ogre::VertexBoneAssignment vba;
      vba.vertexIndex = static_cast<unsigned int>(i);
      vba.boneIndex = static_cast<unsigned short>(part.verts[i].bone);
      vba.weight = 1.0f;
      sm->addBoneAssignment(vba);
    }
  }
  mesh->_setBounds(box, false);
  mesh->_setBoundingSphereRadius((box.getMaximum() - box.getMinimum()).length() * 0.5f);
  if (!skeleton.empty()) {
    Ogre::SkeletonPtr skel = Ogre::SkeletonManager::getSingleton().getByName(skeleton, kGroup);
    mesh->_notifySkeleton(skel);
  }
  Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "/" + name, version);
  Ogre::MeshManager::getSingleton().remove(mesh);
}

const auto kFlat = [](float, float) { return 0.0f; };
const std::function<bool(int, int)> kAll;

// ---------------------------------------------------------------- skeletons

struct BoneDef {
  std::string name;
  int parent;
  Vector3 pos;
  Quaternion orient;
};

struct Key {
  float time;
  Vector3 move;     // relative to the binding pose
  Quaternion turn;  // relative to the binding pose
};

struct Track {
  int bone;
  std::vector<Key> keys;
};

struct AnimDef {
  std::string name;
  float length;
  std::vector<Track> tracks;
};

Ogre::SkeletonPtr saveSkeleton(const std::string& folder, const std::string& name, const std::vector<BoneDef>& bones,
                               const std::vector<AnimDef>& anims, bool keep) {
  Ogre::SkeletonPtr skel = Ogre::SkeletonManager::getSingleton().create(name, kGroup, true);
  for (size_t i = 0; i < bones.size(); ++i) {
    Ogre::Bone* b = skel->createBone(bones[i].name, static_cast<unsigned short>(i));
    b->setPosition(bones[i].pos);
    b->setOrientation(bones[i].orient);
    if (bones[i].parent >= 0) skel->getBone(static_cast<unsigned short>(bones[i].parent))->addChild(b);
  }
  skel->setBindingPose();
  for (const AnimDef& a : anims) {
    Ogre::Animation* anim = skel->createAnimation(a.name, a.length);
    for (const Track& t : a.tracks) {
      Ogre::NodeAnimationTrack* track =
          anim->createNodeTrack(static_cast<unsigned short>(t.bone), skel->getBone(static_cast<unsigned short>(t.bone)));
      for (const Key& k : t.keys) {
        Ogre::TransformKeyFrame* kf = track->createNodeKeyFrame(k.time);
        kf->setTranslate(k.move);
        kf->setRotation(k.turn);
      }
    }
  }
  Ogre::SkeletonSerializer().exportSkeleton(skel.get(), folder + "/" + name);
  if (!keep) Ogre::SkeletonManager::getSingleton().remove(skel);
  return skel;
}

// A swing of one bone about an axis: 0 at the ends, +deg at a quarter, -deg at three quarters.
Track swing(int bone, float length, float deg, const Vector3& axis, float phase = 0.0f) {
  Track t{bone, {}};
  for (int i = 0; i <= 8; ++i) {
    float f = i / 8.0f;
    float a = deg * std::sin((f + phase) * 2.0f * Ogre::Math::PI);
    t.keys.push_back({f * length, Vector3::ZERO, rot(a, axis)});
  }
  return t;
}

// Up and down along Z, back to rest at the ends.
Track bob(int bone, float length, float height) {
  Track t{bone, {}};
  for (int i = 0; i <= 4; ++i) {
    float f = i / 4.0f;
    t.keys.push_back({f * length, Vector3(0, 0, height * std::sin(f * 2.0f * Ogre::Math::PI)), Quaternion::IDENTITY});
  }
  return t;
}

// The hero: bone handles are the same in every file; the files differ in their binding poses.
enum GuyBone { kPelvis, kSpine, kHead, kJaw, kLArm, kRArm, kLLeg, kRLeg };

std::vector<BoneDef> guyBones(float armOut, float pelvisZ, float headPitch, float spineLean) {
  return {
      {"01_guy_pelvis", -1, Vector3(0, 0, pelvisZ), Quaternion::IDENTITY},
      {"01_guy_spine", kPelvis, Vector3(0, 0, 20), rot(spineLean, Vector3::UNIT_Y)},
      {"01_guy_head", kSpine, Vector3(0, 0, 50), rot(headPitch, Vector3::UNIT_Y)},
      {"01_guy_rot_01", kHead, Vector3(8, 0, -5), Quaternion::IDENTITY},
      {"01_guy_l_arm", kSpine, Vector3(0, 22, 45), rot(-armOut, Vector3::UNIT_X)},
      {"01_guy_r_arm", kSpine, Vector3(0, -22, 45), rot(armOut, Vector3::UNIT_X)},
      {"01_guy_l_leg", kPelvis, Vector3(0, 10, 0), Quaternion::IDENTITY},
      {"01_guy_r_leg", kPelvis, Vector3(0, -10, 0), Quaternion::IDENTITY},
  };
}

enum ChestBone { kChestBase, kChestLid, kChestLock };

std::vector<BoneDef> chestBones() {
  return {
      {"00_chest_base", -1, Vector3::ZERO, Quaternion::IDENTITY},
      {"00_chest_lid", kChestBase, Vector3(-30, 0, 40), Quaternion::IDENTITY},
      {"00_chest_rot_01", kChestBase, Vector3(32, 0, 25), Quaternion::IDENTITY},
  };
}

// The camera rig: the camera hangs on the first bone, turned so that it looks along +Y with +Z up.
std::vector<BoneDef> camBones() {
  return {
      {"00_anim_cam_bone", -1, Vector3::ZERO, rot(90, Vector3::UNIT_X)},
      {"00_anim_cam_aim", 0, Vector3(0, 0, -100), Quaternion::IDENTITY},
  };
}

// A camera path: the rig's first bone moves through the given points (relative to the binding pose)
// and turns about the world Z axis by yaw degrees over the whole path.
AnimDef camPath(const std::string& name, float length, const std::vector<Vector3>& points, float yaw) {
  Track t{0, {}};
  for (size_t i = 0; i < points.size(); ++i) {
    float f = points.size() > 1 ? float(i) / float(points.size() - 1) : 0.0f;
    // The bone's binding orientation turns +Z into +Y, so a turn about world Z is a turn about local Y.
    t.keys.push_back({f * length, points[i], rot(yaw * f, Vector3::UNIT_Y)});
  }
  return {name, length, {t}};
}

}  // namespace

void writeSkeletons(const std::string& folder) {
  // The hero's own skeleton and the four files whose animations are linked to it.
  saveSkeleton(folder, "01_guy.skeleton", guyBones(0, 90, 0, 0), {}, true);
  saveSkeleton(folder, "01_guy_idle.skeleton", guyBones(8, 90, 0, 0),
               {{"idle", 2.0f, {swing(kSpine, 2.0f, 3, Vector3::UNIT_X), swing(kLArm, 2.0f, 4, Vector3::UNIT_Y),
                                swing(kRArm, 2.0f, 4, Vector3::UNIT_Y, 0.5f), bob(kPelvis, 2.0f, 1.5f)}}},
               false);
  saveSkeleton(folder, "01_guy_walk.skeleton", guyBones(3, 88, 0, 4),
               {{"walk", 1.0f, {swing(kLLeg, 1.0f, 25, Vector3::UNIT_Y), swing(kRLeg, 1.0f, 25, Vector3::UNIT_Y, 0.5f),
                                swing(kLArm, 1.0f, 20, Vector3::UNIT_Y, 0.5f), swing(kRArm, 1.0f, 20, Vector3::UNIT_Y),
                                bob(kPelvis, 0.5f, 2.0f)}}},
               false);
  saveSkeleton(folder, "01_guy_dlg.skeleton", guyBones(5, 90, 6, 0),
               {{"dlg", 3.0f, {swing(kHead, 3.0f, 8, Vector3::UNIT_Y), swing(kJaw, 0.5f, 15, Vector3::UNIT_Y),
                               swing(kRArm, 3.0f, 15, Vector3::UNIT_Y)}}},
               false);
  saveSkeleton(folder, "01_guy_rassugd.skeleton", guyBones(12, 90, -4, 6),
               {{"rassugd", 2.5f, {swing(kLArm, 2.5f, 40, Vector3::UNIT_X), swing(kRArm, 2.5f, 30, Vector3::UNIT_Y),
                                   swing(kHead, 2.5f, 10, Vector3::UNIT_Z)}}},
               false);

  // The prop: its own skeleton plus two files with more animations (one of them on the "rot" bone,
  // which animatable objects count as a mouth bone).
  saveSkeleton(folder, "00_chest.skeleton", chestBones(), {}, true);
  saveSkeleton(folder, "00_chest_open.skeleton", chestBones(),
               {{"open",
                 1.5f,
                 {{kChestLid,
                   {{0.0f, Vector3::ZERO, Quaternion::IDENTITY},
                    {0.75f, Vector3::ZERO, rot(-40, Vector3::UNIT_Y)},
                    {1.5f, Vector3::ZERO, rot(-75, Vector3::UNIT_Y)}}}}}},
               false);
  saveSkeleton(folder, "00_chest_talk.skeleton", chestBones(),
               {{"talk", 1.0f, {swing(kChestLock, 0.25f, 20, Vector3::UNIT_Y)}}}, false);

  // The camera rig and its paths.
  saveSkeleton(folder, "00_cam_rig.skeleton", camBones(), {}, true);
  saveSkeleton(folder, "00_anim_cam_01_01.skeleton", camBones(),
               {camPath("a", 4.0f, {Vector3(0, 0, 0), Vector3(200, -100, 0), Vector3(400, -100, 50)}, 30)}, false);
  saveSkeleton(folder, "00_anim_cam_01_02.skeleton", camBones(),
               {camPath("a", 2.0f, {Vector3(0, 0, 0), Vector3(-300, 0, 100)}, -45)}, false);
  // A short path that the camera manager plays at a tenth of the speed.
  saveSkeleton(folder, "00_anim_cam_06_14.skeleton", camBones(),
               {camPath("a", 0.5f, {Vector3(0, 0, 0), Vector3(100, 0, 0)}, 10)}, false);
  saveSkeleton(folder, "01_01_anim_cam_go.skeleton", camBones(),
               {camPath("go", 3.0f, {Vector3(0, 0, 0), Vector3(0, 300, 0), Vector3(0, 600, 150)}, 90)}, false);
}

// The dialog fixture's characters wear the prop's mesh: body animations on the lid, a
// mouth ("rot" bone) animation on the lock.
void writeDialogSkeletons(const std::string& folder) {
  saveSkeleton(folder, "00_dlg_body.skeleton", chestBones(),
               {{"dlg", 1.0f, {swing(kChestLid, 1.0f, 30, Vector3::UNIT_Y)}},
                {"dlgw", 1.0f, {swing(kChestLid, 1.0f, 20, Vector3::UNIT_X)}},
                {"static", 2.0f, {swing(kChestLid, 2.0f, 2, Vector3::UNIT_Y)}}},
               false);
  saveSkeleton(folder, "00_dlg_lip.skeleton", chestBones(),
               {{"rotc", 0.5f, {swing(kChestLock, 0.5f, 25, Vector3::UNIT_Y)}}}, false);
}

// The 3D logo's parts: a block on one bone whose animation "a" swings it once in 1.2 s.
void writeLogoGeometry(const std::string& data) {
  const std::vector<BoneDef> bones = {{"00_logo_root", -1, Vector3::ZERO, Quaternion::IDENTITY}};
  saveSkeleton(data + "/skeletons", "00_logo_part.skeleton", bones,
               {{"a", 1.2f, {swing(0, 1.2f, 35, Vector3::UNIT_Z)}}}, true);
  Part p{"logo/part"};
  addBox(p, Vector3::ZERO, Vector3(40, 10, 25), 0);
  saveMesh(data + "/meshes", "00_logo_part.mesh", {p}, "00_logo_part.skeleton");
  Ogre::SkeletonManager::getSingleton().remove("00_logo_part.skeleton", kGroup);
}

// The foreign folder's geometry: a crate in the oldest mesh format this Ogre writes, and a
// bell whose own skeleton holds its animation "swing" (no other file has it).
void writeForeignGeometry(const std::string& folder) {
  {
    Part p{"99_zip_paint"};
    addBox(p, Vector3::ZERO, Vector3(40, 40, 40));
    saveMesh(folder, "99_old_crate.mesh", {p}, "", Ogre::MESH_VERSION_1_0);
  }
  const std::vector<BoneDef> bones = {{"99_bell_root", -1, Vector3::ZERO, Quaternion::IDENTITY},
                                      {"99_bell_cup", 0, Vector3(0, 0, 60), Quaternion::IDENTITY}};
  saveSkeleton(folder, "99_bell.skeleton", bones, {{"swing", 2.0f, {swing(1, 2.0f, 25, Vector3::UNIT_Y)}}}, true);
  Part p{"99_data_paint"};
  addBox(p, Vector3(0, 0, 30), Vector3(8, 8, 30), 0);
  addBox(p, Vector3(0, 0, 45), Vector3(25, 25, 15), 1);
  saveMesh(folder, "99_bell.mesh", {p}, "99_bell.skeleton");
  Ogre::SkeletonManager::getSingleton().remove("99_bell.skeleton", kGroup);
}

void writeMeshes(const std::string& folder) {
  {  // 00_box: a 100-unit cube centred on its origin.
    Part p{"00_wood"};
    addBox(p, Vector3::ZERO, Vector3(50, 50, 50));
    saveMesh(folder, "00_box.mesh", {p});
  }
  {  // 00_plane: 200 x 200 in the X-Y plane, facing +Z, texture tiled four times.
    Part p{"00_checker"};
    addGrid(p, -100, -100, 100, 100, 4, 4, kFlat, kAll, 4.0f);
    saveMesh(folder, "00_plane.mesh", {p});
  }
  {  // 00_quad: 100 x 100 in the X-Y plane facing +Z, the texture once (cut-outs, pictures, signs).
    Part p{"00_white"};
    addGrid(p, -50, -50, 50, 50, 1, 1, kFlat, kAll);
    saveMesh(folder, "00_quad.mesh", {p});
  }
  {  // 00_multi: four submeshes, the last one in "00_empty" (an invisible click zone).
    Part a{"00_multi_a"}, b{"00_multi_b"}, c{"00_multi_c"}, e{"00_empty"};
    addBox(a, Vector3(0, 0, 20), Vector3(40, 40, 20));
    addBox(b, Vector3(0, 0, 60), Vector3(25, 25, 20));
    addBox(c, Vector3(0, 0, 90), Vector3(10, 10, 10));
    addBox(e, Vector3(0, 0, 50), Vector3(60, 60, 60));
    saveMesh(folder, "00_multi.mesh", {a, b, c, e});
  }

  // Walk meshes: floors for the hero's way-point search, 1000 x 1000 centred on the origin.
  auto walk = [](void) {
    Part p{"00_walk"};
    p.uvs = false;
    return p;
  };
  {
    Part p = walk();
    addGrid(p, -500, -500, 500, 500, 10, 10, kFlat, kAll);
    saveMesh(folder, "00_wp_flat.mesh", {p});
  }
  {  // a strip 100 wide across the whole floor, from x = -50 to 50, has no floor
    Part p = walk();
    addGrid(p, -500, -500, 500, 500, 20, 10, kFlat, [](int i, int) { return i == 9 || i == 10; });
    saveMesh(folder, "00_wp_gap.mesh", {p});
  }
  {  // five treads 200 long along X, each 20 higher than the last, joined by risers
    Part p = walk();
    for (int s = 0; s < 5; ++s) {
      float x0 = -500.0f + 200.0f * s, z = 20.0f * s;
      addGrid(p, x0, -500, x0 + 200, 500, 2, 10, [z](float, float) { return z; }, kAll);
      if (s > 0) addQuad(p, {x0, 500, z - 20}, {x0, -500, z - 20}, {x0, -500, z}, {x0, 500, z});
    }
    saveMesh(folder, "00_wp_steps.mesh", {p});
  }
  {  // a 200 x 200 hole in the middle
    Part p = walk();
    addGrid(p, -500, -500, 500, 500, 20, 20, kFlat, [](int i, int j) { return i >= 8 && i < 12 && j >= 8 && j < 12; });
    saveMesh(folder, "00_wp_hole.mesh", {p});
  }
  {  // 4000 x 4000 of gentle waves, 200 x 200 cells: 80,000 triangles
    Part p = walk();
    p.normals = false;
    addGrid(p, -2000, -2000, 2000, 2000, 200, 200,
            [](float x, float y) { return 5.0f * std::sin(x / 150.0f) * std::cos(y / 150.0f); }, kAll);
    saveMesh(folder, "00_wp_large.mesh", {p});
  }

  {  // 01_guy: the hero, boxes on the bones of 01_guy.skeleton, about 190 tall, facing +X.
    Part body{"01_guy_body"}, head{"01_guy_head"};
    addBox(body, Vector3(0, 0, 95), Vector3(10, 16, 10), kPelvis);
    addBox(body, Vector3(0, 0, 135), Vector3(10, 18, 25), kSpine);
    addBox(body, Vector3(0, 27, 128), Vector3(5, 5, 28), kLArm);
    addBox(body, Vector3(0, -27, 128), Vector3(5, 5, 28), kRArm);
    addBox(body, Vector3(0, 10, 45), Vector3(7, 7, 45), kLLeg);
    addBox(body, Vector3(0, -10, 45), Vector3(7, 7, 45), kRLeg);
    addBox(head, Vector3(0, 0, 175), Vector3(10, 10, 13), kHead);
    addBox(head, Vector3(11, 0, 160), Vector3(3, 6, 3), kJaw);
    saveMesh(folder, "01_guy.mesh", {body, head}, "01_guy.skeleton");
  }
  {  // 00_chest: the animatable prop, a box with a lid and a lock.
    Part p{"00_chest"};
    addBox(p, Vector3(0, 0, 20), Vector3(30, 20, 20), kChestBase);
    addBox(p, Vector3(0, 0, 45), Vector3(31, 21, 5), kChestLid);
    addBox(p, Vector3(32, 0, 25), Vector3(2, 5, 5), kChestLock);
    saveMesh(folder, "00_chest.mesh", {p}, "00_chest.skeleton");
  }
  {  // 00_cam_rig: the camera rig's carrier, a small invisible box on the rig skeleton.
    Part p{"00_empty"};
    addBox(p, Vector3::ZERO, Vector3(5, 5, 5), 0);
    saveMesh(folder, "00_cam_rig.mesh", {p}, "00_cam_rig.skeleton");
  }
}

// The puzzles' rope: a ribbon 6 wide from bone1 at the origin to bone2 at (100, 0, 0), each
// end on its own bone, so that moving the bones stretches it between two points. Its
// bounds cover a whole board, so that a stretched rope is never culled.
void writeRope(const std::string& meshes, const std::string& skeletons) {
  saveSkeleton(skeletons, "00_rope.skeleton",
               {{"bone1", -1, Vector3::ZERO, Quaternion::IDENTITY},
                {"bone2", -1, Vector3(100, 0, 0), Quaternion::IDENTITY}},
               {}, true);
  Part p{"00_white"};
  const int kStart = 0, kEnd = 1;
  p.verts.push_back({Vector3(0, 3, 0), Vector3::NEGATIVE_UNIT_Z, 0, 1, kStart});
  p.verts.push_back({Vector3(100, 3, 0), Vector3::NEGATIVE_UNIT_Z, 1, 1, kEnd});
  p.verts.push_back({Vector3(100, -3, 0), Vector3::NEGATIVE_UNIT_Z, 1, 0, kEnd});
  p.verts.push_back({Vector3(0, -3, 0), Vector3::NEGATIVE_UNIT_Z, 0, 0, kStart});
  for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u}) p.idx.push_back(k);
  // Invisible corners that widen the bounds to the board.
  for (const Vector3& c : {Vector3(-2000, -2000, -2000), Vector3(2000, 2000, 2000)})
    p.verts.push_back({c, Vector3::UNIT_Z, 0, 0, kStart});
  saveMesh(meshes, "00_rope.mesh", {p}, "00_rope.skeleton");
}

}  // namespace kit

namespace kit {

void writeSuperEffectRigs(const std::string& skeletons, const std::string& meshes) {
  for (int i = 1; i <= 3; ++i) {
    const std::string n = "0" + std::to_string(i);
    const std::string skel = "00_super_effect_anim_obj_" + n + ".skeleton";
    saveSkeleton(skeletons, skel, {{"00_anim_obj_bone_" + n, -1, Vector3::ZERO, Quaternion::IDENTITY}},
                 {{"start", 1.0f, {bob(0, 1.0f, 10.0f * i)}}}, true);
    Part p{"00_wood"};
    addBox(p, Vector3::ZERO, Vector3(6, 6, 6), 0);
    saveMesh(meshes, "00_super_effect_anim_obj_" + n + ".mesh", {p}, skel);
  }
}

}  // namespace kit

namespace kit {

void writePropSkeleton(const std::string& folder, const std::string& file, const std::vector<std::string>& names) {
  std::vector<AnimDef> anims;
  float deg = 10;
  for (const std::string& n : names) {
    anims.push_back({n, 1.0f, {swing(kChestLid, 1.0f, deg, Vector3::UNIT_Y)}});
    deg += 5;
  }
  saveSkeleton(folder, file, chestBones(), anims, false);
}

void writeBoneRig(const std::string& folder, const std::string& name, const std::vector<std::string>& bones,
                  const std::vector<std::pair<std::string, float>>& anims, bool withMesh) {
  std::vector<BoneDef> defs;
  for (size_t i = 0; i < bones.size(); ++i)
    defs.push_back({bones[i], i == 0 ? -1 : 0, i == 0 ? Vector3::ZERO : Vector3(0, 0, 20.0f * i),
                    Quaternion::IDENTITY});
  std::vector<AnimDef> list;
  for (const auto& a : anims) list.push_back({a.first, a.second, {bob(0, a.second, 5.0f)}});
  const std::string skel = name + ".skeleton";
  saveSkeleton(folder, skel, defs, list, withMesh);
  if (!withMesh) return;
  Part p{"00_wood"};
  addBox(p, Vector3(0, 0, 10), Vector3(10, 10, 10), 0);
  saveMesh(folder, name + ".mesh", {p}, skel);
}

void writeCamRigPath(const std::string& folder, const std::string& file, const std::string& anim, float length) {
  saveSkeleton(folder, file, camBones(), {camPath(anim, length, {Vector3(0, 0, 0), Vector3(0, 200, 50)}, 20)}, false);
}

}  // namespace kit
