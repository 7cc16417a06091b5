#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "worldmap/globalmap/GlobalMapPathfinding.h"
#include "worldmap/globalmap/GlobalMapVertex.h"

namespace global_map_pathfinding_tests {

using engine::Vector3;

// A road graph of named vertices in the scene; `Start` runs a frame, so every vertex weighs its roads.
class RoadGraph {
 public:
  RoadGraph() { harness.Boot(); }

  GlobalMapVertex& Vertex(const std::string& name, Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    GlobalMapVertex& vertex = object.AddComponent<GlobalMapVertex>();
    byName[name] = &vertex;
    all.emplace_back(vertex);
    return vertex;
  }
  // One-way road from a to b.
  void Road(const std::string& a, const std::string& b) { byName.at(a)->_neighbors.emplace_back(*byName.at(b)); }
  void TwoWay(const std::string& a, const std::string& b) {
    Road(a, b);
    Road(b, a);
  }
  void Start() { harness.RunFrames(1); }

  // The route's vertex names, or "none".
  std::string Route(const std::string& from, const std::string& to) {
    const auto route = GlobalMapPathfinding::FindShortestWay(byName.at(from), byName.at(to), all);
    if (!route) return "none";
    std::string names;
    for (const GlobalMapVertex* v : *route) names += (names.empty() ? "" : "-") + v->gameObject().name();
    return names;
  }

  testing_support::Harness harness;
  std::map<std::string, GlobalMapVertex*> byName;
  std::vector<engine::Ref<GlobalMapVertex>> all;
};

// A road weighs the straight 3D distance to its end, one weight per road in the list's order.
TEST(GlobalMapVertexTest, EachRoadWeighsTheDistanceToItsEnd) {
  RoadGraph g;
  GlobalMapVertex& s = g.Vertex("S", {1, 2, 3});
  g.Vertex("A", {4, 6, 3});
  g.Vertex("B", {1, 2, 5});
  g.Road("S", "A");
  g.Road("S", "B");
  g.Start();
  EXPECT_EQ(s.Weights(), (std::vector<float>{5.0f, 2.0f}));
}

// Ties between equal routes go by the order of the vertex list; the strictly shorter route wins
// whatever the order.
TEST(GlobalMapPathfindingTest, ListOrderSettlesTiesAndTheShorterRouteWins) {
  // S, A, T and B on the corners of a unit square: every road is 1 long. B moved to the centre makes
  // S-B-T shorter than S-A-T.
  const struct {
    const char* name;
    bool aFirst;
    Vector3 b;
    const char* route;
  } cases[] = {
      {"A before B, equal", true, {0, 0, 1}, "S-A-T"},
      {"B before A, equal", false, {0, 0, 1}, "S-B-T"},
      {"A before B, B shorter", true, {0.5f, 0, 0.5f}, "S-B-T"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoadGraph g;
    g.Vertex("S", {0, 0, 0});
    if (c.aFirst) g.Vertex("A", {1, 0, 0});
    g.Vertex("B", c.b);
    if (!c.aFirst) g.Vertex("A", {1, 0, 0});
    g.Vertex("T", {1, 0, 1});
    g.TwoWay("S", "A");
    g.TwoWay("S", "B");
    g.TwoWay("A", "T");
    g.TwoWay("B", "T");
    g.Start();
    EXPECT_EQ(g.Route("S", "T"), c.route);
  }
}

// Routes that cannot be had, one-way roads and the route to the start itself.
TEST(GlobalMapPathfindingTest, ReachabilityFollowsTheRoadsAsListed) {
  RoadGraph g;
  g.Vertex("S", {0, 0, 0});
  g.Vertex("A", {1, 0, 0});
  g.Vertex("B", {2, 0, 0});
  g.Vertex("Island", {5, 0, 5});
  g.Road("S", "A");
  g.Road("A", "B");
  g.Road("Island", "S");
  g.Start();
  const struct {
    const char* from;
    const char* to;
    const char* route;
  } cases[] = {
      {"S", "B", "S-A-B"},         {"B", "S", "none"},  // one way only
      {"S", "Island", "none"},     // no road leads there
      {"Island", "B", "Island-S-A-B"}, {"A", "A", "A"},
  };
  for (const auto& c : cases) EXPECT_EQ(g.Route(c.from, c.to), c.route) << c.from << " to " << c.to;
}

// An empty road entry is logged when its vertex starts, weighs +infinity so the weights stay aligned with
// the roads after it, and is never walked; roads edited after the start keep their weights aligned.
TEST(GlobalMapPathfindingTest, EmptyAndEditedRoadsKeepTheWeightsAligned) {
  RoadGraph g;
  GlobalMapVertex& s = g.Vertex("S", {0, 0, 0});
  g.Vertex("A", {3, 0, 0});
  GlobalMapVertex& t = g.Vertex("T", {3, 0, 4});
  s._neighbors.emplace_back();
  g.Road("S", "A");
  g.Road("A", "T");
  engine::LogCapture log;
  g.Start();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GlobalMapManager]: S needs a neighbor")) << log.Dump();
  ASSERT_EQ(s.Weights().size(), 2u);
  EXPECT_TRUE(std::isinf(s.Weights()[0]));
  EXPECT_EQ(s.Weights()[1], 3.0f);
  EXPECT_EQ(g.Route("S", "T"), "S-A-T");

  s.AddNeighbor(t);
  EXPECT_TRUE(s.IsNeighborExist(t));
  EXPECT_EQ(s.Weights(), (std::vector<float>{s.Weights()[0], 3.0f, 5.0f}));
  EXPECT_EQ(g.Route("S", "T"), "S-T");
  s.RemoveNeighbor(*g.byName["A"]);
  ASSERT_EQ(s.Neighbors().size(), s.Weights().size());
  EXPECT_EQ(s.Weights().back(), 5.0f);
  EXPECT_FALSE(s.IsNeighborExist(*g.byName["A"]));
}

// A road to a vertex outside the map's list, or to one destroyed since, is logged naming the road and
// not walked; the search goes on over the other roads.
TEST(GlobalMapPathfindingTest, ARoadToAMissingVertexIsLoggedAndSkipped) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "not on the map");
    RoadGraph g;
    g.Vertex("S", {0, 0, 0});
    g.Vertex("A", {1, 0, 0});
    g.Vertex("T", {2, 0, 0});
    g.Vertex("Gone", {1, 0, 1});
    g.Road("S", "Gone");
    g.Road("S", "A");
    g.Road("A", "T");
    g.Road("Gone", "T");
    g.Start();
    if (destroyed)
      engine::Object::DestroyImmediate(&g.byName["Gone"]->gameObject());
    else
      g.all.erase(g.all.begin() + 3);
    engine::LogCapture log;
    EXPECT_EQ(g.Route("S", "T"), "S-A-T");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[GlobalMapPathfinding] Road 0 of S leads to no vertex of the map; it is skipped."))
        << log.Dump();
  }
}

// Predecessors that do not lead back to the start give no route; the walk stops on a loop.
TEST(GlobalMapPathfindingTest, ReconstructionNeedsAChainBackToTheStart) {
  RoadGraph g;
  GlobalMapVertex& s = g.Vertex("S", {0, 0, 0});
  GlobalMapVertex& a = g.Vertex("A", {1, 0, 0});
  GlobalMapVertex& t = g.Vertex("T", {2, 0, 0});
  using P = GlobalMapPathfinding::Predecessors;
  EXPECT_EQ(GlobalMapPathfinding::ReconstructPath(P{{&t, &a}, {&a, &s}}, &s, &t),
            (GlobalMapPathfinding::Route{&s, &a, &t}));
  EXPECT_EQ(GlobalMapPathfinding::ReconstructPath(P{{&t, &a}}, &s, &t), std::nullopt);
  EXPECT_EQ(GlobalMapPathfinding::ReconstructPath(P{{&t, &a}, {&a, &t}}, &s, &t), std::nullopt);
  EXPECT_EQ(GlobalMapPathfinding::ReconstructPath(P{}, &s, &s), (GlobalMapPathfinding::Route{&s}));
}

}  // namespace global_map_pathfinding_tests
