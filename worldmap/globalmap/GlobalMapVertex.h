#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// One vertex of the world map's road graph: a district or a waypoint in the map scene. Roads are directed
// as listed, so a road usable both ways is listed on both of its vertices. A road's weight is the straight
// distance between the two vertices when this vertex starts.
class GlobalMapVertex final : public engine::Component {
 public:
  // The vertices this one has a road to, set in the scene.
  std::vector<engine::Ref<GlobalMapVertex>> _neighbors;

  engine::Vector3 Position() const;
  const std::vector<engine::Ref<GlobalMapVertex>>& Neighbors() const { return _neighbors; }
  // One weight per entry of `Neighbors`, in the same order, once the vertex has started; an entry that was
  // empty then weighs +infinity, so it is never walked and the two lists stay aligned.
  const std::vector<float>& Weights() const { return _weights; }

  bool IsNeighborExist(const GlobalMapVertex& vertex) const;
  // Appends a road (no duplicate test); after the start its weight is appended with it.
  void AddNeighbor(GlobalMapVertex& vertex);
  // Removes the first road to the vertex, with its weight after the start.
  void RemoveNeighbor(const GlobalMapVertex& vertex);

 protected:
  void Start() override;

 private:
  float WeightTo(const engine::Ref<GlobalMapVertex>& neighbor) const;

  std::vector<float> _weights;
};
