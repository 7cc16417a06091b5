#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/dromakpass/ui/DromakPassLineView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardModel.h"
#include "features/passes/dromakpass/ui/EDromakPassMode.h"
#include "ui/EGameUIState.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace tween {
class Tween;
}
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class DromakPassQuestsPanelView;
class DromakPassPanelView;
class IDromakPassHud;
class ILocalization;
class IItemVisualProvider;
class ILootboxDataProvider;
class IPassHudState;
class IQuestScreenController;
class ItemCommonVisualData;
class ObservedButton;
struct PassScreenSlide;

// The Dromak pass screen: the pass tab with its panel and the quests tab, the title, the premium, close and
// info buttons, the tab badges, the spinning decorations and the tutorial's places. It slides up over the
// paused HUD and back down; it keeps no game state beyond what it shows.
class DromakPassScreenView : public engine::Component {
 public:
  static constexpr const char* BattlepassTitleNormalKey = "Main/battlepass.title.normal";
  static constexpr const char* BattlepassTitlePremiumKey = "Main/battlepass.title.premium";
  static constexpr const char* BattlepassButtonGetPassKey = "Main/battlepass.button.get.pass";
  static constexpr const char* BattlepassButtonUpgradePassKey = "Main/battlepass.button.upgrade.pass";
  static constexpr float SlideOffset = 500;
  static constexpr float SlideSeconds = 0.5f;
  static constexpr float FadeSeconds = 0.3f;

  engine::Ref<ObservedButton> InfoButton;
  // The tutorial's places on the screen.
  engine::Ref<engine::RectTransform> _prizeLinePlaceholder;
  engine::Ref<ObservedButton> _questLineButton;
  engine::Ref<engine::RectTransform> _scorePlaceholder;
  engine::Ref<ObservedButton> _questsPlaceholder;
  engine::Ref<engine::RectTransform> _infoButtonPlaceholder;
  engine::Ref<engine::ui::CanvasGroup> _rootGroup;
  engine::Ref<DromakPassPanelView> _panel;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _premiumButton;
  engine::Ref<engine::ui::Text> _premiumButtonText;
  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Button> _battlePassModeButton;
  engine::Ref<engine::ui::Button> _questsModeButton;
  // The quests tab's panel and the node holding it, shown on that tab only.
  engine::Ref<DromakPassQuestsPanelView> _questsPanel;
  engine::Ref<engine::GameObject> _questsNode;
  engine::Ref<engine::ui::Image> _battlePassModeButtonImage;
  engine::Ref<engine::ui::Text> _battlePassModeButtonText;
  engine::Ref<engine::ui::Image> _questsModeButtonImage;
  engine::Ref<engine::ui::Text> _questsModeButtonText;
  engine::Color _activeTextColor{1, 1, 1, 1};
  engine::Color _inactiveTextColor{0.6f, 0.62f, 0.7f, 1};
  engine::Ref<engine::GameObject> _battlePassModeNotification;
  engine::Ref<engine::GameObject> _questsModeNotification;
  std::vector<engine::Ref<engine::Transform>> _spinningIcons;
  float _iconRotationDuration = 2;
  float _iconRotationAngle = -360;
  engine::Rect _center;

  void Construct(engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                 engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider, std::shared_ptr<ILocalization> localization,
                 engine::di::Lazy<IPassHudState> hudState, engine::di::Lazy<IDromakPassHud> hud);
  using InjectMethod = engine::di::Method<&DromakPassScreenView::Construct>;

  // Binds the buttons, builds the cells' models one reward after the other, then the panel.
  engine::Task<> Initialize(DromakPassLineView::ClaimHandle claimHandle, std::vector<BattlePassLineModel> lines);
  void SwitchMode(EDromakPassMode mode);
  void UpdateView(const std::vector<BattlePassLineModel>& lines, std::int32_t progress, std::int32_t currentLevel,
                  bool hasPass, bool hasPremiumPass);
  void UpdateClaimAllButtonState(bool canClaimReward);
  void UpdateSeasonTimer(engine::TimeSpan timeLeft);
  void UpdateInfiniteReward(std::int32_t availableCount, std::int32_t claimedCount, std::int32_t progress,
                            std::int32_t required, const std::vector<BattlePassLineModel>& lines,
                            std::int32_t totalProgress, std::int32_t currentLevel);
  void UpdateBuyLevelButton(bool canBuy, std::int32_t price);
  void UpdateTabNotifications(bool hasUnclaimedRewards, bool hasUnclaimedQuests);
  engine::Task<> LoadInfiniteRewardVisual(std::string rewardId);
  // The reward's item visual; none for an empty or unknown id.
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> GetRewardVisualData(std::string rewardId);
  // Line index to one model per reward of the line, in the line's order.
  engine::Task<std::map<std::int32_t, std::vector<DromakPassRewardModel>>> GetRewardModelsForViewDictionary(
      std::vector<BattlePassLineModel> lines);
  void OpenDromakPassScreen(const std::vector<BattlePassLineModel>& lines, std::int32_t progress,
                            std::int32_t currentLevel, bool hasPass, bool openQuestsTab);
  void CloseDromakPassScreen();
  void ApplyClosedState();
  PassScreenSlide Slide() const;
  void ScrollToInitialTarget();
  engine::Rect GetScreenCenter() const { return _center; }
  std::optional<TutorialFocusTarget> GetPlaceHolder(EPlaceHolder target) const;
  std::optional<TutorialFocusTarget> GetPlaceHolderMapping(EPlaceHolder target) const { return GetPlaceHolder(target); }
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder target) const;

  // Open or opening, until a close starts.
  bool IsOpen() const { return _isOpen; }
  DromakPassPanelView* Panel() const { return _panel.get(); }
  engine::GameObject* QuestsPanel() const { return _questsNode.get(); }
  DromakPassQuestsPanelView* QuestsPanelView() const { return _questsPanel.get(); }
  engine::ui::Button* CloseButton() const { return _closeButton.get(); }
  engine::ui::Button* PremiumButton() const { return _premiumButton.get(); }
  EDromakPassMode CurrentMode() const { return _currentMode; }
  std::size_t RunningIconSpins() const { return _iconTweens.size(); }

  engine::rx::Observable<engine::rx::Unit> CloseButtonClicked() { return _closeButtonClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> PremiumButtonClicked() { return _premiumButtonClicked.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> QuestsTabClicked() { return _questsTabClicked.AsObservable(); }
  // Raised when a close has slid the screen away.
  engine::Event<> OnClosed;

 protected:
  // Escape, the back button, closes the open screen as its close button does, while it is the view on top.
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateModeView();
  void UpdatePremiumButtonLocalization();
  void UpdateClaimAllButtonVisibility();
  void UpdateModeButtonStates();
  void UpdateTitle();
  void SetButtonState(engine::ui::Image* image, engine::ui::Text* text, bool active);
  void StartIconSpins();
  void StopIconSpins(bool resetRotation);
  void SetHudState(EGameUIState state);
  std::string TextWithNewLines(const char* key) const;

  engine::di::Lazy<IItemVisualProvider> _itemVisualProvider;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  std::shared_ptr<ILocalization> _localization;
  engine::di::Lazy<IPassHudState> _hudState;
  engine::di::Lazy<IDromakPassHud> _hud;
  EDromakPassMode _currentMode = EDromakPassMode::BattlePass;
  bool _hasPremiumPass = false;
  bool _hasRegularPass = false;
  bool _canClaimReward = false;
  bool _isOpen = false;
  // The root's place on the template, taken once: a reopen or a close mid-slide never moves it.
  engine::Vector2 _restPosition;
  std::vector<std::shared_ptr<engine::tween::Tween>> _iconTweens;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::rx::CompositeDisposable _buttons;
  engine::rx::Subject<engine::rx::Unit> _closeButtonClicked;
  engine::rx::Subject<engine::rx::Unit> _premiumButtonClicked;
  engine::rx::Subject<engine::rx::Unit> _questsTabClicked;
};
