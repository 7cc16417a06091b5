#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

class GlobalMapVertex;

// Shortest road routes over the world map's vertices. Stateless: the search needs no instance.
class GlobalMapPathfinding {
 public:
  using Route = std::vector<GlobalMapVertex*>;
  using Predecessors = std::unordered_map<const GlobalMapVertex*, GlobalMapVertex*>;

  // The route from `start` to `target`, both included, or none when `target` cannot be reached. Dijkstra's
  // search with a linear scan: of equally distant vertices the one earlier in `allVertices` is taken first,
  // so the list order settles ties between routes. A road to a vertex that is gone or not in `allVertices`
  // is logged naming the road and not walked.
  static std::optional<Route> FindShortestWay(GlobalMapVertex* start, GlobalMapVertex* target,
                                              const std::vector<engine::Ref<GlobalMapVertex>>& allVertices);
  // Walks the predecessors back from `target`; none when the walk does not end on `start`.
  static std::optional<Route> ReconstructPath(const Predecessors& previous, GlobalMapVertex* start,
                                              GlobalMapVertex* target);
};
