/*
 * Writes the loader's errors and warnings to the engine's log, each with its own prefix, and drops
 * them while no log manager exists.
 */
#include "dsi/LoaderLog.h"

#include <OgreLogManager.h>

namespace dsi {

namespace {
void write(const std::string& text, Ogre::LogMessageLevel level) {
  if (Ogre::LogManager* lm = Ogre::LogManager::getSingletonPtr()) lm->logMessage(text, level);
}
}  // namespace

void logError(const std::string& text) { write("dsi::ERROR->" + text, Ogre::LML_CRITICAL); }
void logWarning(const std::string& text) { write("dsi::WARNING->" + text, Ogre::LML_NORMAL); }

}  // namespace dsi
