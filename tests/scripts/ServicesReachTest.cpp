// Compiled scripts call the script services unqualified from their handlers.
#include "scripts/CodeScript.h"

#include <gtest/gtest.h>

namespace {

struct ReachScript : public virtual CodeScript {
  int probe() {
    setVarI("reach_probe", 41);               // option and variable services
    overlayShow(nullptr, nullptr, nullptr, 1);  // overlay services (a null name does nothing)
    String name = "unchanged";
    getObjName(0, name);                      // object services (handle 0: no object)
    return getVarI("reach_probe") + (name == "unchanged" ? 1 : 0);
  }
};

TEST(ScriptServices, CallableUnqualifiedFromAScript) {
  ReachScript s;
  EXPECT_EQ(s.probe(), 42);
}

}  // namespace
