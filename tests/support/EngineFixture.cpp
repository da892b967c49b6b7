/*
 * Runs a real Ogre window for the tests and gives them the means to drive it: pointer input,
 * single frames, small generated meshes, game objects and a log listener. startEngine has to come
 * first, because it fills the fields of g_app, such as the window, scene manager and camera, that
 * the other functions work on. Later calls keep the running engine and only change the directory,
 * so tests share one scene, and clearObjects empties it between them. A global test environment
 * closes the engine after the last test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

#include "LogLines.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "input/Picking.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreCamera.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreEntity.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeleton.h>
#include <OgreBone.h>
#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace et {

namespace {
// Filled by startEngine from the render window; the pointer commands are addressed to the window
// with this id, so it is of no use before that call.
unsigned long g_windowId = 0;

// Ends the engine before static destruction, as the game does at exit.
class EngineEnvironment : public ::testing::Environment {
 public:
  // The input object goes first, while the window still exists. The pick query and the hovered
  // object are only forgotten here, not destroyed.
  void TearDown() override {
    delete g_app.input;
    g_app.input = nullptr;
    kt::closeEngineWindow();
    g_app.pickQuery = nullptr;
    g_app.hovered = nullptr;
    g_frame.messages.clear();
  }
};
// Registered during static initialisation, so it is in place before the tests run. GoogleTest
// takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
}  // namespace

// The configuration is written before the change of directory, so a relative workDir still
// resolves. The change has to come before the log and plugins.cfg are opened, as both are named
// relative to the new directory. A failed change of directory throws.
void startEngine(const std::string& workDir) {
  if (g_app.root) {
    if (chdir(workDir.c_str()) != 0) throw std::runtime_error("chdir failed");
    return;
  }
  kt::writeMinimalConfig(workDir);
  if (chdir(workDir.c_str()) != 0) throw std::runtime_error("chdir failed");
  // Made before the engine opens, so that engine.log is already the default log and receives the
  // start-up messages. LogCapture later attaches to that same default log.
  if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
  Ogre::LogManager::getSingleton().createLog("engine.log", true, false, false);
  kt::openEngineWindow("plugins.cfg", "engine test", kWidth, kHeight);
  g_app.window->getCustomAttribute("WINDOW", &g_windowId);
  Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
  g_app.sceneMgr = g_app.root->createSceneManager(Ogre::ST_GENERIC, "test scene");
  g_app.camera = g_app.sceneMgr->createCamera("default");
  // clearObjects recognises this node by its name and spares it, so the name must stay the same in
  // both places.
  Ogre::SceneNode* camNode = g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("default camera node");
  camNode->attachObject(g_app.camera);
  g_app.camera->setNearClipDistance(0.1f);
  g_app.viewport = g_app.window->addViewport(g_app.camera);
  g_app.camera->setAspectRatio(static_cast<float>(kWidth) / kHeight);
  // Let the window appear before input is sent to it.
  for (int i = 0; i < 5; ++i) frame(false);
}

unsigned long windowId() { return g_windowId; }

bool xdo(const std::vector<std::string>& args) { return kt::xdotool(args); }

// With --window the coordinates count from the top left corner of the window, which is also how
// pixelOf gives them.
bool movePointer(int x, int y) {
  return kt::xdotool({"mousemove", "--window", std::to_string(g_windowId), std::to_string(x), std::to_string(y)});
}

// Ogre's product of a matrix and a vector divides by w, so q lies between -1 and 1 for a visible
// point. The middle, 0, maps to half the width. The y axis is turned over because pixel rows count
// downwards: q.y = 1 gives row 0. The result holds only for the camera's present position.
void pixelOf(const Ogre::Vector3& p, int& x, int& y) {
  const Ogre::Vector3 q = g_app.camera->getProjectionMatrix() * (g_app.camera->getViewMatrix() * p);
  x = static_cast<int>((q.x * 0.5f + 0.5f) * kWidth);
  y = static_cast<int>((1.0f - (q.y * 0.5f + 0.5f)) * kHeight);
}

// Window events and input are taken in before messages and picking, so the picture drawn last
// already reflects this frame's input. Without pick, messages stay in the queue and the hovered
// object is not updated.
void frame(bool pick) {
  OgreBites::WindowEventUtilities::messagePump();
  if (g_app.input) g_app.input->capture();
  if (pick) {
    g_app.processMessages();
    updatePick();
  }
  g_app.root->renderOneFrame();
}

// The condition is tested after each frame, and once more when the time is up. With a timeout of
// zero no frame is drawn and only that last test decides.
bool framesUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout, bool pick) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    frame(pick);
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pred();
}

void frames(int n, bool pick) {
  for (int i = 0; i < n; ++i) {
    frame(pick);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// h is half the edge, so h = 1 gives a box two units wide. A mesh already known under the name is
// returned unchanged, whatever h is, so another size needs another name.
std::string boxMesh(const std::string& name, float h) {
  if (Ogre::MeshManager::getSingleton().resourceExists(name)) return name;
  Ogre::ManualObject mo(name + " builder");
  mo.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
  const Ogre::Vector3 c[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                              {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
  for (const auto& v : c) mo.position(v);
  // Counter-clockwise seen from outside.
  const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
  // Each quad becomes two triangles, so the six faces give twelve.
  for (const auto& f : faces) mo.quad(f[0], f[1], f[2], f[3]);
  mo.end();
  mo.convertToMesh(name);
  return name;
}

// Builds a box whose vertices all hang fully on one bone, so the animation moves it as a rigid
// whole along x. With half = 0.5 and slide = 2 it ends between 1.5 and 2.5, and the bounds span
// -0.5 to 2.5. The name must not belong to a plain box, because an existing mesh is returned as it
// is, without a skeleton.
std::string skinnedBoxMesh(const std::string& name, float half, float slide) {
  if (Ogre::MeshManager::getSingleton().resourceExists(name)) return name;
  boxMesh(name, half);
  Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name);
  const std::string skelName = name + ".skeleton";
  // The last argument marks the skeleton as made by hand, so Ogre does not look for a file of that
  // name.
  Ogre::SkeletonPtr skel = Ogre::SkeletonManager::getSingleton().create(skelName, "General", true);
  Ogre::Bone* bone = skel->createBone("Bone", 0);
  skel->createBone("Other", 1);
  skel->createBone("Free", 2);
  // The bones must exist before this call. Key frame positions are offsets from the binding pose,
  // so the zero key leaves the box where it was built.
  skel->setBindingPose();
  Ogre::Animation* anim = skel->createAnimation("slide", 1.0f);
  Ogre::NodeAnimationTrack* track = anim->createNodeTrack(0, bone);
  track->createNodeKeyFrame(0.0f)->setTranslate(Ogre::Vector3::ZERO);
  track->createNodeKeyFrame(1.0f)->setTranslate(Ogre::Vector3(slide, 0, 0));
  mesh->setSkeletonName(skelName);
  for (unsigned s = 0; s < mesh->getNumSubMeshes(); ++s) {
    Ogre::SubMesh* sub = mesh->getSubMesh(s);
    for (size_t v = 0; v < sub->vertexData->vertexCount; ++v) {
      Ogre::VertexBoneAssignment vba;
      vba.vertexIndex = static_cast<unsigned>(v);
      vba.boneIndex = 0;
      vba.weight = 1.0f;
      sub->addBoneAssignment(vba);
    }
  }
  mesh->_compileBoneAssignments();
  // Bounds that hold every pose of the slide, as an animated mesh's bounds do.
  mesh->_setBounds(Ogre::AxisAlignedBox(std::min(-half, -half + slide), -half, -half, std::max(half, half + slide), half, half));
  return name;
}

// The quad lies in the plane z = 0 and its corners run counter-clockwise seen from +z, so that is
// its front side.
std::string quadMesh(const std::string& name, float h) {
  if (Ogre::MeshManager::getSingleton().resourceExists(name)) return name;
  Ogre::ManualObject mo(name + " builder");
  mo.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
  mo.position(-h, -h, 0);
  mo.position(h, -h, 0);
  mo.position(h, h, 0);
  mo.position(-h, h, 0);
  mo.quad(0, 1, 2, 3);
  mo.end();
  mo.convertToMesh(name);
  return name;
}

int RecordingScript::count(int type) const {
  int n = 0;
  for (const Heard& h : heard)
    if (h.type == type) ++n;
  return n;
}

// The position is relative to the parent, or to the scene root when none is given. An empty mesh
// name makes an object with a node but no entity. Node and entity both take the given name, which
// must therefore be unused in the scene. A recording script is made only when the caller passes a
// place to receive it.
CGameObject* makeObject(const std::string& name, const std::string& mesh, const Ogre::Vector3& position,
                        RecordingScript** script, Ogre::SceneNode* parent) {
  Ogre::SceneManager* sm = g_app.sceneMgr;
  if (!parent) parent = sm->getRootSceneNode();
  Ogre::SceneNode* node = parent->createChildSceneNode(name, position);
  auto* object = new CGameObject();
  object->setNode(node);
  if (!mesh.empty()) {
    Ogre::Entity* entity = sm->createEntity(name, mesh);
    node->attachObject(entity);
    object->entity = entity;
    bindMovable(entity, object);
  }
  object->clickable = true;
  if (script) {
    *script = new RecordingScript();
    (*script)->init("recording.sc", "General");
    (*script)->setOwner(object->handle);
    object->script = *script;
  }
  return object;
}

void clearObjects() {
  Ogre::SceneManager* sm = g_app.sceneMgr;
  g_app.hovered = nullptr;
  if (g_app.pickQuery) {
    sm->destroyQuery(g_app.pickQuery);
    g_app.pickQuery = nullptr;
  }
  Ogre::SceneNode* root = sm->getRootSceneNode();
  // Works on a copy, because destroying a node takes it out of the root's own list of children
  // during the loop.
  std::vector<Ogre::Node*> children(root->getChildren().begin(), root->getChildren().end());
  for (Ogre::Node* child : children) {
    if (child->getName() == "default camera node") continue;
    auto* node = static_cast<Ogre::SceneNode*>(child);
    // Destroying a node does not destroy the nodes below it. Left behind, they would keep their
    // names in use and a later makeObject could fail.
    node->removeAndDestroyAllChildren();
    sm->destroySceneNode(node);
  }
  // Entities belong to the scene manager and outlive the nodes they were attached to, so they need
  // a step of their own.
  sm->destroyAllEntities();
  g_frame.messages.clear();
}

struct LogCapture::Impl : public kt::LogLines {};

// Listens to the default log, so startEngine must have created it before a capture is made.
LogCapture::LogCapture() : m_impl(new Impl) { m_impl->listen(Ogre::LogManager::getSingleton().getDefaultLog()); }
LogCapture::~LogCapture() { delete m_impl; }
std::string LogCapture::text() const { return m_impl->text("\x1f"); }
int LogCapture::count(const std::string& what) const {
  const std::string all = text();
  int n = 0;
  // Moves on by one character after a match, so occurrences are counted, not lines, and
  // overlapping ones count separately: "aa" is found twice in "aaa".
  for (size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1)) ++n;
  return n;
}

}  // namespace et
