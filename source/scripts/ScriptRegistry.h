// The script registry: every compiled script class by its script file name.
//
// The engine knows no script class. The game's scripts library adds its table of rows
// (source/sc-hdr/ScriptTable.cpp) to the registry when it is linked into a program;
// a test adds its own classes the same way, with registerScripts.
#pragma once

#include <new>
#include <string>

class CodeScript;

using ScriptFactory = CodeScript* (*)();

// A new instance of class T, or null when memory runs out.
template <class T>
CodeScript* makeScript() {
  return new (std::nothrow) T();
}

// One row of a script table: the script file name (".sc" included) and its class.
struct ScriptRow {
  const char* name;
  ScriptFactory create;
};

// Adds `count` rows, in order. A name that is already registered takes the class of
// the new row and keeps its place, so a test that registers after start-up can stand
// in for a game script. Returns the number of names that were new. The name strings
// must outlive the registry (string literals do).
int registerScripts(const ScriptRow* rows, int count);
template <int N>
int registerScripts(const ScriptRow (&rows)[N]) {
  return registerScripts(rows, N);
}

// A new instance of the class of that script file name (".sc" included, matched
// exactly); null for a name that is not a script, or when memory runs out. The caller
// owns the instance.
CodeScript* createScript(const std::string& name);

// For tests: the number of script names the registry knows, and the i-th of them in the
// order of registration.
int scriptCount();
const char* scriptName(int index);
