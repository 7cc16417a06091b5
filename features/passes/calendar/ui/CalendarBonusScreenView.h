#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector2.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/calendar/ui/CalendarBonusLineView.h"
#include "features/passes/calendar/ui/CalendarBonusRewardModel.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
class CalendarBonusPanelView;
class CalendarBonusPremiumVersionPopup;
class IItemVisualProvider;
class ILootboxDataProvider;
class IPassHudState;
struct PassScreenSlide;

// The calendar bonus screen: the week panel, the close and premium buttons, the premium popup and, for
// testers, a button that grants a day and the time to the next one. It slides up over the paused HUD and
// back down.
class CalendarBonusScreenView : public engine::Component {
 public:
  static constexpr float SlideOffset = 500;
  static constexpr float SlideSeconds = 0.5f;
  static constexpr float FadeSeconds = 0.3f;

  engine::Ref<engine::ui::CanvasGroup> _rootGroup;
  engine::Ref<CalendarBonusPanelView> _weekPanel;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _weekPremiumButton;
  engine::Ref<engine::ui::Button> _addDayProgressButton;
  engine::Ref<engine::ui::Text> _nextRewardTimer;
  engine::Ref<CalendarBonusPremiumVersionPopup> _calendarBonusPremiumVersionPopup;

  void Construct(engine::di::Lazy<IItemVisualProvider> currencyVisualProvider,
                 engine::di::Lazy<ILootboxDataProvider> currencyPresetDataProvider,
                 engine::di::Lazy<IPassHudState> hudState);
  using InjectMethod = engine::di::Method<&CalendarBonusScreenView::Construct>;

  engine::Task<> Initialize(CalendarBonusLineView::ClaimHandle weekClaimHandle, std::vector<BattlePassLineModel> weeklines);
  engine::Task<std::map<std::int32_t, std::vector<CalendarBonusRewardModel>>> GetRewardModelsForViewDictionary(
      std::vector<BattlePassLineModel> lines);
  void OpenCalendarBonusScreen(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel,
                               std::int32_t maxLevel, bool isPremium);
  void CloseCalendarBonusScreen();
  void ApplyClosedState();
  PassScreenSlide Slide() const;
  void UpdateWeekView(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel, std::int32_t maxLevel,
                      bool isPremium);
  void OpenWeekPanel(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel, std::int32_t maxLevel,
                     bool isPremium);
  void UpdateTimer(const std::string& timerText);

  // Open or opening, until a close starts.
  bool IsOpen() const { return _isOpen; }
  CalendarBonusPanelView* WeekPanel() const { return _weekPanel.get(); }
  engine::ui::Button* PurchaseButton() const;
  CalendarBonusPremiumVersionPopup* BonusPremiumVersionPopup() const { return _calendarBonusPremiumVersionPopup.get(); }
  engine::ui::Button* CloseButton() const { return _closeButton.get(); }

  engine::rx::Observable<engine::rx::Unit> CloseButtonClicked() { return _closeButtonClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> WeekPremiumButtonClicked() { return _weekPremiumButtonClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> WeekPremiumPopupVersonActivated() {
    return _weekPremiumPopupVersonActivated.AsObservable();
  }
  engine::rx::Observable<engine::rx::Unit> AddDayProgressButtonClicked() {
    return _addDayProgressButtonClicked.AsObservable();
  }
  engine::Event<> OnClosed;

 protected:
  // Escape, the back button, closes the open screen as its close button does, while it is the view on top.
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetHudState(bool paused);

  engine::di::Lazy<IItemVisualProvider> _currencyVisualProvider;
  engine::di::Lazy<ILootboxDataProvider> _currencyPresetDataProvider;
  engine::di::Lazy<IPassHudState> _hudState;
  // The root's place on the template, taken once: a reopen or a close mid-slide never moves it.
  engine::Vector2 _restPosition;
  bool _isOpen = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::rx::CompositeDisposable _buttons;
  engine::rx::Subject<engine::rx::Unit> _closeButtonClicked;
  engine::rx::Subject<engine::rx::Unit> _weekPremiumButtonClicked;
  engine::rx::Subject<engine::rx::Unit> _weekPremiumPopupVersonActivated;
  engine::rx::Subject<engine::rx::Unit> _addDayProgressButtonClicked;
};
