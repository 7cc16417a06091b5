#include "ui/tutorial/TutorialButtonFocusController.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/DiagLog.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreenStack.h"
#include "ui/qa/QaTutorialTarget.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/PlaceLookupMisses.h"
#include "ui/tutorial/TutorialStepLogger.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskView.h"
#include "ui/tutorial/mask/TutorialRectGeometry.h"

namespace {

constexpr const char* kFocusTag = "[TutorialButtonFocusController] ";

// One list of UI hits that every reachability test clears and refills.
std::vector<engine::ui::RaycastResult>& FocusRaycastHits() {
  static std::vector<engine::ui::RaycastResult> hits;
  return hits;
}

double FocusNow() { return engine::Time::realtimeSinceStartupAsDouble(); }

std::string FocusPlaceName(EPlaceHolder place) { return engine::Enum::ToString(place); }

std::string FocusPlaceLine(EPlaceHolder place, const std::string& placeId) {
  return "place=" + FocusPlaceName(place) + ", placeId=" + placeId;
}

bool FocusButtonUsable(const ObservedButton* button) { return button && button->isActiveAndEnabled(); }

std::string FocusObjectName(const engine::GameObject& object) {
  std::string name = object.name();
  const std::string clone = "(Clone)";
  if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
    name.erase(name.size() - clone.size());
  return name;
}

// The screen point a tap on `control` lands on: the middle of its rectangle, else where it stands.
engine::Vector2 FocusTapPoint(const engine::GameObject& control) {
  const engine::Transform& transform = control.transform();
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
    const engine::Vector2 centre = rect->rect().center();
    return engine::ui::RectTransformUtility::WorldToScreenPoint(TutorialRectGeometry::GetCanvasCamera(*rect),
                                                               rect->TransformPoint({centre.x, centre.y, 0}));
  }
  return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, transform.position());
}

}  // namespace

// What the flows of a click wait share with the controller, so a flow outliving it touches nothing freed.
// It is also the screen stack's tap holder: a tap that the cover's blocks would take (a script's press, as
// the player's tap) is held, and the answer names what the step waits for.
struct TutorialButtonFocusController::Shared final : UIScreenStack::TapHolder {
  std::shared_ptr<IViewProvider> viewProvider;
  std::shared_ptr<IPlaceHolderDataFacade> facade;
  engine::Ref<InvertedMaskView> mask;
  bool maskSet = false;
  std::shared_ptr<engine::CancellationTokenSource> cts;
  // What the running click wait waits for: the place while its control is looked for, then the control's
  // name; empty when no click is awaited.
  std::string waitingFor;
  engine::Ref<engine::GameObject> awaitedControl;
  // Counts the click waits, so a cancelled one ending late leaves the next one's names alone.
  unsigned waits = 0;
  // Forgets the names of its wait when that wait ends, unless a later one has begun.
  struct Naming {
    std::shared_ptr<Shared> self;
    unsigned wait;
    ~Naming() {
      if (self->waits != wait) return;
      self->waitingFor.clear();
      self->awaitedControl = nullptr;
    }
  };

  ~Shared() override { UIScreenStack::ClearTapHolder(this); }

  std::optional<std::string> HoldsTapOn(engine::GameObject& control) override {
    if (!mask || !mask->gameObject().activeInHierarchy() || !mask->_blocks) return std::nullopt;
    auto& hits = FocusRaycastHits();
    engine::ui::EventSystem::RaycastAll(FocusTapPoint(control), hits);
    const engine::Transform& blocks = mask->_blocks->transform();
    for (const auto& hit : hits) {
      if (!hit.gameObject) continue;
      // The topmost hit takes the tap: one of the cover's blocks holds it, anything else lets it through.
      if (!hit.gameObject->transform().IsChildOf(blocks)) return std::nullopt;
      break;
    }
    if (hits.empty()) return std::nullopt;
    const std::string name = FocusObjectName(control);
    if (waitingFor.empty()) return "The tutorial holds the screen until its step goes on; ui_press " + name + " is held.";
    if (awaitedControl && awaitedControl.get() == &control)
      return "The tutorial waits for " + waitingFor + ", which takes a tap once it is lit; ui_press " + name +
             " is held.";
    return "The tutorial waits for " + waitingFor + "; ui_press " + name + " is held.";
  }

  bool MaskAlive() const { return static_cast<bool>(mask); }
  void Enable() {
    if (mask) mask->Show();
  }
  void Disable() {
    if (mask)
      mask->Hide();
    else if (maskSet)
      mask = nullptr;
  }
};

TutorialButtonFocusController::TutorialButtonFocusController(std::shared_ptr<IViewProvider> viewProvider,
                                                             std::shared_ptr<IPlaceHolderDataFacade> placeHolderFacade)
    : _shared(std::make_shared<Shared>()) {
  _shared->viewProvider = std::move(viewProvider);
  _shared->facade = std::move(placeHolderFacade);
}

TutorialButtonFocusController::~TutorialButtonFocusController() = default;

void TutorialButtonFocusController::Initialize() { InitializeViewAsync().Forget(); }

void TutorialButtonFocusController::Dispose() {
  if (_shared->cts) _shared->cts->Cancel();
  UIScreenStack::ClearTapHolder(_shared.get());
}

engine::Task<> TutorialButtonFocusController::InitializeViewAsync() {
  const std::shared_ptr<Shared> self = _shared;
  try {
    if (!self->viewProvider) throw engine::InvalidOperation("no view provider");
    engine::Task<InvertedMaskView*> load = self->viewProvider->GetAsync<InvertedMaskView>();
    InvertedMaskView* view = co_await load;
    self->mask = view;
    self->maskSet = view != nullptr;
    if (self->mask) self->mask->Hide();
    if (self->mask) UIScreenStack::SetTapHolder(self.get());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(kFocusTag) + "Failed to initialize mask view: " + error.what());
    self->mask = nullptr;
  }
}

InvertedMaskView* TutorialButtonFocusController::MaskView() const { return _shared->mask.get(); }

bool TutorialButtonFocusController::IsMaskAlive() const { return _shared->MaskAlive(); }

void TutorialButtonFocusController::Enable() { _shared->Enable(); }

void TutorialButtonFocusController::Disable() { _shared->Disable(); }

engine::Task<> TutorialButtonFocusController::DisableDark() {
  const engine::Ref<InvertedMaskView> mask = _shared->mask;
  if (!mask) co_return;
  engine::Task<> hide = mask->UnHighlight();
  co_await hide;
}

void TutorialButtonFocusController::CancelPendingClick() {
  if (_shared->cts) _shared->cts->Cancel();
  if (_shared->mask) _shared->mask->UnHighlight().Forget();
}

engine::Task<> TutorialButtonFocusController::HighlightButton(ObservedButton* button) {
  const std::shared_ptr<Shared> self = _shared;
  if (!self->mask || !button) co_return;
  const TutorialFocusTarget target = button->AsTutorialFocusTarget();
  self->Enable();
  const engine::Ref<InvertedMaskView> mask = self->mask;
  engine::Task<> off = mask->UnHighlight();
  co_await off;
  if (!mask) co_return;
  engine::Task<> on = mask->Highlight(target.Image.get(), target.PlaceRect.get());
  co_await on;
}

void TutorialButtonFocusController::LogFocus(EPlaceHolder place, const std::string& placeId, bool found,
                                             bool buttonActive, const engine::RectTransform* rect, bool highlight,
                                             bool hasImage, const std::string& reason) {
  TutorialStepLogger::Focus(FocusPlaceName(place), placeId, found, buttonActive, rect, highlight, hasImage, reason);
}

std::string TutorialButtonFocusController::DescribeRect(const engine::RectTransform* rect) {
  if (!rect) return "null";
  const auto corners = rect->GetWorldCorners();
  char numbers[128];
  std::snprintf(numbers, sizeof numbers, "x[%.0f..%.0f] y[%.0f..%.0f]", corners[0].x, corners[2].x, corners[0].y,
                corners[2].y);
  return "'" + rect->gameObject().name() + "' экран " + numbers;
}

bool TutorialButtonFocusController::IsReachableByClick(const TutorialFocusTarget& target) {
  ObservedButton* button = target.ObservedButton.get();
  if (!FocusButtonUsable(button)) return false;
  if (!engine::ui::EventSystem::current()) return true;
  const engine::RectTransform* rect = target.PlaceRect.get();
  if (!rect) return false;
  const engine::Camera* camera = TutorialRectGeometry::GetCanvasCamera(*rect);
  const engine::Vector2 centre = rect->rect().center();
  const engine::Vector3 world = rect->TransformPoint({centre.x, centre.y, 0});
  const engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, world);
  auto& hits = FocusRaycastHits();
  engine::ui::EventSystem::RaycastAll(screen, hits);
  // The topmost hit decides, as it takes the tap; the tutorial's own cover (its blocks, highlight and circle)
  // is skipped, since its hole opens over the target once it is lit.
  for (const auto& hit : hits) {
    if (!hit.gameObject) continue;
    if (hit.gameObject->GetComponentInParent<InvertedMaskView>(true)) continue;
    const engine::Transform& t = hit.gameObject->transform();
    return t.IsChildOf(*rect) || t.IsChildOf(button->transform());
  }
  return false;
}

engine::Task<TutorialFocusTarget> TutorialButtonFocusController::WaitForFocusTargetAsync(
    std::shared_ptr<Shared> self, EPlaceHolder clickablePlace, std::optional<std::string> placeId,
    engine::CancellationToken token) {
  const double start = FocusNow();
  // The wait does not give up: a target not on screen (its screen is not open, or the player closed it), under
  // a screen the player opened, or not taking taps yet (the roll button while the dice fly) is waited for as
  // long as it takes, with the cover off and the game free to play, and lit when it comes.
  bool announced = false;
  while (true) {
    token.ThrowIfCancellationRequested();
    std::optional<TutorialFocusTarget> target;
    std::string miss;
    {
      // A place not there yet is looked for again at every poll: its providers' misses are held back, and the
      // wait says once that it waits.
      const place_lookup_misses::Held held;
      target = self->facade->GetTutorialFocusTarget(clickablePlace, placeId);
      miss = held.First();
    }
    const bool found = target && target->PlaceRect && target->ObservedButton;
    const bool pressable = found && target->ObservedButton->interactable();
    if (pressable && IsReachableByClick(*target)) co_return *std::move(target);
    // A target another screen lies over is waited for with the cover off, so the player can close that screen;
    // so is one that does not come within a moment (its screen is not open), so the cover never holds the
    // screen with nothing lit. The click wait covers the screen again once the target is there.
    if (pressable || FocusNow() - start > FreeInputWhileMissingSeconds) self->Disable();
    if (!announced) {
      announced = true;
      engine::Log::Info(std::string(kFocusTag) + "waiting for the target to show: " +
                        FocusPlaceLine(clickablePlace, placeId.value_or(std::string())) + " (" +
                        (!miss.empty() ? miss
                          : pressable ? std::string("covered by another screen")
                          : found     ? std::string("not pressable yet")
                                      : std::string("not found")) +
                        ")");
    }
    co_await engine::Delay(100, engine::TimeKind::Unscaled, token);
  }
}

engine::Task<bool> TutorialButtonFocusController::WaitUntilUnreachableAsync(TutorialFocusTarget target,
                                                                            engine::CancellationToken token) {
  double unreachableSince = -1;
  while (true) {
    co_await engine::Delay(250, engine::TimeKind::Unscaled, token);
    if (IsReachableByClick(target)) {
      unreachableSince = -1;
    } else if (unreachableSince < 0) {
      unreachableSince = FocusNow();
    } else if (FocusNow() - unreachableSince >= TargetLostSeconds) {
      co_return false;
    }
  }
}

engine::Task<bool> TutorialButtonFocusController::WaitUntilButtonGoneAsync(engine::Ref<ObservedButton> button,
                                                                           engine::CancellationToken token) {
  const double start = FocusNow();
  bool seenActive = false;
  while (true) {
    co_await engine::NextFrame(token);
    if (!button) co_return true;
    if (FocusButtonUsable(button.get())) {
      seenActive = true;
    } else if (seenActive || FocusNow() - start > FocusTargetWaitTimeoutSeconds) {
      co_return true;
    }
  }
}

engine::Task<bool> TutorialButtonFocusController::WaitForButtonClick(TutorialFocusTarget target,
                                                                     engine::CancellationToken token,
                                                                     std::shared_ptr<bool> listening) {
  // From the next frame on: a click of the step before, still being delivered, is not taken for this one.
  co_await engine::NextFrame();
  // The click is listened for from here on, before anything else runs in this frame.
  if (listening) *listening = true;
  const engine::Ref<ObservedButton> button = target.ObservedButton;
  if (!button) {
    engine::Log::Error(std::string(kFocusTag) + "ObservedButton is null! Cannot wait for click.");
    co_return false;
  }
  const std::string name = button->gameObject().name();
  engine::CancellationTokenSource race = engine::CancellationTokenSource::CreateLinked(token);
  engine::Task<> click = button->WaitForClick(race);
  engine::Task<bool> gone = WaitUntilButtonGoneAsync(button, race.Token());
  engine::Task<bool> clicked = [](engine::Task<> c) -> engine::Task<bool> {
    co_await c;
    co_return true;
  }(std::move(click));
  std::size_t winner = 0;
  try {
    auto race2 = engine::WhenAny(std::move(clicked), std::move(gone));
    winner = (co_await race2).first;
  } catch (...) {
    race.Cancel();
    race.Dispose();
    throw;
  }
  race.Cancel();
  race.Dispose();
  if (winner == 0) co_return true;
  if (token.IsCancellationRequested()) co_return true;
  engine::Log::Warning(std::string(kFocusTag) + "кнопка '" + (button ? name : std::string("<destroyed>")) +
                       "' исчезла, пока шаг ждал клик — шаг засчитан, блокер снят");
  co_return true;
}

engine::Task<> TutorialButtonFocusController::ReportWhileStalledAsync(std::string place, TutorialFocusTarget target,
                                                                      engine::CancellationToken token) {
  int waited = 0;
  while (!token.IsCancellationRequested()) {
    engine::Task<bool> wait =
        engine::Delay(StalledClickReportSeconds * 1000, engine::TimeKind::Unscaled, token).SuppressCancellation();
    co_await wait;
    if (token.IsCancellationRequested()) co_return;
    waited += StalledClickReportSeconds;
    ObservedButton* button = target.ObservedButton.get();
    std::string interactable = button ? (button->interactable() ? "True" : "False") : "";
    engine::Log::Warning(std::string(kFocusTag) + std::to_string(waited) + "s ждём клик по " + place + "; " +
                         "ввод вне этой области заблокирован. rect=" + DescribeRect(target.PlaceRect.get()) +
                         ", button=" + (button ? button->gameObject().name() : std::string("null")) + ", " +
                         "interactable=" + interactable);
  }
}

engine::Task<bool> TutorialButtonFocusController::WaitClickToAllowedPlace(EPlaceHolder clickablePlace,
                                                                          bool highlight, std::string placeId) {
  if (_shared->cts) _shared->cts->Cancel();
  _shared->cts = std::make_shared<engine::CancellationTokenSource>();
  return RunClickWait(_shared, clickablePlace, highlight, std::move(placeId), _shared->cts->Token());
}

engine::Task<bool> TutorialButtonFocusController::RunClickWait(std::shared_ptr<Shared> self,
                                                               EPlaceHolder clickablePlace, bool highlight,
                                                               std::string placeId, engine::CancellationToken token) {
  const std::string placeName = FocusPlaceName(clickablePlace);
  // What the wait waits for is named while it runs, and forgotten when it ends.
  const Shared::Naming naming{self, ++self->waits};
  self->waitingFor = clickablePlace == EPlaceHolder::None ? std::string()
                     : placeId.empty()                     ? placeName
                                                           : placeName + "/" + placeId;
  self->awaitedControl = nullptr;
  try {
    if (!self->MaskAlive()) {
      engine::Log::Error(std::string(kFocusTag) + "Mask view is null.");
      LogFocus(clickablePlace, placeId, false, false, nullptr, highlight, false, "mask-missing");
      co_return false;
    }
    if (clickablePlace == EPlaceHolder::None) {
      const engine::Ref<InvertedMaskView> mask = self->mask;
      mask->LockInput();
      self->Enable();
      engine::Task<> off = mask->UnHighlight();
      co_await off;
      LogFocus(clickablePlace, placeId, false, false, nullptr, highlight, false, "target-none");
      co_return false;
    }
    if (!self->facade) {
      engine::Log::Error(std::string(kFocusTag) + "Placeholder facade is null. " + FocusPlaceLine(clickablePlace, placeId));
      LogFocus(clickablePlace, placeId, false, false, nullptr, highlight, false, "facade-null");
      co_return false;
    }
    const std::optional<std::string> id = placeId.empty() ? std::nullopt : std::optional<std::string>(placeId);
    int attempt = 0;
    while (true) {
      engine::Task<TutorialFocusTarget> find =
          WaitForFocusTargetAsync(self, clickablePlace, id, token);
      const TutorialFocusTarget target = co_await find;
      const bool hasImage = static_cast<bool>(target.Image);
      if (!self->MaskAlive()) {
        engine::Log::Error(std::string(kFocusTag) + "Mask view destroyed during wait.");
        LogFocus(clickablePlace, placeId, false, false, target.PlaceRect.get(), highlight,
                 hasImage, "mask-destroyed");
        co_return false;
      }
      const engine::Ref<InvertedMaskView> mask = self->mask;
      mask->LockInput();
      self->Enable();
      engine::Task<> off = mask->UnHighlight();
      co_await off;
      if (!target.PlaceRect) {
        engine::Log::Error(std::string(kFocusTag) + "Focus target rect is null. " + FocusPlaceLine(clickablePlace, placeId));
        LogFocus(clickablePlace, placeId, false, false, nullptr, highlight, false, "rect-null");
        co_return false;
      }
      if (!target.ObservedButton) {
        engine::Log::Error(std::string(kFocusTag) + "Focus target button is null. " +
                           FocusPlaceLine(clickablePlace, placeId));
        LogFocus(clickablePlace, placeId, false, false, target.PlaceRect.get(), highlight, hasImage, "button-null");
        co_return false;
      }
      LogFocus(clickablePlace, placeId, true, target.ObservedButton->gameObject().activeInHierarchy(),
               target.PlaceRect.get(), highlight, hasImage, "");
      if (highlight && mask) {
        engine::Task<> on = mask->Highlight(target.Image.get(), target.PlaceRect.get());
        co_await on;
      }
      const std::string label = placeId.empty() ? placeName : placeName + "/" + placeId;
      _awaitedPlace = label;
      self->awaitedControl = &target.ObservedButton->gameObject();
      self->waitingFor = FocusObjectName(target.ObservedButton->gameObject());
      if (DiagLog::Verbose)
        engine::Log::Info(std::string(kFocusTag) + "ввод заблокирован, ждём клик по " + label +
                          ", дырка в блоке по rect " + DescribeRect(target.PlaceRect.get()));
      // The attempt's own source: a lost attempt's click wait ends with it.
      engine::CancellationTokenSource attemptSource = engine::CancellationTokenSource::CreateLinked(token);
      const auto listening = std::make_shared<bool>(false);
      engine::Task<bool> click = WaitForButtonClick(target, attemptSource.Token(), listening);
      // The hole opens once the click is listened for: a tap through it (a script's press the moment it
      // opens) is never lost to the step while the button still acts on it (a roll spending the forced dice).
      if (!*listening) {
        std::function<bool()> heardYet = [listening] { return *listening; };
        engine::Task<> heard = engine::WaitUntil(std::move(heardYet), token);
        co_await heard;
      }
      if (mask) {
        engine::Task<> hole = mask->TargetInput(target.PlaceRect.get());
        co_await hole;
      }
      engine::CancellationTokenSource stall = engine::CancellationTokenSource::CreateLinked(token);
      if (DiagLog::Verbose) ReportWhileStalledAsync(label, target, stall.Token()).Forget();
      // The harness learns where to tap while the step waits; the watch ends with the attempt.
      QA_TRACE(QaTutorialTarget::Watch(label, target.PlaceRect.get(), stall.Token()));
      engine::Task<bool> lost = WaitUntilUnreachableAsync(target, stall.Token());
      std::size_t winner = 0;
      bool result = false;
      try {
        auto race = engine::WhenAny(std::move(click), std::move(lost));
        const auto answer = co_await race;
        winner = answer.first;
        result = answer.second;
      } catch (...) {
        stall.Cancel();
        stall.Dispose();
        attemptSource.Dispose();
        _awaitedPlace.clear();
        throw;
      }
      stall.Cancel();
      stall.Dispose();
      _awaitedPlace.clear();
      if (winner == 0) {
        attemptSource.Dispose();
        QA_TRACE(QaTutorialTarget::Finished(label, result ? "clicked" : "failed"));
        if (DiagLog::Verbose)
          engine::Log::Info(std::string(kFocusTag) + "клик по " + placeName + " получен, ввод снова заблокирован целиком");
        if (self->mask) self->mask->LockInput();
        co_return result;
      }
      attemptSource.Cancel();
      attemptSource.Dispose();
      self->Disable();
      if (attempt < TargetLostRetries) {
        engine::Log::Warning(std::string(kFocusTag) + "цель " + placeName +
                             " пропала с экрана, пока ждали клик — отпускаю ввод и жду её снова");
        ++attempt;
        continue;
      }
      engine::Log::Error(std::string(kFocusTag) + "цель " + placeName +
                         " так и не удержалась на экране — шаг отдаём как провалившийся");
      LogFocus(clickablePlace, placeId, true, false, target.PlaceRect.get(), highlight, hasImage, "target-lost");
      QA_TRACE(QaTutorialTarget::Finished(label, "lost"));
      co_return false;
    }
  } catch (const engine::OperationCanceled&) {
    LogFocus(clickablePlace, placeId, false, false, nullptr, highlight, false, "cancelled");
    co_return false;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(kFocusTag) + "WaitClickToAllowedPlace failed: " + error.what());
    LogFocus(clickablePlace, placeId, false, false, nullptr, highlight, false, "exception");
    co_return false;
  }
}
