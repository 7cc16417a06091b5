#include "features/minigames/thimbles/ThimblesSceneView.h"

#include <cmath>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "features/minigames/thimbles/ThimbleView.h"
#include "ui/UIScreenStack.h"
#include "ui/UITapTarget.h"

namespace Thimbles_MiniGame {

void ThimblesSceneView::Construct(std::shared_ptr<ThimbleGameSO> thimbleGameSO,
                                  std::shared_ptr<IThimbleIconProvider> iconProvider) {
  _thimbleGameSO = std::move(thimbleGameSO);
  _iconProvider = std::move(iconProvider);
}

bool ThimblesSceneView::IsComplete() const {
  bool cups = !_thimbleViews.empty();
  for (const auto& cup : _thimbleViews) cups = cups && cup;
  const bool complete = cups && _animator && _camera;
  if (!complete && !_incompleteLogged) {
    _incompleteLogged = true;
    engine::Log::Error(fmt::format("[{0}] The template lacks its cups, animator or camera; the scene stays hidden.",
                                   ViewName()));
  }
  return complete;
}

ThimbleView* ThimblesSceneView::Cup(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(_thimbleViews.size())) return nullptr;
  return _thimbleViews[static_cast<std::size_t>(index)].get();
}

void ThimblesSceneView::ShowBase() {
  if (!IsComplete()) return;
  gameObject().SetActive(true);
  if (_light) _light->gameObject().SetActive(true);
  if (_camera) _camera->gameObject().SetActive(true);
}

void ThimblesSceneView::HideBase() {
  if (_light) _light->gameObject().SetActive(false);
  if (_camera) _camera->gameObject().SetActive(false);
  if (_animator) _animator->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void ThimblesSceneView::InitThimblesBase() {
  for (std::size_t i = 0; i < _thimbleViews.size(); ++i)
    if (_thimbleViews[i]) _thimbleViews[i]->SetupThimbleView(static_cast<std::int32_t>(i));
}

void ThimblesSceneView::ResetTriggers() {
  if (!_animator) return;
  for (const char* trigger : {"place_a_bet", "ready_to_select", "ShowIntro", "select_cap_1", "select_cap_2", "select_cap_3"})
    _animator->ResetTrigger(trigger);
}

ThimblesSceneView::SwapPaths ThimblesSceneView::PathsOf(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 m = (a + b) * 0.5f;
  const engine::Vector3 d = b - a;
  const float length = d.magnitude();
  const engine::Vector3 u = length > 0.00001f ? d / length : engine::Vector3::zero();
  // At right angles to the line between the cups, in the table's plane.
  const engine::Vector3 h = engine::Vector3(-u.z, 0, u.x) * kSideOffset;
  return SwapPaths{{a, m + h, b}, {b, m - h, a}};
}

void ThimblesSceneView::PrepareCupMovers() {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(_thimbleViews.size()); ++i)
    if (engine::tween::PathMover* mover = MoverOf(i)) mover->Reserve(2);
}

engine::tween::PathMover* ThimblesSceneView::MoverOf(std::int32_t index) {
  ThimbleView* cup = Cup(index);
  if (!cup) return nullptr;
  if (_cupMovers.size() < _thimbleViews.size()) _cupMovers.resize(_thimbleViews.size());
  auto& mover = _cupMovers[static_cast<std::size_t>(index)];
  // A mover killed meanwhile (its cup's tweens were killed) is made again.
  if (!mover || !mover->IsActive()) mover = engine::tween::MakePathMover(cup->transform());
  return mover.get();
}

engine::Task<> ThimblesSceneView::Swap(std::int32_t firstIndex, std::int32_t secondIndex, float duration) {
  ThimbleView* first = Cup(firstIndex);
  ThimbleView* second = Cup(secondIndex);
  if (!first || !second) co_return;
  const SwapPaths paths = PathsOf(first->transform().position(), second->transform().position());
  engine::tween::PathMover* firstMove = MoverOf(firstIndex);
  // The moves start at each cup's position, so only the two later waypoints are given.
  firstMove->Play(std::span(paths.first).subspan(1), duration);
  engine::Task<> firstDone = firstMove->AwaitForCompletion();
  if (secondIndex != firstIndex) {
    engine::tween::PathMover* secondMove = MoverOf(secondIndex);
    secondMove->Play(std::span(paths.second).subspan(1), duration);
    engine::Task<> secondDone = secondMove->AwaitForCompletion();
    co_await firstDone;
    co_await secondDone;
  } else {
    co_await firstDone;
  }
  OnSwapped(firstIndex, secondIndex);
}

engine::Task<> ThimblesSceneView::AnimateCameraSize(float duration, const engine::AnimationCurve* ease) {
  if (!_camera) co_return;
  engine::Ref<engine::Camera> camera = _camera;
  if (duration <= 0) {
    camera->orthographicSize = _targetCameraSize;
    co_return;
  }
  auto zoom = engine::tween::To(
      [camera]() { return camera ? camera->orthographicSize : 0.0f; },
      [camera](float size) {
        if (camera) camera->orthographicSize = size;
      },
      _targetCameraSize, duration);
  zoom->SetTarget(*camera);
  if (ease) zoom->SetEase(*ease);
  engine::Task<> done = zoom->AwaitForCompletion();
  co_await done;
}

engine::Task<> ThimblesSceneView::WaitForAnimation(engine::Animator* animator, std::string animationName) {
  engine::Ref<engine::Animator> watched(animator);
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  while (!watched || !watched->GetCurrentAnimatorStateInfo(0).IsName(animationName)) {
    if (!watched || engine::Time::realtimeSinceStartupAsDouble() - start >= kStateWaitSeconds) {
      engine::Log::Warning(fmt::format("[{0}] The animator did not enter the state \"{1}\" within {2} s; going on.",
                                       ViewName(), animationName, kStateWaitSeconds));
      co_return;
    }
    engine::Wait frame = engine::NextFrame();
    co_await frame;
  }
  // Played to its end; a state left early, or an animator switched off, ends the wait too.
  while (watched && watched->enabled() && watched->gameObject().activeInHierarchy()) {
    const engine::AnimatorStateInfo state = watched->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(animationName) || state.normalizedTime >= 1) co_return;
    engine::Wait frame = engine::NextFrame();
    co_await frame;
  }
}

namespace thimbles_scene_view {

// While the cups wait for a touch, each is offered to the screen stack as a thing to tap ("Cup1" ...), under
// the table's view, so a script is told the table waits and which cups it may pick; withdrawn when the wait
// ends, by a pick or by its cancellation.
class CupsOffered {
 public:
  CupsOffered(engine::GameObject& table, const std::vector<engine::Ref<ThimbleView>>& cups) : table_(&table) {
    for (std::size_t i = 0; i < cups.size(); ++i) {
      ThimbleView* cup = cups[i].get();
      if (!cup) continue;
      UITapTarget* target = cup->gameObject().GetComponent<UITapTarget>();
      if (!target) target = &cup->gameObject().AddComponent<UITapTarget>();
      target->name = fmt::format("Cup{}", i + 1);
      target->label = fmt::format("cup {}", i + 1);
      // The cup is picked by a ray from the camera it checks with.
      target->camera = cup->_mainCamera ? cup->_mainCamera : engine::Ref<engine::Camera>(engine::Camera::main());
      target->SetEnabled(true);
      targets_.emplace_back(target);
    }
    stack_ = UIScreenStack::Ensure();
    if (stack_) stack_->OpenedView(table);
  }
  ~CupsOffered() {
    for (auto& target : targets_)
      if (target) target->SetEnabled(false);
    // The stack met at the offer: a wait torn down with the game finds no scene world to look it up in.
    if (stack_ && table_) stack_->ClosedView(*table_);
  }
  CupsOffered(const CupsOffered&) = delete;
  CupsOffered& operator=(const CupsOffered&) = delete;

 private:
  engine::Ref<engine::GameObject> table_;
  engine::Ref<UIScreenStack> stack_;
  std::vector<engine::Ref<UITapTarget>> targets_;
};

}  // namespace thimbles_scene_view

engine::Task<std::int32_t> ThimblesSceneView::WaitForChoiceThimblesAsyncBase() {
  const thimbles_scene_view::CupsOffered offered(gameObject(), _thimbleViews);
  engine::CancellationTokenSource source;
  std::vector<engine::Task<std::int32_t>> waits;
  for (const auto& cup : _thimbleViews)
    if (cup) waits.push_back(cup->WaitForClickThimble(source.Token()));
  if (waits.empty()) {
    // No cup can be touched: the wait lasts until the caller abandons it, as for a player who never picks.
    IsComplete();
    engine::TaskCompletionSource<std::int32_t> never;
    engine::Task<std::int32_t> forever = never.Task();
    co_return co_await forever;
  }
  engine::Task<std::pair<std::size_t, std::int32_t>> first = engine::WhenAny(std::move(waits));
  const std::pair<std::size_t, std::int32_t> touched = co_await first;
  // The other cups stop checking.
  source.Cancel();
  source.Dispose();
  co_return touched.second;
}

}  // namespace Thimbles_MiniGame
