// Loads every resource of the data kit through Ogre with the GL render system in a real window,
// from the kit's own plugins.cfg and resources.cfg, and checks that Ogre logs no error.
#include <gtest/gtest.h>

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreCodec.h>
#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreTextAreaOverlayElement.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "LogLines.h"
#include "TestSupport.h"

namespace {

const std::string kData = KRO_DATA_DIR;
// The std::string wrapper is needed because KRO_BINARY_DIR is a plain string literal here, and two
// character pointers can't be joined with +.
const std::string kDemo = std::string(KRO_BINARY_DIR) + "/demo";
const char* const kGroup = "General";

// What Ogre logged at the critical level, and its warnings, since the last call, so that a
// test can demand a clean log.
std::string takeProblems(kt::LogLines& log) {
  std::string all;
  for (const kt::LogLines::Line& l : log.takeEntries()) {
    // The matching is case sensitive, so a non-critical line saying "warning" in small letters
    // isn't counted. A line at the critical level counts whatever it says.
    if (l.level == Ogre::LML_CRITICAL || l.text.find("WARNING") != std::string::npos ||
        l.text.find("Error") != std::string::npos || l.text.find("legacy") != std::string::npos)
      all += l.text + "\n";
  }
  return all;
}

// The Ogre objects are static: one root, window and scene serve the whole suite, because starting
// Ogre per test would mean a new window each time. A test therefore sees what earlier ones left
// behind, so entities, links and overlays that could disturb others have to be removed by the test
// that made them.
class KitOgre : public ::testing::Test {
 protected:
  // The order matters throughout: log before root, render system before window, window and overlay
  // system before the resources. ASSERT_NE returns from this function on failure, so the steps
  // after it are then skipped.
  static void SetUpTestSuite() {
    kt::makeDirs(std::string(KRO_BINARY_DIR) + "/tests/datakit");
    // Ogre::Root makes a log manager of its own when none exists. Making it first lets the
    // listener hear the root's startup, and leaves this suite to delete it.
    logs = new Ogre::LogManager();
    logs->createLog(std::string(KRO_BINARY_DIR) + "/tests/datakit/ogre.log", true, false, false);
    watch = new kt::LogLines();
    // Attached before the root exists, so that plugin loading and script parsing are heard as
    // well. Those messages wait in the listener until the first test's TearDown takes them.
    logs->getDefaultLog()->addListener(watch);

    root = new Ogre::Root(kData + "/plugins.cfg", "", "");
    // This plugin provides the "scene" codec that the last test asks for by name.
    root->loadPlugin(std::string(KRO_OGRE_PLUGIN_DIR) + "/Plugin_DotScene");
    // The lookup gives null when no loaded plugin registered a render system of this name.
    Ogre::RenderSystem* rs = root->getRenderSystemByName("OpenGL Rendering Subsystem");
    ASSERT_NE(rs, nullptr);
    root->setRenderSystem(rs);
    // False keeps Ogre from opening a window by itself; the next line makes one with a known size.
    root->initialise(false);
    // Textures and hardware buffers need the GL context that comes with this window, so it has to
    // exist before any resource is loaded.
    window = root->createRenderWindow("datakit", 320, 240, false);
    // This creates the overlay and font managers. They must be there before the resource groups
    // are initialised, or the overlay and font scripts would have no one to parse them.
    overlays = new Ogre::OverlaySystem();
    scene = root->createSceneManager();
    // The overlay system puts visible overlays into the render queue through this listener;
    // without it, show() would have no effect on a rendered frame.
    scene->addRenderQueueListener(overlays);
    camera = scene->createCamera("datakit");
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
    window->addViewport(camera);

    Ogre::ConfigFile cf;
    cf.load(kData + "/resources.cfg", "\t:=", true);
    // A section's name becomes the resource group, the key the archive type and the value the
    // path. A line "FileSystem=media" under [General] thus adds the folder media to the group
    // General.
    for (const auto& section : cf.getSettingsBySection())
      for (const auto& kv : section.second)
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(kv.second, kv.first, section.first);
    // The demo's own folder holds its scene files.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(kDemo, "FileSystem", kGroup);
    // Has to come after the locations are added, since it parses the scripts found in them.
    // Materials, overlays, fonts and particle templates are declared here, while meshes, textures
    // and skeletons wait until a test loads them.
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
  }

  static void TearDownTestSuite() {
    // Overlay elements hold hardware buffers: they go before the render system.
    scene->removeRenderQueueListener(overlays);
    delete overlays;
    // The scene manager, the window and the camera go with the root, so those pointers must not be
    // used after this.
    delete root;
    // The root still logs while it shuts down, so the listener and the log manager outlive it.
    // What it logs then is not checked, as the last TearDown has already run.
    logs->getDefaultLog()->removeListener(watch);
    delete watch;
    delete logs;
  }

  // Runs after each test, so a test fails on a logged problem even when its own expectations hold.
  // Taking the entries empties the listener, which keeps one test's problems from being charged to
  // the next.
  void TearDown() override { EXPECT_EQ(takeProblems(*watch), "") << "Ogre logged problems"; }

  static std::vector<std::string> names(const std::string& pattern) {
    auto list = Ogre::ResourceGroupManager::getSingleton().findResourceNames(kGroup, pattern);
    std::vector<std::string> v(list->begin(), list->end());
    // Sorted so that the order of loading, and of any failures, doesn't depend on how the archive
    // lists its files.
    std::sort(v.begin(), v.end());
    return v;
  }

  static Ogre::MeshPtr loadReadableMesh(const std::string& name) {
    // The two trues ask for shadow copies of the vertex and index buffers. The buffers themselves
    // are write-only, so floorAt could not lock them for reading without those copies. The flags
    // matter at the moment of loading: a mesh that is already loaded is handed back as it is.
    return Ogre::MeshManager::getSingleton().load(name, kGroup, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                                  Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
  }

  static Ogre::SkeletonPtr loadSkeleton(const std::string& name, const std::string& group) {
    // The manager returns a general resource pointer; the cast is unchecked, but this manager
    // makes nothing but skeletons.
    return Ogre::static_pointer_cast<Ogre::Skeleton>(Ogre::SkeletonManager::getSingleton().load(name, group));
  }

  static void renderFrames(int n) {
    // The time step is given rather than measured, so particles and other frame-driven effects
    // advance the same on a slow or a fast machine: 20 frames are 20 x 0.05 = 1 second.
    for (int i = 0; i < n; ++i) root->renderOneFrame(0.05f);
  }

  // The suite deletes logs, watch, root and overlays itself. The other three pointers are borrowed
  // from the root.
  static Ogre::LogManager* logs;
  static kt::LogLines* watch;
  static Ogre::Root* root;
  static Ogre::RenderWindow* window;
  static Ogre::OverlaySystem* overlays;
  static Ogre::SceneManager* scene;
  static Ogre::Camera* camera;
};

Ogre::LogManager* KitOgre::logs = nullptr;
kt::LogLines* KitOgre::watch = nullptr;
Ogre::Root* KitOgre::root = nullptr;
Ogre::RenderWindow* KitOgre::window = nullptr;
Ogre::OverlaySystem* KitOgre::overlays = nullptr;
Ogre::SceneManager* KitOgre::scene = nullptr;
Ogre::Camera* KitOgre::camera = nullptr;

// The real check is in TearDown: when this test runs first, the entries it takes are those logged
// during SetUpTestSuite.
TEST_F(KitOgre, SetUpLogsNothingWrong) { EXPECT_FALSE(window->isClosed()); }

// Every material compiles, and every texture that a pass names is found and decodes.
TEST_F(KitOgre, EveryMaterialLoadsWithItsTextures) {
  int count = 0;
  for (const auto& res : Ogre::MaterialManager::getSingleton().getResourceIterator()) {
    Ogre::MaterialPtr m = Ogre::static_pointer_cast<Ogre::Material>(res.second);
    // The origin is the script file a material was parsed from, so it is empty for materials made
    // in code.
    if (m->getGroup() != kGroup || m->getOrigin().empty()) continue;  // Ogre's built-in materials
    SCOPED_TRACE(m->getName());
    ++count;
    m->load();
    ASSERT_TRUE(m->isLoaded());
    // Null would mean that this render system supports none of the material's techniques.
    ASSERT_NE(m->getBestTechnique(), nullptr);
    // Goes through every technique and not just the best one, so that a texture missing from a
    // fallback is found on a machine that never uses that fallback.
    for (const Ogre::Technique* t : m->getTechniques())
      for (const Ogre::Pass* p : t->getPasses())
        for (const Ogre::TextureUnitState* tus : p->getTextureUnitStates()) {
          EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExists(kGroup, tus->getTextureName()))
              << tus->getTextureName();
        }
  }
  // A lower bound, so that the loop can't pass by finding no materials, while new ones can be
  // added without touching the test.
  EXPECT_GE(count, 20);
  std::set<std::string> multiPass = {"00_wall"};
  // 00_wall is pinned to two passes, the first with two texture units, so the kit keeps a material
  // that exercises both.
  EXPECT_EQ(Ogre::MaterialManager::getSingleton().getByName("00_wall")->getTechnique(0)->getNumPasses(), 2u);
  EXPECT_EQ(Ogre::MaterialManager::getSingleton()
                .getByName("00_wall")
                ->getTechnique(0)
                ->getPass(0)
                ->getNumTextureUnitStates(),
            2u);
}

TEST_F(KitOgre, EveryTextureDecodes) {
  // Gathered by file extension instead of through the materials, so an image that no material
  // names is decoded too.
  std::vector<std::string> all;
  for (const char* pattern : {"*.png", "*.jpg", "*.tga"})
    for (const std::string& n : names(pattern)) all.push_back(n);
  EXPECT_GE(all.size(), 13u);
  for (const std::string& n : all) {
    SCOPED_TRACE(n);
    Ogre::TexturePtr t = Ogre::TextureManager::getSingleton().load(n, kGroup);
    EXPECT_GT(t->getWidth(), 0u);
    EXPECT_GT(t->getHeight(), 0u);
  }
}

// Every mesh loads, names only materials that exist, and a skinned mesh finds its skeleton with
// every bone its vertices are assigned to.
TEST_F(KitOgre, EveryMeshLoadsWithMaterialsAndSkeleton) {
  std::vector<std::string> meshes = names("*.mesh");
  EXPECT_GE(meshes.size(), 12u);
  for (const std::string& n : meshes) {
    SCOPED_TRACE(n);
    Ogre::MeshPtr mesh = loadReadableMesh(n);
    ASSERT_GT(mesh->getNumSubMeshes(), 0u);
    for (const Ogre::SubMesh* sm : mesh->getSubMeshes()) {
      // Ogre replaces an unknown material with a default one when an entity is made, so the name
      // is looked up here, where the failure can say which one it was.
      EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(sm->getMaterialName(), kGroup))
          << sm->getMaterialName();
      EXPECT_GT(sm->indexData->indexCount, 0u);
    }
    if (mesh->hasSkeleton()) {
      Ogre::SkeletonPtr skel = mesh->getSkeleton();
      // Stops the test before the null pointer would be used in the loop below.
      ASSERT_TRUE(skel);
      for (const Ogre::SubMesh* sm : mesh->getSubMeshes()) {
        // Assignments are read from the submesh, so a skinned mesh must give each submesh its own
        // vertices: assignments for shared vertices are kept on the mesh.
        EXPECT_FALSE(sm->getBoneAssignments().empty());
        // Bone indices start at 0, so with 8 bones the highest one allowed is 7.
        for (const auto& a : sm->getBoneAssignments()) EXPECT_LT(a.second.boneIndex, skel->getNumBones());
      }
    }
    // An entity of it renders.
    Ogre::Entity* e = scene->createEntity(mesh);
    scene->getRootSceneNode()->attachObject(e);
    renderFrames(1);
    // Destroying the entity also detaches it from the root node, so the next mesh is rendered
    // without this one.
    scene->destroyEntity(e);
  }
}

struct Submeshes {
  const char* mesh;
  // One name per submesh, in submesh order. Comparing the whole list fixes the count as well:
  // 00_multi.mesh must have exactly four submeshes.
  std::vector<std::string> materials;
  const char* skeleton;
};

TEST_F(KitOgre, MeshesHaveTheirSubmeshesAndSkeletons) {
  const Submeshes cases[] = {
      {"00_multi.mesh", {"00_multi_a", "00_multi_b", "00_multi_c", "00_empty"}, ""},
      {"00_quad.mesh", {"00_white"}, ""},
      {"01_guy.mesh", {"01_guy_body", "01_guy_head"}, "01_guy.skeleton"},
      {"00_chest.mesh", {"00_chest"}, "00_chest.skeleton"},
      {"00_cam_rig.mesh", {"00_empty"}, "00_cam_rig.skeleton"},
      {"00_demo_wisp.mesh", {"00_lamp"}, "00_demo_wisp.skeleton"},
      {"00_rope.mesh", {"00_white"}, "00_rope.skeleton"},
  };
  for (const Submeshes& c : cases) {
    SCOPED_TRACE(c.mesh);
    Ogre::MeshPtr mesh = loadReadableMesh(c.mesh);
    std::vector<std::string> mats;
    for (const Ogre::SubMesh* sm : mesh->getSubMeshes()) mats.push_back(sm->getMaterialName());
    EXPECT_EQ(mats, c.materials);
    EXPECT_EQ(mesh->getSkeletonName(), c.skeleton);
  }
}

// Every skeleton loads; each file's bones and animations are as the kit's table promises.
TEST_F(KitOgre, SkeletonsHaveTheirBonesAndAnimations) {
  struct Case {
    const char* file;
    const char* firstBone;
    int bones;
    std::vector<std::string> animations;
  };
  const Case cases[] = {
      {"01_guy.skeleton", "01_guy_pelvis", 8, {}},
      {"01_guy_idle.skeleton", "01_guy_pelvis", 8, {"idle"}},
      {"01_guy_walk.skeleton", "01_guy_pelvis", 8, {"walk"}},
      {"01_guy_dlg.skeleton", "01_guy_pelvis", 8, {"dlg"}},
      {"01_guy_rassugd.skeleton", "01_guy_pelvis", 8, {"rassugd"}},
      {"00_chest.skeleton", "00_chest_base", 3, {}},
      {"00_chest_open.skeleton", "00_chest_base", 3, {"open"}},
      {"00_chest_talk.skeleton", "00_chest_base", 3, {"talk"}},
      {"00_cam_rig.skeleton", "00_anim_cam_bone", 2, {}},
      {"00_anim_cam_01_01.skeleton", "00_anim_cam_bone", 2, {"a"}},
      {"00_anim_cam_01_02.skeleton", "00_anim_cam_bone", 2, {"a"}},
      {"00_anim_cam_06_14.skeleton", "00_anim_cam_bone", 2, {"a"}},
      {"01_01_anim_cam_go.skeleton", "00_anim_cam_bone", 2, {"go"}},
      {"00_demo_wisp.skeleton", "00_demo_wisp_bone", 1, {"circle"}},
      {"00_dlg_body.skeleton", "00_chest_base", 3, {"dlg", "dlgw", "static"}},
      {"00_dlg_lip.skeleton", "00_chest_base", 3, {"rotc"}},
      {"00_logo_part.skeleton", "00_logo_root", 1, {"a"}},
      {"00_super_effect_anim_obj_01.skeleton", "00_anim_obj_bone_01", 1, {"start"}},
      {"00_super_effect_anim_obj_02.skeleton", "00_anim_obj_bone_02", 1, {"start"}},
      {"00_super_effect_anim_obj_03.skeleton", "00_anim_obj_bone_03", 1, {"start"}},
      {"00_rope.skeleton", "bone1", 2, {}},
  };
  // The table has to list every skeleton in the group, so a file added to the kit needs a row
  // here, or this count fails.
  EXPECT_EQ(names("*.skeleton").size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Ogre::SkeletonPtr s = loadSkeleton(c.file, kGroup);
    // Must hold before bone 0 is fetched below, as asking for a bone that doesn't exist is an
    // error.
    ASSERT_EQ(s->getNumBones(), c.bones);
    EXPECT_EQ(s->getBone(0)->getName(), c.firstBone);
    std::vector<std::string> anims;
    // Ogre keeps a skeleton's animations in a map by name, so they come out alphabetically. A row
    // with several names has to list them that way, as "dlg", "dlgw", "static" does.
    for (unsigned short i = 0; i < s->getNumAnimations(); ++i) {
      anims.push_back(s->getAnimation(i)->getName());
      EXPECT_GT(s->getAnimation(i)->getLength(), 0.0f);
      // An animation without node tracks would load and play, yet move no bone.
      EXPECT_GT(s->getAnimation(i)->getNumNodeTracks(), 0u);
    }
    EXPECT_EQ(anims, c.animations);
  }
}

// The hero's four files link to its skeleton (same bone names and handles) and were made with
// different binding poses; the prop's extra files link to the prop.
TEST_F(KitOgre, LinkedSkeletonsGiveTheEntityTheirAnimations) {
  struct Case {
    const char* mesh;
    std::vector<std::string> files;
    // In alphabetical order, as Ogre keeps the states by name; the order of the files above
    // doesn't matter.
    std::vector<std::string> states;
    const char* bone;  // a bone whose binding pose differs between the files
  };
  const Case cases[] = {
      {"01_guy.mesh",
       {"01_guy_idle.skeleton", "01_guy_walk.skeleton", "01_guy_dlg.skeleton", "01_guy_rassugd.skeleton"},
       {"dlg", "idle", "rassugd", "walk"},
       "01_guy_l_arm"},
      {"00_chest.mesh", {"00_chest_open.skeleton", "00_chest_talk.skeleton"}, {"open", "talk"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(c.mesh, kGroup);
    // This is the mesh's shared skeleton and not a copy, so the links added below would be seen by
    // later users of the mesh until they are removed at the end of the loop.
    Ogre::SkeletonPtr skel = mesh->getSkeleton();
    // Holds the distinct orientations seen, so its size equals the number of files only if no two
    // agree. For the hero, four files must give four entries.
    std::set<std::string> poses;
    for (const std::string& f : c.files) {
      Ogre::SkeletonPtr linked = loadSkeleton(f, kGroup);
      // Checked first because the next loop fetches each of the skeleton's bones from the linked
      // file by handle. Animation tracks name bones by handle too, so equal handles must mean the
      // same bone.
      ASSERT_EQ(linked->getNumBones(), skel->getNumBones()) << f;
      for (unsigned short h = 0; h < skel->getNumBones(); ++h)
        EXPECT_EQ(linked->getBone(h)->getName(), skel->getBone(h)->getName()) << f;
      skel->addLinkedSkeletonAnimationSource(f);
      // Ogre 1.12.10 leaves the source's skeleton unset; the game sets it after linking.
      for (const auto& src : skel->getLinkedSkeletonAnimationSources())
        if (src.skeletonName == f) const_cast<Ogre::LinkedSkeletonAnimationSource&>(src).pSkeleton = linked;
      // Kept as text because a quaternion has no ordering for a std::set to use. Orientations that
      // differ by less than the printed precision count as equal.
      if (c.bone) poses.insert(Ogre::StringConverter::toString(linked->getBone(c.bone)->getOrientation()));
    }
    if (c.bone) {
      EXPECT_EQ(poses.size(), c.files.size()) << "binding poses should differ between the files";
    }

    Ogre::Entity* e = scene->createEntity(mesh);
    scene->getRootSceneNode()->attachObject(e);
    // Brings the entity's states up to date with the skeleton and its linked sources, which is
    // where the animation names come from here.
    e->refreshAvailableAnimationState();
    std::vector<std::string> states;
    for (const auto& s : e->getAllAnimationStates()->getAnimationStates()) states.push_back(s.first);
    EXPECT_EQ(states, c.states);
    // Stops here if a name is missing, since getAnimationState throws for an unknown one.
    ASSERT_EQ(states, c.states);
    for (const std::string& s : c.states) {
      Ogre::AnimationState* st = e->getAnimationState(s);
      st->setEnabled(true);
      st->setLoop(true);
      // All states are enabled and moved 0.3 seconds in, so the frames below blend every linked
      // animation at a pose past its start. Looping wraps the time of an animation shorter than
      // that.
      st->addTime(0.3f);
    }
    renderFrames(2);
    scene->destroyEntity(e);
    // Comes after the entity is destroyed, as its states play animations from these sources. Later
    // tests then find the skeleton without links.
    skel->removeAllLinkedSkeletonAnimationSources();
  }
}

// A ray straight down from 1000 above (x, y) against a mesh's triangles: the height of the nearest
// hit, or nothing.
std::optional<float> floorAt(const Ogre::MeshPtr& mesh, float x, float y) {
  std::optional<float> best;
  // The ray starts at height 1000, so a surface above that is not seen.
  const Ogre::Ray ray(Ogre::Vector3(x, y, 1000), Ogre::Vector3::NEGATIVE_UNIT_Z);
  for (const Ogre::SubMesh* sm : mesh->getSubMeshes()) {
    // Reads the submesh's own vertices, so the mesh must not use shared ones: vertexData is null
    // in that case.
    const Ogre::VertexData* vd = sm->vertexData;
    // The position may sit at any offset and in any of the bound buffers; this element tells both.
    const Ogre::VertexElement* pos = vd->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    Ogre::HardwareVertexBufferSharedPtr vb = vd->vertexBufferBinding->getBuffer(pos->getSource());
    // Readable thanks to the shadow copies that loadReadableMesh asks for. The guard unlocks the
    // buffer at the end of each submesh's turn.
    Ogre::HardwareBufferLockGuard vlock(vb, Ogre::HardwareBuffer::HBL_READ_ONLY);
    auto vertex = [&](uint32_t i) {
      float* p;
      // Steps over i whole vertices, then adds the position's offset within one. With 32-byte
      // vertices, vertex 3 starts at byte 96.
      pos->baseVertexPointerToElement(static_cast<uint8_t*>(vlock.pData) + i * vb->getVertexSize(), &p);
      return Ogre::Vector3(p[0], p[1], p[2]);
    };
    const Ogre::IndexData* id = sm->indexData;
    Ogre::HardwareBufferLockGuard ilock(id->indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Indices are 16 or 32 bits wide depending on the mesh, and reading them at the wrong width
    // would give meaningless vertex numbers.
    const bool wide = id->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    auto index = [&](size_t i) -> uint32_t {
      return wide ? static_cast<uint32_t*>(ilock.pData)[i] : static_cast<uint16_t*>(ilock.pData)[i];
    };
    // Takes the indices as a plain triangle list. The bound i + 2 drops an unfinished triangle at
    // the end: 7 indices give triangles at 0 and 3 and none at 6.
    for (size_t i = 0; i + 2 < id->indexCount; i += 3) {
      // The last two arguments accept hits on the front side and refuse those on the back. A
      // triangle facing down therefore counts as no floor, which is how the upward facing is
      // tested.
      auto hit = Ogre::Math::intersects(ray, vertex(index(i)), vertex(index(i + 1)), vertex(index(i + 2)), true,
                                        false);
      // The direction has length 1, so the result is a distance: a hit at 980 is a floor at height
      // 1000 - 980 = 20. The greatest height is kept, which is the first surface the ray meets.
      if (hit.first && (!best || 1000 - hit.second > *best)) best = 1000 - hit.second;
    }
  }
  return best;
}

// The walk meshes have floor where they should, at the heights they should, and none in their gaps
// and holes; their triangles face up.
TEST_F(KitOgre, WalkMeshesHaveFloorGapsStepsAndHoles) {
  struct Case {
    const char* mesh;
    float x, y;
    // Nothing here means that no floor may be found at the point, which is different from a floor
    // at height 0.
    std::optional<float> z;
  };
  // Points lie close to both sides of an edge where it matters: 00_wp_flat has floor at x = 499
  // and none at 501, and 00_wp_hole has none at x = 90 but has at 150. The last row works out its
  // height from a wave, which comes to about 2.46 at (1990, 1990).
  const Case cases[] = {
      {"00_wp_flat.mesh", 0, 0, 0.0f},         {"00_wp_flat.mesh", 499, -499, 0.0f},
      {"00_wp_flat.mesh", 501, 0, std::nullopt},  {"00_wp_gap.mesh", -300, 100, 0.0f},
      {"00_wp_gap.mesh", 300, -100, 0.0f},     {"00_wp_gap.mesh", 0, 0, std::nullopt},
      {"00_wp_gap.mesh", 40, 450, std::nullopt}, {"00_wp_steps.mesh", -450, 0, 0.0f},
      {"00_wp_steps.mesh", -250, 0, 20.0f},    {"00_wp_steps.mesh", 150, 300, 60.0f},
      {"00_wp_steps.mesh", 450, -300, 80.0f},  {"00_wp_hole.mesh", 0, 0, std::nullopt},
      {"00_wp_hole.mesh", 90, -90, std::nullopt}, {"00_wp_hole.mesh", 150, 0, 0.0f},
      {"00_wp_hole.mesh", 0, -120, 0.0f},      {"00_wp_large.mesh", 1990, 1990, 5.0f * std::sin(1990 / 150.0f) * std::cos(1990 / 150.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mesh) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    std::optional<float> z = floorAt(loadReadableMesh(c.mesh), c.x, c.y);
    // Both must have a height or both must lack one, which makes it valid to read *c.z below.
    ASSERT_EQ(z.has_value(), c.z.has_value());
    if (z) {
      // Flat triangles can only approximate the wave of 00_wp_large, hence a tolerance; 0.3 is
      // still far below the 20 between neighbouring heights of the steps.
      EXPECT_NEAR(*z, *c.z, 0.3f);
    }
  }
  Ogre::MeshPtr large = loadReadableMesh("00_wp_large.mesh");
  // Three indices make a triangle, so 80000 triangles take 240000 indices.
  EXPECT_EQ(large->getSubMesh(0)->indexData->indexCount / 3, 80000u);
}

TEST_F(KitOgre, FontRendersLatinAndCyrillic) {
  Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("00_font_01", kGroup);
  ASSERT_TRUE(font);
  // Parsing the script only declared the font; loading it draws the glyphs into a texture, which
  // the measurements below depend on.
  font->load();
  EXPECT_EQ(font->getType(), Ogre::FT_TRUETYPE);
  // The letters A, z, é, Ж and я: plain Latin, accented Latin and Cyrillic, capital and small.
  for (Ogre::Font::CodePoint cp : {0x41u, 0x7au, 0xe9u, 0x416u, 0x44fu}) {
    SCOPED_TRACE(cp);
    EXPECT_GT(font->getGlyphAspectRatio(cp), 0.0f);
    // A rectangle of zeros covers no part of the texture, so such a glyph would draw nothing.
    EXPECT_NE(font->getGlyphTexCoords(cp), Ogre::Font::UVRect(0, 0, 0, 0));
  }
}

TEST_F(KitOgre, OverlaysShowWithTheirElements) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  struct Case {
    const char* overlay;
    std::vector<std::string> elements;
  };
  const Case cases[] = {
      {"00_demo_overlay", {"00_demo_panel", "00_demo_title", "00_demo_hint"}},
      {"00_kit_overlay", {"00_kit_back", "00_kit_slot_01", "00_kit_slot_02", "00_kit_text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    Ogre::Overlay* o = om.getByName(c.overlay);
    ASSERT_NE(o, nullptr);
    for (const std::string& e : c.elements) EXPECT_TRUE(om.hasOverlayElement(e)) << e;
    o->show();
    // Drawing the overlay makes its elements load their materials and fonts, so a problem with one
    // reaches the log that TearDown checks.
    renderFrames(2);
    o->hide();
  }
}

// The texts that show words in the game's fonts (the panel's objective line, the dialogs'
// subtitles and their skip button, the tutorial's pop-up, the hint's box, the menus, the
// loading window, the status line and its rim, the finale's credits) give a space its own
// width: as wide as a letter or wider, the words stand apart as if two spaces were between them.
TEST_F(KitOgre, SentencesInTheGameFontHaveNarrowSpaces) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  // The finale's credits are the location's own overlay, beside its scenes.
  {
    // Read by hand because this folder is not among the resource locations that the suite adds.
    std::ifstream in(std::string(KRO_BINARY_DIR) + "/loc1/04_finale.overlay");
    ASSERT_TRUE(in) << "the finale's overlay";
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    // The stream uses the string's own memory without copying it, so text must stay alive and
    // unchanged until parsing is done. It is declared first and therefore destroyed after the
    // stream.
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("04_finale.overlay", &text[0], text.size()));
    om.parseScript(stream, kGroup);
  }
  // Made before the hidden overlays are gathered below. A new overlay starts hidden, so this one
  // is shown and hidden along with the rest.
  Ogre::Overlay* probe = om.create("kit_space_probe");
  Ogre::OverlayContainer* holder =
      static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", "kit_space_probe_panel"));
  probe->add2D(holder);
  // Every overlay shown, so that each element lays its text out.
  std::vector<Ogre::Overlay*> shown;
  for (auto it = om.getOverlayIterator(); it.hasMoreElements();) {
    Ogre::Overlay* o = it.getNext();
    // Remembers just those that were hidden, so that the clean-up at the end leaves any already
    // visible overlay as it was.
    if (!o->isVisible()) shown.push_back(o);
  }
  for (Ogre::Overlay* o : shown) o->show();
  struct Case {
    const char* element;
    const char* font;
    bool fromTemplate;  // a template the game makes its elements from
  };
  const Case cases[] = {
      {"Comment", "00_font_01", true},
      {"HintComment", "00_font_02", true},
      {"Line", "00_font_01", false},
      {"LineMG", "00_font_01", false},
      {"LineFin", "00_font_01", false},
      {"MainText", "00_font_01", false},
      {"DialogSkipText", "00_font_01", false},
      {"DialogSkipText2", "00_font_01", false},
      {"NewGameText", "00_font_01", false},
      {"TipCaption", "00_font_01", false},
      {"DifficultyNormalX", "00_font_01", false},
      {"LoadingText", "00_font_01", false},
      {"LoadingText2", "00_font_01", false},
      {"MinigameText", "00_font_03", false},
      {"MinigameTextBack", "00_font_03", false},
      {"LineCredits", "00_font_03", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    Ogre::OverlayElement* e = c.fromTemplate
                                  ? om.createOverlayElementFromTemplate(c.element, "", "kit_space_probe_text")
                                  : om.getOverlayElement(c.element);
    ASSERT_NE(e, nullptr);
    // Gives null if the element is of another type, such as a panel, which would have no caption
    // or font to measure.
    auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(e);
    ASSERT_NE(text, nullptr);
    // An element fresh from a template belongs to no overlay and would not be laid out; the others
    // already sit in an overlay of their own.
    if (c.fromTemplate) holder->addChild(text);
    text->setCaption("n n");
    text->show();
    // The space width is read after a frame, once the element has laid out its new caption with
    // its font.
    renderFrames(1);
    const Ogre::FontPtr& font = text->getFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getName(), c.font);
    // Both in the element's relative units: a glyph is its aspect ratio times the character
    // height, narrowed by the viewport's aspect (its height over its width).
    const float aspect = static_cast<float>(window->getHeight()) / static_cast<float>(window->getWidth());
    // With the 320 x 240 window the aspect is 0.75, so a glyph ratio of 0.5 at a character height
    // of 0.04 gives 0.5 x 0.04 x 0.75 = 0.015.
    const float letter = font->getGlyphAspectRatio('n') * text->getCharHeight() * aspect;
    EXPECT_LT(text->getSpaceWidth(), letter) << "space " << text->getSpaceWidth() << ", letter n " << letter;
    // Each template element is made under the same name, so it has to be gone before the next one
    // can be created.
    if (c.fromTemplate) {
      holder->removeChild(text->getName());
      om.destroyOverlayElement(text);
    }
  }
  for (Ogre::Overlay* o : shown) o->hide();
  om.destroyOverlayElement(holder);
  om.destroy(probe);
  // The finale's overlays were parsed for this test alone. Destroying an overlay leaves its
  // elements with the manager, so they are destroyed by name afterwards.
  for (const char* o : {"TextLinesOverlayCredits", "CreditsAddOverlay"}) om.destroy(o);
  for (const char* e : {"LineCredits", "TextPanelCredits", "CreditsAddContainer"}) om.destroyOverlayElement(e);
}

TEST_F(KitOgre, ParticleTemplatesRun) {
  std::vector<std::string> templates;
  for (const auto& t : Ogre::ParticleSystemManager::getSingleton().getTemplateIterator())
    templates.push_back(t.first);
  std::sort(templates.begin(), templates.end());
  // An exact list in sorted order: a particle template added to the kit has to be added here too.
  EXPECT_EQ(templates, (std::vector<std::string>{"00_cursor_fx", "00_fire", "00_gi_burst", "00_gi_help_magic", "00_gi_pick",
                                                 "00_smoke", "00_sparkles"}));
  std::vector<Ogre::ParticleSystem*> systems;
  for (const std::string& t : templates) {
    Ogre::ParticleSystem* ps = scene->createParticleSystem("kit_" + t, t);
    scene->getRootSceneNode()->attachObject(ps);
    systems.push_back(ps);
  }
  // One second of effect time for all systems together. A template has to have living particles at
  // its end, so a burst that died out sooner would fail.
  renderFrames(20);
  for (Ogre::ParticleSystem* ps : systems) {
    SCOPED_TRACE(ps->getName());
    EXPECT_GT(ps->getNumParticles(), 0u);
    scene->destroyParticleSystem(ps);
  }
}

// Everything that the demo's scene files name exists in the kit: meshes, materials, skeletons,
// particle templates, overlays and included files.
TEST_F(KitOgre, DemoScenesNameOnlyExistingResources) {
  int checked = 0;
  // A std::function because the lambda calls itself, which it can do only through a named variable
  // captured by reference.
  std::function<void(pugi::xml_node, const std::string&)> walk = [&](pugi::xml_node e, const std::string& file) {
    for (; e; e = e.next_sibling()) {
      // Skips comments and text between the tags, which pugixml also gives as nodes.
      if (e.type() != pugi::node_element) continue;
      const std::string tag = e.name();
      // pugixml gives an empty value for an attribute that isn't there, so this works on any tag
      // without a check.
      auto attr = [&](const char* a) { return std::string(e.attribute(a).value()); };
      // The trace stays in force during the recursive call below, so a failure deep in the file is
      // reported with all the elements around it.
      SCOPED_TRACE(file + ": " + tag + " " + attr("name"));
      auto& rgm = Ogre::ResourceGroupManager::getSingleton();
      if (tag == "entity") {
        EXPECT_TRUE(rgm.resourceExists(kGroup, attr("meshFile"))) << attr("meshFile");
        ++checked;
      }
      if (!attr("material").empty() && tag != "skyBox") {
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(attr("material"), kGroup)) << attr("material");
        ++checked;
      }
      if (tag == "particleSystem") {
        EXPECT_NE(Ogre::ParticleSystemManager::getSingleton().getTemplate(attr("templateName")), nullptr);
        ++checked;
      }
      if (tag == "animation") {
        // A missing skeleton file makes this load throw, which ends the test, whereas a missing
        // animation is reported and the walk goes on.
        Ogre::SkeletonPtr s = loadSkeleton(attr("skeleton"), kGroup);
        EXPECT_TRUE(s->hasAnimation(attr("anim_name"))) << attr("anim_name");
        ++checked;
      }
      if (tag == "overlay") {
        EXPECT_NE(Ogre::OverlayManager::getSingleton().getByName(attr("name")), nullptr);
        ++checked;
      }
      if (tag == "include") {
        // An included file is only looked up here, not walked into; a scene file has its contents
        // checked by being listed in the loop below.
        EXPECT_TRUE(rgm.resourceExists(kGroup, attr("name")));
        ++checked;
      }
      walk(e.first_child(), file);
    }
  };
  for (const char* file : {"start.scene", "00_demo_props.scene"}) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file((kDemo + "/" + file).c_str());
    ASSERT_TRUE(parsed) << file << ": " << parsed.description();
    const pugi::xml_node root = doc.document_element();
    ASSERT_TRUE(root);
    EXPECT_STREQ(root.attribute("formatVersion").value(), "0.2.0");
    walk(root.first_child(), file);
  }
  // Keeps the test from passing when the tags or attributes it looks for no longer appear in the
  // scene files.
  EXPECT_GE(checked, 25);
}

// Ogre's own dotScene reader takes the demo's start scene too: the room, its lights and its camera.
TEST_F(KitOgre, DemoStartSceneLoadsThroughOgresDotSceneReader) {
  Ogre::SceneNode* at = scene->getRootSceneNode()->createChildSceneNode("demo");
  Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource("start.scene", kGroup);
  // The codec comes from the plugin loaded during set-up. The node passed in the Any is the one
  // under which the reader builds the scene.
  Ogre::Codec::getCodec("scene")->decode(stream, Ogre::Any(at));
  for (const char* n : {"Camera", "00_demo_floor", "00_demo_fire", "01_guy", "00_demo_spot"})
    EXPECT_TRUE(scene->hasSceneNode(n)) << n;
  for (const char* n : {"00_demo_lamp_light", "00_demo_spot_light", "00_demo_fill_light"})
    EXPECT_TRUE(scene->hasLight(n)) << n;
  ASSERT_TRUE(scene->hasCamera("Camera"));
  Ogre::Camera* demoCam = scene->getCamera("Camera");
  demoCam->setNearClipDistance(5);
  // The viewport is shared by the suite, so the fixture's own camera is put back at the end.
  window->getViewport(0)->setCamera(demoCam);
  renderFrames(40);
  // Written only when the variable is set; its value is the file name, whose extension chooses the
  // image format.
  if (const char* shot = std::getenv("KRO_DATAKIT_SCREENSHOT")) window->writeContentsToFile(shot);
  window->getViewport(0)->setCamera(camera);
}

}  // namespace
