/*
 * Holds the road and weight lists of one map vertex in step: Start measures the roads listed in
 * the scene, and later additions and removals edit both lists at the same place.
 */
#include "worldmap/globalmap/GlobalMapVertex.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

engine::Vector3 GlobalMapVertex::Position() const { return transform().position(); }

bool GlobalMapVertex::IsNeighborExist(const GlobalMapVertex& vertex) const {
  return std::any_of(_neighbors.begin(), _neighbors.end(), [&](const auto& n) { return n == &vertex; });
}

void GlobalMapVertex::AddNeighbor(GlobalMapVertex& vertex) {
  _neighbors.emplace_back(vertex);
  // Before the start only the road is stored, since Start rebuilds the weights for the whole list.
  if (HasStarted()) _weights.push_back(WeightTo(_neighbors.back()));
}

void GlobalMapVertex::RemoveNeighbor(const GlobalMapVertex& vertex) {
  const auto found = std::find_if(_neighbors.begin(), _neighbors.end(), [&](const auto& n) { return n == &vertex; });
  if (found == _neighbors.end()) return;
  const auto index = found - _neighbors.begin();
  _neighbors.erase(found);
  // Before the start there are no weights, so index 1 is not below size 0 and only the road goes.
  if (index < static_cast<std::ptrdiff_t>(_weights.size())) _weights.erase(_weights.begin() + index);
}

void GlobalMapVertex::Start() {
  _weights.clear();
  _weights.reserve(_neighbors.size());
  // An empty entry is logged but still gets a weight, because skipping it would shift the weights
  // after it.
  for (const auto& neighbor : _neighbors) {
    if (!neighbor) engine::Log::Error("[GlobalMapManager]: " + gameObject().name() + " needs a neighbor");
    _weights.push_back(WeightTo(neighbor));
  }
}

float GlobalMapVertex::WeightTo(const engine::Ref<GlobalMapVertex>& neighbor) const {
  if (!neighbor) return std::numeric_limits<float>::infinity();
  return engine::Vector3::Distance(Position(), neighbor->Position());
}
