// Linked with the engine alone: the registry starts empty and knows only what the test
// registers.
#include "scripts/CodeScript.h"
#include "scripts/ScriptRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

class Probe : public virtual CodeScript {};
class OtherProbe : public virtual CodeScript {};
class StandIn : public virtual CodeScript {};

TEST(ScriptRegistration, ATestAddsItsOwnClassesAndMayStandInForOne) {
  EXPECT_EQ(scriptCount(), 0) << "the engine registers no script of its own";
  EXPECT_EQ(createScript("tb_probe.sc"), nullptr);

  const ScriptRow rows[] = {{"tb_probe.sc", &makeScript<Probe>},
                            {"tb_other.sc", &makeScript<OtherProbe>},
                            {nullptr, &makeScript<Probe>},  // no name: skipped
                            {"tb_empty.sc", nullptr}};      // no class: skipped
  EXPECT_EQ(registerScripts(rows), 2);
  ASSERT_EQ(scriptCount(), 2);
  EXPECT_STREQ(scriptName(0), "tb_probe.sc");
  EXPECT_STREQ(scriptName(1), "tb_other.sc");
  EXPECT_EQ(scriptName(2), nullptr);
  EXPECT_EQ(scriptName(-1), nullptr);
  EXPECT_EQ(createScript("tb_empty.sc"), nullptr);

  std::unique_ptr<CodeScript> probe(createScript("tb_probe.sc"));
  std::unique_ptr<CodeScript> other(createScript("tb_other.sc"));
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(other, nullptr);
  const CodeScript& probeRef = *probe;
  const CodeScript& otherRef = *other;
  EXPECT_EQ(typeid(probeRef), typeid(Probe));
  EXPECT_EQ(typeid(otherRef), typeid(OtherProbe));

  // A second row for a known name changes its class, not the list of names.
  const ScriptRow standIn[] = {{"tb_probe.sc", &makeScript<StandIn>}};
  EXPECT_EQ(registerScripts(standIn), 0);
  EXPECT_EQ(scriptCount(), 2);
  EXPECT_STREQ(scriptName(0), "tb_probe.sc");
  std::unique_ptr<CodeScript> replaced(createScript("tb_probe.sc"));
  ASSERT_NE(replaced, nullptr);
  const CodeScript& replacedRef = *replaced;
  EXPECT_EQ(typeid(replacedRef), typeid(StandIn));
  EXPECT_EQ(createScript(std::string("tb_probe.sc ")), nullptr);
}

}  // namespace
