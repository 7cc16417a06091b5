#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"
#include "features/minigames/thimbles/ThimbleView.h"

namespace engine {
class AnimationCurve;
class Animator;
class AudioListener;
class Camera;
class Light;
}  // namespace engine

namespace engine::tween {
class PathMover;
}

namespace Thimbles_MiniGame {

class IThimbleIconProvider;

// What both thimbles scenes share on their one template: showing and hiding, numbering the cups, the swap of
// two cups along curved paths, the camera zoom, the wait for a touched cup and the wait for an animator
// state.
class ThimblesSceneView : public engine::Component {
 public:
  // Seconds of real time a view waits for a state to be entered before it goes on without it.
  static constexpr double kStateWaitSeconds = 5;
  // Half the distance by which two swapped cups pass each other, to either side.
  static constexpr float kSideOffset = 0.5f;

  float _targetCameraSize = 3.1f;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Light> _light;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::AudioListener> _audiolistener;
  std::vector<engine::Ref<ThimbleView>> _thimbleViews;
  float _swapDuration = 0.5f;
  std::shared_ptr<ThimbleGameSO> _thimbleGameSO;
  std::shared_ptr<IThimbleIconProvider> _iconProvider;

  void Construct(std::shared_ptr<ThimbleGameSO> thimbleGameSO, std::shared_ptr<IThimbleIconProvider> iconProvider);

  // The three waypoints of each cup of a swap: a, m + h, b for the first and b, m − h, a for the second.
  struct SwapPaths {
    std::array<engine::Vector3, 3> first;
    std::array<engine::Vector3, 3> second;
  };
  static SwapPaths PathsOf(engine::Vector3 a, engine::Vector3 b);

  engine::Task<> Swap(std::int32_t firstIndex, std::int32_t secondIndex, float duration);
  // To `_targetCameraSize` over `duration` (at once for none), eased by `ease` when given.
  engine::Task<> AnimateCameraSize(float duration, const engine::AnimationCurve* ease = nullptr);
  engine::Task<> WaitForAnimation(engine::Animator* animator, std::string animationName);
  engine::Task<std::int32_t> WaitForChoiceThimblesAsyncBase();

  // Whether the template carries what the scene drives (cups, animator, camera); logs the view's name once
  // when it does not.
  bool IsComplete() const;

 protected:
  void ShowBase();
  void HideBase();
  void InitThimblesBase();
  // Drops the triggers an earlier game left set, so a new game starts from its intro.
  void ResetTriggers();
  // The ball follows a swap of cups; the bid scene tracks it, the free scene does not.
  virtual void OnSwapped(std::int32_t firstIndex, std::int32_t secondIndex) {
    static_cast<void>(firstIndex), static_cast<void>(secondIndex);
  }
  virtual const char* ViewName() const = 0;
  ThimbleView* Cup(std::int32_t index) const;
  // Makes the path mover of every cup that lacks one, so the swaps of a shuffle make no tween.
  void PrepareCupMovers();

 private:
  engine::tween::PathMover* MoverOf(std::int32_t index);

  mutable bool _incompleteLogged = false;
  // One kept path tween per cup, played again by each swap.
  std::vector<std::shared_ptr<engine::tween::PathMover>> _cupMovers;
};

}  // namespace Thimbles_MiniGame
