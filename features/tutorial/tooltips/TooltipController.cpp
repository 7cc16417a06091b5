/*
 * Turns a request for a tutorial place into one call on the tooltip view. The public show methods
 * differ only in where the text comes from and meet in ShowRow, which resolves the row, rectangle,
 * side and screen point and then arms the closing rules. A press, the timer, a HUD state change or
 * a caller closes the tooltip through Hide, which raises the closed event. Coroutines and event
 * handlers take the controller weakly and the coroutines check _disposed after their waits, so a
 * late resumption does nothing.
 */
#include "features/tutorial/tooltips/TooltipController.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "core/ILocalization.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tutorial/tooltips/ITooltipsDataProvider.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"

TooltipController::TooltipController(std::shared_ptr<IViewProvider> viewProvider,
                                     std::shared_ptr<ITooltipsDataProvider> tooltipsDataProvider,
                                     std::shared_ptr<ILocalization> localizationProvider,
                                     std::shared_ptr<IPlaceHolderDataFacade> placeHolderDataFacade,
                                     std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _tooltipsDataProvider(std::move(tooltipsDataProvider)),
      _localizationProvider(std::move(localizationProvider)),
      _placeHolderDataFacade(std::move(placeHolderDataFacade)),
      _hudState(std::move(hudState)) {}

TooltipController::~TooltipController() { Dispose(); }

void TooltipController::Initialize() {
  // The controller must already be owned by a shared_ptr; otherwise the weak pointer is empty and
  // the flow ends before loading the view.
  engine::Task<> flow = InitializeAsync(weak_from_this());
  flow.Forget();
}

engine::Task<> TooltipController::InitializeAsync(std::weak_ptr<TooltipController> weak) {
  try {
    // Also true once the controller is gone or disposed, so the wait ends instead of polling
    // forever; the check after it then leaves the coroutine.
    std::function<bool()> gameReady = [weak] {
      const auto self = weak.lock();
      return !self || self->_disposed || (self->_hudState && self->_hudState->IsGameReady());
    };
    co_await engine::WaitUntil(gameReady);
    TooltipView* view = nullptr;
    {
      const auto self = weak.lock();
      if (!self || self->_disposed || !self->_viewProvider) co_return;
      // The strong reference in this block keeps the controller alive while the view loads, but
      // Dispose can still run meanwhile, hence the fresh check below.
      engine::Task<TooltipView*> load = self->_viewProvider->GetAsync<TooltipView>();
      view = co_await load;
    }
    {
      const auto self = weak.lock();
      if (!self || self->_disposed || !view) co_return;
      self->_view = view;
      self->_viewClickToken = view->OnClickedSomewhere.Subscribe([weak] {
        if (const auto live = weak.lock()) live->OnClickedSomewhere();
      });
    }
    std::function<bool()> hudExists = [weak] {
      const auto self = weak.lock();
      return !self || self->_disposed || (self->_hudState && self->_hudState->HudExists());
    };
    co_await engine::WaitUntil(hudExists);
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return;
    // _hudState needs no null check here: for a live, undisposed controller the wait above ends
    // only when it is set and reports a HUD.
    if (engine::Event<EGameUIState>* changed = self->_hudState->StateChanged()) {
      self->_hud = self->_hudState->HudObject();
      self->_hudStateToken = changed->Subscribe([weak](EGameUIState) {
        if (const auto live = weak.lock()) live->OnHudStateChanged();
      });
    }
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

// Runs once, whether called directly or by the destructor. It detaches from the view and the HUD
// without hiding the bubble and without raising the closed event, whose listeners are dropped.
void TooltipController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  CancelTimedClose();
  if (_view) _view->OnClickedSomewhere.Unsubscribe(_viewClickToken);
  OnClicked.Clear();
  _onClosed.Clear();
  // The state event belongs to the HUD object, so the token is given back only while that object
  // still exists.
  if (_hud && _hudState)
    if (engine::Event<EGameUIState>* changed = _hudState->StateChanged()) changed->Unsubscribe(_hudStateToken);
}

void TooltipController::Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId) {
  Show(tooltipId, placeId, {});
}

void TooltipController::Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId,
                             const std::vector<engine::Value>& formatArgs) {
  // Capturing the arguments by reference works because ShowRow calls the function before it
  // returns. Without arguments the localized text is used unformatted.
  ShowRow(tooltipId, placeId, [this, &formatArgs](const TooltipData& row) {
    std::string text = LocalizedText(row.TextId);
    return formatArgs.empty() ? text : FormatPositional(text, formatArgs);
  });
}

void TooltipController::ShowLocalized(const std::string& text, EPlaceHolder tooltipId,
                                      const std::optional<std::string>& placeId) {
  // The row is still required: it supplies the place, the side and the closing modes, and only its
  // TextId goes unused.
  ShowRow(tooltipId, placeId, [&text](const TooltipData&) { return text; });
}

void TooltipController::ShowWithTextId(EPlaceHolder tooltipId, const std::string& textId,
                                       const std::optional<std::string>& placeId) {
  ShowRow(tooltipId, placeId, [this, &textId](const TooltipData&) { return LocalizedText(textId); });
}

void TooltipController::ShowRow(EPlaceHolder tooltipId, const std::optional<std::string>& placeId,
                                const std::function<std::string(const TooltipData&)>& text) {
  // A request made while the view's object is active is dropped silently, without the closed
  // event. That includes the time the bubble takes to shrink, since the object stays active until
  // that animation completes.
  if (_disposed || !_view || _view->gameObject().activeSelf()) return;
  const TooltipData* row = _tooltipsDataProvider ? _tooltipsDataProvider->GetTooltipData(tooltipId) : nullptr;
  if (!row) {
    engine::Log::Warning("[TooltipController] No tooltip data for " + engine::Enum::ToString(tooltipId));
    // Nothing was shown, yet the closed event is raised so that a listener waiting for this
    // tooltip to end can go on. The missing rectangle below is handled the same way.
    _onClosed.Raise();
    return;
  }
  const std::string message = text(*row);
  std::optional<PlaceHolder> place;
  if (_placeHolderDataFacade) place = _placeHolderDataFacade->GetPlaceHolderData(row->Target, placeId);
  if (!place || !place->PlaceRect) {
    engine::Log::Error("[TooltipController] Placeholder rect is missing for target=" +
                       engine::Enum::ToString(row->Target) + ", placeId=" + placeId.value_or("null"));
    _onClosed.Raise();
    return;
  }
  const engine::RectTransform& target = *place->PlaceRect;
  engine::ui::Canvas* targetCanvas = engine::ui::Canvas::FindCanvas(target);
  // The view's canvas is fitted to the screen only while it is active; before its first show the
  // target's own screen canvas stands for it.
  engine::ui::Canvas* canvas = _view->Canvas();
  if ((!canvas || !canvas->gameObject().activeInHierarchy()) && targetCanvas) canvas = &targetCanvas->rootCanvas();
  ETooltipSide side = row->Aligning;
  // Auto needs the canvas rectangle to measure distances to the edges. Without one an explicit
  // side is kept and Auto becomes Right.
  if (canvas && canvas->gameObject().rectTransform())
    side = ResolveSide(row->Aligning, target, *canvas->gameObject().rectTransform());
  else if (side == ETooltipSide::Auto)
    side = ETooltipSide::Right;
  const engine::Vector2 world = TargetPoint(target, side);
  const engine::Camera* camera = targetCanvas ? targetCanvas->rootCanvas().EventCamera() : nullptr;
  // The target and the bubble can sit on different canvases, so the point is handed over in screen
  // coordinates and the view converts it into its own.
  const engine::Vector2 screen =
      engine::ui::RectTransformUtility::WorldToScreenPoint(camera, engine::Vector3(world.x, world.y, 0));
  _view->Show(message, screen, side);
  ApplyClosingRules(*row);
}

std::string TooltipController::LocalizedText(const std::string& key) {
  if (key.empty() || !_localizationProvider) return {};
  return _localizationProvider->Get(key);
}

// Replaces the rules of the previous tooltip. With modes {Tap, Time} a press or the timer closes
// it, whichever comes first; with an empty list neither does, and it stays until Hide is called or
// the HUD changes state.
void TooltipController::ApplyClosingRules(const TooltipData& row) {
  const auto& modes = row.DisableMods;
  _hideOnClick = std::find(modes.begin(), modes.end(), EDisableMode::Tap) != modes.end();
  // Comes before the early return, so a timer left from an earlier tooltip cannot close one that
  // has no Time mode.
  CancelTimedClose();
  if (std::find(modes.begin(), modes.end(), EDisableMode::Time) == modes.end()) return;
  _timeHideCts.emplace();
  engine::Task<> close = HideAfterDelayAsync(weak_from_this(), _timeHideCts->Token());
  close.Forget();
}

engine::Task<> TooltipController::HideAfterDelayAsync(std::weak_ptr<TooltipController> weak,
                                                      engine::CancellationToken token) {
  // Cancellation arrives as a bool instead of an exception. The token is checked again after the
  // wait, so a timer cancelled just as it ran out does not close a newer tooltip.
  const bool cancelled =
      co_await engine::Delay(engine::TimeSpan::FromSeconds(DisableTimeSeconds), engine::TimeKind::Scaled, token)
          .SuppressCancellation();
  if (cancelled || token.IsCancellationRequested()) co_return;
  if (const auto self = weak.lock(); self && !self->_disposed) self->Hide();
}

void TooltipController::CancelTimedClose() {
  if (!_timeHideCts) return;
  _timeHideCts->Cancel();
  _timeHideCts->Dispose();
  _timeHideCts.reset();
}

// Does not ask whether a tooltip is up: the closed event is raised on every call, so a HUD state
// change with nothing on screen raises it too. The event comes last, after the timer and the view
// have been dealt with.
void TooltipController::Hide() {
  CancelTimedClose();
  if (_view) _view->Hide();
  _hideOnClick = true;
  _onClosed.Raise();
}

void TooltipController::OnClickedSomewhere() {
  // Raised before any closing, so listeners hear the press ahead of the closed event, and they
  // hear it even when a press does not close this tooltip.
  OnClicked.Raise();
  if (_hideOnClick) Hide();
}

void TooltipController::OnHudStateChanged() { Hide(); }

// Measures the gap between the target and each canvas edge. With a canvas of 0..1000 by 0..600 and
// a target at x 850..950, y 250..350, the gaps are right 50, left 850, top 250 and bottom 250, so
// the bubble goes to the Left.
ETooltipSide TooltipController::ResolveSide(ETooltipSide aligning, const engine::RectTransform& target,
                                            const engine::RectTransform& canvas) {
  if (aligning != ETooltipSide::Auto) return aligning;
  const auto t = target.GetWorldCorners();
  const auto c = canvas.GetWorldCorners();
  const float right = c[2].x - t[2].x;
  const float left = t[0].x - c[0].x;
  const float top = c[2].y - t[2].y;
  const float bottom = t[0].y - c[0].y;
  const float least = std::min({right, left, top, bottom});
  // least is one of the four gaps, so the comparison holds exactly for the nearest edge, and the
  // order of the tests settles ties.
  if (right <= least) return ETooltipSide::Left;
  if (left <= least) return ETooltipSide::Right;
  if (top <= least) return ETooltipSide::Down;
  return ETooltipSide::Top;
}

// For a target at x 100..200, y 40..80, Left gives (100, 60) and Top gives (150, 80). Right, and
// Auto if it gets this far, take the default branch and give (200, 60).
engine::Vector2 TooltipController::TargetPoint(const engine::RectTransform& target, ETooltipSide side) {
  const auto corners = target.GetWorldCorners();
  const engine::Vector3 bottomLeft = corners[0];
  const engine::Vector3 topLeft = corners[1];
  const engine::Vector3 topRight = corners[2];
  const engine::Vector2 centre{(bottomLeft.x + topRight.x) / 2, (bottomLeft.y + topRight.y) / 2};
  switch (side) {
    case ETooltipSide::Left:
      return {topLeft.x, centre.y};
    case ETooltipSide::Top:
      return {centre.x, topLeft.y};
    case ETooltipSide::Down:
      return {centre.x, bottomLeft.y};
    default:
      return {topRight.x, centre.y};
  }
}

// With the single argument 5, "{0} of {1}" becomes "5 of {1}". Inserted text is not scanned again,
// so braces inside an argument stay as they are.
std::string TooltipController::FormatPositional(const std::string& pattern, std::span<const engine::Value> args) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      // Takes at most nine digits, which keeps std::stoul within range; a longer number fails the
      // closing-brace test and is copied as text.
      std::size_t j = i + 1;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 9) ++j;
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}') {
        const std::size_t index = std::stoul(pattern.substr(i + 1, j - i - 1));
        if (index < args.size()) {
          out += args[index].ToString(engine::CultureInfo::Current());
          i = j + 1;
          continue;
        }
      }
    }
    // Copies one character only, so a placeholder right after a stray brace is still found: "{{0}"
    // with 5 gives "{5".
    out += pattern[i++];
  }
  return out;
}
