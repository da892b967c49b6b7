// Whether a plug-in list fits this system: every plug-in it names must exist in its folder.
#include "TestSupport.h"
#include "platform/PluginsConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ListCase {
  const char* what;
  std::string text;  // "@" stands for the folder that holds A.so and B.so
  bool usable;
};

std::string withFolder(std::string text, const std::string& folder) {
  // The search resumes behind the inserted folder, so an '@' in the folder's own path is left
  // alone; starting again from the front would find that one over and over.
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
    text.replace(at, 1, folder);
  return text;
}

TEST(PluginsList, UsableOnlyWhenEveryNamedPluginExists) {
  const ListCase cases[] = {
      {"all present", "PluginFolder=@\nPlugin=A\nPlugin=B\n", true},
      {"one missing", "PluginFolder=@\nPlugin=A\nPlugin=RenderSystem_Direct3D9\n", false},
      {"no plug-in named", "PluginFolder=@\n", false},
      {"empty file", "", false},
      {"blanks around keys and values, CR LF lines", " PluginFolder = @ \r\n\tPlugin\t=\tA.so\r\n", true},
      {"commented line", "# Plugin=Missing\nPluginFolder=@\nPlugin=A\n", true},
      {"line without =", "PluginFolder=@\nPlugin Missing\nPlugin=B\n", true},
      {"empty plug-in name", "PluginFolder=@\nPlugin=\n", false},
      {"keys under a section", "[Plugins]\nPluginFolder=@\nPlugin=A\n", true},
      {"keys are case sensitive", "pluginfolder=@\nPlugin=A\n", false},
  };
  kt::TempDir dir("plugins");
  // Empty files will do, as the rows turn only on which names exist: "one missing" is unusable
  // because its second plug-in has no file here, although A has.
  kt::writeFile(dir.file("A.so"), "");
  kt::writeFile(dir.file("B.so"), "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row rewrites the same plugins.cfg beside the two plug-ins, with this run's folder in
    // place of '@'.
    kt::writeFile(dir.file("plugins.cfg"), withFolder(c.text, dir.path()));
    EXPECT_EQ(platform::pluginsConfigUsable(dir.file("plugins.cfg")), c.usable);
  }
  // Nothing wrote this file: an absent list is unusable, just like an empty one.
  EXPECT_FALSE(platform::pluginsConfigUsable(dir.file("missing.cfg")));
}

}  // namespace
