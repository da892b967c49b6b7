// The parser's records read in place answer as the parser's own calls do.
#include "dsi/XmlRecords.h"

#include "dsi/dotSceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every answer the loader asks of a node and of its attributes, in document order, from
// the node's own links (so a wrong link shows as a different walk).
std::vector<std::string> answers(pugi::xml_node node) {
  namespace xml = dsi::xml;
  std::vector<std::string> out;
  auto pointer = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); };
  for (pugi::xml_node n = node; n;) {
    out.push_back(std::string("node ") + xml::name(n) + " type " + std::to_string(n.type()) + " parent " +
                  pointer(xml::parent(n).internal_object()));
    for (pugi::xml_attribute a = xml::firstAttribute(n); a; a = xml::nextAttribute(a))
      out.push_back(std::string("attribute ") + xml::name(a) + "=" + xml::value(a) + " at " + pointer(xml::name(a)));
    if (pugi::xml_node child = xml::firstChild(n)) {
      n = child;
      continue;
    }
    while (n && !xml::nextSibling(n) && n != node) n = xml::parent(n);
    if (!n || n == node) break;
    n = xml::nextSibling(n);
  }
  return out;
}

// Puts back the way the records were read (the tests of this program may run through the
// parser's calls).
struct RestoreWay {
  const bool inPlace = dsi::xml::inPlace();
  ~RestoreWay() { dsi::xml::readInPlace(inPlace); }
};

TEST(XmlRecords, ReadInPlaceTheyAnswerAsTheParsersCalls) {
  RestoreWay restore;
  const bool found = dsi::xml::readInPlace(true);
  if (!found) GTEST_SKIP() << "this build of the parser keeps its records otherwise: the loader uses its calls";
  const std::string documents[] = {
      "<scene formatVersion='0.2.0'><nodes><node name='a' script='s'><position x='1' y='-2.5' z='3'/>"
      "<rotation qx='0' qy='0.7071' qz='0' qw='0.7071'/><entity name='e' meshFile='m.mesh' castShadows='true'/>"
      "</node>text &amp; more<![CDATA[<not an element>]]><node/><node name=''/></nodes><externals/></scene>",
      "<one/>",
      "<a e='' f='&lt;&#65;&gt;'>\n  <b><c><d x='1'/></c></b>\n  tail\n</a>",
  };
  for (const std::string& text : documents) {
    SCOPED_TRACE(text);
    dsi::sceneDocument document("records.scene", text);
    dsi::xml::readInPlace(false);
    const std::vector<std::string> throughCalls = answers(document.root());
    ASSERT_FALSE(dsi::xml::inPlace());
    dsi::xml::readInPlace(true);
    ASSERT_TRUE(dsi::xml::inPlace());
    EXPECT_EQ(answers(document.root()), throughCalls);
    EXPECT_FALSE(throughCalls.empty());
  }
  // A null handle has no name, attribute, child, sibling or parent either way.
  for (bool inPlace : {false, true}) {
    dsi::xml::readInPlace(inPlace);
    EXPECT_STREQ(dsi::xml::name(pugi::xml_node()), "");
    EXPECT_STREQ(dsi::xml::name(pugi::xml_attribute()), "");
    EXPECT_STREQ(dsi::xml::value(pugi::xml_attribute()), "");
    EXPECT_FALSE(dsi::xml::firstAttribute(pugi::xml_node()));
    EXPECT_FALSE(dsi::xml::nextAttribute(pugi::xml_attribute()));
    EXPECT_FALSE(dsi::xml::firstChild(pugi::xml_node()));
    EXPECT_FALSE(dsi::xml::nextSibling(pugi::xml_node()));
    EXPECT_FALSE(dsi::xml::parent(pugi::xml_node()));
  }
}

}  // namespace
