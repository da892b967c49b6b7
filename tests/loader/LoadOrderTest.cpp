// The front: reading the file, the version dispatch, the fixed order of sections with
// their progress messages, includes, and the failures that end a load.
#include "LoaderFixture.h"
#include "SceneChains.h"

#include <OgreException.h>

#include <algorithm>

namespace {

using lt::SceneTest;
using Messages = std::vector<std::string>;

// The engine's exception kinds are classes of their own.
Ogre::Exception::ExceptionCodes codeOf(const Ogre::Exception& e) {
  // The kind is read from the exception's class. ERR_NOT_IMPLEMENTED at the end stands for none of
  // these three; no test expects it, so an unforeseen kind shows up as a mismatch.
  if (dynamic_cast<const Ogre::InternalErrorException*>(&e)) return Ogre::Exception::ERR_INTERNAL_ERROR;
  if (dynamic_cast<const Ogre::FileNotFoundException*>(&e)) return Ogre::Exception::ERR_FILE_NOT_FOUND;
  if (dynamic_cast<const Ogre::ItemIdentityException*>(&e)) return Ogre::Exception::ERR_DUPLICATE_ITEM;
  return Ogre::Exception::ERR_NOT_IMPLEMENTED;
}

// What a load reports when it finds no content. An included file without sections sends the same
// seven, so the include test reuses the list.
const Messages kEmptyFile = {"parsing string", "parsing aliases", "parsing includes", "parsing environment",
                             "parsing nodes",  "parsing externals", "done loading"};

TEST_F(SceneTest, FileWithoutSectionsSendsTheSevenMessages) {
  write("a.scene", "<scene formatVersion='0.2.0'/>");
  load("a.scene");
  EXPECT_EQ(progress.messages, kEmptyFile);
  // Missing sections are normal: they cause neither a warning nor an error.
  EXPECT_TRUE(log.with("dsi::").empty());
}

// The file lists its sections in the reverse of the reading order, so following the file would
// give a different list. The root's name does not matter either.
TEST_F(SceneTest, SectionsAreReadInTheFixedOrderWhateverTheFileSays) {
  write("a.scene",
        "<anything formatVersion='0.2.0'>"
        "  <externals><item type='x'/></externals>"
        "  <nodes><node name='a'><lookTarget><position x='0' y='0' z='1'/></lookTarget></node></nodes>"
        "  <nodes><node name='second_nodes_section'/></nodes>"
        "  <environment><fog mode='linear'/></environment>"
        "  <includes/>"
        "  <script_aliases/>"
        "  <strings_table lang='en'/>"
        "  <unknown_section/>"
        "</anything>");
  load("a.scene");
  // Messages for content come right after the section that holds it: fog after the environment,
  // the node and its target after the nodes. The sections for aliases and includes are reported
  // even though they are empty, while the unknown one and the strings table add nothing.
  const Messages expected = {"parsing string", "parsing aliases",           "parsing includes",
                             "parsing environment", "parsing fog",          "parsing nodes",
                             "parsing node 'a'",    "parsing lookAt target", "parsing externals",
                             "done loading"};
  EXPECT_EQ(progress.messages, expected);
  EXPECT_TRUE(sceneManager->hasSceneNode("a"));
  // Of two sections with the same name only the first is read.
  EXPECT_FALSE(sceneManager->hasSceneNode("second_nodes_section"));
}

// Two places look at the version, the front that chooses a reader and the reader itself, and each
// may warn. Whatever they find, the file is read.
TEST_F(SceneTest, VersionDispatchWarnsAndReadsEveryFileAsTheOnlyFormat) {
  const std::string noVersionFront =
      "dsi::WARNING->.scene file does not have a versionFormat attribute, will default/trye with the newest...";
  const std::string noVersionReader =
      "dsi::WARNING->.scene file does not have a versionFormat attribute, will default to 0.2.0...";
  const std::string notReader =
      "dsi::WARNING->.scene file versionFormat attribute is not 0.2.0, will try to parse anyway...";
  struct Case {
    const char* root;
    // The number of all warnings, while "lines" holds only the texts that are checked. Version
    // 0.1.0 gives two warnings, of which one is compared word for word.
    size_t warnings;
    std::vector<std::string> lines;
  } cases[] = {
      {"<scene formatVersion='0.2.0'>", 0, {}},
      {"<scene>", 2, {noVersionFront, noVersionReader}},
      {"<scene formatVersion='0.1.0'>", 2, {notReader}},
      {"<scene formatVersion=''>", 2, {notReader}},  // empty: the front defaults, the reader finds it present
  };
  for (const Case& c : cases) {
    // Log, messages and scene are shared by all rounds. Without the clearing, warnings would add
    // up and the second node "n" would clash with the first.
    log.clear();
    progress.messages.clear();
    sceneManager->clearScene();
    write("v.scene", std::string(c.root) + "<nodes><node name='n'/></nodes></scene>");
    load("v.scene");
    EXPECT_EQ(log.with("dsi::WARNING->").size(), c.warnings) << c.root;
    for (const auto& line : c.lines) EXPECT_TRUE(log.has(line)) << c.root << ": " << line;
    EXPECT_TRUE(sceneManager->hasSceneNode("n")) << c.root;
    // One warning is one line of the log; a break inside would split it.
    for (const auto& o : log.with("dsi::WARNING->")) EXPECT_TRUE(o.find('\n') == std::string::npos) << o;
  }
}

TEST_F(SceneTest, IncludesAreCompleteNestedLoadsBeforeTheNodes) {
  // The nodes stand before the includes here, yet "own" must come last. The file also holds an
  // include without a name, a child that is no include and a second includes section, whose file
  // is never written because it must not be asked for.
  write("main.scene",
        "<scene formatVersion='0.2.0'><nodes><node name='own'/></nodes>"
        "<includes><include name='b.scene'/><include/><other/><include name='c.scene'/></includes>"
        "<includes><include name='never.scene'/></includes></scene>");
  write("b.scene", "<scene formatVersion='0.2.0'><nodes><node name='from_b'/></nodes></scene>");
  write("c.scene", "<scene formatVersion='0.2.0'/>");
  load("main.scene");
  EXPECT_EQ(progress.count("done loading"), 3);
  // An included file runs from its first message to "done loading" inside the section that names
  // it. So the outer file sends three messages, then b and c send their complete lists, then the
  // outer file goes on with its environment.
  Messages expected = {"parsing string", "parsing aliases", "parsing includes", "loading 'b.scene'"};
  expected.insert(expected.end(), {"parsing string", "parsing aliases", "parsing includes", "parsing environment",
                                   "parsing nodes", "parsing node 'from_b'", "parsing externals", "done loading"});
  expected.push_back("loading 'c.scene'");
  expected.insert(expected.end(), kEmptyFile.begin(), kEmptyFile.end());
  expected.insert(expected.end(), {"parsing environment", "parsing nodes", "parsing node 'own'", "parsing externals",
                                   "done loading"});
  EXPECT_EQ(progress.messages, expected);
  // The include without a name is passed over silently.
  EXPECT_EQ(log.with("dsi::WARNING->").size(), 1u);  // the <other/> child
}

TEST_F(SceneTest, IncludeCyclesAndNamesOutsideTheSearchPlacesAreRefused) {
  write("a.scene",
        "<scene formatVersion='0.2.0'><includes>"
        "<include name='b.scene'/><include name='../outside.scene'/><include name='/etc/outside.scene'/>"
        "<include name='sub\\..\\..\\outside.scene'/>"
        "</includes><nodes><node name='a_node'/></nodes></scene>");
  // Both names lead back to files still being read: A.scene to a.scene, differing only in case,
  // and ./b.scene to the file itself. The comparison therefore cannot be one of plain text.
  write("b.scene",
        "<scene formatVersion='0.2.0'><includes><include name='A.scene'/><include name='./b.scene'/></includes>"
        "<nodes><node name='b_node'/></nodes></scene>");
  load("a.scene");
  EXPECT_TRUE(sceneManager->hasSceneNode("a_node"));
  EXPECT_TRUE(sceneManager->hasSceneNode("b_node"));
  // A refused include costs only itself: both files are read to their end and their nodes exist.
  EXPECT_EQ(progress.count("done loading"), 2);
  const auto errors = log.with("dsi::ERROR->");
  ASSERT_EQ(errors.size(), 5u);
  int cycles = 0, outside = 0;
  for (const auto& e : errors) {
    // Each comparison adds 1 or 0. The two kinds must account for all five errors: two cycles in
    // b.scene and three outside names in a.scene, one of them written with backslashes.
    cycles += e.find("already being read") != std::string::npos;
    outside += e.find("working folder and the resource locations only") != std::string::npos;
  }
  EXPECT_EQ(cycles, 2);
  EXPECT_EQ(outside, 3);
}

// Files that include each other over and over: each of 24 files including the next twice
// (2^24 loads), and a chain of more files than one load reads, each including the next
// once. The load reads kMaxIncludedLoads included files, says so once and goes on with the
// outermost file's own sections; a file already read outside the chain of includes that
// leads to it is read again. The next load counts afresh.
TEST_F(SceneTest, NestedLoadsOfOneLoadStopAtTheirLimit) {
  // The error text compared below spells out 1024, so a changed limit has to stop here first.
  ASSERT_EQ(dsi::kMaxIncludedLoads, 1024);
  struct Case {
    const char* name;
    int files;
    int includesEach;
  } cases[] = {{"doubling chain", 24, 2}, {"long chain", 1100, 1}};
  // The two shapes reach the limit differently: the first is only 24 files deep but would mean
  // over 16 million loads, the second reads each file once and is simply longer than 1024.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = [](int k) { return kt::chainFileName("c_", k); };
    for (const auto& [name, text] : kt::includeChain("c_", c.files, c.includesEach)) write(name, text);
    // Included after the chain, so the limit is already used up when its turn comes and it must
    // not be loaded.
    write("late.scene", "<scene formatVersion='0.2.0'/>");
    write("top.scene", "<scene formatVersion='0.2.0'><includes><include name='" + file(0) +
                           "'/><include name='late.scene'/></includes><nodes><node name='own'/></nodes></scene>");
    // The second run of the same file must give the same counts, which it could not if the counter
    // were kept from one load to the next.
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      log.clear();
      progress.messages.clear();
      sceneManager->clearScene();
      load("top.scene");
      // The outermost file is not an included one: 1024 included files and top.scene itself make
      // 1025.
      EXPECT_EQ(progress.count("done loading"), dsi::kMaxIncludedLoads + 1);
      int loads = 0, lastFileLoads = 0;
      for (const auto& m : progress.messages) {
        // A search that may match only at position 0 tests for a prefix.
        loads += m.rfind("loading '", 0) == 0;
        lastFileLoads += m == "loading '" + file(c.files - 1) + "'";
      }
      EXPECT_EQ(loads, dsi::kMaxIncludedLoads);
      // Includes are followed at once, so the first 24 loads go down to the last file and the 25th
      // reads it again for its second mention. In the long chain, file 1100 lies beyond the limit
      // and is never read.
      if (c.includesEach == 2) {
        EXPECT_GT(lastFileLoads, 1) << "a file outside the chain is read again";
      }
      EXPECT_EQ(progress.count("loading 'late.scene'"), 0);
      const auto errors = log.with("dsi::ERROR->");
      // Many includes are left unread after the limit, but only one line may report it.
      ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
      EXPECT_NE(errors[0].find("skipped: the load of 'top.scene' has read 1024 included files, the most it reads"),
                std::string::npos)
          << errors[0];
      EXPECT_TRUE(sceneManager->hasSceneNode("own"));
    }
  }
}

// A file nested deeper than the loader reads loads up to its first element that deep, with
// a line that names the place; that element and everything after it are left out.
TEST_F(SceneTest, NestingDeeperThanTheLimitSkipsTheRestOfTheFile) {
  // The expected error text contains 256 as a literal, so the constant is pinned here.
  ASSERT_EQ(dsi::kMaxNesting, 256);
  // The levels left below "nodes" (the root and "nodes" take two): "top" and its nested nodes.
  const int levelsBelowNodes = dsi::kMaxNesting - 2;
  // The two huge cases show that depth costs no stack; the last two stand on either side of the
  // limit. With 254 levels below "nodes", "top" takes one and leaves 253 for nested elements, so a
  // depth of 253 fits and 254 is one too many.
  struct Case {
    const char* name;
    int depth;            // nested elements below the node "top"
    const char* element;  // their name
    bool cut;
  } cases[] = {
      {"200,000 nodes", 200000, "node", true},
      {"200,000 unknown elements", 200000, "x", true},
      {"nodes up to the limit", levelsBelowNodes - 1, "node", false},
      {"one node past the limit", levelsBelowNodes, "node", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    progress.messages.clear();
    sceneManager->clearScene();
    std::string text =
        "<scene formatVersion='0.2.0'><environment><fog mode='linear'/></environment><nodes><node name='top'>";
    // Stays 0 when nothing is cut. Otherwise it is the offset, counted from 0, of the name behind
    // the opening bracket. The root, "nodes" and "top" are levels 1 to 3, so n0 is level 4 and
    // n253 is level 257, the first one too deep.
    std::size_t cutAt = 0;
    for (int i = 0; i < c.depth; ++i) {
      // The element at nesting level kMaxNesting + 1 is the first one cut.
      if (i == levelsBelowNodes - 1) cutAt = text.size() + 1;
      text += "<" + std::string(c.element) + " name='n" + std::to_string(i) + "'>";
    }
    for (int i = 0; i < c.depth; ++i) text += "</" + std::string(c.element) + ">";
    // The node "after" and the unknown child of the externals tell how much of the file survived:
    // the first would leave a node, the second a warning.
    text += "</node><node name='after'/></nodes><externals><oops/></externals></scene>";
    write("deep.scene", text);
    load("deep.scene");
    EXPECT_TRUE(sceneManager->hasSceneNode("top"));
    // The environment stands before the cut, so it is read in every case, and even a shortened
    // file ends with "done loading".
    EXPECT_EQ(progress.count("parsing fog"), 1);
    EXPECT_EQ(progress.count("done loading"), 1);
    const auto errors = log.with("dsi::ERROR->");
    if (c.cut) {
      EXPECT_EQ(errors, std::vector<std::string>{"dsi::ERROR->scene file 'deep.scene' nested deeper than 256 (the "
                                                 "element at byte " +
                                                 std::to_string(cutAt) + "): the rest of the file is skipped"});
      EXPECT_FALSE(sceneManager->hasSceneNode("after"));
      EXPECT_TRUE(log.with("dsi::WARNING->").empty()) << "the externals went with the rest";
    } else {
      EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
      EXPECT_TRUE(sceneManager->hasSceneNode("after"));
      EXPECT_EQ(log.with("dsi::WARNING->").size(), 1u) << "the externals' unknown child";
    }
    // The unknown elements build no nodes, so there is no chain to measure for them.
    if (std::string(c.element) == "node") {
      // The deepest node read sits at the limit, under all the others.
      const int deepest = std::min(c.depth, levelsBelowNodes - 1) - 1;
      // In all three node cases this is n252: the smaller of the depth and 253, less one. Its
      // child must not exist, whether it was cut or never written.
      ASSERT_TRUE(sceneManager->hasSceneNode("n" + std::to_string(deepest)));
      EXPECT_FALSE(sceneManager->hasSceneNode("n" + std::to_string(deepest + 1)));
      // Counts from the deepest node up to the one without a parent: n0 to n252 are 253, with
      // "top" and the scene's root 255, which is 252 + 3.
      int levels = 0;
      for (Ogre::Node* n = sceneManager->getSceneNode("n" + std::to_string(deepest)); n; n = n->getParent()) ++levels;
      EXPECT_EQ(levels, deepest + 3) << "the node chain, 'top' and the scene's root";
    }
  }
  // Left open, so deep a file is the parser's error, without a crash.
  std::string open = "<scene><nodes>";
  for (int i = 0; i < 200000; ++i) open += "<node>";
  write("open.scene", open);
  // Too deep and never closed: the missing end tags win, and the load fails instead of keeping the
  // part above the limit.
  EXPECT_THROW(load("open.scene"), Ogre::Exception);
}

// Two kinds of failure are told apart: a file that is there but holds no readable document is an
// internal error, one that is missing or refused is a file not found.
TEST_F(SceneTest, FilesThatCannotBeReadEndTheLoadWithTheEngineException) {
  const std::string failed = "something went wrong while loading the .scene u specified :(";
  struct Case {
    const char* name;
    const char* text;  // null: no such file
    std::string description;  // prefix of the exception's description
    Ogre::Exception::ExceptionCodes code;
  } cases[] = {
      {"empty.scene", "", failed, Ogre::Exception::ERR_INTERNAL_ERROR},
      {"broken.scene", "<scene><nodes></scene>", failed + " : \n", Ogre::Exception::ERR_INTERNAL_ERROR},
      {"blank.scene", "  \n ", failed + " : \n", Ogre::Exception::ERR_INTERNAL_ERROR},
      {"comment.scene", "<!-- nothing -->", failed + " : \n", Ogre::Exception::ERR_INTERNAL_ERROR},
      {"missing.scene", nullptr, "", Ogre::Exception::ERR_FILE_NOT_FOUND},
      {"../up.scene", nullptr, "refused", Ogre::Exception::ERR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    if (c.text) write(c.name, c.text);
    try {
      load(c.name);
      // Reached only when the load returned normally. It records the failure without throwing, so
      // the handler below does not see it.
      ADD_FAILURE() << c.name << " loaded";
    } catch (const Ogre::Exception& e) {
      EXPECT_EQ(codeOf(e), c.code) << c.name << ": " << e.getDescription();
      EXPECT_EQ(e.getDescription().rfind(c.description, 0), 0u) << c.name << ": " << e.getDescription();
      // True for the empty file alone: its text must end there, with no colon and no parser
      // description, as there was nothing to parse. The other cases are compared by their
      // beginning.
      if (c.description == failed) {
        EXPECT_EQ(e.getDescription(), failed);
        EXPECT_EQ(e.getSource(), "dotSceneLoader::load");
      }
    }
  }
  // The parser's own description follows the line break.
  try {
    // Loaded once more because the loop compared only the start of the text; here something must
    // follow the line break.
    load("broken.scene");
  } catch (const Ogre::Exception& e) {
    EXPECT_GT(e.getDescription().size(), (failed + " : \n").size()) << e.getDescription();
  }
  // A name outside the search places is named in the log.
  EXPECT_EQ(log.with("dsi::ERROR->refusing the scene file '../up.scene'").size(), 1u);
}

// The parser's description names what is wrong and where: the byte offset in the file,
// a leading UTF-8 mark counted.
TEST_F(SceneTest, ParseFailuresNameTheFaultAndItsByteOffset) {
  const std::string failed = "something went wrong while loading the .scene u specified :( : \n";
  // In the first text the end tag opens at byte 14 and its name begins at 16, which is the place
  // reported. The same text behind the three bytes of the mark gives 19, so the offset fits the
  // file as it is stored.
  struct Case {
    const char* name;
    // Blank and comment-only files are reported at their last byte: 3 of a text of four bytes, 15
    // of one of sixteen. The repeated attribute is reported at the first letter of its second
    // name, here on the second line, so offsets run on across line breaks.
    std::string text;
    std::string description;  // after the loader's text
  } cases[] = {
      {"mismatch.scene", "<scene><nodes></scene>", "Start-end tags mismatch at byte 16"},
      {"marked.scene", "\xEF\xBB\xBF<scene><nodes></scene>", "Start-end tags mismatch at byte 19"},
      {"blank.scene", "  \n ", "No document element found at byte 3"},
      {"comment.scene", "<!-- nothing -->", "No document element found at byte 15"},
      {"novalue.scene", "<scene><e v/></scene>", "Error parsing element attribute at byte 12"},
      {"twice.scene", "<scene formatVersion='0.2.0'>\n<nodes><node name='a' name='b'/></nodes></scene>",
       "Duplicate attribute 'name' at byte 52"},
  };
  for (const Case& c : cases) {
    write(c.name, c.text);
    try {
      load(c.name);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const Ogre::Exception& e) {
      EXPECT_EQ(codeOf(e), Ogre::Exception::ERR_INTERNAL_ERROR) << c.name;
      EXPECT_EQ(e.getDescription(), failed + c.description) << c.name;
      EXPECT_EQ(e.getSource(), "dotSceneLoader::load") << c.name;
    }
  }
  // Refused before anything is built.
  EXPECT_FALSE(sceneManager->hasSceneNode("a"));
  // Not even "parsing string" was sent: the whole text is parsed before the first section is
  // announced.
  EXPECT_TRUE(progress.messages.empty());
}

TEST_F(SceneTest, ResourceLocationsServeFilesTheWorkingFolderLacks) {
  kt::writeFile(res.file("res.scene"), "\xEF\xBB\xBF<scene formatVersion='0.2.0'><nodes><node name='r'/></nodes></scene>");
  kt::writeFile(res.file("both.scene"), "<scene formatVersion='0.2.0'><nodes><node name='from_res'/></nodes></scene>");
  // The same name in both places with a different node in each, so the node that appears tells
  // which file was read. The working folder goes first.
  write("both.scene", "<scene formatVersion='0.2.0'><nodes><node name='from_cwd'/></nodes></scene>");
  kt::writeFile(res.file("empty_res.scene"), "");
  // The folder is made known only after its files are written, so they are there when it is
  // registered.
  useResourceFolder();
  load("res.scene");
  EXPECT_TRUE(sceneManager->hasSceneNode("r"));
  load("both.scene");
  EXPECT_TRUE(sceneManager->hasSceneNode("from_cwd"));
  EXPECT_FALSE(sceneManager->hasSceneNode("from_res"));
  try {
    // An empty resource must fail with the same words as an empty file in the working folder.
    load("empty_res.scene");
    ADD_FAILURE() << "an empty resource loaded";
  } catch (const Ogre::Exception& e) {
    EXPECT_EQ(e.getDescription(), "something went wrong while loading the .scene u specified :(");
  }
}

// The refused second call must leave the first registration as it was: the load at the end still
// delivers each message, and once only.
TEST_F(SceneTest, ListenerRegisteredTwiceIsRefused) {
  dsi::dotSceneLoader loader;
  // The loader is a singleton that registers itself on construction, so the test makes its own
  // here and calls it directly instead of using the fixture's load().
  EXPECT_EQ(dsi::dotSceneLoader::getSingletonPtr(), &loader);
  loader.addProgressListener(&progress);
  try {
    loader.addProgressListener(&progress);
    ADD_FAILURE() << "no exception";
  } catch (const Ogre::Exception& e) {
    EXPECT_EQ(codeOf(e), Ogre::Exception::ERR_DUPLICATE_ITEM);
    EXPECT_EQ(e.getDescription(), "the specified progressListener is already in the list");
    EXPECT_EQ(e.getSource(), "progressListener::addProgressListener");
  }
  // The listener hears each message once.
  write("a.scene", "<scene formatVersion='0.2.0'/>");
  loader.load("a.scene", "General", sceneManager, nullptr);
  EXPECT_EQ(progress.messages, kEmptyFile);
}

// A name is judged by its parts, split at both kinds of slash. A part that is exactly ".." is
// refused even if the path would end up inside again, as in sub\..\a.scene, while dots within a
// name as in a..b.scene are fine. Names starting with a slash or a drive letter are refused too.
TEST(SceneNames, ContainedNames) {
  struct Case {
    const char* name;
    bool contained;
  } cases[] = {{"start.scene", true},      {"texts/str.scene", true}, {"texts\\str.scene", true},
               {"a..b.scene", true},       {"../a.scene", false},     {"sub/../../a.scene", false},
               {"sub\\..\\a.scene", false}, {"/abs.scene", false},     {"\\abs.scene", false},
               {"C:\\a.scene", false},     {"..", false}};
  for (const Case& c : cases) EXPECT_EQ(dsi::isContainedSceneName(c.name), c.contained) << c.name;
}

}  // namespace
