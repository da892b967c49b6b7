// The reader of format "0.2.0": the fixed order of sections, nodes and their game
// objects, parameters, animations and the deferred look and track targets.
#include "dsi/LoaderLog.h"
#include "lib/dsi/ObjectBinding.h"
#include "dsi/ValueReaders.h"
#include "dsi/dotSceneLoader.h"

#include <OgreException.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstring>

namespace dsi {

namespace {

// Keeps the name of a file on the list of files being read while its load runs.
struct OpenFileGuard {
  std::vector<std::string>& files;
  // The name goes on at construction and the last one comes off at destruction, so the list works
  // as a stack for loads within loads, and it shrinks again when an exception leaves load.
  OpenFileGuard(std::vector<std::string>& list, const std::string& name) : files(list) { files.push_back(name); }
  ~OpenFileGuard() { files.pop_back(); }
};

bool named(pugi::xml_node element, const char* name) { return std::strcmp(xml::name(element), name) == 0; }

}  // namespace

// The children that a node element reads, by their element names.
enum class dotSceneLoaderImpl020::NodeChild : unsigned char {
  Other, Position, Rotation, Scale, BbCenter, BbSize, LookTarget, TrackTarget,
  Entity, Rect2d, Overlay, Light, Camera, BillboardSet, ParticleSystem, RibbonTrail, Params, Animations, Node,
};

// The comparison is exact and case-sensitive: "bbsize" goes to the letter b, fails against
// "bbcenter" and matches next, while "Scale" finds no case and comes out as Other.
dotSceneLoaderImpl020::NodeChild dotSceneLoaderImpl020::nodeChild(pugi::xml_node element) {
  // By the first letter, then at most three whole names.
  const char* name = xml::name(element);
  // Both strings are compared from their second character, since the case label has already
  // settled the first. That label also means the name is not empty, so name + 1 stays inside it.
  auto is = [name](const char* word) { return std::strcmp(name + 1, word + 1) == 0; };
  switch (name[0]) {
    case 'p':
      if (is("position")) return NodeChild::Position;
      if (is("params")) return NodeChild::Params;
      if (is("particleSystem")) return NodeChild::ParticleSystem;
      break;
    case 'r':
      if (is("rotation")) return NodeChild::Rotation;
      if (is("rect2d")) return NodeChild::Rect2d;
      if (is("ribbonTrail")) return NodeChild::RibbonTrail;
      break;
    case 's':
      if (is("scale")) return NodeChild::Scale;
      break;
    case 'e':
      if (is("entity")) return NodeChild::Entity;
      break;
    case 'n':
      if (is("node")) return NodeChild::Node;
      break;
    case 'a':
      if (is("animations")) return NodeChild::Animations;
      break;
    case 'b':
      if (is("bbcenter")) return NodeChild::BbCenter;
      if (is("bbsize")) return NodeChild::BbSize;
      if (is("billboardSet")) return NodeChild::BillboardSet;
      break;
    case 'l':
      if (is("lookTarget")) return NodeChild::LookTarget;
      if (is("light")) return NodeChild::Light;
      break;
    case 't':
      if (is("trackTarget")) return NodeChild::TrackTarget;
      break;
    case 'o':
      if (is("overlay")) return NodeChild::Overlay;
      break;
    case 'c':
      if (is("camera")) return NodeChild::Camera;
      break;
    default:
      break;
  }
  return NodeChild::Other;
}

// Reads the sections in a fixed order, whatever their order in the file, because each is looked up
// by name. It can run inside itself: mOpenFiles tells the outermost load from an inner one, and
// the include state is set back just for the outermost.
void dotSceneLoaderImpl020::load(const sceneDocument* document, Ogre::SceneManager* sceneManager,
                                 Ogre::RenderWindow* renderWindow, const std::string& groupName) {
  mSceneManager = sceneManager;
  mRenderWindow = renderWindow;
  mGroupName = groupName;
  mSceneFileName = document->name();

  mParentNode = sceneManager ? sceneManager->getRootSceneNode() : nullptr;
  if (!mParentNode)
    OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                "Something went wrong while creating the child of the SceneRoot node ???\nWEIRD",
                "dotSceneLoaderImpl020::load");

  const pugi::xml_node root = document->root();
  if (!root)
    OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                "something went wrong while loading the .scene u specified :( : \nthe document has no root element",
                "dotSceneLoaderImpl020::load");
  const char* version = attributeText(root, "formatVersion");
  if (!version)
    logWarning(".scene file does not have a versionFormat attribute, will default to 0.2.0...");
  else if (std::strcmp(version, "0.2.0") != 0)
    logWarning(".scene file versionFormat attribute is not 0.2.0, will try to parse anyway...");

  // This test, like the one in LastMeshGuard, has to come before OpenFileGuard adds the file:
  // afterwards the list is not empty and an inner load could not be told from the outermost.
  if (mOpenFiles.empty()) {
    mOutermostFile = mSceneFileName;
    mIncludedLoads = 0;
    mIncludesStopped = false;
  }
  // The last mesh is kept for the outermost load only: between loads the engine may
  // unload or replace it.
  struct LastMeshGuard {
    dotSceneLoaderImpl020& reader;
    const bool outermost;
    explicit LastMeshGuard(dotSceneLoaderImpl020& r) : reader(r), outermost(r.mOpenFiles.empty()) { forget(); }
    ~LastMeshGuard() { forget(); }
    // Runs at both ends of the outermost load, on an exception too; an inner load leaves the mesh
    // for the files around it.
    void forget() {
      if (!outermost) return;
      reader.mLastMesh.reset();
      reader.mLastMeshName.clear();
    }
  } lastMesh(*this);
  OpenFileGuard open(mOpenFiles, openFileKey(mSceneFileName));

  notifyListeners("parsing string");
  // child() finds the first element of that name, so a second one is not read. A section that
  // isn't there is passed over, though its progress text has been sent.
  if (pugi::xml_node e = root.child("strings_table")) parseStringsTable(e);
  notifyListeners("parsing aliases");
  if (pugi::xml_node e = root.child("script_aliases")) parseScriptAliases(e);
  notifyListeners("parsing includes");
  if (pugi::xml_node e = root.child("includes")) parseIncludes(e);
  notifyListeners("parsing environment");
  if (pugi::xml_node e = root.child("environment")) parseEnvironment(e);
  notifyListeners("parsing nodes");
  if (pugi::xml_node e = root.child("nodes")) parseNodes(e);
  // Targets wait until the whole node tree stands, so a node can look at one that comes later in
  // the file. The queued elements point into the document, which has to stay alive until this is
  // done.
  resolveTargets();
  notifyListeners("parsing externals");
  if (pugi::xml_node e = root.child("externals")) parseExternals(e);
  notifyListeners("done loading");
}

void dotSceneLoaderImpl020::parseNodes(pugi::xml_node element) {
  // Left over when a load before ended in an exception.
  mNodeChildren.clear();
  for (pugi::xml_node child = firstElement(element); exists(child); child = nextElement(child)) {
    if (named(child, "node")) {
      parseNode(mParentNode, child);
    } else if (named(child, "position")) {
      // Placement directly under 'nodes' goes to the root scene node, and so moves everything
      // below it. setInitialState makes the new transform the one that node animations start from
      // and resets return to.
      mParentNode->setPosition(readVector3(child));
      mParentNode->setInitialState();
    } else if (named(child, "rotation")) {
      mParentNode->setOrientation(readQuaternion(child));
      mParentNode->setInitialState();
    } else if (named(child, "scale")) {
      mParentNode->setScale(readScale(child));
      mParentNode->setInitialState();
    } else {
      logWarning(std::string("Unknown XMLNode of type '") + child.name() +
                 "' encountered while reading 'nodes', skipping this node.");
    }
  }
}

// Creates the scene node and its game object first, since the contents are attached to them, and
// then calls itself for the child nodes. The depth of that recursion is bounded by sceneDocument,
// which cuts off elements nested deeper than kMaxNesting. A name that the scene manager already
// holds makes the engine raise an exception.
void dotSceneLoaderImpl020::parseNode(Ogre::SceneNode* parent, pugi::xml_node element) {
  // The node's own attributes in one walk.
  enum { NAME, TYPE, SCRIPT };
  // The order has to match the enum above, whose values index the result; an attribute that is
  // absent gives null.
  static const char* const kNames[] = {"name", "type", "script"};
  const auto a = attributeTexts(element, kNames);
  const std::string name = elementName(a[NAME]);
  // The engine refuses an empty name; such a node is created without one.
  Ogre::SceneNode* node = name.empty()
                              ? parent->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
                              : parent->createChildSceneNode(name, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);

  ObjectKind kind = ObjectKind::Plain;
  if (const char* type = a[TYPE]) {
    if (!std::strcmp(type, "T_HERO_OBJ"))
      kind = ObjectKind::Hero;
    else if (!std::strcmp(type, "T_ANIM_OBJ"))
      kind = ObjectKind::Animatable;
  }

  CGameObject* object = nullptr;
  // Presence decides, not content: script='' also takes this branch. The create message is queued
  // after the binding, so the object already has its node by then, and an object without a script
  // gets none.
  if (const char* script = a[SCRIPT]) {
    const std::string scriptName(script);
    object = createGameObject(kind, &scriptName);
    bindObjectToNode(object, node);
    queueCreateMessage(object);
  } else {
    object = createGameObject(kind, nullptr);
    bindObjectToNode(object, node);
  }
  setObjectSceneFile(object, mSceneFileName);
  notifyListeners("parsing node '", name);

  // The children are named once, in one walk, and then read in three rounds: the
  // placement and targets, the movables, parameters and animations, the child nodes.
  // Text and CDATA have no name, so they are Other like any unknown element.
  const std::size_t first = mNodeChildren.size();
  for (pugi::xml_node child = xml::firstChild(element); exists(child); child = xml::nextSibling(child)) {
    const NodeChild what = nodeChild(child);
    if (what != NodeChild::Other) mNodeChildren.emplace_back(what, child);
  }
  // With three children noted at indices 0 to 2, first is 0 and end is 3; a child node then notes
  // its own from 3 on. Fixing end here keeps those out of this node's rounds.
  const std::size_t end = mNodeChildren.size();

  // The box values start at zero and are filled in the first round, so parseEntity and parseRect2d
  // see them wherever bbcenter and bbsize stand among the children.
  NodeContext context{node, object, kind, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO};
  for (std::size_t i = first; i < end; ++i) {
    const pugi::xml_node child = mNodeChildren[i].second;
    switch (mNodeChildren[i].first) {
      case NodeChild::Position: node->setPosition(readVector3(child)); break;
      case NodeChild::Rotation: node->setOrientation(readQuaternion(child)); break;
      case NodeChild::Scale: node->setScale(readScale(child)); break;
      case NodeChild::BbCenter: context.bbCenter = readVector3(child); break;
      case NodeChild::BbSize: context.bbSize = readVector3(child); break;
      // Just noted here, with the node that is to turn; resolveTargets looks up the target's name
      // later.
      case NodeChild::LookTarget: mLookTargets.emplace_back(child, node); break;
      case NodeChild::TrackTarget: mTrackTargets.emplace_back(child, node); break;
      default: break;
    }
  }

  // Within this round the file's order holds. It matters for animations, which need an entity read
  // before them.
  for (std::size_t i = first; i < end; ++i) {
    const pugi::xml_node child = mNodeChildren[i].second;
    switch (mNodeChildren[i].first) {
      case NodeChild::Entity: parseEntity(child, context); break;
      case NodeChild::Rect2d: parseRect2d(child, context); break;
      case NodeChild::Overlay: parseOverlay(child); break;
      case NodeChild::Light: parseLight(child, node); break;
      case NodeChild::Camera: parseCamera(child, node); break;
      case NodeChild::BillboardSet: parseBillboardSet(child, node); break;
      case NodeChild::ParticleSystem: parseParticleSystem(child, node); break;
      case NodeChild::RibbonTrail: parseRibbonTrail(child, node); break;
      case NodeChild::Params: parseParams(child, object); break;
      case NodeChild::Animations: parseAnimations(child, object, kind); break;
      default: break;
    }
  }

  // A child node's own children go on the list after this node's and are gone when it
  // returns; the list may move meanwhile, so it is read by index.
  for (std::size_t i = first; i < end; ++i)
    if (mNodeChildren[i].first == NodeChild::Node) parseNode(node, mNodeChildren[i].second);
  mNodeChildren.resize(first);
}

void dotSceneLoaderImpl020::parseParams(pugi::xml_node element, CGameObject* object) {
  for (pugi::xml_node child : element.children("param")) {
    const char* name = attributeText(child, "name");
    const char* value = attributeText(child, "value");
    // An empty value counts, as the test is for null; a param lacking either attribute is passed
    // over without a line in the log.
    if (name && value) addObjectParameter(object, name, value);
  }
}

void dotSceneLoaderImpl020::parseAnimations(pugi::xml_node element, CGameObject* object, ObjectKind kind) {
  // True when an entity element stands before this one among the node's children and the object
  // still has no entity, that is, when creating it did not succeed.
  const bool entityFailed = element.previous_sibling("entity") && !objectHasEntity(object);
  for (pugi::xml_node child : element.children("animation")) {
    AnimationSpec spec;
    if (!getAttribute(child, "skeleton", &spec.skeleton) || !getAttribute(child, "anim_name", &spec.name)) continue;
    spec.moveSpeed = readReal(child, "move_speed", 0);
    spec.blendSpeed = readReal(child, "blend_speed", 3.0f);
    spec.blendPercent = readReal(child, "blend_percent", 0);
    // Read as a real and cut toward zero, so layer='1.9' gives 1.
    spec.layer = static_cast<int>(readReal(child, "layer", 0));
    spec.hasRotSpeed = getAttributeReal(child, "rot_speed", &spec.rotSpeed);
    spec.hasBlendFrames = getAttributeReal(child, "blend_frames", &spec.blendFrames);
    // An animated object whose entity failed has had its line: its animations go without one.
    if (!addObjectAnimation(object, kind, spec) && !(kind == ObjectKind::Animatable && entityFailed)) {
      logWarning("animation '" + spec.name + "' skipped: only a T_ANIM_OBJ node with an entity read before its "
                 "'animations' can have animations");
    }
  }
}

void dotSceneLoaderImpl020::resolveTargets() {
  // Entries are taken off the queues first: a resolver never sees a stale list.
  auto track = std::move(mTrackTargets);
  auto look = std::move(mLookTargets);
  // A moved-from container has no guaranteed content, so the clearing makes sure that the queues
  // are empty for the next load.
  mTrackTargets.clear();
  mLookTargets.clear();
  for (const auto& entry : track) resolveNodeAutoTrack(entry.first, entry.second);
  for (const auto& entry : look) resolveNodeLookAt(entry.first, entry.second);
}

void dotSceneLoaderImpl020::resolveNodeAutoTrack(pugi::xml_node element, Ogre::SceneNode* node) {
  notifyListeners("parsing autoTrack target");
  std::string targetName;
  if (!getAttribute(element, "nodeName", &targetName) || targetName.empty()) {
    logError("nodeName attribute not found, skiping this target, it's invalid, check your .scene file...");
    return;
  }
  // Asked first because getSceneNode raises an exception for an unknown name, which would end the
  // whole load over one target.
  if (!mSceneManager->hasSceneNode(targetName)) {
    logError("taget sceneNode '" + targetName + "' not found, skiping this target...");
    return;
  }
  Ogre::SceneNode* target = mSceneManager->getSceneNode(targetName);
  pugi::xml_node direction = element.child("localDirection");
  const Ogre::Vector3 localDirection = direction ? readVector3(direction) : Ogre::Vector3::NEGATIVE_UNIT_Z;
  const Ogre::Vector3 offset = readVector3(element.child("offset"));
  // The engine repeats this turn as the scene is updated, so the node keeps following a moving
  // target, unlike the single turn of lookAt.
  node->setAutoTracking(true, target, localDirection, offset);
}

// Turns the node once, toward either a named node or a fixed position. Exactly one of the two has
// to be given: both together or neither logs an error and leaves the node as it is.
void dotSceneLoaderImpl020::resolveNodeLookAt(pugi::xml_node element, Ogre::SceneNode* node) {
  notifyListeners("parsing lookAt target");
  std::string targetName;
  Ogre::SceneNode* target = nullptr;
  if (getAttribute(element, "nodeName", &targetName) && !targetName.empty()) {
    if (!mSceneManager->hasSceneNode(targetName)) {
      logError("taget sceneNode '" + targetName + "' not found, skiping this target...");
      return;
    }
    target = mSceneManager->getSceneNode(targetName);
  }
  // World space holds when relativeTo is absent or empty; an unknown word drops the whole target
  // instead of falling back to it.
  Ogre::Node::TransformSpace space = Ogre::Node::TS_WORLD;
  std::string relativeTo;
  if (getAttribute(element, "relativeTo", &relativeTo) && !relativeTo.empty()) {
    if (relativeTo == "local")
      space = Ogre::Node::TS_LOCAL;
    else if (relativeTo == "parent")
      space = Ogre::Node::TS_PARENT;
    else if (relativeTo == "world")
      space = Ogre::Node::TS_WORLD;
    else {
      logError("invalid 'relativeTo' attribute found : '" + relativeTo + "' check your scene file !!");
      return;
    }
  }
  pugi::xml_node position = element.child("position");
  if (target && position) {
    logError("attribute 'nodeName' found and 'position' element is defined, what do u mean ??, will skip...");
    return;
  }
  if (!target && !position) {
    logError("attribute 'nodeName' not found and no 'position' element is defined, will skip...");
    return;
  }
  // The derived position includes the transforms of the target's parents and is taken as it stands
  // now, so later movement of the target has no effect.
  const Ogre::Vector3 point = target ? target->_getDerivedPosition() : readVector3(position);
  pugi::xml_node direction = element.child("localDirection");
  const Ogre::Vector3 localDirection = direction ? readVector3(direction) : Ogre::Vector3::NEGATIVE_UNIT_Z;
  node->lookAt(point, space, localDirection);
}

}  // namespace dsi
