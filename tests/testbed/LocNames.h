// The names a location's scene files give their nodes, and the names of a list that none of
// them gives: a test that every object a location's scripts and scenario look up is in its
// fixture.
#pragma once

#include "TestSupport.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tb {

// The node names of location `location`'s scene files in `folder` ("LL_*.scene").
inline std::set<std::string> sceneNodeNames(const std::string& folder, int location) {
  const std::string prefix = (location < 10 ? "0" : "") + std::to_string(location) + "_";
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind(prefix, 0) != 0 || entry.path().extension() != ".scene") continue;
    const std::string text = kt::readFile(entry.path().string());
    const std::string key = "<node name=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      at += key.size();
      names.insert(text.substr(at, text.find('"', at) - at));
    }
  }
  return names;
}

// The names of `wanted` that `names` lacks, in their order.
inline std::vector<std::string> missingObjects(const std::set<std::string>& names,
                                               const std::vector<std::string>& wanted) {
  std::vector<std::string> missing;
  for (const std::string& w : wanted)
    if (!names.count(w)) missing.push_back(w);
  return missing;
}

}  // namespace tb
