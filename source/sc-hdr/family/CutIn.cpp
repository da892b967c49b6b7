/*
 * Starts a linked skeleton animation and turns both ways it can fail, an Ogre exception or an end
 * value of 0, into a log line and the result 0.
 */
#include "sc-hdr/family/CutIn.h"

#include "base/Log.h"
#include "services/AnimationServices.h"

#include <OgreException.h>

namespace cutin {

std::int32_t startLinked(const char* script, OBJECT_HANDLE h, const char* skeleton, const char* anim, int count,
                         OBJECT_HANDLE target) {
  std::int32_t end = 0;
  try {
    end = AnimationServices::startLinkedAnimation(h, skeleton, anim, count, target);
  } catch (const Ogre::Exception& e) {
    printLog("\nWARNING: %s: %s of %s did not start: %s", script, anim, skeleton, e.getDescription().c_str());
    // Returning here keeps the general warning below from repeating this failure.
    return 0;
  }
  if (end == 0) printLog("\nWARNING: %s: %s of %s did not start", script, anim, skeleton);
  return end;
}

}  // namespace cutin
