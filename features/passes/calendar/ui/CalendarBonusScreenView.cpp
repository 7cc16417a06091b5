#include "features/passes/calendar/ui/CalendarBonusScreenView.h"

#include <exception>
#include <functional>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

// Puts a click on `subject`.
std::function<void()> Forward(engine::rx::Subject<engine::rx::Unit>& subject) {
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
  if (auto* rect = gameObject().rectTransform()) _restPosition = rect->anchoredPosition();
}

void CalendarBonusScreenView::Update() {
  if (_isOpen && engine::Input::GetKeyDown(engine::KeyCode::Escape))
    _closeButtonClicked.OnNext(engine::rx::Unit{});
}

void CalendarBonusScreenView::OnDestroy() {
  *_alive = false;
  _buttons.Dispose();
  engine::tween::Kill(static_cast<const void*>(this));
}

engine::ui::Button* CalendarBonusScreenView::PurchaseButton() const {
  return _calendarBonusPremiumVersionPopup ? _calendarBonusPremiumVersionPopup->PurchaseButton() : nullptr;
}

engine::Task<> CalendarBonusScreenView::Initialize(CalendarBonusLineView::ClaimHandle weekClaimHandle,
                                                   std::vector<BattlePassLineModel> weeklines) {
  if (_closeButton) _buttons.Add(_closeButton->OnClickAsObservable().Subscribe(Forward(_closeButtonClicked)));
  if (_weekPremiumButton)
    _buttons.Add(_weekPremiumButton->OnClickAsObservable().Subscribe(Forward(_weekPremiumPopupVersonActivated)));
  if (_calendarBonusPremiumVersionPopup)
    _buttons.Add(_calendarBonusPremiumVersionPopup->PremiumPurchaseButtonClicked().Subscribe(
        Forward(_weekPremiumButtonClicked)));
  if (_addDayProgressButton)
    _buttons.Add(_addDayProgressButton->OnClickAsObservable().Subscribe(Forward(_addDayProgressButtonClicked)));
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
  std::map<std::int32_t, std::vector<CalendarBonusRewardModel>> models;
  std::shared_ptr<ILootboxDataProvider> table = _currencyPresetDataProvider.Value();
  std::shared_ptr<IItemVisualProvider> visuals = _currencyVisualProvider.Value();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto& list = models[static_cast<std::int32_t>(i)];
    for (const auto& [level, reward] : lines[i]._rewards) {
      CalendarBonusRewardModel model;
      // An unknown id leaves the cell without icon and with amount 0.
      RewardContainerPtr container = table && !reward._id.empty() ? table->WithId(reward._id) : nullptr;
      if (container && visuals) {
        engine::Task<IItemVisualProvider::VisualRef> making = visuals->CreateVisualOfKind(
            container, IItemVisualProvider::KindOf<ItemCommonVisualData>());
        IItemVisualProvider::VisualRef visual = co_await making;
        if (const auto* common = dynamic_cast<const ItemCommonVisualData*>(visual.get()); common && common->Icons) {
          const auto found = common->Icons->find(EItemSize::Default);
          if (found != common->Icons->end()) model.Icon = found->second;
        }
      }
      if (container) model.Amount = container->CountMax;
      list.push_back(std::move(model));
    }
  }
  co_return models;
}

void CalendarBonusScreenView::SetHudState(bool paused) {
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
  engine::tween::Kill(static_cast<const void*>(this));
  gameObject().SetActive(true);
  if (_rootGroup) {
    _rootGroup->alpha = 0;
    _rootGroup->interactable = true;
    _rootGroup->blocksRaycasts = true;
  }
  if (_weekPanel && _weekPanel->ScrollRect()) _weekPanel->ScrollRect()->SetVerticalNormalizedPosition(1);
  UpdateWeekView(lines, reachedLevel, maxLevel, isPremium);
  SetHudState(true);
  auto* rect = gameObject().rectTransform();
  auto slide = engine::tween::MakeSequence();
  slide->SetId(static_cast<const void*>(this));
  if (rect) {
    rect->SetAnchoredPosition({_restPosition.x, _restPosition.y - SlideOffset});
    auto move = engine::tween::DOAnchorPos(*rect, _restPosition, SlideSeconds);
    move->SetEase(engine::tween::Ease::OutCubic);
    slide->Append(move);
  }
  if (_rootGroup) slide->Insert(0, engine::tween::DOFade(*_rootGroup, 1, FadeSeconds));
  slide->OnComplete([this, lines, reachedLevel, maxLevel, isPremium] {
    OpenWeekPanel(lines, reachedLevel, maxLevel, isPremium);
  });
}

void CalendarBonusScreenView::CloseCalendarBonusScreen() {
  if (!_isOpen) return;
  _isOpen = false;
  engine::tween::Kill(static_cast<const void*>(this));
  // The board takes its HUD back at once; the screen slides away meanwhile.
  SetHudState(false);
  auto* rect = gameObject().rectTransform();
  auto slide = engine::tween::MakeSequence();
  slide->SetId(static_cast<const void*>(this));
  if (rect) {
    auto move = engine::tween::DOAnchorPos(*rect, {_restPosition.x, _restPosition.y - SlideOffset}, SlideSeconds);
    move->SetEase(engine::tween::Ease::InCubic);
    slide->Append(move);
  }
  if (_rootGroup) slide->Insert(0, engine::tween::DOFade(*_rootGroup, 0, FadeSeconds));
  slide->OnComplete([this] {
    ApplyClosedState();
    OnClosed.Raise();
  });
}

void CalendarBonusScreenView::ApplyClosedState() {
  if (_rootGroup) {
    _rootGroup->interactable = false;
    _rootGroup->blocksRaycasts = false;
  }
  if (auto* rect = gameObject().rectTransform()) rect->SetAnchoredPosition(_restPosition);
  gameObject().SetActive(false);
}

void CalendarBonusScreenView::UpdateWeekView(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel,
                                             std::int32_t maxLevel, bool isPremium) {
  if (_weekPanel) _weekPanel->UpdateView(lines, reachedLevel, maxLevel, isPremium);
}

void CalendarBonusScreenView::OpenWeekPanel(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel,
                                            std::int32_t maxLevel, bool isPremium) {
  if (_weekPanel) _weekPanel->ShowPanel(lines, reachedLevel, maxLevel, isPremium);
}

void CalendarBonusScreenView::UpdateTimer(const std::string& timerText) {
  if (_nextRewardTimer) _nextRewardTimer->SetText(timerText);
  if (_weekPanel && _weekPanel->CalimAllButton())
    if (auto* timer = _weekPanel->CalimAllButton()->TimerText()) timer->SetText(timerText);
}
