// A ribbon trail's chain length from the file: lengths the engine cannot hold are refused
// with a warning and the trail keeps the engine's default (inputs the scene fuzzer kept:
// an empty chain made the engine write past it, a negative one ended the program).
#include "LoaderFixture.h"

#include <OgreRibbonTrail.h>

namespace {

class TrailLength : public lt::SceneTest {};

TEST_F(TrailLength, LengthsOutsideOneTo65536AreRefusedWithAWarning) {
  for (const char* f : {"meshes/00_chest.mesh", "skeletons/00_chest.skeleton"})
    kt::copyFile(std::string(KRO_DATA_DIR) + "/" + f, res.file(std::string(f).substr(std::string(f).find('/') + 1)));
  useResourceFolder();
  struct Case {
    const char* file;  // in the scene fuzzer's corpus; empty: a trail of the given length
    const char* length;
    bool refused;
  } cases[] = {
      {"trail_zero.scene", "0", true}, {"trail_negative.scene", "-3", true}, {"", "70000", true},
      {"", "1", false},                {"", "64", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    log.clear();
    const std::string text =
        *c.file ? kt::readFile(std::string(KRO_SOURCE_DIR) + "/tests/fuzz/corpus/scene/" + c.file)
                : std::string("<scene formatVersion='0.2.0'><nodes><node name='n'><entity name='c' "
                              "meshFile='00_chest.mesh'/><ribbonTrail name='trail' max_elements='") +
                      c.length + "'/></node></nodes></scene>";
    write("a.scene", text);
    load("a.scene");
    ASSERT_TRUE(sceneManager->hasRibbonTrail("trail"));
    const size_t elements = sceneManager->getRibbonTrail("trail")->getMaxChainElements();
    const std::string warning = std::string("dsi::WARNING->ribbon trail 'trail': max_elements '") + c.length +
                                "' is not a chain length from 1 to 65536, the engine's default is kept";
    EXPECT_EQ(log.has(warning), c.refused);
    if (c.refused) EXPECT_EQ(elements, 20u);
    else EXPECT_EQ(elements, static_cast<size_t>(std::stoi(c.length)));
    // The trail follows the chest's first bone; clearing the scene frees it cleanly.
    sceneManager->clearScene();
    for (int i = 0; i < g_objects.count(); ++i) delete g_objects.at(i);
    g_frame.messages.clear();
  }
}

}  // namespace
