#pragma once

#include <functional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class RectTransform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

enum class UIContainerState : int { None = 0, Showing = 1, IsShown = 2, Closing = 3, IsClosed = 4 };

struct ContainerAnimationArgs {
  bool Instant = false;
  std::function<void()> Callback;
  ContainerAnimationArgs(bool instant, std::function<void()> callback)
      : Instant(instant), Callback(std::move(callback)) {}
};

class UIContainer;

// Performs a container's visual transition and reports its end through the callback.
class UIContainerAnimatorBase : public engine::Component {
 public:
  engine::Ref<UIContainer> Container;
  virtual void Init(UIContainer& container);
  virtual void Show(ContainerAnimationArgs args) { static_cast<void>(args); }
  virtual void Hide(ContainerAnimationArgs args) { static_cast<void>(args); }
};

// The show and hide state machine over a root object; the animator does the transition.
class UIContainer : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> Root;
  engine::Ref<UIContainerAnimatorBase> _containerAnimator;
  bool startShown = false;
  bool _showInstant = false;
  bool _hideInstant = false;

  UIContainerState state() const { return state_; }
  void SetState(UIContainerState value) { state_ = value; }
  bool IsShown() const { return state_ == UIContainerState::IsShown; }

  void Show(bool show);
  void Show();
  void Hide();
  void SetKeepRootActive(bool keep);
  bool HasInit() const { return _hasInit; }

 protected:
  void Awake() override { InitOnce(); }
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;

 private:
  void InitOnce();
  // The animator, or null after logging that none is assigned.
  UIContainerAnimatorBase* CheckAnimator();
  void SetRootActive(bool active);

  UIContainerState state_ = UIContainerState::None;
  bool _hasInit = false;
};

class UIContainerBasic : public UIContainer {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};

class UIContainerDummy : public UIContainer {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};

enum class PivotType : int { None = 0, Top = 1, Middle = 2, Bottom = 3 };

// Plays the container's "Show" and "Hide" animation states (or their pivot variants); the clips end with
// events that report the end. With KeepRootActive the root stays active and a canvas group hides it.
class UIContainerAnimatorBasic : public UIContainerAnimatorBase, public engine::AnimationEventReceiver {
 public:
  enum class ContainerAnimationEventType : int { None = 0, ShowFinish = 1, HideFinish = 2 };

  engine::Ref<engine::Animator> _animator;
  PivotType _pivotType = PivotType::None;
  std::function<void()> OnHideFinishCallback;
  std::function<void()> OnShowFinishCallback;
  engine::Ref<engine::ui::CanvasGroup> _rootGroup;

  bool KeepRootActive() const { return keepRootActive_; }
  void SetKeepRootActive(bool keep) { keepRootActive_ = keep; }

  void Init(UIContainer& container) override;
  void Show(ContainerAnimationArgs args) override;
  void Hide(ContainerAnimationArgs args) override;
  void OnScreenAnimationEvent(ContainerAnimationEventType type);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string StateName(const char* base) const;
  void EnableRoot(bool enable);
  bool keepRootActive_ = false;
};

// Completes every transition at once, leaving the root alone.
class UIContainerAnimatorDummy : public UIContainerAnimatorBase {
 public:
  void Show(ContainerAnimationArgs args) override;
  void Hide(ContainerAnimationArgs args) override;
};
