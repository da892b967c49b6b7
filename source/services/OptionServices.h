// Script services over the option store: options and game variables as integers or
// texts, the script values, the visibility records of a scene's dynamic objects, and the user profiles.
#pragma once

#include <string>

namespace Ogre {
class SceneNode;
}

struct OptionServices {
  static int getOptionI(const std::string& key);
  static void setOptionI(const std::string& key, int value);
  static void loadOptionI(const std::string& key, int& out);
  static void saveOptionI(const std::string& key, int value);

  static int getVar(const std::string& key, std::string& out);
  static int getVarI(const std::string& key);
  static void setVar(const std::string& key, const std::string& value);
  static void setVarI(const std::string& key, int value);
  static void saveVisibility(Ogre::SceneNode* node);
  // Script values: integers by number that live while the program runs and are never
  // saved; a number never set reads 0.
  static int getScriptValue(int id);
  static void setScriptValue(int id, int value);
  static void incScriptValue(int id);
  static void loadVisibility(Ogre::SceneNode* node);

  static int isUserCorrupted(const std::string& fileName);
  static int getUserName(const std::string& fileName, std::string& out);
  static int renameUser(const std::string& fileName, const std::string& newName);
  static void deleteUserFile(const std::string& fileName);
  // A damaged user file renamed aside (see COptions::moveAsideUserFile); 1 when it moved.
  static int moveAsideUserFile(const std::string& fileName, std::string& movedTo);
};
