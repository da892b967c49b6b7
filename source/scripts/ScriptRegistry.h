// The script registry: every compiled script class by its script file name.
#pragma once

#include <string>

class CodeScript;

// A new instance of the class of that script file name (".sc" included, matched
// exactly); null for a name that is not a script, or when memory runs out. The caller
// owns the instance.
CodeScript* createScript(const std::string& name);

// The number of script names the registry knows, and the i-th of them (for tests).
int scriptCount();
const char* scriptName(int index);
