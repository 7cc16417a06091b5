#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "worldmap/globalmap/GlobalMapPathfinding.h"

namespace engine::tween {
class Sequence;
class Tween;
}  // namespace engine::tween

class GlobalMapVertex;
class MCamera;

// The hero token on the world map. A travel request walks it along the shortest road route between two
// vertices: the map camera first zooms out towards the start, then the token walks leg by leg, each leg a
// share of the whole walk's time by its length, while the camera follows it. The end of a walk is reported
// once on `OnAnimationCompleted`; a cancelled walk reports nothing. One walk at a time.
class GlobalMapPlayerRouteAnimation final : public engine::Component {
 public:
  engine::Ref<MCamera> _mapCamera;
  // Seconds of the walk over all legs together.
  float _routeAnimationDuration = 5;
  // Normalised zoom at the end of the start zoom-out.
  float _minCameraZoom = 0.8f;
  engine::AnimationCurve _cameraZoomCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _cameraZoomTime = 1.5f;
  // Top speed of the camera following the token, in units per second.
  float _cameraFollowSpeed = 2;

  GlobalMapPlayerRouteAnimation() = default;
  GlobalMapPlayerRouteAnimation(const GlobalMapPlayerRouteAnimation& other);

  // Keeps the graph and puts the token, the screen's hero marker and the map camera on `currentVertex`.
  void Init(GlobalMapVertex* currentVertex, std::vector<engine::Ref<GlobalMapVertex>> allVertices);
  // Starts the walk from `from` to `target` along the shortest route; completes once the walk is set up,
  // not when it ends. Ignored while walking or without both vertices; no route is logged.
  engine::Task<> MoveToTarget(GlobalMapVertex* from, GlobalMapVertex* target);
  // Fires once when a walk ends, after `IsMoving` has turned false.
  engine::rx::Observable<engine::rx::Unit> OnAnimationCompleted() const { return _onAnimationCompleted.AsObservable(); }

  // The walk along `path`: the zoom-out, then one leg per pair of route vertices. Starts on the next frame;
  // completes at once.
  engine::Task<> PlayAnimation(const GlobalMapPathfinding::Route& path);
  // The legs of the walk along `path`, none for fewer than two vertices.
  std::shared_ptr<engine::tween::Sequence> PlayMovingAnimation(const GlobalMapPathfinding::Route& path);
  // The zoom-out from the camera's place when the walk is set up towards the vertex being left.
  std::shared_ptr<engine::tween::Tween> PlayZoomOutAnimation();

  bool IsMoving() const { return _isMoving; }
  GlobalMapVertex* FromVertex() const { return _fromVertex.get(); }
  GlobalMapVertex* TargetVertex() const { return _targetVertex.get(); }
  // The running or last walk; none before the first.
  const std::shared_ptr<engine::tween::Sequence>& MoveSequence() const { return _moveSequence; }

 protected:
  // The camera follows the token while it walks.
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<GlobalMapVertex>> _allVertices;
  engine::rx::Subject<engine::rx::Unit> _onAnimationCompleted;
  engine::Ref<GlobalMapVertex> _fromVertex;
  engine::Ref<GlobalMapVertex> _targetVertex;
  std::shared_ptr<engine::tween::Sequence> _moveSequence;
  bool _isMoving = false;
};
