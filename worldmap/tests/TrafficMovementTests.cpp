/*
 * Drives vehicles along routes built in code and checks their position, speed, direction and clock
 * against values worked out by hand. The fixture builds a curve, hangs the traffic points and
 * vehicles under the route's object, and leaves it to the test to call Initialize. After that a
 * test either lets the harness run frames or sets the vehicle's public state and calls a single
 * step such as SetNextPoint directly. Trains need more order: the wagons are linked through
 * trainParent and trainChild, and TrainInitialization follows Initialize. The expected numbers
 * share a base speed of 0.5 units a second and an acceleration of 0.2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Spline.h"
#include "engine/math/SplineContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSplineCache.h"
#include "worldmap/scene/TrafficVehicleController.h"

namespace traffic_movement_tests {

using engine::GameObject;
using engine::Vector3;

// One traffic point to place on a route. The defaults give a plain point: no pause, the base speed
// unchanged, no turning round and no jump. Tests fill it by position, so {10, 2, 2} is a point at
// x = 10 with a 2 s pause and twice the base speed; reordering the fields would silently change
// the routes.
struct PointSpec {
  float x = 0;
  float pauseTime = 0;
  float multiplier = 1;
  bool reverse = false;
  bool reposition = false;
};

// Routes through given points, with their traffic points along the x axis; the harness runs 60 frames a second.
class TrafficTest : public ::testing::Test {
 protected:
  TrafficRoute& MakeRoute(const std::vector<Vector3>& through, const std::vector<PointSpec>& points,
                          bool smooth = false) {
    return MakeRoute(engine::Spline::FromPoints(through, false, smooth), points);
  }
  // The counter gives each route of a test its own name, which the refusal test needs to tell
  // which route an error line is about. Points are appended in the order given, and that order is
  // what nextPointIndex counts through.
  TrafficRoute& MakeRoute(engine::Spline curve, const std::vector<PointSpec>& points) {
    auto& object = GameObject::Create("Route" + std::to_string(++routes_));
    auto& spline = object.AddComponent<engine::SplineContainer>();
    spline.splines = {std::move(curve)};
    auto& route = object.AddComponent<TrafficRoute>();
    route.splineContainer = &spline;
    for (const PointSpec& spec : points) {
      auto& p = GameObject::Create("Point", &object.transform());
      p.transform().SetPosition({spec.x, 0, 0});
      auto& point = p.AddComponent<TrafficPoint>();
      point.pauseTime = spec.pauseTime;
      point.moveSpeedMultiplier = spec.multiplier;
      point.trainReverse = spec.reverse;
      point.trainReposition = spec.reposition;
      route.routePoints.emplace_back(&point);
    }
    return route;
  }
  // A straight route from x = 0 to x = length, driven at an even pace in its parameter.
  TrafficRoute& Straight(float length, const std::vector<PointSpec>& points) {
    // Handles a third of the length long space the four control points evenly, which makes the
    // cubic linear in its parameter: x = length × t. On a route of 30 the controls lie at 0, 10,
    // 20 and 30, so t = 0.5 is x = 15. The tests rely on this when they turn units into t by
    // dividing by the length.
    const Vector3 third{length / 3, 0, 0};
    return MakeRoute(engine::Spline({{{0, 0, 0}, Vector3::zero(), third}, {{length, 0, 0}, -third, Vector3::zero()}}),
                     points);
  }
  // The vehicle becomes a child of the route's object, next to its points, and does not drive
  // until the test initialises it.
  TrafficVehicleController& Vehicle(TrafficRoute& route, Vector3 at = {0, 0, 0}) {
    auto& object = GameObject::Create("Vehicle", &route.transform());
    object.transform().SetPosition(at);
    return object.AddComponent<TrafficVehicleController>();
  }

  testing_support::Harness h;
  int routes_ = 0;
};

TEST_F(TrafficTest, TheCacheTakesFourSamplesPerUnitWithinItsBoundsAndInterpolatesInTheParameter) {
  struct Case {
    float length;
    int samples;
  };
  // Four samples a unit would give 40, 400 and 2000; the first is raised to the minimum of 64 and
  // the last cut to the maximum of 1024.
  for (const Case c : {Case{10, 64}, Case{100, 400}, Case{500, 1024}}) {
    TrafficRoute& route = Straight(c.length, {{0}, {1}});
    const TrafficSplineCache* cache = route.GetSplineCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->SampleCount(), c.samples) << c.length;
    EXPECT_NEAR(cache->Length(), c.length, 1e-3f * c.length);
    EXPECT_EQ(route.GetSplineCache(), cache) << "built once";
  }

  // A bent route, where the sample between two entries differs from the curve itself.
  TrafficRoute& bent = MakeRoute({{0, 0, 0}, {4, 0, 3}, {8, 0, 0}}, {{0}, {1}}, true);
  const TrafficSplineCache& cache = *bent.GetSplineCache();
  const engine::SplineContainer& spline = *bent.splineContainer;
  ASSERT_EQ(cache.SampleCount(), 64);
  const auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; };
  EXPECT_TRUE(near(cache.EvaluatePosition(1), spline.EvaluatePosition(1.0f)));
  // Parameters outside 0 to 1 are held at the ends here, not wrapped: 1.5 reads as 1 and -0.2 as
  // 0.
  EXPECT_TRUE(near(cache.EvaluatePosition(1.5f), spline.EvaluatePosition(1.0f)));
  EXPECT_TRUE(near(cache.EvaluatePosition(-0.2f), spline.EvaluatePosition(0.0f)));
  EXPECT_TRUE(near(cache.EvaluateTangent(-0.2f), spline.EvaluateTangent(0.0f)));
  // 64 samples span 63 intervals, so t = 0.5 falls at index 31.5, exactly halfway between samples
  // 31 and 32. The result must be the mean of the two, not a fresh evaluation of the curve.
  const Vector3 s31 = spline.EvaluatePosition(31.0f / 63), s32 = spline.EvaluatePosition(32.0f / 63);
  EXPECT_TRUE(near(cache.EvaluatePosition(0.5f), (s31 + s32) * 0.5f));
  // Were the two samples equal, the midpoint check above would prove nothing about interpolation.
  EXPECT_FALSE(near(s31, s32));
}

TEST_F(TrafficTest, ARouteWithoutTwoPointsOrLengthIsRefusedByNameAndTheOthersRun) {
  engine::LogCapture log;
  TrafficRoute& onePoint = Straight(10, {{0}});
  // Both curve points coincide, so this route has its two traffic points but a length of zero.
  TrafficRoute& noLength = MakeRoute({{3, 0, 0}, {3, 0, 0}}, {{0}, {3}});
  TrafficRoute& good = Straight(10, {{0}, {8}});
  EXPECT_FALSE(Vehicle(onePoint).Initialize(onePoint, 0, 0, false));
  EXPECT_FALSE(Vehicle(noLength).Initialize(noLength, 5, 0, false));
  TrafficVehicleController& driving = Vehicle(good);
  EXPECT_TRUE(driving.Initialize(good, 0, 0, false));
  EXPECT_TRUE(onePoint.vehicleCollection.empty());
  EXPECT_TRUE(noLength.vehicleCollection.empty());
  ASSERT_EQ(good.vehicleCollection.size(), 1u);

  // One error for each refused route, in the order of the Initialize calls; the good route adds
  // none.
  const auto errors = log.Lines(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Route '" + onePoint.gameObject().name() + "'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Route '" + noLength.gameObject().name() + "'"), std::string::npos) << errors[1];
  h.RunFor(3);
  EXPECT_GT(driving.transform().position().x, 0.1f);

  good.RemoveVehicles();
  EXPECT_TRUE(good.vehicleCollection.empty());
  // The vehicle's object must be gone as soon as RemoveVehicles returns, since no frame runs in
  // between.
  EXPECT_EQ(good.transform().childCount(), 2) << "only the points are left";
}

TEST_F(TrafficTest, ALeaderBrakesBeforeAPauseWaitsThereAndDrivesOnAtThePointsSpeed) {
  TrafficRoute& route = Straight(30, {{0}, {10, 2, 2}, {25}});
  TrafficVehicleController& v = Vehicle(route);
  ASSERT_TRUE(v.Initialize(route, 0, 0, false));
  // stopping turns true when braking begins, not when the vehicle stands; it stays true through
  // the pause as well.
  ASSERT_TRUE(h.RunUntil([&] { return v.stopping; }, 60 * 60));
  EXPECT_FLOAT_EQ(v.currentSpeed, 0.5f);
  EXPECT_EQ(v.targetSpeed, 0);
  // 0.5² / (2 × 0.2) before the point, give or take a frame's travel.
  EXPECT_NEAR(10 - v.transform().position().x, 0.625f, 0.5f / 60 + 1e-3f);

  ASSERT_TRUE(h.RunUntil([&] { return v.currentSpeed == 0; }, 60 * 60));
  EXPECT_NEAR(v.transform().position().x, 10, 0.05f);
  const float stoppedAt = v.transform().position().x;
  // The two runs, 1.9 s and then 0.2 s, straddle the end of the 2 s pause, so the vehicle must
  // still stand after the first and be released after the second.
  h.RunFor(1.9);
  EXPECT_EQ(v.transform().position().x, stoppedAt) << "waits the pause out";
  EXPECT_TRUE(v.stopping);
  h.RunFor(0.2);
  EXPECT_FALSE(v.stopping);
  EXPECT_EQ(v.nextPointIndex, 2);
  EXPECT_FLOAT_EQ(v.targetSpeed, 1.0f) << "base speed times the point's multiplier";
  h.RunFor(1);
  EXPECT_GT(v.transform().position().x, stoppedAt + 0.05f);
}

TEST_F(TrafficTest, AWagonPassesAPauseAsAPlainPointAndTurnsOnlyWithItsParent) {
  TrafficRoute& route = Straight(30, {{0}, {3, 5, 1, true}, {25}});
  TrafficVehicleController& parent = Vehicle(route, {10, 0, 0});
  TrafficVehicleController& wagon = Vehicle(route, {2, 0, 0});
  // The links are set by hand in both directions, before TrainInitialization runs.
  wagon.trainParent = &parent;
  parent.trainChild = &wagon;
  ASSERT_TRUE(wagon.Initialize(route, 0, 0, true));
  wagon.TrainInitialization();
  EXPECT_NEAR(wagon.t, 2.0f / 30, 1e-4f) << "a wagon starts where it stands along the route";
  // The parent is held at a steady speed, not driven.
  parent.currentSpeed = 0.5f;
  // At the parent's 0.5 units a second, 4 s take the wagon from x = 2 to x = 4. That carries it
  // past the point at x = 3, whose 5 s pause and reverse flag would have stopped or turned a
  // leader.
  h.RunFor(4);
  EXPECT_EQ(wagon.nextPointIndex, 2);
  EXPECT_FALSE(wagon.manualReverse) << "the reverse point is not its own to take";
  EXPECT_FALSE(wagon.stopping);
  EXPECT_NEAR(wagon.transform().position().x, 4, 0.05f);
  // The wagon takes its direction from the parent, so setting the parent's flag is enough to send
  // it back.
  parent.manualReverse = true;
  h.RunFor(1);
  EXPECT_TRUE(wagon.manualReverse);
  EXPECT_LT(wagon.transform().position().x, 4);
}

TEST_F(TrafficTest, AVehicleFacingMoreThan135DegreesFromTheTangentKeepsItsFacing) {
  struct Case {
    float facing;  // degrees about y from the route's direction (+x)
    bool flipped;
  };
  // 134 and 136 sit on either side of the 135° threshold; at 90 the vehicle is still turned to the
  // tangent.
  for (const Case c : {Case{0, false}, Case{90, false}, Case{134, false}, Case{136, true}, Case{180, true}}) {
    TrafficRoute& route = Straight(30, {{0}, {25}});
    TrafficVehicleController& v = Vehicle(route);
    ASSERT_TRUE(v.Initialize(route, 0, 0, false));
    h.RunFrames(3);
    const engine::Quaternion facing =
        engine::Quaternion::LookRotation({1, 0, 0}) * engine::Quaternion::Euler(0, c.facing, 0);
    // The facing is set between frames, so the single frame that follows has to decide from it
    // whether to flip.
    v.transform().SetRotation(facing);
    h.RunFrames(1);
    EXPECT_EQ(v.reverse, c.flipped) << c.facing;
    // Flipped, it faces against the tangent: the way it already faced, give or take the turn past 135°.
    const Vector3 expected = c.flipped ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
    EXPECT_LT(Vector3::Distance(v.transform().forward(), expected), 1e-3f) << c.facing;
  }
}

TEST_F(TrafficTest, PassingAPointSetsTheNextTurnsRoundJumpsAheadAndWraps) {
  // Points: 0 spawn, 1, 2 a reverse point, 3 a reposition point.
  TrafficRoute& route = Straight(20, {{0}, {5}, {8, 0, 1.5f, true}, {12, 0, 1, false, true}});
  TrafficVehicleController& v = Vehicle(route);
  ASSERT_TRUE(v.Initialize(route, 0, 0, false));

  // Position, parameter and next index are set together to put the vehicle on point 1: x = 5 of 20
  // is t = 0.25. SetNextPoint is then called directly, with no frames run, so nothing else changes
  // t or the speed.
  v.transform().SetPosition({5, 0, 0});
  v.t = 0.25f;
  v.nextPointIndex = 1;
  v.SetNextPoint();
  EXPECT_EQ(v.nextPointIndex, 2);
  EXPECT_FLOAT_EQ(v.targetSpeed, 0.5f);
  EXPECT_FLOAT_EQ(v.t, 0.25f);
  // The reverse point: turns round, takes its speed and heads back to point 1.
  v.SetNextPoint();
  EXPECT_TRUE(v.manualReverse);
  EXPECT_FLOAT_EQ(v.targetSpeed, 0.75f);
  EXPECT_EQ(v.nextPointIndex, 1);

  // Forward onto the reposition point: from x = 5, 7 units to it plus 0.8 of the look-ahead, ahead.
  route.routePoints[2]->trainReverse = false;
  v.manualReverse = false;
  v.nextPointIndex = 2;
  v.SetNextPoint();
  EXPECT_EQ(v.nextPointIndex, 3);
  // The look-ahead is 0.7, so the jump is 7.56 units, or 0.378 of the route, and t becomes 0.628.
  EXPECT_NEAR(v.t, 0.25f + (7 + 0.8f * 0.7f) / 20, 1e-4f);
  // Backward past it: from x = 12, 4 units to point 2 plus 0.8 of the look-ahead, back.
  v.transform().SetPosition({12, 0, 0});
  // nextPointIndex is still 3 from the step before, so this call passes the reposition point
  // itself while going backward. The jump is 4.56 units, or 0.228, and t becomes 0.372.
  v.t = 0.6f;
  v.manualReverse = true;
  v.SetNextPoint();
  EXPECT_EQ(v.nextPointIndex, 2);
  EXPECT_NEAR(v.t, 0.6f - (4 + 0.8f * 0.7f) / 20, 1e-4f);

  // Whenever point 1 becomes next, the turned-round status clears and the vehicle faces the start tangent.
  for (const bool backward : {false, true}) {
    v.manualReverse = backward;
    // Point 1 comes next after point 0 going forward and after point 2 going backward. The flag
    // and the 30° turn are set wrong beforehand so that the reset shows.
    v.nextPointIndex = backward ? 2 : 0;
    v.reverse = true;
    v.transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
    v.SetNextPoint();
    EXPECT_EQ(v.nextPointIndex, 1) << backward;
    EXPECT_FALSE(v.reverse) << backward;
    EXPECT_LT(Vector3::Distance(v.transform().forward(), {1, 0, 0}), 1e-3f) << backward;
  }
  // The index wraps at both ends of a four-point route: 3 + 1 gives 0 and 0 - 1 gives 3.
  EXPECT_EQ(TrafficVehicleController::GetNextIndex(3, 1, 4), 0);
  EXPECT_EQ(TrafficVehicleController::GetNextIndex(0, -1, 4), 3);
}

TEST_F(TrafficTest, TheParameterWrapsBothWaysWithinOneLap) {
  struct Case {
    bool backward;
    float from;
    float expected;
  };
  // 0.999 + 0.002 = 1.001 wraps to 0.001, and 0.001 - 0.002 = -0.001 wraps to 0.999; the last case
  // shows a plain backward step with no wrap.
  for (const Case c : {Case{false, 0.999f, 0.001f}, Case{true, 0.001f, 0.999f}, Case{true, 0.5f, 0.498f}}) {
    TrafficRoute& route = Straight(100, {{0}, {90}});
    TrafficVehicleController& v = Vehicle(route);
    ASSERT_TRUE(v.Initialize(route, 0, 0, false));
    h.RunFrames(2);
    v.t = c.from;
    v.manualReverse = c.backward;
    // Current and target speed are set equal so that no acceleration alters the distance of the
    // one frame measured.
    v.currentSpeed = v.targetSpeed = 0.2f * 60;  // 0.002 of the route in one frame
    h.RunFrames(1);
    EXPECT_NEAR(v.t, c.expected, 1e-4f) << c.from << (c.backward ? " backward" : " forward");
  }
}

TEST_F(TrafficTest, TheDepartureGapAndTheSimulationTimeSettleAgainstEachOther) {
  struct Case {
    float simulate, gap;
    float simulated, waited;
  };
  // The smaller of the two values is taken off both, so at most one is left over: 30 and 10 leave
  // 20 s to simulate, 30 and 40 leave 10 s to wait. Either is limited to 1000.
  for (const Case c : {Case{30, 10, 20, 0}, Case{30, 40, 0, 10}, Case{30, 30, 0, 0}, Case{0, 5000, 0, 1000},
                       Case{5000, 0, 1000, 0}}) {
    TrafficRoute& route = Straight(100, {{0}, {90}});
    TrafficVehicleController& v = Vehicle(route);
    ASSERT_TRUE(v.Initialize(route, c.simulate, c.gap, false));
    EXPECT_EQ(v.simulateSeconds, c.simulated) << c.simulate << " " << c.gap;
    EXPECT_EQ(v.timeGap, c.waited) << c.simulate << " " << c.gap;
  }

  // The one that waits stands still until its gap is over.
  TrafficRoute& route = Straight(100, {{0}, {90}});
  TrafficVehicleController& waiting = Vehicle(route);
  ASSERT_TRUE(waiting.Initialize(route, 30, 40, false));
  // 30 of the 40 s are cancelled by the simulation time, which leaves a wait of 10 s; the two runs
  // end at 9.9 and 10.9 s.
  h.RunFor(9.9);
  EXPECT_EQ(waiting.transform().position().x, 0);
  h.RunFor(1);
  EXPECT_GT(waiting.transform().position().x, 0);
}

TEST_F(TrafficTest, ASingleVehicleIsFastForwardedOverFramesAndAPausePassesOnItsClock) {
  TrafficRoute& route = Straight(100, {{0}, {90}});
  TrafficVehicleController& v = Vehicle(route);
  ASSERT_TRUE(v.Initialize(route, 30, 0, false));
  // 150 steps of 0.12 s in the first frame.
  EXPECT_NEAR(v.simTime, 18, 1e-3f);
  EXPECT_EQ(v.transform().position().x, 0) << "handed over only at the end";
  h.RunFrames(1);
  // 30 s need 250 steps of 0.12 s, so the 100 left after the first batch fit in this frame. The
  // clock may overrun by at most one step.
  EXPECT_GE(v.simTime, 30);
  EXPECT_LT(v.simTime, 30.12f + 1e-3f);
  // 2.5 s to cruising speed (0.625 units), then cruising at 0.5: about 14.4 units at the hand-over.
  EXPECT_NEAR(v.transform().position().x, 0.625f + 27.5f * 0.5f, 0.2f);

  TrafficRoute& paused = Straight(100, {{0}, {4, 50, 1.5f}, {90}});
  TrafficVehicleController& p = Vehicle(paused);
  // The stop comes after 2.5 s of speeding up, 5.5 s of cruising and 2.5 s of braking. That is
  // under 150 steps, so with the 50 s added the clock passes 30 within Initialize and no frame is
  // needed.
  ASSERT_TRUE(p.Initialize(paused, 30, 0, false));
  // Stopped at the point after about 10.5 s, the 50 s pause is added to the clock and the simulation ends.
  EXPECT_GT(p.simTime, 58);
  EXPECT_LT(p.simTime, 64);
  EXPECT_NEAR(p.transform().position().x, 4, 0.1f);
  // The pause counts as served at the hand-over: the point is already passed, and the target is
  // 0.5 × 1.5.
  EXPECT_EQ(p.nextPointIndex, 2);
  EXPECT_FALSE(p.stopping);
  EXPECT_FLOAT_EQ(p.targetSpeed, 0.75f);
}

TEST_F(TrafficTest, ATrainIsSimulatedInOneCallWithItsWagonsKeepingTheirSpacing) {
  TrafficRoute& route = Straight(100, {{0}, {90}});
  std::vector<TrafficVehicleController*> wagons;
  for (int i = 0; i < 3; ++i) {
    wagons.push_back(&Vehicle(route, {static_cast<float>(i), 0, 0}));
    ASSERT_TRUE(wagons.back()->Initialize(route, 10, 0, true));
  }
  // The last wagon has no parent and so leads; each of the others follows the one ahead of it.
  for (int i = 0; i + 1 < 3; ++i) {
    wagons[i]->trainParent = wagons[i + 1];
    wagons[i + 1]->trainChild = wagons[i];
  }
  for (TrafficVehicleController* wagon : wagons) wagon->TrainInitialization();

  const TrafficVehicleController& leader = *wagons[2];
  EXPECT_GE(leader.simTime, 10);
  // No frame has run yet, so the whole 10 s were simulated inside the calls above. The overrun
  // allowed is 0.02 s, much finer than the 0.12 s step of a single vehicle.
  EXPECT_LT(leader.simTime, 10.02f + 1e-3f);
  // 0.625 units to cruising speed, then 7.5 s at 0.5.
  const float moved = 0.625f + 7.5f * 0.5f;
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(wagons[i]->transform().position().x, static_cast<float>(i) + moved, 0.05f) << i;
  // The tolerance is far tighter than for the positions: the train as a whole may be slightly off,
  // but its wagons may not drift apart.
  EXPECT_NEAR(wagons[2]->transform().position().x - wagons[0]->transform().position().x, 2, 1e-3f);
  EXPECT_FLOAT_EQ(wagons[0]->currentSpeed, leader.currentSpeed);

  // Driving on, the wagons keep to the leader.
  h.RunFor(5);
  EXPECT_NEAR(wagons[2]->transform().position().x - wagons[0]->transform().position().x, 2, 1e-3f);
  // 5 s at 0.5 add about 2.5 units to the rear wagon, which started at x = 0.
  EXPECT_GT(wagons[0]->transform().position().x, moved + 2);
}

}  // namespace traffic_movement_tests
