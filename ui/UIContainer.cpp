/*
 * Moves a root object between closed and shown, and supplies the animators that play the change.
 * Show and Hide set the passing state, call the hook, then give the animator a callback that sets
 * the final state; without an animator they switch the root and finish in the same call. The basic
 * animator keeps that callback until the clip's end event arrives, unless the change is instant.
 * InitOnce gives the animator its container, so it has to run before the basic animator can switch
 * the root.
 */
#include "ui/UIContainer.h"

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"

void UIContainerAnimatorBase::Init(UIContainer& container) { Container = &container; }

// Takes up the starting state without calling OnShow or OnHide. state_ already holds its final
// value here, so the animator gets an empty callback.
void UIContainer::InitOnce() {
  if (_hasInit) return;
  _hasInit = true;
  state_ = startShown ? UIContainerState::IsShown : UIContainerState::IsClosed;
  UIContainerAnimatorBase* animator = CheckAnimator();
  if (!animator) {
    SetRootActive(state_ == UIContainerState::IsShown);
    return;
  }
  animator->Init(*this);
  if (state_ == UIContainerState::IsShown) {
    animator->Show(ContainerAnimationArgs(true, {}));
  } else {
    animator->Hide(ContainerAnimationArgs(true, {}));
  }
}

UIContainerAnimatorBase* UIContainer::CheckAnimator() {
  if (UIContainerAnimatorBase* animator = _containerAnimator.get()) return animator;
  engine::Log::Error("UIContainer '" + gameObject().name() + "': не назначен UIContainerAnimatorBase.");
  return nullptr;
}

void UIContainer::SetRootActive(bool active) {
  if (Root) Root->gameObject().SetActive(active);
}

void UIContainer::Show(bool show) {
  // A call may come before Awake. Without this the state would still be None and the animator
  // would have no container.
  InitOnce();
  if (show) {
    Show();
  } else {
    Hide();
  }
}

void UIContainer::Show() {
  // A repeated call ends here, but a call while Closing goes on and turns the transition round.
  if (state_ == UIContainerState::Showing || state_ == UIContainerState::IsShown) return;
  // Set before OnShow, so a Show made from that hook returns at the check above.
  state_ = UIContainerState::Showing;
  OnShow();
  if (UIContainerAnimatorBase* animator = CheckAnimator()) {
    // The callback can run many frames later, when the container may be destroyed, so it checks
    // the reference before writing the state.
    engine::Ref<UIContainer> self(this);
    animator->Show(ContainerAnimationArgs(_showInstant, [self] {
      if (self) self->state_ = UIContainerState::IsShown;
    }));
    return;
  }
  SetRootActive(true);
  state_ = UIContainerState::IsShown;
}

void UIContainer::Hide() {
  if (state_ == UIContainerState::Closing || state_ == UIContainerState::IsClosed) return;
  state_ = UIContainerState::Closing;
  // The hook runs while the root is still on; the animator or SetRootActive turns it off
  // afterwards.
  OnHide();
  if (UIContainerAnimatorBase* animator = CheckAnimator()) {
    engine::Ref<UIContainer> self(this);
    animator->Hide(ContainerAnimationArgs(_hideInstant, [self] {
      if (self) self->state_ = UIContainerState::IsClosed;
    }));
    return;
  }
  SetRootActive(false);
  state_ = UIContainerState::IsClosed;
}

void UIContainer::SetKeepRootActive(bool keep) {
  // Takes effect only with a basic animator; with another kind, or none, the call does nothing.
  if (auto* basic = dynamic_cast<UIContainerAnimatorBasic*>(_containerAnimator.get())) basic->SetKeepRootActive(keep);
}

// --- UIContainerAnimatorBasic

void UIContainerAnimatorBasic::Awake() {
  // The clip's event carries its type as an integer: 1 reports the end of showing, 2 the end of
  // hiding.
  OnAnimationEvent("OnScreenAnimationEvent", [this](const engine::AnimationEvent& e) {
    OnScreenAnimationEvent(static_cast<ContainerAnimationEventType>(e.intParameter));
  });
}

void UIContainerAnimatorBasic::Init(UIContainer& container) { UIContainerAnimatorBase::Init(container); }

// "Show" with the pivot Top gives "Show_Top"; with None it stays "Show".
std::string UIContainerAnimatorBasic::StateName(const char* base) const {
  if (_pivotType == PivotType::None) return base;
  const char* pivot = _pivotType == PivotType::Top ? "Top" : _pivotType == PivotType::Middle ? "Middle" : "Bottom";
  return fmt::format("{}_{}", base, pivot);
}

void UIContainerAnimatorBasic::Show(ContainerAnimationArgs args) {
  // Both callbacks are dropped, so an interrupted transition can no longer set the container's
  // state.
  OnShowFinishCallback = nullptr;
  OnHideFinishCallback = nullptr;
  EnableRoot(true);
  const std::string name = StateName("Show");
  if (args.Instant) {
    // Time 1 jumps to the end of the state, while the 0 below plays it from the start.
    if (_animator) _animator->Play(name, 0, 1);
    if (args.Callback) args.Callback();
  } else {
    OnShowFinishCallback = std::move(args.Callback);
    if (_animator) _animator->Play(name, 0, 0);
  }
}

void UIContainerAnimatorBasic::Hide(ContainerAnimationArgs args) {
  OnShowFinishCallback = nullptr;
  OnHideFinishCallback = nullptr;
  const std::string name = StateName("Hide");
  if (args.Instant) {
    if (_animator) _animator->Play(name, 0, 1);
    // The root goes off before the callback, which therefore finds the container already hidden.
    EnableRoot(false);
    if (args.Callback) args.Callback();
  } else {
    // The root stays on while the clip plays; the HideFinish event turns it off.
    OnHideFinishCallback = std::move(args.Callback);
    if (_animator) _animator->Play(name, 0, 0);
  }
}

void UIContainerAnimatorBasic::OnScreenAnimationEvent(ContainerAnimationEventType type) {
  if (type == ContainerAnimationEventType::ShowFinish) {
    // The member is emptied before the call, because the callback may start a new transition that
    // stores its own callback there.
    auto callback = std::move(OnShowFinishCallback);
    OnShowFinishCallback = nullptr;
    if (callback) callback();
  } else if (type == ContainerAnimationEventType::HideFinish) {
    EnableRoot(false);
    auto callback = std::move(OnHideFinishCallback);
    OnHideFinishCallback = nullptr;
    if (callback) callback();
  }
}

void UIContainerAnimatorBasic::EnableRoot(bool enable) {
  if (!Container || !Container->Root) return;
  engine::GameObject& root = Container->Root->gameObject();
  if (!keepRootActive_) {
    root.SetActive(enable);
    return;
  }
  // The root may have been switched off before keepRootActive_ was set, and the group could not
  // show it then.
  if (!root.activeSelf()) root.SetActive(true);
  if (!_rootGroup) {
    _rootGroup = root.GetComponent<engine::ui::CanvasGroup>();
    if (!_rootGroup) _rootGroup = &root.AddComponent<engine::ui::CanvasGroup>();
  }
  _rootGroup->alpha = enable ? 1.0f : 0.0f;
  _rootGroup->blocksRaycasts = enable;
  _rootGroup->interactable = enable;
}

// Hides the group again when something has raised its alpha or let it block raycasts while the
// container is closed. The other states are left alone, so a running clip can drive the group.
void UIContainerAnimatorBasic::LateUpdate() {
  if (!keepRootActive_ || !_rootGroup || !Container || Container->state() != UIContainerState::IsClosed) return;
  if (_rootGroup->alpha == 0 && !_rootGroup->blocksRaycasts) return;
  _rootGroup->alpha = 0;
  _rootGroup->blocksRaycasts = false;
  _rootGroup->interactable = false;
}

// The callback runs before this returns, so the container goes from Showing to IsShown within one
// Show call.
void UIContainerAnimatorDummy::Show(ContainerAnimationArgs args) {
  if (args.Callback) args.Callback();
}

void UIContainerAnimatorDummy::Hide(ContainerAnimationArgs args) {
  if (args.Callback) args.Callback();
}
