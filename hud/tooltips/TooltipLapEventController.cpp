/*
 * Waits until the game is ready, then binds the HUD's lap button to a tooltip listing the active
 * lap events. Each tap runs ShowLapEvents, which picks the two colours, has LapEventsText build
 * the text from the manager's current events and shows it unless it is blank. Nothing is cached
 * between taps. The wait and the tap handler hold the controller weakly, and Dispose ends the one
 * and releases the other.
 */
#include "hud/tooltips/TooltipLapEventController.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/events/GameEventSO.h"
#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "hud/GameUI.h"
#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/ITooltipController.h"

namespace {

// Rounds each channel to the nearest of 256 steps: 0.5 gives 127.5 + 0.5 = 128, written as 80.
std::string LapColorHex(const engine::Color& color) {
  auto channel = [](float value) {
    // Clamping keeps every channel within two hex digits; a value of 2 would otherwise print as
    // 1FE and push the last digits out of the buffer.
    const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    return static_cast<int>(clamped * 255.0f + 0.5f);
  };
  // Exactly enough for the hash sign, six digits and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

bool IsBlankLapText(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

std::string JoinLapParts(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    // Tests the text so far, not the index, so empty leading parts leave no blank lines at the
    // top.
    if (!joined.empty()) joined += "\n\n";
    joined += part;
  }
  return joined;
}

}  // namespace

TooltipLapEventController::TooltipLapEventController(std::shared_ptr<ITooltipController> tooltipController,
                                                     std::shared_ptr<ColorPresetBundle> colors)
    : _tooltipController(std::move(tooltipController)), _colors(std::move(colors)) {}

TooltipLapEventController::~TooltipLapEventController() { Dispose(); }

void TooltipLapEventController::Initialize() {
  engine::Task<> flow = InitializeAsync(weak_from_this());
  flow.Forget();
}

engine::Task<> TooltipLapEventController::InitializeAsync(std::weak_ptr<TooltipLapEventController> weak) {
  try {
    std::function<bool()> gameReady = [weak] {
      const auto self = weak.lock();
      // True also for a destroyed or disposed controller, so the wait can't outlast it by long;
      // the code after the wait tells the cases apart.
      return !self || self->_disposed || (Game::inst && Game::inst->IsReady());
    };
    engine::Wait ready = engine::WaitUntil(gameReady);
    co_await ready;
    if (const auto self = weak.lock(); self && !self->_disposed) self->BindHud();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

void TooltipLapEventController::BindHud() {
  GameUI* hud = GameUI::inst();
  if (!hud || !hud->lapTooltipButton) return;
  const std::weak_ptr<TooltipLapEventController> weak = weak_from_this();
  hud->lapTooltipButton->SetInteractable(true);
  hud->lapTooltipButton->BindClick(
      [weak] {
        if (const auto self = weak.lock()) self->ShowLapEvents();
      },
      _disposable);
}

void TooltipLapEventController::ShowLapEvents() {
  if (!_tooltipController) return;
  const GameEventManager* manager = GameEventManager::inst();
  if (!manager) return;
  // The colour bundle is optional; plain red and green stand in for its colours.
  const std::string bad = _colors ? LapColorHex(_colors->GetMainColor(EMainColors::RedAlert)) : "#FF0000";
  const std::string good = _colors ? LapColorHex(_colors->GetMainColor(EMainColors::Fresh)) : "#00FF00";
  const std::string text = LapEventsText(manager->activeEvents, good, bad);
  if (!IsBlankLapText(text)) _tooltipController->ShowLocalized(text, EPlaceHolder::LapEvents, std::nullopt);
}

std::string TooltipLapEventController::LapEventsText(const std::vector<std::shared_ptr<GameEventSO>>& events,
                                                     const std::string& goodColor, const std::string& badColor) {
  std::vector<std::string> good;
  std::vector<std::string> bad;
  for (const auto& event : events) {
    // Events without info and events of other types are skipped; a lap event that is neither good
    // nor bad is dropped below.
    if (!event || !event->eventInfo || event->eventInfo->EventType() != EGameEventType::Lap) continue;
    const EGameEventImpact impact = event->GetImpact();
    if (impact == EGameEventImpact::Good)
      good.push_back("<color=" + goodColor + ">" + event->GetDescription() + "</color>");
    else if (impact == EGameEventImpact::Bad)
      bad.push_back("<color=" + badColor + ">" + event->GetDescription() + "</color>");
  }
  std::vector<std::string> parts;
  // Good events A and B with bad event C give A, B, C, a blank line between each, whatever their
  // order in the input. A group with no events is left out, so it adds no separator. The loop
  // variable is a copy because the elements of an initializer list are const and can't be moved
  // from.
  for (std::string part : {JoinLapParts(good), JoinLapParts(bad)})
    if (!IsBlankLapText(part)) parts.push_back(std::move(part));
  return JoinLapParts(parts);
}

void TooltipLapEventController::Dispose() {
  _disposed = true;
  _disposable.Dispose();
}
