/*
 * Finds walking paths on a 2D level by A* over a graph of its corners. Awake has the polygons read
 * from a Lua map file and handed to SetMap, which makes a node near each usable corner and links
 * the pairs that see each other. FindPath adds the start and the end to that node list for one
 * search and removes them afterwards, so searches must not overlap. CreatePolyMap builds a map
 * from the master collider and the obstacles instead.
 */
#include "avatars/paths/vandrel_2d.h"

#include <algorithm>

#include "avatars/paths/vandrel_obstacle.h"
#include "base/file.h"
#include "base/log.h"
#include "platform/engine/physics/polygon_collider_2d.h"
#include "platform/engine/scene/application.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/lua_state.h"

namespace client {

using OrvanEngine::Vector2;

namespace {

constexpr float kNodePush = 0.05f;   // How far from the walls the corners of paths lie.
constexpr float kLeastPush = 0.01f;  // Of the collider-based builder.

// The table at the top of the stack as polygons of points.
std::vector<Polygon> ReadPolygons(LuaState lua) {
  std::vector<Polygon> polygons;
  for (int i = 1;; ++i) {
    lua.RawGetI(-1, i);
    // The first entry that is not a table ends the list, so a gap hides what follows it.
    if (!lua.IsTable(-1)) {
      lua.Pop();
      return polygons;
    }
    Polygon& polygon = polygons.emplace_back();
    for (int k = 1;; ++k) {
      lua.RawGetI(-1, k);
      if (!lua.IsTable(-1)) {
        lua.Pop();
        break;
      }
      lua.RawGetI(-1, 1);
      lua.RawGetI(-2, 2);
      polygon.points.emplace_back(static_cast<float>(lua.ToNumber(-2)),
                                  static_cast<float>(lua.ToNumber(-1)));
      // Both numbers and the point's table, leaving the polygon's table on top for the next read.
      lua.Pop(3);
    }
    lua.Pop();
  }
}

std::vector<Vector2> ToWorld(const OrvanEngine::Transform& transform, std::vector<Vector2> points,
                             float push) {
  // Transformed before the push, so that the push is in world units and the transform's scale does
  // not change it.
  for (Vector2& point : points) point = transform.TransformPoint(point);
  return PolyMap::InflatePolygon(points, push);
}

}  // namespace

Handle<Vandrel2D> Vandrel2D::get_current() {
  if (!_current) {
    _current = Cast<Vandrel2D>(OrvanEngine::GameObject::SearchScene(
        [](OrvanEngine::Component& component) { return Cast<Vandrel2D>(&component) != nullptr; }));
  }
  return _current;
}

void Vandrel2D::Awake() {
  _current = this;
  _masterCollider = GetComponent<OrvanEngine::Collider2D>();
  if (_masterCollider) _masterCollider->set_enabled(false);
  GenerateMap(false);
}

void Vandrel2D::GenerateMap(bool /*generateMaster*/) {
  std::optional<std::vector<Polygon>> polygons = ReadMaps();
  // A failed read gives an empty map, where every point is valid and every way free, so paths run
  // straight from start to end.
  SetMap(PolyMap(polygons ? std::move(*polygons) : std::vector<Polygon>{}));
}

// In a VM of its own, so that the game's goes on as it was.
std::optional<std::vector<Polygon>> Vandrel2D::ReadMaps() {
  const std::string url = OrvanEngine::Application::get_streamingAssetsPath() + kMapFile;
  const std::optional<std::string> path = OrvanEngine::Application::LocalPath(url);
  const std::optional<std::string> text = path ? base::ReadTextFile(*path) : std::nullopt;
  if (!text) {
    LuaInstance::LogError("DoFile Error: " + url);
    return std::nullopt;
  }

  const LuaState lua = LuaState::NewState();
  lua.L_OpenLibs();
  std::optional<std::vector<Polygon>> polygons;
  if (lua.L_DoString(*text) == ThreadStatus::LUA_OK) {
    lua.GetGlobal("LevelNavConfig");
    if (lua.IsNil(-1)) {
      base::LogMessage("Nil!!");
    } else {
      polygons = ReadPolygons(lua);
    }
    lua.Pop();
  }
  lua.Close();
  return polygons;
}

void Vandrel2D::SetMap(PolyMap new_map) {
  map = std::move(new_map);
  // Links are indices into the new node list, so the nodes must come first.
  CreateNodes();
  LinkNodes();
}

void Vandrel2D::CreateNodes() {
  nodes.clear();
  for (const Polygon& polygon : map.allPolygons()) {
    const std::vector<Vector2> pushed = PolyMap::InflatePolygon(polygon.points, kNodePush);
    for (std::size_t i = 0; i < pushed.size(); ++i) {
      // A shortest path bends only round corners that jut into the walkable area, so left turns
      // get no node, nor do corners pushed into a hole or out of the outline.
      if (!PolyMap::IsConcave(pushed, i) && map.PointIsValid(pushed[i])) {
        nodes.emplace_back(pushed[i]);
      }
    }
  }
  nodes.reserve(nodes.size() + 2);  // A search's two nodes: parents point into the list.
}

void Vandrel2D::LinkNodes() {
  for (std::size_t a = 0; a < nodes.size(); ++a) {
    nodes[a].links.clear();
    // Each pair is tested once and linked both ways: four nodes take six tests.
    for (std::size_t b = 0; b < a; ++b) {
      if (map.CheckLOS(nodes[a].pos, nodes[b].pos)) {
        nodes[a].links.push_back(static_cast<int>(b));
        nodes[b].links.push_back(static_cast<int>(a));
      }
    }
  }
}

// The start sees its way into the graph; whether a node sees the goal is asked only of the nodes
// that the search takes, which gives the same path as linking the goal to all.
std::vector<Vector2> Vandrel2D::FindPath(Vector2 start, Vector2 end) {
  if (!map.PointIsValid(start)) start = map.GetCloserEdgePoint(start);
  if (!map.PointIsValid(end)) end = map.GetCloserEdgePoint(end);

  const int graph = static_cast<int>(nodes.size());
  PathNode& start_node = nodes.emplace_back(start);
  for (int i = 0; i < graph; ++i) {
    // Linked one way only, so removing the start leaves no link to it in the graph.
    if (map.CheckLOS(start, nodes[i].pos)) start_node.links.push_back(i);
  }
  PathNode& end_node = nodes.emplace_back(end);
  std::vector<Vector2> path =
      search_.CalculatePath(start_node, end_node, nodes,
                            [&](const PathNode& node) { return map.CheckLOS(node.pos, end); });
  // Shrinks back to the graph; the PathNode argument is needed only because the type has no
  // default constructor.
  nodes.resize(static_cast<std::size_t>(graph), PathNode({}));
  return path;
}

void Vandrel2D::AddObstacle(Handle<VandrelObstacle> obstacle) {
  if (std::ranges::find(navObstacles, obstacle) == navObstacles.end()) {
    navObstacles.push_back(obstacle);
  }
  regenerateFlag = true;
}

void Vandrel2D::RemoveObstacle(Handle<VandrelObstacle> obstacle) {
  std::erase(navObstacles, obstacle);
  regenerateFlag = true;
}

void Vandrel2D::CreatePolyMap(bool generateMaster) {
  std::vector<Polygon> holes;
  for (const Handle<VandrelObstacle>& obstacle : navObstacles) {
    if (!obstacle) continue;
    const std::optional<std::vector<Vector2>> points = obstacle->get_points();
    if (!points) continue;
    // With a radius of 0.2 and an extraOffset of -0.3 the sum is -0.1, so the least push, 0.01, is
    // used.
    holes.push_back({ToWorld(*obstacle->get_transform(), *points,
                             std::max(kLeastPush, inflateRadius + obstacle->extraOffset))});
  }

  // Without a new master the present outlines carry over, copied here because the map is replaced
  // at the end.
  std::vector<Polygon> outlines = map.masterPolygons;
  if (generateMaster && _masterCollider) {
    const OrvanEngine::Transform& transform = *get_transform();
    const float push = std::max(kLeastPush, inflateRadius);
    outlines.clear();
    if (const auto* polygon = Cast<OrvanEngine::PolygonCollider2D>(_masterCollider.get())) {
      for (int i = 0; i < polygon->get_pathCount(); ++i) {
        std::vector<Vector2> path = polygon->GetPath(i);
        // The push goes to the left of the corner order, so the order must be set before ToWorld.
        std::ranges::reverse(path);
        for (Vector2& point : path) point = point + polygon->get_offset();
        outlines.push_back({ToWorld(transform, std::move(path), push)});
      }
    } else if (const auto* box = Cast<OrvanEngine::BoxCollider2D>(_masterCollider.get())) {
      const Vector2 half = box->get_size() / 2;
      const Vector2 center = box->get_offset();
      // Anticlockwise from the top left, so the push goes inward: half (2, 1) around the origin
      // gives (-2, 1), (-2, -1), (2, -1), (2, 1).
      outlines.push_back({ToWorld(transform,
                                  {center + Vector2(-half.x, half.y), center - half,
                                   center + Vector2(half.x, -half.y), center + half},
                                  push)});
    }
  }
  map = PolyMap(std::move(outlines), std::move(holes));
}

}  // namespace client
