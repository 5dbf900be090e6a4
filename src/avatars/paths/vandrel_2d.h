#pragma once

#include <optional>
#include <string>
#include <vector>

#include "avatars/paths/a_star.h"
#include "avatars/paths/path_node.h"
#include "avatars/paths/poly_map.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class VandrelObstacle;

/// The 2D map of a scene, on which VandrelAgents find their paths; one to a scene.
///
/// When it is made it reads the map from the package's "Script/GameConfig/Level1Nav2D.txt", run
/// in a script VM of its own that it closes again: the file leaves a global `LevelNavConfig`, a
/// list of polygons, each a list of points {x, y} in world units. The first is the walkable
/// outline, running anticlockwise; the others are holes, running clockwise. It switches its
/// object's 2D collider off.
///
/// The convex corners of the polygons, pushed 0.05 out from the walls, are the nodes of a
/// visibility graph, built once. A search joins a start and a goal to it for its own length, and
/// leaves the graph as it was. The map is not rebuilt while the scene runs: obstacles only mark
/// it as changed.
class Vandrel2D : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;

  static constexpr const char* kMapFile = "/Script/GameConfig/Level1Nav2D.txt";

  bool generateOnUpdate = true;  ///< Whether obstacles report their moves.
  std::vector<Handle<VandrelObstacle>> navObstacles;
  float inflateRadius = 0.1f;   ///< For the collider-based builder.
  bool regenerateFlag = false;  ///< Set when obstacles come, go or move.

  /// The scene's map: the last one made, else the first found.
  static Handle<Vandrel2D> get_current();

  /// From start to end, both moved first onto the nearest valid point if they are not valid; empty
  /// when the end cannot be reached.
  std::vector<Vector2> FindPath(Vector2 start, Vector2 end);

  /// Reads the map file again, and builds the graph anew. The argument is not used.
  void GenerateMap(bool generateMaster);
  /// Makes the map from the registered obstacles and, with `generateMaster`, from this object's
  /// own collider as the outline. It leaves the graph as it was.
  void CreatePolyMap(bool generateMaster);

  void AddObstacle(Handle<VandrelObstacle> obstacle);
  void RemoveObstacle(Handle<VandrelObstacle> obstacle);

  bool PointIsValid(Vector2 point) const { return map.PointIsValid(point); }
  bool CheckLOS(Vector2 a, Vector2 b) const { return map.CheckLOS(a, b); }
  Vector2 GetCloserEdgePoint(Vector2 point) const { return map.GetCloserEdgePoint(point); }
  int get_nodesCount() const { return static_cast<int>(nodes.size()); }

  SK_HOST_SECTION;

  /// Puts the map in place of the current one, and builds the graph anew.
  void SetMap(PolyMap new_map);

  PolyMap map;
  std::vector<PathNode> nodes;

 protected:
  void Awake() override;

 private:
  static std::optional<std::vector<Polygon>> ReadMaps();
  void CreateNodes();
  void LinkNodes();

  Handle<OrvanEngine::Collider2D> _masterCollider;
  AStar search_;
  static inline Handle<Vandrel2D> _current;
};

}  // namespace client
