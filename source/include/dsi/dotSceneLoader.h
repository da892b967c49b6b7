// The scene loader: reads XML ".scene" files (dotScene form, format "0.2.0", with the
// game's own additions) into the running scene.
#pragma once

#include <OgreSharedPtr.h>
#include <OgreVector.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CGameObject;

namespace Ogre {
class SceneManager;
class SceneNode;
class RenderWindow;
}  // namespace Ogre

namespace dsi {

// Receives one call for every progress message of a load.
class progressListener {
 public:
  virtual ~progressListener() = default;
  virtual void notifyProgress(const std::string& text) = 0;
};

// The deepest nesting of elements that the loader reads (the document element is level 1).
constexpr int kMaxNesting = 256;
// The most included files that one load reads, its includes' includes counted.
constexpr int kMaxIncludedLoads = 1024;

// One scene file, parsed: its name, its bytes and the document read from them in place
// (the document's names and values point into the bytes, so neither moves).
class sceneDocument {
 public:
  // Parses the file's bytes, a leading UTF-8 mark skipped. Character and entity
  // references are decoded; every other byte of an attribute value stays as written.
  // Raises the loader's exception for empty bytes, a parse error (the parser's
  // description and the byte offset in the file follow the loader's text), a document
  // without an element and an element that holds one attribute twice. The first element
  // nested deeper than kMaxNesting goes, with everything after it, and an error line says
  // so.
  sceneDocument(std::string name, std::string bytes);
  sceneDocument(const sceneDocument&) = delete;
  sceneDocument& operator=(const sceneDocument&) = delete;

  const std::string& name() const { return mName; }
  // The document's first element, whatever its name.
  pugi::xml_node root() const { return mDocument.document_element(); }

 private:
  std::string mName;
  std::string mBytes;
  pugi::xml_document mDocument;
};

// The reader of one format version.
class sceneLoaderImplementation {
 public:
  virtual ~sceneLoaderImplementation() = default;
  // Raises a duplicate-item exception when the listener is already registered.
  virtual void addProgressListener(progressListener* listener);
  virtual void load(const sceneDocument* document, Ogre::SceneManager* sceneManager, Ogre::RenderWindow* renderWindow,
                    const std::string& groupName) = 0;

 protected:
  void notifyListeners(const std::string& text);
  // The message prefix + name + "'", built only when somebody listens.
  void notifyListeners(const char* prefix, const std::string& name);

  std::set<progressListener*> mListeners;
  std::string mGroupName;
  std::string mSceneFileName;
  Ogre::SceneNode* mParentNode = nullptr;
  Ogre::SceneManager* mSceneManager = nullptr;
  Ogre::RenderWindow* mRenderWindow = nullptr;
};

// The reader of format "0.2.0".
class dotSceneLoaderImpl020 : public sceneLoaderImplementation {
 public:
  void load(const sceneDocument* document, Ogre::SceneManager* sceneManager, Ogre::RenderWindow* renderWindow,
            const std::string& groupName) override;

  // Kind of game object a node builds.
  enum class ObjectKind { Plain, Hero, Animatable };

 private:
  void parseStringsTable(pugi::xml_node element);
  void parseScriptAliases(pugi::xml_node element);
  void parseIncludes(pugi::xml_node element);
  void parseEnvironment(pugi::xml_node element);
  void parseNodes(pugi::xml_node element);
  void parseExternals(pugi::xml_node element);
  void resolveTargets();

  void parseNode(Ogre::SceneNode* parent, pugi::xml_node element);
  // What a child element of a node is to the reader.
  enum class NodeChild : unsigned char;
  static NodeChild nodeChild(pugi::xml_node element);
  void parseParams(pugi::xml_node element, CGameObject* object);
  void parseAnimations(pugi::xml_node element, CGameObject* object, ObjectKind kind);
  void resolveNodeAutoTrack(pugi::xml_node element, Ogre::SceneNode* node);
  void resolveNodeLookAt(pugi::xml_node element, Ogre::SceneNode* node);

  // Movable elements of a node.
  struct NodeContext {
    Ogre::SceneNode* node;
    CGameObject* object;
    ObjectKind kind;
    Ogre::Vector3 bbCenter;
    Ogre::Vector3 bbSize;
  };
  void parseEntity(pugi::xml_node element, const NodeContext& context);
  void parseRect2d(pugi::xml_node element, const NodeContext& context);
  void parseOverlay(pugi::xml_node element);
  void parseLight(pugi::xml_node element, Ogre::SceneNode* node);
  void parseCamera(pugi::xml_node element, Ogre::SceneNode* node);
  void parseBillboardSet(pugi::xml_node element, Ogre::SceneNode* node);
  void parseParticleSystem(pugi::xml_node element, Ogre::SceneNode* node);
  void parseRibbonTrail(pugi::xml_node element, Ogre::SceneNode* node);

  void parseSkyBox(pugi::xml_node element);
  void parseSkyDome(pugi::xml_node element);
  void parseSkyPlane(pugi::xml_node element);
  void parseFog(pugi::xml_node element);

  // Look and track targets, resolved after the document's nodes.
  std::vector<std::pair<pugi::xml_node, Ogre::SceneNode*>> mTrackTargets;
  std::vector<std::pair<pugi::xml_node, Ogre::SceneNode*>> mLookTargets;
  // The children of the nodes being read, named; each node's entries go when it is read.
  std::vector<std::pair<NodeChild, pugi::xml_node>> mNodeChildren;
  // Names of the files being read (the outermost first); an include of one of them is refused.
  std::vector<std::string> mOpenFiles;
  // The outermost file, the included files its load has read, and whether it has reached
  // kMaxIncludedLoads.
  std::string mOutermostFile;
  int mIncludedLoads = 0;
  bool mIncludesStopped = false;
  // The mesh of the entity read last and its file name, while the outermost load runs:
  // a scene's entities mostly share a few meshes, one after another.
  std::string mLastMeshName;
  Ogre::MeshPtr mLastMesh;
};

// The front that the engine calls. One instance at a time.
class dotSceneLoader {
 public:
  dotSceneLoader();
  virtual ~dotSceneLoader();
  dotSceneLoader(const dotSceneLoader&) = delete;
  dotSceneLoader& operator=(const dotSceneLoader&) = delete;

  static dotSceneLoader* getSingletonPtr() { return msSingleton; }

  virtual void addProgressListener(progressListener* listener);
  // Reads one scene file into the scene; failures are engine exceptions.
  void load(const std::string& fileName, const std::string& groupName, Ogre::SceneManager* sceneManager,
            Ogre::RenderWindow* renderWindow);

 private:
  static dotSceneLoader* msSingleton;
  std::map<std::string, std::unique_ptr<sceneLoaderImplementation>> mImplementations;
};

// Reads the named scene file into a new document: the file in the working folder, else
// the resource in `groupName` (the other groups searched too). Raises the loader's
// exceptions for a name that leaves those places and for what the document refuses.
std::unique_ptr<sceneDocument> openSceneDocument(const std::string& fileName, const std::string& groupName);

// True for a name that stays inside the working folder and the resource locations:
// not absolute, no drive letter, no ".." part.
bool isContainedSceneName(const std::string& fileName);

// One spelling for one file: lower case, '/' separators, no leading "./".
std::string openFileKey(const std::string& fileName);

}  // namespace dsi
