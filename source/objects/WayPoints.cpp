/*
 * Plans a walk as a list of floor points. planPath lets findWayPoints step a search point towards
 * the target, casting a ray down at each step and feeling sideways where there is no floor, then
 * trims or completes the list according to how the search ended. The floor is asked through
 * castDown: MeshCopyFloor copies the mesh's triangles on each cast, while GatheredFloor copies
 * them once into an X-Y grid and looks in a single cell. A gathered floor follows its object only
 * through update, which must run before casting if the object may have changed.
 */
#include "objects/WayPoints.h"

#include "base/Log.h"
#include "base/RandomStreams.h"
#include "objects/GameObject.h"
#include "objects/MeshTriangles.h"

#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreRay.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace waypoints {

namespace {

const Ogre::Vector3 kDown(0, 0, -1);

// The ray starts kRayHeight above the point, so a floor somewhat higher than the point, such as a
// rise ahead, is met too.
Ogre::Ray downRay(const Ogre::Vector3& from) { return Ogre::Ray(Ogre::Vector3(from.x, from.y, from.z + kRayHeight), kDown); }

}  // namespace

// ---------------------------------------------------------------------------------
// Floors

bool MeshCopyFloor::castDown(const Ogre::Vector3& from, Ogre::Vector3& hit) {
  return m_object && intersectObjectMesh(downRay(from), m_object, hit);
}

GatheredFloor::GatheredFloor(CGameObject* walkObject) { gather(walkObject); }

// Describes what the gathered triangles depend on: the mesh, its state count and the node's world
// transform. An entity with a skeleton is refused, because its pose can change while all of these
// stay the same.
bool GatheredFloor::sourceOf(CGameObject* walkObject, Source& source) {
  Ogre::Entity* entity = walkObject ? walkObject->entity : nullptr;
  Ogre::SceneNode* node = entity ? entity->getParentSceneNode() : nullptr;
  if (!node || entity->hasSkeleton() || !entity->getMesh()) return false;
  source.mesh = entity->getMesh()->getHandle();
  source.meshState = entity->getMesh()->getStateCount();
  source.position = node->_getDerivedPosition();
  source.orientation = node->_getDerivedOrientation();
  source.scale = node->_getDerivedScale();
  return true;
}

// A zero mesh handle marks a floor that can't be kept, so update gathers such a floor again each
// time.
bool GatheredFloor::holds(CGameObject* walkObject) const {
  Source now;
  return m_source.mesh != 0 && sourceOf(walkObject, now) && now == m_source;
}

void GatheredFloor::update(CGameObject* walkObject) {
  if (!holds(walkObject)) gather(walkObject);
}

void GatheredFloor::gather(CGameObject* walkObject) {
  // Zero cells means an empty floor. Setting it first makes castDown answer false after any of the
  // early returns below.
  m_cells = 0;
  m_vertices.clear();
  m_indices.clear();
  m_source = Source();
  Ogre::Entity* entity = walkObject ? walkObject->entity : nullptr;
  Ogre::SceneNode* node = entity ? entity->getParentSceneNode() : nullptr;
  if (!node) return;
  Source source;
  const bool keepable = sourceOf(walkObject, source);
  // The same world transform as the picking test, so that both give the same hits.
  const bool request = walkObject->softwareAnimation;
  if (request) entity->addSoftwareAnimationRequest(true);
  collectMeshTriangles(entity, node->_getDerivedPosition(), node->_getDerivedOrientation(), node->_getDerivedScale(),
                       m_vertices, m_indices);
  if (request) entity->removeSoftwareAnimationRequest(true);
  if (keepable) m_source = source;

  const std::size_t triangles = m_indices.size() / 3;
  if (triangles == 0) return;
  // The X-Y box of a triangle, widened a little so that the engine's tolerant point-in-triangle
  // test never accepts a point outside it; false for a triangle that cannot be tested.
  auto boxOf = [this](std::size_t t, float& x0, float& y0, float& x1, float& y1) {
    const std::uint32_t a = m_indices[3 * t], b = m_indices[3 * t + 1], c = m_indices[3 * t + 2];
    const std::size_t n = m_vertices.size();
    if (a >= n || b >= n || c >= n) return false;
    const Ogre::Vector3 &va = m_vertices[a], &vb = m_vertices[b], &vc = m_vertices[c];
    x0 = std::min({va.x, vb.x, vc.x});
    y0 = std::min({va.y, vb.y, vc.y});
    x1 = std::max({va.x, vb.x, vc.x});
    y1 = std::max({va.y, vb.y, vc.y});
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return false;
    // The margin grows with the triangle's size and its distance from the origin, as float
    // rounding does. A box from 0 to 10 in X and 0 to 5 in Y gets 0.0001 * 10 = 0.001 on each
    // side.
    const float pad = 1e-4f * std::max({1.0f, x1 - x0, y1 - y0, std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
    x0 -= pad;
    y0 -= pad;
    x1 += pad;
    y1 += pad;
    return true;
  };
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = -minX, maxY = -minX;
  m_boxes.resize(4 * triangles);
  for (std::size_t t = 0; t < triangles; ++t) {
    float* box = &m_boxes[4 * t];
    if (!boxOf(t, box[0], box[1], box[2], box[3])) {
      // NaN in the first field marks a triangle to leave out; the passes below test for it, so
      // castDown never meets its indices.
      box[0] = std::numeric_limits<float>::quiet_NaN();
      continue;
    }
    minX = std::min(minX, box[0]);
    minY = std::min(minY, box[1]);
    maxX = std::max(maxX, box[2]);
    maxY = std::max(maxY, box[3]);
  }
  // The limits still stand in their starting order when no triangle had a usable box.
  if (minX > maxX) return;

  // About eight triangles per cell on an even floor.
  m_cells = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(triangles) / 8.0)), 1, 1024);
  m_minX = minX;
  m_minY = minY;
  // 800 triangles give sqrt(800 / 8) = 10 cells along each axis. The lower bound keeps the
  // divisions below from dividing by zero.
  m_cellX = std::max((maxX - minX) / static_cast<float>(m_cells), 1e-6f);
  m_cellY = std::max((maxY - minY) / static_cast<float>(m_cells), 1e-6f);
  const float toCellX = 1.0f / m_cellX, toCellY = 1.0f / m_cellY;
  const int last = m_cells - 1;
  auto cellOf = [last](float v, float origin, float scale) {
    return std::clamp(static_cast<int>((v - origin) * scale), 0, last);
  };

  // Two passes: count, then fill, keeping every cell's triangles in index order.
  const std::size_t cellCount = static_cast<std::size_t>(m_cells) * static_cast<std::size_t>(m_cells);
  m_cellStart.assign(cellCount + 1, 0);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      // Counts were stored one place further on, so the running sum turns them into start offsets:
      // counts 2, 0, 3 become 0, 2, 2, 5. m_fill is a copy that moves on as cells are filled,
      // which leaves m_cellStart intact for castDown.
      for (std::size_t c = 0; c < cellCount; ++c) m_cellStart[c + 1] += m_cellStart[c];
      m_cellTriangles.resize(m_cellStart[cellCount]);
      m_fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    }
    for (std::size_t t = 0; t < triangles; ++t) {
      const float* box = &m_boxes[4 * t];
      if (std::isnan(box[0])) continue;
      // A triangle is entered in each cell its box touches, so castDown needs to look in one cell
      // only.
      const int i0 = cellOf(box[0], m_minX, toCellX), i1 = cellOf(box[2], m_minX, toCellX);
      const int j0 = cellOf(box[1], m_minY, toCellY), j1 = cellOf(box[3], m_minY, toCellY);
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
          const std::size_t c = static_cast<std::size_t>(j) * m_cells + i;
          if (pass == 0)
            ++m_cellStart[c + 1];
          else
            m_cellTriangles[m_fill[c]++] = static_cast<std::uint32_t>(t);
        }
    }
  }
}

bool GatheredFloor::castDown(const Ogre::Vector3& from, Ogre::Vector3& hit) {
  if (m_cells == 0) return false;
  const float fx = (from.x - m_minX) * (1.0f / m_cellX), fy = (from.y - m_minY) * (1.0f / m_cellY);
  // Written as a negated test so that a NaN coordinate is turned away as well. A point exactly on
  // the far edge passes and is put into the last cell.
  if (!(fx >= 0 && fy >= 0 && fx <= m_cells && fy <= m_cells)) return false;
  const int i = std::min(static_cast<int>(fx), m_cells - 1), j = std::min(static_cast<int>(fy), m_cells - 1);
  const std::size_t c = static_cast<std::size_t>(j) * m_cells + i;
  const Ogre::Ray ray = downRay(from);
  bool found = false;
  Ogre::Real closest = 0;
  for (std::uint32_t k = m_cellStart[c]; k < m_cellStart[c + 1]; ++k) {
    const std::uint32_t t = m_cellTriangles[k];
    const std::pair<bool, Ogre::Real> r = Ogre::Math::intersects(ray, m_vertices[m_indices[3 * t]],
                                                                 m_vertices[m_indices[3 * t + 1]],
                                                                 m_vertices[m_indices[3 * t + 2]], true, false);
    if (r.first && (!found || r.second < closest)) {
      closest = r.second;
      found = true;
    }
  }
  if (found) hit = ray.getPoint(closest);
  return found;
}

// ---------------------------------------------------------------------------------
// The search

SearchResult findWayPoints(const Ogre::Vector3& start, const Ogre::Vector3& target, Floor& floor,
                           std::vector<Ogre::Vector3>& path) {
  SearchResult result;
  Ogre::Real nearest = 0;
  auto metFloor = [&](const Ogre::Vector3& h) {
    const Ogre::Real d = h.distance(target);
    if (!result.floorFound || d < nearest) {
      result.floorFound = true;
      result.nearestFloor = h;
      // The size is taken before the point itself may be appended, so planPath can cut the path
      // there and add the point without doubling it.
      result.pathSizeAtNearest = path.size();
      nearest = d;
    }
  };

  Ogre::Vector3 d = (target - start).normalisedCopy();
  Ogre::Vector3 c = start + kStep * d;
  Ogre::Vector3 last = c;  // counts as the last way point, although it is not one
  const double straight = std::ceil(static_cast<double>(start.distance(target)) / kStep);
  // Allows twice the steps of the straight line plus kDetourSteps for going round holes. The cap
  // of a million keeps the conversion to int in range for very distant targets.
  const int maxSteps = static_cast<int>(std::min(2.0 * straight + kDetourSteps, 1e6));
  for (int steps = 0;; ++steps) {
    // Aimed anew at each step, because a side step moves the search point off the old line.
    d = (target - c).normalisedCopy();
    c += kStep * d;
    if (c.distance(target) < kTargetReach) {
      result.end = SearchEnd::Reached;
      return result;
    }
    if (steps >= maxSteps) {
      printLog("\nHERO: no way found to the target after %d search steps", steps);
      result.end = SearchEnd::StepLimit;
      return result;
    }
    Ogre::Vector3 h;
    if (floor.castDown(c, h)) {
      metFloor(h);
      // Floor points close to the last way point are left out unless the height changes by more
      // than kClimb, which keeps even ground sparse and steps in the path.
      if (std::fabs(last.z - h.z) > kClimb || last.distance(h) > kWayPointGap) {
        path.push_back(h);
        last = h;
      }
      continue;
    }
    // A hole or the edge of the floor: look to both sides, farther each time. The search
    // point moves sideways but keeps its own height.
    const Ogre::Vector3 side(d.y, -d.x, 0);
    // `side` is level and at right angles to the direction: heading along +X it points to -Y. Each
    // round draws one random bit for the side to try first, then tries the other at the same
    // reach.
    for (float reach = kSideGrowth;; reach += kSideGrowth) {
      const float s = (drawRandom(RandomStream::HeroPath) & 1) ? -1.0f : 1.0f;
      float offset = s * reach;
      bool hit = floor.castDown(c + side * offset, h);
      if (!hit) {
        offset = -offset;
        hit = floor.castDown(c + side * offset, h);
      }
      // Tested after both casts, so a hit beyond the limit is discarded and ends the search too.
      if (reach > kSideLimit) {
        printLog("d > max_side_step! Can't find waypoints!");
        result.end = SearchEnd::SideStepLimit;
        return result;
      }
      if (!hit) continue;
      metFloor(h);
      if (last.distance(h) > kWayPointGap) {
        path.push_back(h);
        last = h;
      }
      c += side * offset;
      break;
    }
  }
}

void planPath(const Ogre::Vector3& start, const Ogre::Vector3& target, Floor& floor, std::vector<Ogre::Vector3>& path) {
  path.clear();
  path.push_back(start);
  // The search appends behind the start point already in the path, so pathSizeAtNearest counts
  // that point as well.
  const SearchResult search = findWayPoints(start, target, floor, path);
  Ogre::Vector3 under;
  const bool targetOnFloor = floor.castDown(target, under);
  // A search that gave up on side steps while the target has floor under it keeps its points, and
  // the target is appended after them.
  if (search.end == SearchEnd::StepLimit || !targetOnFloor) {
    // The points found while circling, or on the way into a hole, are dropped; when the
    // hero stands nearer to the target than any floor point found, it stays.
    if (search.floorFound && search.nearestFloor.distance(target) < start.distance(target)) {
      // If the nearest floor was met when the path held 3 points, those 3 stay and the nearest
      // point becomes the fourth.
      path.resize(search.pathSizeAtNearest);
      path.push_back(search.nearestFloor);
    } else {
      path.resize(1);
    }
  }
  if (targetOnFloor) {
    path.push_back(target);
  } else {
    printLog("\nHERO: no floor under the target (%.1f, %.1f, %.1f), the walk ends on the floor nearest to it",
             target.x, target.y, target.z);
    // The path has at least two points on return; a hero that stays where it is gets its start
    // twice.
    if (path.size() < 2) path.push_back(start);
  }
}

}  // namespace waypoints
