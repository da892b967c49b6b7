// Animatable objects: the characters and moving props other than the hero (handle kind 3).
//
// An animatable object plays skeletal animations linked from other skeleton files on two
// layers: layer 0 on the body bones, layer 1 on the mouth ("rot") bones. Scripts give it a
// list of points; once started it works through them by itself: it crossfades the body
// animations from point to point, walks and turns toward points that ask for it, opens the
// mouth as loud as the point's voice is, and notifies the point's target as each point ends.
#pragma once

#include "objects/GameObject.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Bone;
class SkeletonInstance;
}  // namespace Ogre

// The bones that one layer moves: group 0 "Body", group 1 "Lip".
struct CBoneGroup {
  std::string name;
  std::int32_t id = 0;
  std::vector<Ogre::Bone*> bones;
};

// One animation added to the object.
struct CAnimStateEntry {
  Ogre::AnimationState* state = nullptr;  // the entity's state; its own looping off
  std::int32_t fadeMode = 0;     // 0 steady, 1 fading out over the rest of the play, 2 by fadeStep
  float fadeStep = 0.0f;         // weight per second in mode 2 (negative: fading out)
  float segmentEnd = 0.0f;       // seconds: end of the mode-1 fade
  float segmentStart = 0.0f;     // seconds: time at which the mode-1 fade began
  float blendTime = 0.0f;        // seconds before the end of the last play where the crossfade begins
  float blendSpeed = 0.0f;       // weight per second of a mode-2 fade-out
  float moveSpeed = 0.0f;        // units per second of a point that walks with this animation
  float rotSpeed = 0.0f;         // turn progress per second of such a point
  std::int32_t active = 0;       // belongs to the current point or still fades out
  std::int32_t pointIndex = 0;   // the point that activated it
  std::int32_t layer = 0;        // 0 Body, 1 Lip
  float elapsed = 0.0f;          // seconds since activation; the time the voice's loudness is read at
  std::string name;              // the animation's name (finds the state again after the entity's are rebuilt)
};

// What one layer plays during a point.
struct CAnimLayerEntry {
  std::int32_t animIndex = -1;  // index in `animations`
  std::int32_t loopsLeft = 0;   // plays still to come
  std::int32_t loops = 0;       // plays; 0 or less: the point does not end by itself
  std::int32_t layer = 0;
  std::int32_t soundId = 0;     // Lip layer: the voice that drives the mouth
};

// One point of the object's list.
struct CAnimPoint {
  Ogre::Vector3 position = Ogre::Vector3::ZERO;
  Ogre::Vector3 startPosition = Ogre::Vector3::ZERO;
  Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
  std::vector<CAnimLayerEntry> layers;
  std::int32_t turnAtArrival = 0;
  std::int32_t moves = 0;
  float moveSpeed = 0.0f;
  OBJECT_HANDLE notifyTarget = 0;
  std::int32_t notifyParam = 0;
};

class CAnimatableObject : public CGameObject {
 public:
  static constexpr int kBodyLayer = 0;
  static constexpr int kLipLayer = 1;

  CAnimatableObject();
  explicit CAnimatableObject(const std::string& scriptName);
  ~CAnimatableObject() override;

  // Does not run the plain object's update: the timers and the linked animation of an
  // animatable object never advance.
  void update(const Ogre::FrameEvent& evt) override;

  // Prepares the entity's skeleton once: cumulative blending, the bone groups.
  void initSkeleton();
  // Links the skeleton file's animations and adds an entry for `name` that moves only the
  // bones of the layer's group. The new index, or -1 when the file or the animation is missing.
  int addAnimation(const std::string& name, const std::string& skeletonFile, float moveSpeed, float blendPercent,
                   float blendSpeed, int layer);
  // Index of the first entry of that name, or -1 (with the error lines).
  int findAnimation(const std::string& name);

  void addPoint(int plays, const std::string& name, int blendMs, OBJECT_HANDLE notifyTarget, int notifyParam);
  // A Body and a Lip entry; a null name adds no entry for its layer, a name of one character
  // or none repeats what the last point plays on that layer.
  void addPoint2(int plays, const char* bodyName, int blendMs, const char* lipName, int soundId,
                 OBJECT_HANDLE notifyTarget, int notifyParam);
  void addPointAt(const Ogre::Vector3& position, const Ogre::Quaternion& orientation, const std::string& name,
                  int moves, int turnAtArrival, OBJECT_HANDLE notifyTarget, int notifyParam);

  void reset();
  void start();
  void nextPoint(bool toLast);

  // The entity's animation states were rebuilt (another service removed them): every entry
  // takes the state of its name again, or none.
  void rebindStates();

  // Per-frame parts, public for the services and the tests.
  void moveToPoint(float dt, CAnimPoint& p);
  void blendLayers(float dt, CAnimPoint& p);
  void normaliseBodyWeight();
  void blendBindingPose();

  // Members, in their declaration order.
  Ogre::SkeletonInstance* skeleton = nullptr;
  std::vector<CBoneGroup> boneGroups;
  std::vector<CAnimStateEntry> animations;
  Ogre::Quaternion turnGoal = Ogre::Quaternion::IDENTITY;
  Ogre::Quaternion turnFrom = Ogre::Quaternion::IDENTITY;
  std::int32_t turning = 0;
  float turnProgress = 0.0f;
  float rotSpeed = 0.0f;
  std::vector<CAnimPoint> mPointList;
  std::int32_t currentPoint = 0;
  std::int32_t mLoop = 0;
  std::int32_t running = 0;

  // The entity whose skeleton was prepared (a node may carry more entities; the object's
  // `entity` is the last one the loader read).
  Ogre::Entity* skeletonEntity = nullptr;
  // The skeleton files this object linked, in link order (the skeleton is shared with
  // every entity of the mesh, so its own list may hold other objects' files).
  std::vector<std::string> linkedFiles;
  // The object's missing skeleton is told once, however often the loader and the scripts
  // ask for it.
  bool noSkeletonTold = false;

 private:
  void initHandle();
  void buildBoneGroups();
  bool isBoneInGroup(const std::string& boneName, int layer) const;
  CAnimLayerEntry* findLayerEntry(CAnimPoint& p, int layer);
  int animIndexFor(const std::string& name, int layer);
  std::string findLinkedAnimation(const std::string& name) const;
  void activatePoint(CAnimPoint& p, int previousIndex);
  int nextIndex() const;
  bool advance();  // true: moved; false: at end
  bool layerChanges(int layer, bool toLast);
  void goToNextPoint(bool toLast);
  void notifyPointReached(const CAnimPoint& p);
  void turnToward(const Ogre::Vector3& point);
  void advanceOrStop(int oldIndex);
  CAnimStateEntry* currentBody();
  void setLayerMask(CAnimStateEntry& entry);
};
