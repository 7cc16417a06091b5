/*
 * Runs the calendar screen as a view: it turns clicks into streams, has the reward looks read for
 * the week panel, and slides the screen in and out while the HUD is paused. Initialize comes
 * first, as it subscribes the buttons and gives the panel its models; opening and closing then
 * alternate, guarded by _isOpen. The close button and the back key only raise CloseButtonClicked,
 * and the closing itself happens when CloseCalendarBonusScreen is called. Tweens are stopped by
 * the screen's address, before a new slide and on destruction.
 */
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"

#include <exception>
#include <functional>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/PassScreenSlide.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/UIBackKey.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

// Puts a click on `subject`.
std::function<void()> Forward(engine::rx::Subject<engine::rx::Unit>& subject) {
  // Holds the subject by reference, so the subscription must not outlive the screen that owns it;
  // OnDestroy disposes _buttons for that.
  return [&subject] { subject.OnNext(engine::rx::Unit{}); };
}

}  // namespace

void CalendarBonusScreenView::Construct(engine::di::Lazy<IItemVisualProvider> currencyVisualProvider,
                                        engine::di::Lazy<ILootboxDataProvider> currencyPresetDataProvider,
                                        engine::di::Lazy<IPassHudState> hudState) {
  _currencyVisualProvider = std::move(currencyVisualProvider);
  _currencyPresetDataProvider = std::move(currencyPresetDataProvider);
  _hudState = std::move(hudState);
}

void CalendarBonusScreenView::Awake() {
  // Slide() hands this place to each slide, so it has to be read before the first one moves the
  // root.
  if (auto* rect = gameObject().rectTransform()) _restPosition = rect->anchoredPosition();
  UIBackKey::On(gameObject()).action = [this] { _closeButtonClicked.OnNext(engine::rx::Unit{}); };
}

void CalendarBonusScreenView::OnDestroy() {
  *_alive = false;
  _buttons.Dispose();
  engine::tween::Kill(static_cast<const void*>(this));
}

engine::ui::Button* CalendarBonusScreenView::PurchaseButton() const {
  return _calendarBonusPremiumVersionPopup ? _calendarBonusPremiumVersionPopup->PurchaseButton() : nullptr;
}

// Call it once: a second call would subscribe the buttons again and a click would be reported
// twice. The buttons are wired before the wait, so they answer while the rewards are still being
// read.
engine::Task<> CalendarBonusScreenView::Initialize(CalendarBonusLineView::ClaimHandle weekClaimHandle,
                                                   std::vector<BattlePassLineModel> weeklines) {
  if (_closeButton) _buttons.Add(_closeButton->OnClickAsObservable().Subscribe(Forward(_closeButtonClicked)));
  // This button only asks for the popup; the purchase click inside the popup is what raises
  // WeekPremiumButtonClicked.
  if (_weekPremiumButton)
    _buttons.Add(_weekPremiumButton->OnClickAsObservable().Subscribe(Forward(_weekPremiumPopupVersonActivated)));
  if (_calendarBonusPremiumVersionPopup)
    _buttons.Add(_calendarBonusPremiumVersionPopup->PremiumPurchaseButtonClicked().Subscribe(
        Forward(_weekPremiumButtonClicked)));
  if (_addDayProgressButton)
    _buttons.Add(_addDayProgressButton->OnClickAsObservable().Subscribe(Forward(_addDayProgressButtonClicked)));
  // A copy of the shared flag, kept in the coroutine: after the wait the screen may be destroyed,
  // and the flag can still be read when the members can't.
  std::shared_ptr<bool> alive = _alive;
  engine::Task<std::map<std::int32_t, std::vector<CalendarBonusRewardModel>>> building =
      GetRewardModelsForViewDictionary(std::move(weeklines));
  auto models = co_await building;
  if (!*alive) co_return;
  if (_weekPanel) _weekPanel->Initialize(std::move(weekClaimHandle), models);
  const bool tester = GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
  if (_addDayProgressButton) _addDayProgressButton->gameObject().SetActive(tester);
  if (_nextRewardTimer) _nextRewardTimer->gameObject().SetActive(tester);
}

engine::Task<std::map<std::int32_t, std::vector<CalendarBonusRewardModel>>>
CalendarBonusScreenView::GetRewardModelsForViewDictionary(std::vector<BattlePassLineModel> lines) {
  using Looks = std::map<std::int32_t, std::vector<pass_screen::RewardLook>>;
  std::shared_ptr<ILootboxDataProvider> table = _currencyPresetDataProvider.Value();
  // Both providers are resolved before the wait, and what follows it touches locals only, so this
  // coroutine needs no check of the alive flag.
  engine::Task<Looks> reading = pass_screen::RewardLooksByLine(std::move(lines), std::move(table),
                                                                _currencyVisualProvider.Value());
  Looks looksByLine = co_await reading;
  std::map<std::int32_t, std::vector<CalendarBonusRewardModel>> models;
  for (auto& [line, looks] : looksByLine) {
    auto& list = models[line];
    for (auto& look : looks) list.push_back({std::move(look.icon), look.amount});
  }
  co_return models;
}

void CalendarBonusScreenView::SetHudState(bool paused) {
  // Resolving the lazy HUD state may throw; the error is logged so that the opening or closing
  // goes on without it.
  try {
    if (const auto hud = _hudState.Value()) hud->SetGameUIState(paused ? EGameUIState::Paused : EGameUIState::Vovurido);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[CalendarBonusScreenView] The HUD state could not be set: ") + error.what());
  }
}

void CalendarBonusScreenView::OpenCalendarBonusScreen(const std::vector<BattlePassLineModel>& lines,
                                                      std::int32_t reachedLevel, std::int32_t maxLevel,
                                                      bool isPremium) {
  // Already up or sliding up: redraw only, so the slide never starts from a displaced place.
  if (_isOpen) {
    UpdateWeekView(lines, reachedLevel, maxLevel, isPremium);
    return;
  }
  _isOpen = true;
  // Stops a slide-out that may still run from a close just before, so that two slides don't move
  // the root at once.
  engine::tween::Kill(static_cast<const void*>(this));
  gameObject().SetActive(true);
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Opened();
  if (_rootGroup) {
    _rootGroup->alpha = 0;
    _rootGroup->interactable = true;
    _rootGroup->blocksRaycasts = true;
  }
  if (_weekPanel && _weekPanel->ScrollRect()) _weekPanel->ScrollRect()->SetVerticalNormalizedPosition(1);
  // Drawn before the slide, so the screen already shows the current progress while it fades in;
  // ShowPanel is left to the slide's callback.
  UpdateWeekView(lines, reachedLevel, maxLevel, isPremium);
  SetHudState(true);
  // Captures copies: `lines` refers to the caller's vector, which may be gone when the callback
  // runs.
  pass_screen::SlideIn(*this, _rootGroup.get(), Slide(), [this, lines, reachedLevel, maxLevel, isPremium] {
    OpenWeekPanel(lines, reachedLevel, maxLevel, isPremium);
  });
}

void CalendarBonusScreenView::CloseCalendarBonusScreen() {
  if (!_isOpen) return;
  // Cleared before the slide, so an open during the slide-out goes the full way again instead of
  // only redrawing.
  _isOpen = false;
  engine::tween::Kill(static_cast<const void*>(this));
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  // The board takes its HUD back at once; the screen slides away meanwhile.
  SetHudState(false);
  // OnClosed is raised after the closed state is applied, so its listeners find the screen already
  // closed.
  pass_screen::SlideOut(*this, _rootGroup.get(), Slide(), [this] {
    ApplyClosedState();
    OnClosed.Raise();
  });
}

void CalendarBonusScreenView::ApplyClosedState() {
  pass_screen::ApplyClosed(*this, _rootGroup.get(), Slide());
}

PassScreenSlide CalendarBonusScreenView::Slide() const {
  return {_restPosition, SlideOffset, SlideSeconds, FadeSeconds};
}

void CalendarBonusScreenView::UpdateWeekView(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel,
                                             std::int32_t maxLevel, bool isPremium) {
  if (_weekPanel) _weekPanel->UpdateView(lines, reachedLevel, maxLevel, isPremium);
}

void CalendarBonusScreenView::OpenWeekPanel(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel,
                                            std::int32_t maxLevel, bool isPremium) {
  if (_weekPanel) _weekPanel->ShowPanel(lines, reachedLevel, maxLevel, isPremium);
}

// One text goes both to the tester label and to the timer on the claim-all button; either may be
// absent.
void CalendarBonusScreenView::UpdateTimer(const std::string& timerText) {
  if (_nextRewardTimer) _nextRewardTimer->SetText(timerText);
  if (_weekPanel && _weekPanel->CalimAllButton())
    if (auto* timer = _weekPanel->CalimAllButton()->TimerText()) timer->SetText(timerText);
}
