/*
 * Declares the onboarding page, which only switches its own object on and off and reports the
 * confirming click.
 */
#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Button;
}

// The one-time page that tells what the piggy bank is; its close button confirms it.
class PiggyBankOnboardingUiView : public engine::Component {
 public:
  // May be unset, in which case the page never reports a confirmation.
  engine::Ref<engine::ui::Button> _closeButton;

  // The click does not hide the page; whoever listens has to do that.
  engine::rx::Observable<engine::rx::Unit> OnConfirmClicked() const { return _onConfirmClicked.AsObservable(); }
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Mutable so that the const accessor can hand out its observable.
  mutable engine::rx::Subject<engine::rx::Unit> _onConfirmClicked;
  engine::rx::Disposable _clickSubscription;
};
