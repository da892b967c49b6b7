/*
 * Turns one message into calls of virtual handlers that a script class overrides. The entry point
 * is dispatch, which runs callHandlers inside a guard for engine exceptions and exhausted memory;
 * other exceptions pass through to the caller.
 */
#include "scripts/CodeScript.h"

#include "objects/GameObject.h"

#include <OgreException.h>

bool CodeScript::init(const String& scriptName, const String&) {
  name = scriptName;
  printLog("\nCodeScript %s... ", name.c_str());
  return true;
}

void CodeScript::callHandlers(const CMessage& m) {
  switch (m.type) {
    case MSG_CREATE:
      ON_CREATE();
      break;
    case MSG_DESTROY:
      ON_DESTROY();
      break;
    case MSG_TIME:
      // Where a handler has several forms, all of them run for one message, the plain one first,
      // so a script that overrides two forms is called twice.
      ON_TIME();
      ON_TIME(m.param2);
      break;
    case MSG_LBUTTONDOWN:
      ON_LBUTTONDOWN();
      ON_LBUTTONDOWN(vec3{m.point.x, m.point.y, m.point.z});
      break;
    case MSG_LBUTTONUP:
      ON_LBUTTONUP();
      ON_LBUTTONUP(vec3{m.point.x, m.point.y, m.point.z});
      break;
    case MSG_SETFOCUS:
      ON_SETFOCUS();
      break;
    case MSG_KILLFOCUS:
      ON_KILLFOCUS();
      break;
    case MSG_NOTIFY: {
      ON_NOTIFY();
      ON_NOTIFY(m.param);
      // A notify without a sender object reaches the script as handle 0.
      CGameObject* sender = m.sender.get();
      ON_NOTIFY(m.param, sender ? sender->handle : 0);
      break;
    }
    case MSG_SOUND:
      ON_SOUND();
      ON_SOUND(m.param);
      break;
    case MSG_ACTIVATE:
      ON_ACTIVATE();
      break;
    case MSG_SPARE:
      ON_SPARE();
      break;
    default:
      break;
  }
}

void CodeScript::dispatch(const CMessage& m) {
  try {
    callHandlers(m);
  } catch (const Ogre::Exception&) {
    printLog("\nERROR: Exception in script %s\n", name.c_str());
    return;
  } catch (const std::bad_alloc&) {
    // A resource the script loads whose file claims more than the memory holds.
    printLog("\nERROR: Exception in script %s: not enough memory\n", name.c_str());
    return;
  }
  // Reached only when no handler threw; time messages are left out of the log.
  if (m.type != MSG_TIME) printLog("\nMessage %d (%d) in script %s", m.type, m.param, name.c_str());
}
