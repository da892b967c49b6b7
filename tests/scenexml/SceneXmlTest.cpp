// Scene files written by the shared writer (tools/scenexml) and read back by the game's own
// scene loader: names, parameter values and texts with the characters XML gives a meaning
// come back as they were written, and the sections come in the loader's order whatever
// order they were given in.
#include "LoaderFixture.h"
#include "SceneXml.h"
#include "app/GameApp.h"

#include <OgreSceneManager.h>

#include <stdexcept>
#include <string>

namespace {

using lt::SceneTest;

// Narrows every UTF-16 unit to one byte, so a unit above 0x7F would not come out as UTF-8.
std::string utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += static_cast<char>(c);  // the cases are ASCII
  return out;
}

const char* const kAwkward[] = {
    "plain", "a \"quoted\" word", "Tom & Jerry", "<not a tag>", "it's 'single'", "semi;colon=equals",
};

TEST_F(SceneTest, NamesValuesAndTextsWithXmlCharactersLoadAsTheyWereWritten) {
  sx::Scene scene("A scene of awkward texts -- and a comment's dashes.");
  // Both loops start at 91000 and count up before use, so the six texts take ids 91001 to 91006.
  // The second loop finds the right id only because it walks the list in the same order.
  int id = 91000;
  for (const char* text : kAwkward) {
    scene.string(++id, text);
    sx::Node n = scene.node(std::string("node ") + text);
    n.position(1, 2, 3).param("value", text);
  }
  const std::string text = scene.text();
  // The search starts 4 characters on, past the opener's own dashes. The first "--" after that has
  // to be the one in "-->"; had the dashes of the given text been kept, it would be found earlier
  // and the positions would differ.
  EXPECT_EQ(text.find("--", text.find("<!--") + 4), text.find("-->")) << "no \"--\" inside the comment";
  write("awkward.scene", text);
  load("awkward.scene");

  id = 91000;
  for (const char* text : kAwkward) {
    EXPECT_EQ(utf8(g_app.strings.getString(++id)), text);
    const std::string name = std::string("node ") + text;
    ASSERT_TRUE(sceneManager->hasSceneNode(name)) << name;
    CGameObject* o = objectOf(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->parameters["value"], text) << name;
  }
}

TEST_F(SceneTest, SectionsGoInTheLoadersOrderWhateverOrderTheyAreGiven) {
  sx::Scene scene;
  scene.node("second_node").position(0, 0, 0);
  scene.include("part.scene");
  scene.string(91101, "from the table");
  scene.environmentXml("<environment><colourAmbient r=\"0.5\" g=\"0.5\" b=\"0.5\"/></environment>");
  scene.node("first_node", "", true).position(0, 0, 0);
  // Read from the element tree before anything is written, so this checks the writer alone; the
  // load below checks the loader.
  std::vector<std::string> order;
  for (pugi::xml_node s : scene.element().children()) order.push_back(s.name());
  EXPECT_EQ(order, (std::vector<std::string>{"environment", "strings_table", "includes", "nodes"}));
  pugi::xml_node nodes = scene.element().child("nodes");
  // first_node was added last, yet stands first: it is the one added with true as its third
  // argument.
  EXPECT_STREQ(nodes.first_child().attribute("name").value(), "first_node");
  EXPECT_STREQ(nodes.last_child().attribute("name").value(), "second_node");

  sx::Scene part;
  part.node("from_the_part").position(0, 0, 0);
  // The included part has to be on disk before whole.scene is loaded, since its node is looked up
  // afterwards.
  write("part.scene", part.text());
  write("whole.scene", scene.text());
  load("whole.scene");
  for (const char* n : {"first_node", "second_node", "from_the_part"}) EXPECT_TRUE(sceneManager->hasSceneNode(n)) << n;
  EXPECT_EQ(utf8(g_app.strings.getString(91101)), "from the table");
}

TEST(SceneXml, ANodeTakesAnotherOutByNameAndABrokenFragmentIsRefused) {
  sx::Scene scene;
  // Two nodes are called "a": one at the top level and one inside "b".
  ASSERT_TRUE(
      scene.parse("<?xml version=\"1.0\"?><scene><nodes><node name=\"a\"/><node name=\"b\">"
                  "<node name=\"a\"/></node></nodes></scene>"));
  EXPECT_TRUE(scene.removeNode("a"));
  EXPECT_FALSE(scene.removeNode("a")) << "only the top-level node of that name goes";
  EXPECT_TRUE(scene.findNode("b").child("node")) << "the inner node of the same name stays";
  // One fragment lacks its closing tag, the other has a stray quote inside an attribute.
  EXPECT_THROW(scene.nodesXml("<node name=\"x\">"), std::invalid_argument);
  EXPECT_THROW(scene.nodesXml("<node name=\"x\" value=\"a\"b\"/>"), std::invalid_argument);
  // With "a" removed, "b" is the single node left at the top level, so a count of 1 shows that
  // neither fragment left anything behind.
  EXPECT_EQ(scene.element().child("nodes").select_nodes("node").size(), 1u) << "nothing of a refused fragment";
  EXPECT_FALSE(sx::Scene().parse("<nodes/>")) << "a file without a scene element";
}

}  // namespace
