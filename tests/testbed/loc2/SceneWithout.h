// A scene without one of its objects: the object destroyed as the scene's deletion destroys
// each of its objects, and an object that looks it up at its creation created again, as in a
// scene that never had it. The object stays gone for the rest of the process.
#pragma once

#include "GameRunner.h"
#include "Loc2Story.h"
#include "objects/GameObject.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace loc2 {

inline void recreateWithout(const std::string& gone, const std::string& object) {
  CMessage m;
  m.target = tb::GameRunner::object(gone);
  m.type = MSG_DESTROY;
  ASSERT_TRUE(postMessage(m)) << gone;
  tb::GameRunner::frames(2);
  ASSERT_EQ(tb::GameRunner::object(gone), nullptr) << gone;
  recreate(object);
}

}  // namespace loc2
