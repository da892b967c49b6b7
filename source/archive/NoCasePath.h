// Finding files the way the game's data expects: names in any letter case, with '\'
// or '/' as the separator.
#pragma once

#include <string>

namespace nocase {

// The path with every '\' turned into '/'.
std::string slashes(std::string path);

// The path of an existing file or folder on disk that `path` names when letter case is
// ignored and '\' is taken as '/'. A relative path is looked up from `base` ("" = the
// working folder) and the result keeps `base` in front. An exact match wins; where
// several names of a folder differ only in case, each is tried in turn (the exact one
// first, then in lexicographic order) until the rest of the path is found under one, up to
// 64 names in all (a search that stops there is logged). Returns "" when nothing matches.
std::string find(const std::string& path, const std::string& base = "");

// ASCII lower case, the folding the archives use for names.
std::string lower(std::string text);

}  // namespace nocase
