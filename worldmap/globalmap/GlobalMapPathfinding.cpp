/*
 * Finds the cheapest road route between two vertices with Dijkstra's algorithm. FindShortestWay
 * works on indices into the vertex list and records the predecessor of each vertex it improves;
 * ReconstructPath then follows those from the target back to the start. The result runs from start
 * to target, both included, or is empty when no road connects them. Weights must not be negative,
 * since a picked vertex is not opened again.
 */
#include "worldmap/globalmap/GlobalMapPathfinding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "worldmap/globalmap/GlobalMapVertex.h"

std::optional<GlobalMapPathfinding::Route> GlobalMapPathfinding::FindShortestWay(
    GlobalMapVertex* start, GlobalMapVertex* target, const std::vector<engine::Ref<GlobalMapVertex>>& allVertices) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const int count = static_cast<int>(allVertices.size());
  std::unordered_map<const GlobalMapVertex*, int> indexOf;
  indexOf.reserve(allVertices.size());
  std::vector<GlobalMapVertex*> vertices(allVertices.size(), nullptr);
  std::vector<float> distance(allVertices.size(), inf);
  std::vector<int> previous(allVertices.size(), -1);
  std::vector<int> open;
  open.reserve(allVertices.size());
  std::vector<char> isOpen(allVertices.size(), 0);
  for (int i = 0; i < count; ++i) {
    vertices[i] = allVertices[i].get();
    if (!vertices[i]) continue;
    // A vertex listed twice is searched once, at its first place.
    if (!indexOf.emplace(vertices[i], i).second) continue;
    open.push_back(i);
    isOpen[i] = 1;
    // Only the start begins at 0. If it is not in the list, every distance stays infinite and no
    // predecessor is recorded.
    if (vertices[i] == start) distance[i] = 0;
  }

  while (!open.empty()) {
    std::size_t pickAt = 0;
    // A linear scan finds the nearest open vertex; on a tie the one listed first wins, so the
    // list's order can decide between equal routes.
    for (std::size_t k = 1; k < open.size(); ++k)
      if (distance[open[k]] < distance[open[pickAt]]) pickAt = k;
    const int pick = open[pickAt];
    // Once the target is the nearest open vertex, no remaining road can shorten its distance.
    if (vertices[pick] == target) break;
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pickAt));
    isOpen[pick] = 0;

    const GlobalMapVertex& from = *vertices[pick];
    const auto& neighbors = from.Neighbors();
    const auto& weights = from.Weights();
    for (std::size_t i = 0; i < neighbors.size(); ++i) {
      // A weight of +infinity marks an entry that was empty when the vertex started, logged then.
      const float weight = i < weights.size() ? weights[i] : inf;
      if (std::isinf(weight)) continue;
      const auto found = neighbors[i] ? indexOf.find(neighbors[i].get()) : indexOf.end();
      if (found == indexOf.end()) {
        engine::Log::Warning(fmt::format("[GlobalMapPathfinding] Road {} of {} leads to no vertex of the map; it is skipped.",
                                         i, from.gameObject().name()));
        continue;
      }
      const int next = found->second;
      if (!isOpen[next]) continue;
      const float candidate = distance[pick] + weight;
      // With roads A-B 5, A-C 1 and C-B 2, B first gets 5 through A, then 1 + 2 = 3 through C, and
      // the route becomes A, C, B. An equal candidate keeps the earlier predecessor, and an
      // unreachable vertex passes on nothing, as infinity is not above infinity.
      if (distance[next] > candidate) {
        distance[next] = candidate;
        previous[next] = pick;
      }
    }
  }

  Predecessors predecessors;
  predecessors.reserve(allVertices.size());
  for (int i = 0; i < count; ++i)
    if (previous[i] >= 0) predecessors.emplace(vertices[i], vertices[previous[i]]);
  return ReconstructPath(predecessors, start, target);
}

std::optional<GlobalMapPathfinding::Route> GlobalMapPathfinding::ReconstructPath(const Predecessors& previous,
                                                                                 GlobalMapVertex* start,
                                                                                 GlobalMapVertex* target) {
  Route route;
  GlobalMapVertex* at = target;
  // A walk longer than the map has vertices would be a loop in the predecessors.
  while (at && at != start && route.size() <= previous.size()) {
    route.push_back(at);
    const auto found = previous.find(at);
    at = found == previous.end() ? nullptr : found->second;
  }
  // A null target or a chain that breaks off before the start gives no route. When start and
  // target are the same vertex, the loop is skipped and the route holds just that one.
  if (!at || at != start) return std::nullopt;
  route.push_back(start);
  std::reverse(route.begin(), route.end());
  return route;
}
