// The process-wide script aliases: name pattern -> script name, ordered by pattern.
// Scene files add to it; it is never cleared.
#pragma once

#include <string>

// Adds an alias; a pattern that is already there keeps its first script name.
// Returns whether the alias was added.
bool addScriptAlias(const std::string& pattern, const std::string& scriptName);
// The script name of the first pattern (in key order) that matches `scriptName` as a
// wildcard pattern, ignoring case; `scriptName` itself when none matches.
std::string resolveScriptAlias(const std::string& scriptName);
// For tests: empties the map.
void clearScriptAliases();
