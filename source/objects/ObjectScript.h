// What a game object asks of its script. The object table owns an object's script through
// this interface; the script side (scripts/CodeScript.h) implements it, and its registry
// makes a script by name (createObjectScript).
#pragma once

#include "objects/Message.h"
#include "objects/ObjectRef.h"

#include <string>

class CObjectScript {
 public:
  virtual ~CObjectScript() = default;

  // Calls the script's handlers of the message's type.
  virtual void dispatch(const CMessage& message) = 0;
  // Called once after the script is made; false: the object lives without it.
  virtual bool init(const std::string& scriptName, const std::string& resourceGroup) = 0;
  // Tells the script the handle of the object that owns it.
  virtual void setOwner(OBJECT_HANDLE owner) = 0;

  // The script's file name as given to init (for example "01_17_base.sc").
  std::string name;
};

// A new script of that script file name (".sc" included, matched exactly); null for a name
// that is not a script. The caller owns it. The script registry defines it.
CObjectScript* createObjectScript(const std::string& name);
