// Which plug-in list the engine root is created with.
#pragma once

#include <string>

namespace platform {

// True when every plug-in that the plug-in file names exists as a shared library in the
// folder it gives (a plug-in list written for another platform names libraries that do
// not exist here).
bool pluginsConfigUsable(const std::string& file);

// The plug-in file to create the engine root with: `wanted` when it is usable here;
// otherwise the list installed beside the game binary ("plugins.cfg" in the binary's
// folder), when there is one. `why` receives a text for the log when the choice differs.
std::string choosePluginsConfig(const std::string& wanted, std::string& why);

}  // namespace platform
