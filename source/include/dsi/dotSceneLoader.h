// The scene loader: reads XML ".scene" files (dotScene form, format "0.2.0", with the
// game's own additions) into the running scene.
#pragma once

#include <OgreVector.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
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

// The reader of one format version.
class sceneLoaderImplementation {
 public:
  virtual ~sceneLoaderImplementation() = default;
  // Raises a duplicate-item exception when the listener is already registered.
  virtual void addProgressListener(progressListener* listener);
  virtual void load(TiXmlDocument* document, Ogre::SceneManager* sceneManager, Ogre::RenderWindow* renderWindow,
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
  void load(TiXmlDocument* document, Ogre::SceneManager* sceneManager, Ogre::RenderWindow* renderWindow,
            const std::string& groupName) override;

  // Kind of game object a node builds.
  enum class ObjectKind { Plain, Hero, Animatable };

 private:
  void parseStringsTable(const TiXmlElement* element);
  void parseScriptAliases(const TiXmlElement* element);
  void parseIncludes(const TiXmlElement* element);
  void parseEnvironment(const TiXmlElement* element);
  void parseNodes(const TiXmlElement* element);
  void parseExternals(const TiXmlElement* element);
  void resolveTargets();

  void parseNode(Ogre::SceneNode* parent, const TiXmlElement* element);
  void parseParams(const TiXmlElement* element, CGameObject* object);
  void parseAnimations(const TiXmlElement* element, CGameObject* object, ObjectKind kind);
  void resolveNodeAutoTrack(const TiXmlElement* element, Ogre::SceneNode* node);
  void resolveNodeLookAt(const TiXmlElement* element, Ogre::SceneNode* node);

  // Movable elements of a node.
  struct NodeContext {
    Ogre::SceneNode* node;
    CGameObject* object;
    ObjectKind kind;
    Ogre::Vector3 bbCenter;
    Ogre::Vector3 bbSize;
  };
  void parseEntity(const TiXmlElement* element, const NodeContext& context);
  void parseRect2d(const TiXmlElement* element, const NodeContext& context);
  void parseOverlay(const TiXmlElement* element);
  void parseLight(const TiXmlElement* element, Ogre::SceneNode* node);
  void parseCamera(const TiXmlElement* element, Ogre::SceneNode* node);
  void parseBillboardSet(const TiXmlElement* element, Ogre::SceneNode* node);
  void parseParticleSystem(const TiXmlElement* element, Ogre::SceneNode* node);
  void parseRibbonTrail(const TiXmlElement* element, Ogre::SceneNode* node);

  void parseSkyBox(const TiXmlElement* element);
  void parseSkyDome(const TiXmlElement* element);
  void parseSkyPlane(const TiXmlElement* element);
  void parseFog(const TiXmlElement* element);

  // Look and track targets, resolved after the document's nodes.
  std::vector<std::pair<const TiXmlElement*, Ogre::SceneNode*>> mTrackTargets;
  std::vector<std::pair<const TiXmlElement*, Ogre::SceneNode*>> mLookTargets;
  // Names of the files being read (the outermost first); an include of one of them is refused.
  std::vector<std::string> mOpenFiles;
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
// exceptions for a name that leaves those places, an empty file and a parse error.
std::unique_ptr<TiXmlDocument> openSceneDocument(const std::string& fileName, const std::string& groupName);

// True for a name that stays inside the working folder and the resource locations:
// not absolute, no drive letter, no ".." part.
bool isContainedSceneName(const std::string& fileName);

// One spelling for one file: lower case, '/' separators, no leading "./".
std::string openFileKey(const std::string& fileName);

}  // namespace dsi
