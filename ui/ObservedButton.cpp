/*
 * Turns clicks of a wrapped toolkit button into one debounced signal. The listener added in Awake
 * leads to TryClick, which raises Clicked and then pushes into the click stream that BindClick and
 * WaitForClick listen to. In hold mode the pointer handlers track a press, and a release that
 * brought no toolkit click reaches TryClick at the end of the frame. Dispose ends the stream and
 * cancels waits; ClearBinds does the same and then installs a new stream and token source.
 */
#include "ui/ObservedButton.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"
#include "ui/qa/QaUiDump.h"
#include "ui/tutorial/TutorialFocusTarget.h"

ObservedButton::ObservedButton()
    : _clickSubject(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()),
      _lifetimeCts(std::make_unique<engine::CancellationTokenSource>()) {}

// Members not listed take their initial values: no click time, no press in progress and no toolkit
// listener token, which Awake fills for the copy.
ObservedButton::ObservedButton(const ObservedButton& other)
    : engine::Component(other),
      Button(other.Button),
      _clickThresholdSeconds(other._clickThresholdSeconds),
      _enableHoldMode(other._enableHoldMode),
      _clickSubject(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()),
      _lifetimeCts(std::make_unique<engine::CancellationTokenSource>()) {}

ObservedButton::~ObservedButton() = default;

ObservedButton& ObservedButton::AddTo(engine::GameObject& control, engine::ui::Image* face) {
  auto& toolkit = control.AddComponent<engine::ui::Button>();
  // AsTutorialFocusTarget later picks this graphic as the image to light.
  toolkit.targetGraphic = face;
  toolkit.transition = engine::ui::Selectable::Transition::None;
  auto& observed = control.AddComponent<ObservedButton>();
  observed.Button = &toolkit;
  return observed;
}

void ObservedButton::Awake() {
  if (!Button) {
    engine::Transform* parent = transform().parent();
    engine::Log::Error("Button is not assigned! " + gameObject().name() + ", parent: " +
                       (parent ? parent->gameObject().name() : std::string()));
    // Without a wrapped button no listener is added, so no toolkit click arrives.
    return;
  }
  toolkitClick_ = Button->onClick.AddListener([this] { OnToolkitClick(); });
}

void ObservedButton::OnDestroy() {
  // The listener captures this, so it must be removed before the component goes.
  if (Button) Button->onClick.RemoveListener(toolkitClick_);
  Dispose();
}

void ObservedButton::OnToolkitClick() {
  // Marked even if TryClick then rejects the click as too early, so the release routine does not
  // try the same tap again.
  if (_enableHoldMode && _isPointerDown) _wasClickHandled = true;
  TryClick();
}

// Unscaled time, so a paused game still debounces.
void ObservedButton::TryClick() {
  const float now = engine::Time::unscaledTime();
  // Measured from the last accepted click. With 0.2 s and a click accepted at 10.00, one at 10.15
  // is dropped and one at 10.25 passes, because the dropped one did not move the time. A threshold
  // of 0 turns this off, and the initial -999 lets the first click through.
  if (_clickThresholdSeconds > 0 && now - _lastClickTime < _clickThresholdSeconds) return;
  _lastClickTime = now;
  QA_TRACE(QaUiDump::NoteTap(gameObject()));
  Clicked();
  if (_clickSubject) _clickSubject->OnNext();
}

// The binding lasts until the given disposables are disposed or the stream ends, so bind again
// after ClearBinds.
void ObservedButton::BindClick(std::function<void()> callback, engine::rx::CompositeDisposable& disposables) {
  disposables.Add(_clickSubject->AsObservable().Subscribe([callback = std::move(callback)](engine::rx::Unit) {
    if (callback) callback();
  }));
}

engine::Task<> ObservedButton::WaitFor(engine::CancellationToken token) {
  // Settled by whichever comes first: a click, the end of the stream or the token. The Try calls
  // make later ones harmless.
  engine::TaskCompletionSource<> tcs;
  engine::rx::Disposable subscription =
      _clickSubject->AsObservable().Subscribe([tcs](engine::rx::Unit) { tcs.TrySetResult(); },
                                              [tcs] { tcs.TrySetCanceled(); });
  // The callback holds no copy of the token: the token's state keeps its callbacks, and a copy would
  // keep that state alive for as long as the callback stays registered.
  engine::CancellationTokenRegistration registration = token.Register([tcs] { tcs.TrySetCanceled(); });
  engine::Task<> wait = tcs.Task();
  try {
    co_await wait;
  } catch (...) {
    // A cancelled wait drops its registration and subscription just as a completed one does, then
    // passes the cancellation on.
    registration.Dispose();
    if (subscription) subscription->Dispose();
    throw;
  }
  registration.Dispose();
  if (subscription) subscription->Dispose();
}

engine::Task<> ObservedButton::WaitForClick() { return WaitFor(_lifetimeCts->Token()); }

// Listens to the caller's token instead of the lifetime one; Dispose still cancels this wait,
// through the end of the stream.
engine::Task<> ObservedButton::WaitForClick(const engine::CancellationTokenSource& cts) {
  return WaitFor(cts.Token());
}

void ObservedButton::Dispose() {
  Clicked.Clear();
  if (_clickSubject) {
    // Completion goes out before the subject is disposed, as it is what cancels pending WaitFor
    // calls.
    _clickSubject->OnCompleted();
    _clickSubject->Dispose();
  }
  if (_lifetimeCts) {
    _lifetimeCts->Cancel();
    _lifetimeCts->Dispose();
  }
}

// The toolkit listener stays in place, so later clicks flow into the new stream.
void ObservedButton::ClearBinds() {
  Dispose();
  _clickSubject = std::make_unique<engine::rx::Subject<engine::rx::Unit>>();
  _lifetimeCts = std::make_unique<engine::CancellationTokenSource>();
}

void ObservedButton::SetInteractable(bool value) {
  if (Button) Button->SetInteractable(value);
}

bool ObservedButton::interactable() const { return Button && Button->interactable(); }

void ObservedButton::Show() { gameObject().SetActive(true); }

void ObservedButton::Hide() { gameObject().SetActive(false); }

void ObservedButton::Click() {
  // Goes through the toolkit event, so the debounce applies here too.
  if (Button) Button->onClick.Invoke();
}

TutorialFocusTarget ObservedButton::AsTutorialFocusTarget() {
  TutorialFocusTarget target;
  engine::ui::Image* image = nullptr;
  // Null when the target graphic is not an Image; the child search then takes over.
  if (Button) image = dynamic_cast<engine::ui::Image*>(Button->targetGraphic.get());
  if (!image) image = gameObject().GetComponentInChildren<engine::ui::Image>();
  target.Image = image;
  target.ObservedButton = this;
  target.PlaceRect = dynamic_cast<engine::RectTransform*>(&transform());
  return target;
}

void ObservedButton::OnPointerDown(engine::ui::PointerEventData&) {
  if (!_enableHoldMode) return;
  // A press that starts on a disabled button is not tracked, so its release cannot click.
  if (Button && Button->interactable()) {
    _isPointerDown = true;
    _wasInteractableOnDown = true;
    _wasClickHandled = false;
  }
}

void ObservedButton::OnPointerUp(engine::ui::PointerEventData&) {
  if (!_enableHoldMode || !_isPointerDown) return;
  if (!_wasInteractableOnDown) {
    _isPointerDown = _wasInteractableOnDown = _wasClickHandled = false;
    return;
  }
  StartRoutine(ReleaseAtEndOfFrame());
}

// The toolkit's own click of the same release, if any, comes first.
engine::Routine ObservedButton::ReleaseAtEndOfFrame() {
  co_await engine::EndOfFrame();
  // Uses the interactable state recorded at the press, not the one at release.
  if (_isPointerDown && _wasInteractableOnDown && !_wasClickHandled) TryClick();
  // Cleared whether or not a click fired, so the next press starts fresh.
  _isPointerDown = _wasInteractableOnDown = _wasClickHandled = false;
}

void BoxWithTextButton::Setup(const ElementUIStylePreset& style) {
  if (_text) _text->SetColor(style.TryGetColor(EElementUI::Main));
  if (_boxImage) _boxImage->SetColor(style.TryGetColor(EElementUI::Button));
}

void BoxWithTextButton::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}
