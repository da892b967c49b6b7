// Scene files that include each other, for the loader's limits: file k of a chain includes
// file k + 1 `includesEach` times, the last one includes none. A file's name is the chain's
// stem and its number, of two digits at least ("c_07.scene").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kt {

inline std::string chainFileName(const std::string& stem, int k) {
  const std::string number = std::to_string(k);
  return stem + (number.size() < 2 ? "0" : "") + number + ".scene";
}

// The chain's files, the first first: each as its name and its text.
inline std::vector<std::pair<std::string, std::string>> includeChain(const std::string& stem, int files,
                                                                     int includesEach) {
  std::vector<std::pair<std::string, std::string>> chain;
  for (int k = 0; k < files; ++k) {
    std::string text = "<scene formatVersion='0.2.0'><includes>";
    for (int i = 0; k + 1 < files && i < includesEach; ++i) text += "<include name='" + chainFileName(stem, k + 1) + "'/>";
    chain.emplace_back(chainFileName(stem, k), text + "</includes></scene>");
  }
  return chain;
}

}  // namespace kt
