#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskFwd.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct ElementUIStylePreset;
struct TutorialFocusTarget;

// The newer screens' button: wraps a toolkit button and turns its clicks into a debounced event, a click
// stream and an awaitable next click; in hold mode a release reports a click even off the button.
class ObservedButton : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
 public:
  engine::Event<> Clicked;
  engine::Ref<engine::ui::Button> Button;
  float _clickThresholdSeconds = 0.2f;
  bool _enableHoldMode = false;

  ObservedButton();
  // Gives a control that the screen listens to through another button (an MButton_Click) an observed button
  // that the same tap clicks, so a tutorial step can light it and wait on it: a toolkit button drawn by
  // `face` without a transition of its own, and the observed button over it.
  static ObservedButton& AddTo(engine::GameObject& control, engine::ui::Image* face);
  // A copy made for an instantiated object: the same wrapped button and settings, its own click stream and
  // no listeners.
  ObservedButton(const ObservedButton& other);
  ObservedButton& operator=(const ObservedButton&) = delete;
  ~ObservedButton() override;

  engine::rx::Observable<engine::rx::Unit> OnClickAsObservable() const { return _clickSubject->AsObservable(); }
  void BindClick(std::function<void()> callback, engine::rx::CompositeDisposable& disposables);
  // Completes at the next accepted click; cancelled when the button is disposed (or by `cts`).
  engine::Task<> WaitForClick();
  engine::Task<> WaitForClick(const engine::CancellationTokenSource& cts);
  void ClearBinds();
  void Dispose();

  void SetInteractable(bool value);
  bool interactable() const;
  virtual void Show();
  virtual void Hide();
  void SetActive(bool active) { active ? Show() : Hide(); }
  virtual void Setup(const ElementUIStylePreset& style) { static_cast<void>(style); }
  // Fires the wrapped button's click as a press would.
  void Click();
  // The button as a tutorial focus: its target graphic (else the first image below it) and its rect.
  TutorialFocusTarget AsTutorialFocusTarget();

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnToolkitClick();
  void TryClick();
  engine::Task<> WaitFor(engine::CancellationToken token);
  engine::Routine ReleaseAtEndOfFrame();

  std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> _clickSubject;
  std::unique_ptr<engine::CancellationTokenSource> _lifetimeCts;
  float _lastClickTime = -999;
  bool _isPointerDown = false;
  bool _wasInteractableOnDown = false;
  bool _wasClickHandled = false;
  engine::SubscriptionToken toolkitClick_{};
};

// A button with a label and a box, coloured by a style.
class BoxWithTextButton : public ObservedButton {
 public:
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _boxImage;
  void Setup(const ElementUIStylePreset& style) override;
  void SetText(const std::string& text);
};

// Marks a close control shaped as a cross.
class CloseCrossButton : public ObservedButton {};
// Marks a close control that is an invisible panel.
class CloseInvisiblePanelButton : public ObservedButton {};
