/*
 * Recast turns the plan's triangles into polygons, and Detour searches them for paths. The
 * constructor does all the baking, in a fixed order: raster, obstacles, clearance, regions,
 * contours, polygons, tile. Later calls leave the mesh alone, but a path search writes to the
 * query's node pool even through const methods, so two threads can't share one NavMesh at once.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <numeric>
#include <stdexcept>

namespace kb {
namespace {

constexpr float kCellHeight = 0.25f;      // m
// Times kCellHeight, that is 2 m of headroom and a climb of 0.5 m.
constexpr int kHeadroom = 8, kClimb = 2;  // cells
constexpr Degrees kSteepest = 35;
constexpr int kSmallestIsland = 16;  // cells
constexpr float kEdgeError = 1.1f;   // cells
constexpr int kSearchNodes = 1024, kLongestPath = 256, kCornersAhead = 8;
constexpr Vec3 kGoalReach{200, 100, 200};  // m

// The deleter is a function pointer, so Recast's own free functions fit, and they also run when
// Require throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
  if (!done) throw std::runtime_error("The navigation mesh could not be baked");
}

Owned<rcHeightfield> Rasterise(rcContext& context, const NavPlan& plan) {
  // At least one triangle; this also guards the access to ground[0] below.
  Require(plan.ground.size() >= 3);
  // Recast reads the corners as one flat run of floats, x, y, z in turn, which is how the Vec3s
  // lie in the vector.
  const float* corners = &plan.ground[0].x;
  const int count = static_cast<int>(plan.ground.size());
  Vec3 low, high;
  rcCalcBounds(corners, count, &low.x, &high.x);
  high.y += kHeadroom * kCellHeight;
  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, plan.cellSize, &width, &depth);
  Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, plan.cellSize, kCellHeight));

  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  // All start as not walkable. The next call marks only triangles that face up and are less steep
  // than kSteepest, so clockwise winding matters: a flipped triangle stays closed.
  std::vector<unsigned char> areas(count / 3, RC_NULL_AREA);
  rcMarkWalkableTriangles(&context, kSteepest, corners, count, indices.data(), count / 3, areas.data());
  Require(rcRasterizeTriangles(&context, corners, areas.data(), count / 3, *field, kClimb));
  return field;
}

void CutOut(rcContext& context, const NavPlan::Obstacle& box, rcCompactHeightfield& open) {
  // A cell counts by its middle, so a thinner box could slip between two.
  const Vec3 half = glm::max(box.size, Vec3(1.5f * open.cs)) / 2.0f;
  // Signs of the four corners, in order round the box as a polygon outline needs; the loop scales
  // them by `half` before turning them.
  std::array<Vec3, 4> outline{{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}};
  for (Vec3& corner : outline) corner = box.centre + FromEuler({0, box.yaw, 0}) * (corner * half);
  // Spans the field from bottom to top, so the box's own height and centre.y have no effect.
  rcMarkConvexPolyArea(&context, &outline[0].x, 4, open.bmin[1], open.bmax[1], RC_NULL_AREA, open);
}

Owned<rcPolyMesh> MakePolygons(const NavPlan& plan) {
  rcContext context(/*state=*/false);
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *Rasterise(context, plan), *open));
  // Obstacles must be cut before the erosion, which then keeps the clearance from them as well as
  // from the outer edges.
  for (const NavPlan::Obstacle& box : plan.obstacles) CutOut(context, box, *open);
  // Rounded up to whole cells: a clearance of 1 m with cells of 0.4 m gives 3 cells, or 1.2 m.
  Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(plan.clearance / plan.cellSize)), *open));
  // The monotone method needs no distance field, so none is built first. Regions below
  // kSmallestIsland that touch no other are dropped.
  Require(rcBuildRegionsMonotone(&context, *open, 0, kSmallestIsland, 0));

  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *open, kEdgeError, /*maxEdgeLen=*/0, *contours));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  std::fill_n(polygons->flags, polygons->npolys, 1);  // A search passes over a polygon without flags.
  return polygons;
}

}  // namespace

struct NavMesh::Baked {
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
  };

  Spot Nearest(Vec3 point, Vec3 within) const {
    Spot spot;
    query.findNearestPoly(&point.x, &within.x, &filter, &spot.polygon, &spot.point.x);
    // `within` is the half size of the search box. When no polygon lies in it, `polygon` stays 0,
    // which callers take as not found.
    return spot;
  }

  // `query` keeps a pointer to `mesh`, so a Baked must stay at one address; NavMesh holds it by
  // unique_ptr.
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  Vec3 reach{0};
};

NavMesh::NavMesh(const NavPlan& plan) : baked(std::make_unique<Baked>()) {
  const Owned<rcPolyMesh> polygons = MakePolygons(plan);
  dtNavMeshCreateParams tile{};
  tile.verts = polygons->verts;
  tile.vertCount = polygons->nverts;
  tile.polys = polygons->polys;
  tile.polyAreas = polygons->areas;
  tile.polyFlags = polygons->flags;
  tile.polyCount = polygons->npolys;
  tile.nvp = polygons->nvp;
  tile.walkableClimb = kClimb * kCellHeight;
  tile.cs = polygons->cs;
  tile.ch = polygons->ch;
  tile.buildBvTree = true;  // Without it, finding the polygon under a car tries every one.
  std::copy_n(polygons->bmin, 3, tile.bmin);
  std::copy_n(polygons->bmax, 3, tile.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  // Fails for a mesh without polygons, which is how a plan with nowhere to go ends in an
  // exception.
  Require(dtCreateNavMeshData(&tile, &data, &size));
  // The flag hands `data` to the mesh, which frees it. The data is a copy, so `polygons` may go
  // when the constructor ends.
  Require(dtStatusSucceed(baked->mesh.init(data, size, DT_TILE_FREE_DATA)));
  Require(dtStatusSucceed(baked->query.init(&baked->mesh, kSearchNodes)));
  // The mesh ends at least the clearance inside the ground, and whole cells and simplified
  // contours can shift that edge. Three cells give slack: 1 m of each makes a reach of 4 m.
  baked->reach = Vec3(plan.clearance + 3 * plan.cellSize);
}

// Defined here because unique_ptr needs the whole of Baked to delete it.
NavMesh::~NavMesh() = default;

bool NavMesh::Reaches(Vec3 point) const {
  const Baked::Spot spot = baked->Nearest(point, baked->reach);
  // The box search also finds points near its corners. With a reach of 4, one that is 3 m off in
  // both x and z passes the box but is 4.24 m away, so it is refused.
  return spot.polygon && glm::distance(spot.point, point) <= baked->reach.x;
}

std::optional<Vec3> NavMesh::NextCorner(Vec3 from, Vec3 goal, float beyond) const {
  if (!Reaches(from)) return std::nullopt;
  const Baked::Spot start = baked->Nearest(from, baked->reach);
  // A goal off the mesh is searched for in a much wider box. If that finds nothing either, the
  // polygon is 0, findPath fails and `length` stays 0.
  const Baked::Spot end = baked->Nearest(goal, Reaches(goal) ? baked->reach : kGoalReach);
  std::array<dtPolyRef, kLongestPath> path;
  int length = 0, count = 0;
  // When the goal can't be reached, Detour returns the path to the polygon nearest to it, and
  // findStraightPath then ends at that polygon's closest point.
  baked->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &baked->filter, path.data(),
                        &length, kLongestPath);
  if (length == 0) return std::nullopt;
  std::array<Vec3, kCornersAhead> corners;
  baked->query.findStraightPath(&start.point.x, &end.point.x, path.data(), length, &corners[0].x, nullptr,
                                nullptr, &count, kCornersAhead);
  if (count == 0) return std::nullopt;
  // The first is the start itself.
  int next = std::min(1, count - 1);
  while (next < count - 1 && glm::distance(corners[next], from) <= beyond) ++next;
  // With corners 0, 2 and 5 m away and `beyond` at 3, this is the one at 5 m. The last corner is
  // returned however near it is.
  return corners[next];
}

}  // namespace kb
