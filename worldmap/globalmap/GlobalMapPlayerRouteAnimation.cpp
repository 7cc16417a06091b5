/*
 * Walks the hero token along a road route with tweens and reports its arrival. MoveToTarget
 * searches the vertices stored by Init, so Init has to come first; PlayAnimation then chains the
 * zoom-out and the legs into one sequence. The callbacks of a sequence act only while it is the
 * one held in _moveSequence, which keeps a replaced walk from changing _isMoving or notifying
 * subscribers. The zoom-out and the legs share _fromVertex, and during the legs the token's
 * transform drives the screen's hero marker.
 */
#include "worldmap/globalmap/GlobalMapPlayerRouteAnimation.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "worldmap/camera/MCamera.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "worldmap/globalmap/GlobalMapVertex.h"

namespace {

// The screen is absent until its controller has loaded it; the walk skips its screen calls until then.
GlobalMapUI* LoadedMapScreen() { return GlobalMapUI::Inst.get(); }

std::string RoutePositionText(engine::Vector3 p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

}  // namespace

// Copies the tuning values and the camera reference only. The graph, the subscribers, the vertices
// and the walk stay at their defaults, so a copy does not share a sequence with its source and
// starts out not moving.
GlobalMapPlayerRouteAnimation::GlobalMapPlayerRouteAnimation(const GlobalMapPlayerRouteAnimation& other)
    : engine::Component(other),
      _mapCamera(other._mapCamera),
      _routeAnimationDuration(other._routeAnimationDuration),
      _minCameraZoom(other._minCameraZoom),
      _cameraZoomCurve(other._cameraZoomCurve),
      _cameraZoomTime(other._cameraZoomTime),
      _cameraFollowSpeed(other._cameraFollowSpeed) {}

void GlobalMapPlayerRouteAnimation::Init(GlobalMapVertex* currentVertex,
                                         std::vector<engine::Ref<GlobalMapVertex>> allVertices) {
  // The graph is stored before the check: without a current vertex nothing is placed, yet later
  // searches have their vertices.
  _allVertices = std::move(allVertices);
  if (!currentVertex) return;
  const engine::Vector3 at = currentVertex->Position();
  transform().SetPosition(at);
  if (GlobalMapUI* screen = LoadedMapScreen()) screen->MoveHero(at);
  if (_mapCamera) _mapCamera->SetPosition(_mapCamera->AtRigDepth(at), false);
}

engine::Task<> GlobalMapPlayerRouteAnimation::MoveToTarget(GlobalMapVertex* from, GlobalMapVertex* target) {
  // A refused request leaves the running walk's vertices alone: its zoom-out reads the vertex it leaves.
  if (_isMoving) return engine::CompletedTask();
  _fromVertex = from;
  _targetVertex = target;
  if (!from || !target) return engine::CompletedTask();
  if (GlobalMapUI* screen = LoadedMapScreen()) screen->MoveHero(from->Position());
  const auto route = GlobalMapPathfinding::FindShortestWay(from, target, _allVertices);
  if (route && !route->empty()) return PlayAnimation(*route);
  engine::Log::Warning(
      fmt::format("Can't find path from {} to {}", RoutePositionText(from->Position()), RoutePositionText(target->Position())));
  // The caller switched the map's input off for the walk: the player gets the map back at once.
  if (GlobalMapUI* screen = LoadedMapScreen()) {
    screen->ShowCloseButton();
    screen->EnableInput(true);
  }
  return engine::CompletedTask();
}

engine::Task<> GlobalMapPlayerRouteAnimation::PlayAnimation(const GlobalMapPathfinding::Route& path) {
  // The old walk goes first, so that its cancellation cannot end the new one.
  if (_moveSequence) {
    // The sequence leaves the member before it is killed, so its OnKill callback no longer finds
    // itself in _moveSequence and leaves _isMoving alone.
    auto old = std::move(_moveSequence);
    old->Kill();
  }
  _isMoving = true;
  auto sequence = engine::tween::MakeSequence();
  _moveSequence = sequence;
  // A raw pointer for identity checks, not dereferenced. Capturing the shared pointer in the
  // sequence's own callbacks would make the sequence keep itself alive.
  const engine::tween::Sequence* mine = sequence.get();
  engine::Ref<GlobalMapPlayerRouteAnimation> self(this);
  sequence->OnKill([self, mine] {
    if (self && self->_moveSequence.get() == mine) self->_isMoving = false;
  });
  sequence->OnComplete([self, mine] {
    if (!self || self->_moveSequence.get() != mine) return;
    // Cleared before the notification, so that a subscriber can request the next walk from its
    // handler; MoveToTarget refuses while the flag is set.
    self->_isMoving = false;
    self->_onAnimationCompleted.OnNext(engine::rx::Unit{});
  });
  sequence->Append(PlayZoomOutAnimation());
  if (GlobalMapUI* screen = LoadedMapScreen()) screen->HideCloseButton();
  sequence->Append(PlayMovingAnimation(path));
  return engine::CompletedTask();
}

std::shared_ptr<engine::tween::Sequence> GlobalMapPlayerRouteAnimation::PlayMovingAnimation(
    const GlobalMapPathfinding::Route& path) {
  auto legs = engine::tween::MakeSequence();
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    total += engine::Vector3::Distance(path[i - 1]->Position(), path[i]->Position());
  engine::Ref<GlobalMapPlayerRouteAnimation> self(this);
  for (std::size_t i = 1; i < path.size(); ++i) {
    engine::Ref<GlobalMapVertex> end(path[i]);
    // Time is shared out by length, so with linear easing the token keeps one speed over the
    // route: legs of 3 and 1 units with 5 seconds in all take 3.75 and 1.25 seconds.
    const float length = engine::Vector3::Distance(path[i - 1]->Position(), path[i]->Position());
    // A route whose vertices all stand on one spot has no length to share out: its legs take no time.
    const float duration = total > 0 ? length / total * _routeAnimationDuration : 0.0f;
    auto leg = engine::tween::DOMove(transform(), end->Position(), duration);
    leg->SetEase(engine::tween::Ease::Linear);
    // From the start of a leg FromVertex gives the vertex the leg leads to, not the one behind the
    // token.
    leg->OnStart([self, end] {
      if (self) self->_fromVertex = end;
    });
    leg->OnUpdate([self] {
      if (!self) return;
      if (GlobalMapUI* screen = LoadedMapScreen()) screen->MoveHero(self->transform().position());
    });
    legs->Append(leg);
  }
  return legs;
}

std::shared_ptr<engine::tween::Tween> GlobalMapPlayerRouteAnimation::PlayZoomOutAnimation() {
  engine::Ref<GlobalMapPlayerRouteAnimation> self(this);
  const engine::Vector3 start = _mapCamera ? _mapCamera->transform().position() : transform().position();
  // The value runs from 0 to _minCameraZoom and also serves as the share of the way to the vertex
  // being left: at 0.8, with the camera starting at x 0 and the vertex at x 10, the point handed
  // to the camera has x 8.
  auto zoom = engine::tween::To([] { return 0.0f; },
                                [self, start](float value) {
                                  if (!self) return;
                                  // Only the position uses the clamped share; a curve that
                                  // overshoots still reaches SetZoom unclamped.
                                  const float v = std::clamp(value, 0.0f, 1.0f);
                                  const engine::Vector3 leaving =
                                      self->_fromVertex ? self->_fromVertex->Position() : start;
                                  if (MCamera* camera = self->_mapCamera.get()) {
                                    camera->SetZoom(value, false);
                                    camera->SetPosition(camera->AtRigDepth(start + (leaving - start) * v), false);
                                  }
                                  if (GlobalMapUI* screen = LoadedMapScreen()) screen->MoveHero(leaving);
                                },
                                _minCameraZoom, _cameraZoomTime);
  zoom->SetEase(_cameraZoomCurve);
  return zoom;
}

void GlobalMapPlayerRouteAnimation::Update() {
  if (!_isMoving || !_mapCamera) return;
  // The step is scaled by the frame time, so the speed does not depend on the frame rate: 2 units
  // per second over a frame of 0.02 seconds gives 0.04.
  _mapCamera->MoveTo(transform().position(), _cameraFollowSpeed * engine::Time::deltaTime());
}

void GlobalMapPlayerRouteAnimation::OnDestroy() {
  if (_moveSequence) {
    auto sequence = std::move(_moveSequence);
    sequence->Kill();
  }
  _isMoving = false;
}
