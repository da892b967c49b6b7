// The hero's way-point search over a walk mesh: from the hero toward the target in steps of
// 12.5 units, a floor ray straight down at every step, a side step around holes, and a way
// point wherever the floor climbs or the last way point is far behind.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CGameObject;

namespace waypoints {

// Distances of the search, in scene units.
constexpr float kStep = 12.5f;           // from one search point to the next
constexpr float kRayHeight = 1000.0f;    // the floor ray starts this far above the search point
constexpr float kTargetReach = 100.0f;   // the search ends this near the target
constexpr float kWayPointGap = 100.0f;   // a floor point farther from the last way point becomes one
constexpr float kClimb = 10.0f;          // ... and so does one whose height differs by more
constexpr float kSideGrowth = 3.0f;      // each side-step try reaches this much farther
constexpr float kSideLimit = 250.0f;     // no floor within this distance to either side: give up
// Steps a search may take beyond twice those of the straight line before it gives up: around a
// hole with the target inside it the search point would otherwise circle for ever.
constexpr int kDetourSteps = 400;

// Where a ray cast straight down (0, 0, -1) meets the floor: the nearest front-facing hit.
class Floor {
 public:
  virtual ~Floor() = default;
  virtual bool castDown(const Ogre::Vector3& from, Ogre::Vector3& hit) = 0;
};

// The picking polygon test on the walk object for every ray: the mesh is copied into world
// space each time.
class MeshCopyFloor : public Floor {
 public:
  explicit MeshCopyFloor(CGameObject* walkObject) : m_object(walkObject) {}
  bool castDown(const Ogre::Vector3& from, Ogre::Vector3& hit) override;

 private:
  CGameObject* m_object;
};

// The walk object's triangles copied into world space once, as the picking test copies them,
// and sorted into a grid over X-Y: a ray straight down only tests the triangles whose X-Y box
// holds its point. Same hits as MeshCopyFloor, in a fraction of the time.
class GatheredFloor : public Floor {
 public:
  GatheredFloor() = default;
  explicit GatheredFloor(CGameObject* walkObject);
  // Gathers the walk object's triangles again, keeping the memory of the last gathering.
  void gather(CGameObject* walkObject);
  // Gathers them unless the floor already holds them: the same mesh, unchanged since, at
  // the same world transform and without a skeleton (whose pose may have moved).
  void update(CGameObject* walkObject);
  bool holds(CGameObject* walkObject) const;
  bool castDown(const Ogre::Vector3& from, Ogre::Vector3& hit) override;
  std::size_t triangleCount() const { return m_indices.size() / 3; }

 private:
  std::vector<Ogre::Vector3> m_vertices;
  std::vector<std::uint32_t> m_indices;
  // Grid: cell (i, j) holds m_cellTriangles[m_cellStart[c] .. m_cellStart[c + 1]), c = j * m_cells + i.
  int m_cells = 0;
  float m_minX = 0, m_minY = 0, m_cellX = 1, m_cellY = 1;
  std::vector<std::uint32_t> m_cellStart;
  std::vector<std::uint32_t> m_cellTriangles;
  std::vector<std::uint32_t> m_fill;
  std::vector<float> m_boxes;  // x0, y0, x1, y1 per triangle; NaN x0: not tested

  // What the triangles were gathered from; a mesh handle of 0 matches nothing.
  struct Source {
    unsigned long long mesh = 0;  // the mesh resource's handle
    std::size_t meshState = 0;    // its state count: a reload changes it
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
    bool operator==(const Source& o) const {
      return mesh == o.mesh && meshState == o.meshState && position == o.position && orientation == o.orientation &&
             scale == o.scale;
    }
  };
  static bool sourceOf(CGameObject* walkObject, Source& source);
  Source m_source;
};

enum class SearchEnd {
  Reached,        // the search point came within reach of the target
  SideStepLimit,  // no floor under the search point nor within the side-step limit
  StepLimit,      // the search took too many steps (the target lies in a hole)
};

struct SearchResult {
  SearchEnd end = SearchEnd::Reached;
  // The floor point found nearest to the target, and how many points `path` held before the
  // search met it.
  bool floorFound = false;
  Ogre::Vector3 nearestFloor = Ogre::Vector3::ZERO;
  std::size_t pathSizeAtNearest = 0;
};

// Appends the way points between start and target to `path`. The side step's direction is
// drawn from the hero's path stream (base/RandomStreams.h).
SearchResult findWayPoints(const Ogre::Vector3& start, const Ogre::Vector3& target, Floor& floor,
                           std::vector<Ogre::Vector3>& path);

// path := start, the way points, the end of the walk. The end is the target when the floor
// ray finds floor under it; otherwise the hero would leave the floor, and the walk ends at the
// floor point nearest to the target that the search met (at the start when it met none), with
// the way points up to there.
void planPath(const Ogre::Vector3& start, const Ogre::Vector3& target, Floor& floor,
              std::vector<Ogre::Vector3>& path);

}  // namespace waypoints
