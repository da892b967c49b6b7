/*
 * Passes script calls on to the option store g_options, converting between the texts it holds and
 * the integers scripts use. Script values are kept apart, in a map of this code that is not handed
 * to the store. The visibility calls walk a node tree and keep one store variable per dynamic
 * object, named after its node, so loadVisibility restores only objects that already have such a
 * record.
 */
#include "services/OptionServices.h"

#include "store/Options.h"
#include "base/Log.h"
#include "base/Text.h"
#include "objects/GameObject.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <map>

namespace {

COptions& store() { return g_options; }

// By number, so any number a scene's parameters give is a value of its own.
std::map<int, int>& scriptValues() {
  static std::map<int, int> values;
  return values;
}

// Objects that scenes load and unload with the story; only they carry visibility records.
bool isDynamicScene(const std::string& sceneFile) {
  // A substring test, so a path before the name or a prefix such as "room_dyn.scene" matches too.
  // "dyn2.scene" needs its own test because it does not contain "dyn.scene".
  return sceneFile.find("dyn.scene") != std::string::npos || sceneFile.find("az.scene") != std::string::npos ||
         sceneFile.find("dyn2.scene") != std::string::npos;
}

template <class Visit>
void walkDynamic(Ogre::SceneNode* node, const Visit& visit) {
  if (!node) return;
  for (Ogre::Node* child : node->getChildren()) {
    CGameObject* o = findObjectByName(child->getName());
    // A child that fails the test ends its whole branch: dynamic objects below it are not reached.
    // The start node itself is not visited.
    if (!o || !o->entity || !isDynamicScene(o->sceneFile)) continue;
    visit(child->getName(), o);
    walkDynamic(static_cast<Ogre::SceneNode*>(child), visit);
  }
}

}  // namespace

int OptionServices::getOptionI(const std::string& key) {
  // Looks up with find, so asking for an unknown key does not create it, as the brackets in
  // setOptionI would.
  auto it = store().options.find(key);
  return it == store().options.end() ? 0 : textToInt(it->second.text);
}

void OptionServices::setOptionI(const std::string& key, int value) { store()[key].text = intToText(value); }

void OptionServices::loadOptionI(const std::string& key, int& out) {
  OptionValue& v = store()[key];
  if (v.persist == 1) store().loadOption(key);
  // Fetched again after loadOption, so the text is the one just loaded. "Yes" and "No" become 1
  // and 0.
  const std::string& text = store()[key].text;
  out = text == "Yes" ? 1 : text == "No" ? 0 : textToInt(text);
}

void OptionServices::saveOptionI(const std::string& key, int value) {
  OptionValue& v = store()[key];
  // This key is stored as a word, which loadOptionI turns back into 1 or 0; getOptionI has no such
  // case.
  if (key == "Full Screen")
    v.text = value != 0 ? "Yes" : "No";
  else
    v.text = intToText(value);
  if (v.persist == 1) store().saveOption(key);
}

int OptionServices::getVar(const std::string& key, std::string& out) { return store().getVar(key, out) ? 1 : 0; }
int OptionServices::getVarI(const std::string& key) { return store().getVarI(key); }
void OptionServices::setVar(const std::string& key, const std::string& value) { store().setVar(key, value); }
void OptionServices::setVarI(const std::string& key, int value) { store().setVarI(key, value); }

int OptionServices::getScriptValue(int id) {
  const auto it = scriptValues().find(id);
  return it == scriptValues().end() ? 0 : it->second;
}
void OptionServices::setScriptValue(int id, int value) { scriptValues()[id] = value; }
// A number not yet set starts at 0, so its first increment gives 1.
void OptionServices::incScriptValue(int id) { ++scriptValues()[id]; }

void OptionServices::saveVisibility(Ogre::SceneNode* node) {
  walkDynamic(node, [](const std::string& name, CGameObject* o) {
    // getVisible reads the entity's own switch, the one setVisible writes, without render distance
    // or masks. A node "lamp" is recorded as "lamp@visible".
    store().setVar(name + "@visible", o->entity->getVisible() ? "1" : "0");
  });
}

void OptionServices::loadVisibility(Ogre::SceneNode* node) {
  walkDynamic(node, [](const std::string& name, CGameObject* o) {
    std::string value;
    if (store().getVar(name + "@visible", value))
      o->entity->setVisible(textToInt(value) != 0);
    else
      printLog("\nWarning: Visible of %s is unknown\n", name.c_str());
  });
}

int OptionServices::isUserCorrupted(const std::string& fileName) { return store().checkSaveFile(fileName); }

int OptionServices::getUserName(const std::string& fileName, std::string& out) {
  std::string value;
  // Any result other than 1 counts as failure and leaves out untouched, which is why the value is
  // read into a local first.
  if (store().readSaveValue(fileName, "name", value) != 1) return 0;
  out = value;
  return 1;
}

int OptionServices::renameUser(const std::string& fileName, const std::string& newName) {
  return store().writeSaveValue(fileName, "name", newName);
}

void OptionServices::deleteUserFile(const std::string& fileName) { store().deleteUserFile(fileName); }

int OptionServices::moveAsideUserFile(const std::string& fileName, std::string& movedTo) {
  return store().moveAsideUserFile(fileName, movedTo) ? 1 : 0;
}
