// Nodes and their game objects: create messages, transforms, parameters, the recorded
// scene file, automatic names, and the look and track targets.
#include "LoaderFixture.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

namespace {

using lt::SceneTest;

// Feeds small scene texts through the loader and checks the Ogre nodes, game objects, queued
// messages, progress messages and log lines that come out. This helper wraps a body in the scene
// element; the fixture's write and load then store the file and read it, after which the tests
// look results up by node name. Queue order and progress order serve as evidence of the order in
// which the loader works. Two tests count on exactly five progress messages coming before the
// first node's.
std::string scene(const std::string& body) { return "<scene formatVersion='0.2.0'>" + body + "</scene>"; }

// Document order is depth first: a, then its child, then d. The node without a script still gets a
// game object, but no message.
TEST_F(SceneTest, ScriptedNodesQueueOneCreateMessageEachInDocumentOrder) {
  write("a.scene", scene("<nodes>"
                         "<node name='a' script='s1.sc'><node name='a_child' script='s2.sc'/></node>"
                         "<node name='plain'/>"
                         "<node name='d' script='s3.sc'/>"
                         "</nodes>"));
  load("a.scene");
  // An assertion rather than an expectation, because the loop below indexes three messages.
  ASSERT_EQ(g_frame.messages.size(), 3u);
  const char* order[] = {"a", "a_child", "d"};
  for (size_t i = 0; i < 3; ++i) {
    const CMessage& m = g_frame.messages[i];
    EXPECT_EQ(m.type, MSG_CREATE);
    EXPECT_EQ(m.target, objectOf(order[i])) << order[i];
    // Needed beside the comparison above, which would also hold if the message and the lookup both
    // gave null.
    EXPECT_NE(m.target, nullptr);
    // A create message is addressed by object alone, with no sender and an empty target name.
    EXPECT_EQ(m.sender, nullptr);
    EXPECT_STREQ(m.targetName, "");
  }
  CGameObject* plain = objectOf("plain");
  ASSERT_NE(plain, nullptr);
  for (const CMessage& m : g_frame.messages) EXPECT_NE(m.target, plain);
  // The child hangs below its parent in Ogre's scene graph too, not only in the file.
  EXPECT_EQ(sceneManager->getSceneNode("a_child")->getParentSceneNode(), sceneManager->getSceneNode("a"));
}

// Placement written directly under the nodes element goes to the scene's root node and is also
// stored as its initial state. A named node gets its placement only.
TEST_F(SceneTest, NodeTransformsAndTheRootsInitialState) {
  write("a.scene", scene("<nodes><position x='1' y='2' z='3'/><scale x='2' y='2' z='2'/>"
                         "<node name='n'><position x='5' y='0' z='0'/><position x='7' y='8' z='9'/>"
                         "<rotation anglex='0' angley='90' anglez='0'/><scale x='1' y='3' z='1'/></node>"
                         "<bogus/></nodes>"));
  load("a.scene");
  Ogre::SceneNode* root = sceneManager->getRootSceneNode();
  EXPECT_EQ(root->getPosition(), Ogre::Vector3(1, 2, 3));
  EXPECT_EQ(root->getInitialPosition(), Ogre::Vector3(1, 2, 3));
  EXPECT_EQ(root->getInitialScale(), Ogre::Vector3(2, 2, 2));
  Ogre::SceneNode* n = sceneManager->getSceneNode("n");
  EXPECT_EQ(n->getPosition(), Ogre::Vector3(7, 8, 9));  // the later position wins
  EXPECT_EQ(n->getScale(), Ogre::Vector3(1, 3, 1));
  // Turning degrees into a quaternion rounds, so the comparison allows 0.01 degrees instead of
  // asking for equal components.
  EXPECT_TRUE(n->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)));
  // Resetting this node would therefore move it from (7, 8, 9) to the origin.
  EXPECT_EQ(n->getInitialPosition(), Ogre::Vector3::ZERO);  // a node's own transform is not its initial state
  EXPECT_TRUE(log.has("dsi::WARNING->Unknown XMLNode of type 'bogus' encountered while reading 'nodes', skipping "
                      "this node."));
  root->resetToInitialState();
}

// The first value holds across separate params blocks as well as within one, so a parameter cannot
// be overridden further down the node.
TEST_F(SceneTest, ParametersKeepTheFirstValueOfAName) {
  // Traced: a=1 is kept, and a=2 and a=6 come too late. The entry b has no value, one entry has no
  // name and one is not a param element, so all three are dropped. The empty value of e counts as
  // a value and stays.
  write("a.scene", scene("<nodes><node name='n'>"
                         "<params><param name='a' value='1'/><param name='a' value='2'/><param name='b'/>"
                         "<param value='3'/><other name='c' value='4'/><param name='e' value=''/></params>"
                         "<params><param name='d' value='5'/><param name='a' value='6'/></params>"
                         "</node></nodes>"));
  load("a.scene");
  CGameObject* o = objectOf("n");
  ASSERT_NE(o, nullptr);
  // Comparing the whole map also catches an entry that should have been dropped.
  const std::map<std::string, std::string> expected = {{"a", "1"}, {"d", "5"}, {"e", ""}};
  EXPECT_EQ(o->parameters, expected);
}

// The recorded name is not always the file that holds the node: main_node lies in main.scene but
// carries last.scene, the name left by the last include.
TEST_F(SceneTest, ObjectsRecordTheSceneFileAndAnIncludersNodesTheLastInclude) {
  write("main.scene", scene("<includes><include name='first.scene'/><include name='last.scene'/></includes>"
                            "<nodes><node name='main_node'/></nodes>"));
  write("first.scene", scene("<nodes><node name='first_node'/></nodes>"));
  write("last.scene", scene("<nodes><node name='last_node'/></nodes>"));
  write("alone.scene", scene("<nodes><node name='alone_node'/></nodes>"));
  load("main.scene");
  // A second load in the same test shows that the name left by the first load does not carry over.
  load("alone.scene");
  struct Case {
    const char* node;
    const char* file;
  } cases[] = {{"first_node", "first.scene"},
               {"last_node", "last.scene"},
               {"main_node", "last.scene"},  // scripts select the includer's own objects by this name
               {"alone_node", "alone.scene"}};
  for (const Case& c : cases) {
    CGameObject* o = objectOf(c.node);
    ASSERT_NE(o, nullptr) << c.node;
    EXPECT_EQ(o->sceneFile, c.file) << c.node;
  }
}

TEST_F(SceneTest, UnnamedElementsShareOneCounter) {
  // The mesh is built in memory under the name the scene uses, so no mesh file is needed.
  Ogre::MeshManager::getSingleton().createPlane("quad.mesh", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
  write("a.scene", scene("<nodes><node><entity meshFile='quad.mesh'/></node><node name=''/></nodes>"));
  load("a.scene");
  ASSERT_GE(progress.messages.size(), 7u);
  // Index 5 is the first node's message, behind the five that open a load.
  const std::string nodeMessage = progress.messages[5];
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  ASSERT_EQ(nodeMessage.rfind("parsing node 'dseAutoName", 0), 0u) << nodeMessage;
  // The counter's start is not fixed, so the number is read back and the rest is checked relative
  // to it. If the node is dseAutoName12, the entity is announced as dseAutoName13 but is
  // registered in Ogre as dseAutoName12.
  const unsigned long n = std::stoul(nodeMessage.substr(std::string("parsing node 'dseAutoName").size()));
  EXPECT_EQ(progress.messages[6], "parsing entity 'dseAutoName" + std::to_string(n + 1) + "'");
  // A name that is present but empty is used as it is, without an automatic one.
  EXPECT_EQ(progress.messages[7], "parsing node ''");
  // The entity takes its node's name.
  EXPECT_TRUE(sceneManager->hasEntity("dseAutoName" + std::to_string(n))) << ::testing::PrintToString(log.lines());
}

// A node's own placement and movables come before its child nodes, wherever the file puts
// them, at every depth; text and CDATA between the elements are passed over.
TEST_F(SceneTest, NestedNodesReadTheirOwnChildrenBeforeTheirChildNodes) {
  Ogre::MeshManager::getSingleton().createPlane("quad.mesh", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
  // In the file, e_top comes after the whole of mid, and e_mid after leaf, so plain document order
  // would give a different message list. The position inside the CDATA section is only text.
  write("a.scene", scene("<nodes>\n"
                         "<node name='top'>\n"
                         "  <node name='mid'>text<node name='leaf'><entity name='e_leaf' meshFile='quad.mesh'/></node>"
                         "    <![CDATA[<position x='9' y='9' z='9'/>]]><position x='2' y='0' z='0'/>"
                         "    <entity name='e_mid' meshFile='quad.mesh'/></node>\n"
                         "  <entity name='e_top' meshFile='quad.mesh'/><position x='1' y='0' z='0'/>\n"
                         "  <node name='second'/>\n"
                         "</node>\n"
                         "<node name='after'/>\n"
                         "</nodes>"));
  load("a.scene");
  const std::vector<std::string> expected = {
      "parsing node 'top'",  "parsing entity 'e_top'", "parsing node 'mid'", "parsing entity 'e_mid'",
      "parsing node 'leaf'", "parsing entity 'e_leaf'", "parsing node 'second'", "parsing node 'after'"};
  // Skips the five opening messages and takes eight: five nodes and three entities.
  const std::vector<std::string> got(progress.messages.begin() + 5, progress.messages.begin() + 5 + 8);
  EXPECT_EQ(got, expected);
  // getSceneNode throws for an unknown name, so a missing node is reported here first.
  ASSERT_TRUE(sceneManager->hasSceneNode("leaf"));
  Ogre::SceneNode* leaf = sceneManager->getSceneNode("leaf");
  EXPECT_EQ(leaf->getParent()->getName(), "mid");
  EXPECT_EQ(leaf->getParent()->getParent()->getName(), "top");
  EXPECT_EQ(sceneManager->getSceneNode("second")->getParent()->getName(), "top");
  EXPECT_EQ(sceneManager->getSceneNode("after")->getParent(), sceneManager->getRootSceneNode());
  // getPosition is relative to the parent: mid stands at (2, 0, 0) within top, which itself stands
  // at (1, 0, 0).
  EXPECT_EQ(sceneManager->getSceneNode("top")->getPosition(), Ogre::Vector3(1, 0, 0));
  EXPECT_EQ(sceneManager->getSceneNode("mid")->getPosition(), Ogre::Vector3(2, 0, 0));
  // Each entity on its own node (an entity takes its node's name).
  for (const char* node : {"top", "mid", "leaf"}) {
    ASSERT_TRUE(sceneManager->hasEntity(node)) << node;
    EXPECT_EQ(sceneManager->getEntity(node)->getParentSceneNode()->getName(), node);
  }
}

// The target named later is the last node in the file, so each valid reference to it points
// forward and can only be resolved once all nodes exist.
TEST_F(SceneTest, LookAndTrackTargetsResolveAfterAllNodes) {
  write("a.scene",
        scene("<nodes>"
              "<node name='looker'><lookTarget nodeName='later'/></node>"
              "<node name='tracker'><trackTarget nodeName='later'><offset x='0' y='1' z='0'/></trackTarget></node>"
              "<node name='both'><lookTarget nodeName='later'><position x='1' y='0' z='0'/></lookTarget></node>"
              "<node name='neither'><lookTarget/></node>"
              "<node name='lost'><lookTarget nodeName='nowhere'/><trackTarget nodeName='nowhere'/></node>"
              "<node name='space'><lookTarget relativeTo='sideways'><position x='1' y='0' z='0'/></lookTarget></node>"
              "<node name='untracked'><trackTarget/></node>"
              "<node name='at_point'><lookTarget relativeTo='parent'><position x='-5' y='0' z='0'/>"
              "<localDirection x='1' y='0' z='0'/></lookTarget></node>"
              "<node name='later'><position x='10' y='0' z='0'/></node>"
              "</nodes>"));
  load("a.scene");
  // Turns a local axis by the node's own orientation. The nodes asked about hang directly below an
  // unrotated root, so the result is also the direction in the world.
  auto direction = [&](const char* name, const Ogre::Vector3& local) {
    return sceneManager->getSceneNode(name)->getOrientation() * local;
  };
  // The looker stands at the origin and its target at (10, 0, 0), so its default facing, local -Z,
  // must end up along +X.
  EXPECT_TRUE(direction("looker", Ogre::Vector3::NEGATIVE_UNIT_Z).positionEquals(Ogre::Vector3::UNIT_X, 1e-4f));
  // The point (-5, 0, 0) lies on the negative X side, and localDirection makes +X the facing axis,
  // so the node turns half way round.
  EXPECT_TRUE(direction("at_point", Ogre::Vector3::UNIT_X).positionEquals(Ogre::Vector3::NEGATIVE_UNIT_X, 1e-4f));
  for (const char* unchanged : {"both", "neither", "lost", "space"})
    EXPECT_EQ(sceneManager->getSceneNode(unchanged)->getOrientation(), Ogre::Quaternion::IDENTITY) << unchanged;
  Ogre::SceneNode* tracker = sceneManager->getSceneNode("tracker");
  EXPECT_EQ(tracker->getAutoTrackTarget(), sceneManager->getSceneNode("later"));
  EXPECT_EQ(tracker->getAutoTrackOffset(), Ogre::Vector3(0, 1, 0));
  // The file gives no localDirection for the tracker, so the default of -Z applies here as well.
  EXPECT_EQ(tracker->getAutoTrackLocalDirection(), Ogre::Vector3::NEGATIVE_UNIT_Z);
  EXPECT_EQ(sceneManager->getSceneNode("untracked")->getAutoTrackTarget(), nullptr);

  // The three are tracker, lost and untracked: a target is announced before it is found to be
  // unusable.
  EXPECT_EQ(progress.count("parsing autoTrack target"), 3);
  // The six are looker, both, neither, lost, space and at_point, of which only the first and the
  // last turn their node.
  EXPECT_EQ(progress.count("parsing lookAt target"), 6);
  const std::vector<std::string> errors = {
      "dsi::ERROR->attribute 'nodeName' found and 'position' element is defined, what do u mean ??, will skip...",
      "dsi::ERROR->attribute 'nodeName' not found and no 'position' element is defined, will skip...",
      "dsi::ERROR->taget sceneNode 'nowhere' not found, skiping this target...",
      "dsi::ERROR->invalid 'relativeTo' attribute found : 'sideways' check your scene file !!",
      "dsi::ERROR->nodeName attribute not found, skiping this target, it's invalid, check your .scene file...",
  };
  for (const auto& e : errors) EXPECT_TRUE(log.has(e)) << e;
  // The node called lost names the missing target twice, once to look at and once to track.
  EXPECT_EQ(log.with("dsi::ERROR->taget sceneNode 'nowhere'").size(), 2u);
  // One error each from both, neither, space and untracked, and two from lost, make six; the valid
  // targets add none.
  EXPECT_EQ(log.with("dsi::ERROR->").size(), 6u);
  // Track targets resolve before look targets; both after the last node and before the externals.
  auto first = [&](const std::string& m) {
    // A message that never came yields the list's size, which is larger than any real index.
    return std::find(progress.messages.begin(), progress.messages.end(), m) - progress.messages.begin();
  };
  EXPECT_LT(first("parsing node 'later'"), first("parsing autoTrack target"));
  EXPECT_LT(first("parsing autoTrack target"), first("parsing lookAt target"));
  EXPECT_LT(first("parsing lookAt target"), first("parsing externals"));
  // The tracker refers to the later node, so tracking is switched off before the scene is taken
  // down.
  tracker->setAutoTracking(false);
}

// The node has no type, so its object is not an animatable one. The animation with a skeleton is
// skipped with a warning, the one without a skeleton silently.
TEST_F(SceneTest, AnimationsOnANodeThatIsNoAnimatableObjectAreSkipped) {
  write("a.scene", scene("<nodes><node name='n'><animations>"
                         "<animation skeleton='x.skeleton' anim_name='walk'/>"
                         "<animation anim_name='no_skeleton'/>"
                         "</animations></node></nodes>"));
  load("a.scene");
  const auto warnings = log.with("dsi::WARNING->animation 'walk' skipped");
  EXPECT_EQ(warnings.size(), 1u);
  // Counts warnings of every kind, which shows that the second animation caused none.
  EXPECT_EQ(log.with("dsi::WARNING->").size(), 1u);
}

}  // namespace
