/*
 * Keeps a map from patterns to script names, created on first use. A resolved name is not matched
 * against the patterns again, so one alias doesn't lead on to another.
 */
#include "objects/ScriptAliases.h"

#include <OgreString.h>

#include <map>

namespace {

std::map<std::string, std::string>& aliasMap() {
  static std::map<std::string, std::string> map;
  return map;
}

}  // namespace

bool addScriptAlias(const std::string& pattern, const std::string& scriptName) {
  return aliasMap().emplace(pattern, scriptName).second;
}

std::string resolveScriptAlias(const std::string& scriptName) {
  for (const auto& alias : aliasMap()) {
    if (Ogre::StringUtil::match(scriptName, alias.first, false)) return alias.second;
  }
  return scriptName;
}

void clearScriptAliases() { aliasMap().clear(); }
