/*
 * Declares the window that shows one card together with its level-up and rank controls. Scene
 * references are public and may be unset, while services arrive through InstallBindings and are
 * kept as shared pointers. The protected state is a copy of the shown card plus the rows built for
 * it, and drawing methods read that copy instead of asking the roster again. Private tokens and
 * flags tie event subscriptions to the enabled state and portrait loads to the window's lifetime.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/IDromakAbilityDataProvider.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IShardsController.h"
#include "characters/shards/IDromakRankUpUIController.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakPopupTooltipController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IHeroDromakSource.h"
#include "characters/windows/DromakWindowSteps.h"
#include "characters/windows/IDromakWindowHost.h"
#include "characters/gang/IDromakWindowView.h"
#include "characters/windows/DromakWindowData.h"
#include "content/AssetReference.h"
#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskFwd.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/ITutorialController.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class CurrenciesView;
class DromakRankUpResultView;
class DromakRankUpView;
class DromakShardsExchangeView;
class HintTarget;
class IDromakAbilityDataProvider;
class IDromakCardPortraitProvider;
class IDromakLocalizationProvider;
class IDromakPopupTooltipController;
class IDromakPowerCalculator;
class IDromakRankUpUIController;
class IDromakRarityDetailsProvider;
class IDromakShardsExchangeUIController;
class IDromakWindowHost;
class IDromaksStorage;
class IFightLocalizationProvider;
class IHeroDromakSource;
class IShardsController;
class IStatIconProvider;
class IStatsLocalizationProvider;
class MDrawer;
class SkillView;
class StarContainerView;
struct DromakRankProgress;
struct RankUpResultData;
// An opaque declaration fixes the underlying type, so the full definition of this enum must also
// use int.
enum class EItemType : int;

// The character window of the shard progression: portrait, class, name, power, health and description of
// one owned card (or the hero's), a stats tab with the all-stats panel and a skills tab, the level-up paid
// in seeds, and the rank stars that open the rank window, where ranks are bought with shards. Previous and
// next step through the roster without closing the window.
class DromakWindowView_Shards : public UIWindow<DromakWindowData>, public IDromakWindowView {
 public:
  // Id of the hero's own card; Draw takes its description from the chosen hero character instead
  // of the card id.
  static constexpr std::int32_t DefaultDromakId = -1;

  // The rectangle moved by the opening slide, from data.startPosition over moveToCenterTime.
  engine::Ref<engine::RectTransform> windowRectT;
  // Its scroll is reset when the window hides.
  engine::Ref<engine::RectTransform> _contentContainer;
  float moveToCenterTime = 0.2f;
  engine::Ref<CurrenciesView> _currenciesView;
  engine::Ref<engine::ui::Button> _backgroundCloseButton;
  // Takes the back key when set; otherwise the background button does.
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _previousDromakButton;
  engine::Ref<engine::ui::Button> _nextDromakButton;
  // Handed to the level-up step; may be left empty.
  std::optional<AssetReference> upgradeSoundRef;
  engine::Ref<engine::ui::Image> _rarityBackground;
  engine::Ref<engine::ui::Image> _portrait;
  engine::Ref<engine::ui::Image> _classIcon;
  engine::Ref<HintTarget> _classHintTarget;
  // Draw picks one of these by the card's class; an unset sprite leaves the icon as it was.
  std::shared_ptr<engine::Sprite> _ratClassSprite, _fighterClassSprite, _toughguyClassSprite;
  engine::Ref<engine::ui::Text> _nameText, _powerText, _healthText, _descriptionText;
  engine::Ref<engine::ui::Button> _allStatsButton;
  engine::Ref<engine::GameObject> _allStatsPanel;
  engine::Ref<engine::RectTransform> _statsContainer;
  // The template of one stat row: the icon, the stat's name and its value.
  engine::Ref<MDrawer> _statDrawerTemplate;
  // Hidden while the all-stats panel is shown.
  std::vector<engine::Ref<engine::GameObject>> _characterInfoContent;
  engine::Ref<engine::ui::Button> _statsTabButton, _skillsTabButton;
  engine::Ref<engine::GameObject> _statsContent, _skillsContent;
  engine::Ref<engine::RectTransform> _skillsContainer;
  engine::Ref<SkillView> _skillItemTemplate;
  engine::Ref<engine::ui::Text> _statsTabText, _skillsTabText;
  // Shown while the card is below its top level and the seeds suffice for the next one.
  engine::Ref<engine::GameObject> _statsTabMarker;
  engine::Color _activeTabColor = engine::Color::white();
  engine::Color _inactiveTabColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color _activeTabTextColor = engine::Color::white();
  engine::Color _inactiveTabTextColor{0.5f, 0.5f, 0.5f, 1};
  // Disabled at the top level, not by a lack of seeds.
  engine::Ref<MButton_Click> _upgradeButton;
  engine::Ref<engine::ui::Text> _upgradeLabelText, _upgradePriceText, _levelText, _maxLevelText;
  engine::Ref<engine::ui::Image> _levelProgressFill;
  // The progress root and the level-up panel are hidden at the top level; the not-enough panel
  // needs both a lower level and too few seeds.
  engine::Ref<engine::GameObject> _levelProgressRoot, _notEnoughToUpgradePanel, _levelUpPanel;
  // These two colour the price text: the first when the cost can be paid, the second when seeds
  // are short.
  engine::Color _upgradeAvailableColor = engine::Color::white();
  engine::Color _upgradeUnavailableColor{1, 0.35f, 0.3f, 1};
  // Hidden along with the rank marker when no shards controller is bound.
  engine::Ref<StarContainerView> _starContainer;
  // If set, RankButton and RankButtonRect return this one ahead of the star container's button.
  engine::Ref<engine::ui::Button> _openRankWindowButton;
  engine::Ref<engine::GameObject> _rankUpgradeMarker;
  // Handed to the rank controller in OnShow, as _exchangeView is to the exchange controller;
  // _resultView is shown by the window itself.
  engine::Ref<DromakRankUpView> _rankUpView;
  engine::Ref<DromakRankUpResultView> _resultView;
  engine::Ref<DromakShardsExchangeView> _exchangeView;

  ~DromakWindowView_Shards() override;

  // May be called again on a live window: subscriptions are taken off the old services and put on
  // the new ones. The three Optional services can be absent, and the window then works without
  // ranks or exchange.
  void InstallBindings(std::shared_ptr<IStatIconProvider> statIconProvider,
                       std::shared_ptr<IDromakPowerCalculator> powerCalculator,
                       std::shared_ptr<IDromakAbilityDataProvider> abilityDataProvider,
                       std::shared_ptr<IDromakCardPortraitProvider> portraitProvider,
                       std::shared_ptr<IDromakRarityDetailsProvider> rarityDetailsProvider,
                       std::shared_ptr<IDromakLocalizationProvider> dromakLocalization,
                       std::shared_ptr<IFightLocalizationProvider> fightLocalization,
                       std::shared_ptr<IDromakWindowHost> host, std::shared_ptr<IHeroDromakSource> heroSource,
                       std::shared_ptr<IDromaksStorage> dromaksStorage,
                       std::shared_ptr<IDromakPopupTooltipController> dromakPopupTooltipController,
                       engine::di::Optional<IShardsController> shardsController,
                       engine::di::Optional<IDromakRankUpUIController> rankUpUIController,
                       engine::di::Optional<IDromakShardsExchangeUIController> exchangeUIController,
                       std::shared_ptr<IStatsLocalizationProvider> statsLocalizationProvider);
  using InjectMethod = engine::di::Method<&DromakWindowView_Shards::InstallBindings>;

  // A shown window loads and draws the new card at once, without sliding in again.
  void Open(DromakWindowData value) override;
  void Hide() { Show(false); }
  // Null until a card has first loaded. The pointer leads to the window's own copy, so after a
  // step or reload it shows the other card; callers who need the old one must copy it.
  const DromakCard* ShownCard() const { return _hasCard ? &_dromakCard : nullptr; }
  // Holds the rows of the latest build; the next DrawStats destroys them and clears the list, so
  // do not keep them across a rebuild. SkillViews follows the same rule.
  const std::vector<engine::Ref<MDrawer>>& StatDrawers() const { return _statDrawers; }
  const std::vector<engine::Ref<SkillView>>& SkillViews() const { return _skillViews; }
  bool IsSliding() const { return _slide.IsRunning(); }

  bool IsRootActive() const override { return rootIsActive(); }
  engine::Event<const ScreenEvent&>& ScreenEvents() override { return OnEvent; }
  // Raised after a successful level-up, not when stepping to another card.
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override {
    return _onDromakChanged;
  }
  engine::Ref<engine::RectTransform> ClassIconRect() const override;
  engine::Ref<engine::RectTransform> RankButtonRect() const override;
  engine::Ref<engine::RectTransform> SkillsTabRect() const override;
  engine::Ref<MButton_Click> UpgradeButton() const override { return _upgradeButton; }
  engine::Ref<engine::ui::Button> RankButton() const override;
  void ShowWindow(bool show) override { Show(show); }
  void OpenWindow(DromakWindowData value) override { Open(std::move(value)); }

  // Needs a loaded card and does nothing without one. Leaves the stat and skill rows alone; those
  // come from ShowAllStats and ShowTab.
  void Draw();
  void ShowTab(bool skills);
  void ToggleAllStats();
  // Counts positions in the roster, negative for backward; the index wraps at both ends.
  void Step(int direction);
  void OpenRankWindow();
  void HideRankWindow();
  void LevelUp();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;

  // Returns false and keeps the earlier card if the one in data cannot be found.
  bool LoadCard();
  void DrawRank();
  void DrawUpgradeCost();
  void DrawStats();
  void DrawSkills();
  void ShowAllStats(bool show);
  void ColorTab(engine::ui::Button* button, engine::ui::Text* label, bool active) const;

  std::shared_ptr<IStatIconProvider> _statIconProvider;
  std::shared_ptr<IDromakPowerCalculator> _powerCalculator;
  std::shared_ptr<IDromakAbilityDataProvider> _abilityDataProvider;
  std::shared_ptr<IDromakCardPortraitProvider> _portraitProvider;
  std::shared_ptr<IDromakRarityDetailsProvider> _rarityDetailsProvider;
  std::shared_ptr<IDromakLocalizationProvider> _dromakLocalization;
  std::shared_ptr<IFightLocalizationProvider> _fightLocalization;
  std::shared_ptr<IDromakWindowHost> _host;
  std::shared_ptr<IHeroDromakSource> _heroSource;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IDromakPopupTooltipController> _dromakPopupTooltipController;
  std::shared_ptr<IShardsController> _shardsController;
  std::shared_ptr<IDromakRankUpUIController> _rankUpUIController;
  std::shared_ptr<IDromakShardsExchangeUIController> _exchangeUIController;
  std::shared_ptr<IStatsLocalizationProvider> _statsLocalizationProvider;

  // Guards every use of _dromakCard that depends on a loaded card. Set by the first successful
  // LoadCard; a later failed load does not clear it.
  bool _hasCard = false;
  // A copy, so changes in the storage reach it through LoadCard or Step, not by themselves.
  DromakCard _dromakCard;
  std::vector<engine::Ref<MDrawer>> _statDrawers;
  std::vector<engine::Ref<SkillView>> _skillViews;

 private:
  // Takes the id by value because the coroutine outlives the call that starts it.
  engine::Task<> LoadPortrait(std::int32_t id);
  void RedrawIfShown();
  void OnRankUpgraded(const RankUpResultData& stats, const DromakRankProgress& progress);
  void OnExchangeRequested();
  void OnShopRequested();
  void StartSlide();
  void StopSlide();
  // Paired with StopListening, and both may be called repeatedly. A new service event needs its
  // token in both, or a handler holding this would stay subscribed.
  void Listen();
  void StopListening();

  engine::Event<const Analytics::Data::DromaksDetails&> _onDromakChanged;
  // Filled in Awake and emptied in OnDestroy, so clicks stay wired through disabling and enabling.
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::SubscriptionToken>> _clicks;
  // These two last from Awake to OnDestroy, where 0 means there is nothing to remove; the tokens
  // below come and go with Listen and StopListening.
  engine::SubscriptionToken _starClick = 0, _resultClosed = 0;
  engine::SubscriptionToken _reward = 0, _hero = 0, _roster = 0, _dromakShards = 0, _universalShards = 0,
                            _rankUp = 0, _segmentUp = 0;
  // True between Listen and StopListening, even if no service was bound to subscribe to.
  bool _listening = false;
  DromakWindowSteps::WindowSlide _slide;
  // Tells a portrait load that outlived the window not to touch it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
