/*
 * Declares a window that can be driven in two ways: through its own Open and Hide, or through the
 * IDromakWindowView interface, whose overrides forward to the same methods and event. The scene
 * references and sounds are public fields, while the services arrive through InstallBindings.
 * Drawing rests on a private copy of the card, guarded by a flag that tells whether one has been
 * loaded.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/DromakCard.h"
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
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/ITutorialController.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class CurrenciesView;
class DromakWindowCard;
class IDromakLocalizationProvider;
class IDromakPopupTooltipController;
class IDromakRarityDetailsProvider;
class IDromakWindowHost;
class IDromaksStorage;
class IHeroDromakSource;
class IStatIconProvider;
class IStatsLocalizationProvider;
class ITutorialController;
class MDrawer;
class ObservedButton;
enum class EItemType : int;

// The character window of the level-up progression: one owned card, or the hero's, in the detailed card
// with its stat rows and description, levelled up for seeds and ranked up by merging copies. It slides in
// from the card that was tapped.
class DromakWindowView : public UIWindow<DromakWindowData>, public IDromakWindowView {
 public:
  // Has to stay equal to DromakWindowSteps::DefaultDromakId and to the default id in
  // DromakWindowData. The view compares card ids with it to recognise the hero's card.
  static constexpr std::int32_t DefaultDromakId = -1;

  // The panel that slides. Its position when a slide starts is taken as the end point, so it has
  // to be laid out where it should come to rest.
  engine::Ref<engine::RectTransform> windowRectT;
  engine::Ref<engine::RectTransform> _contentContainer;
  // In seconds of unscaled time, so the slide also runs while the game's time is stopped. Zero
  // puts the panel in place without a movement.
  float moveToCenterTime = 0.2f;
  engine::Ref<CurrenciesView> _currenciesView;
  engine::Ref<engine::ui::Button> _backgroundCloseButton;
  engine::Ref<engine::ui::Button> _openShopButton;
  engine::Ref<ObservedButton> _observedBackButton;
  // Both sounds are optional: an unset reference or an empty key plays nothing.
  std::optional<AssetReference> upgradeSoundRef;
  std::optional<AssetReference> mergeSoundRef;
  engine::Ref<DromakWindowCard> _dromakCardView;
  engine::Ref<engine::ui::Text> _dromakDescriptionText;
  engine::Color _upgradeAvailableColor = engine::Color::white();
  // Colours the price while the balance is short; the label above it is dimmed instead.
  engine::Color _upgradeUnavailableColor{1, 0.35f, 0.3f, 1};
  engine::Ref<engine::GameObject> _notEnoughToUpgradeButtonPanel;
  engine::Ref<engine::RectTransform> statsContainerT;
  // The template of one stat row: the icon, the stat's name and its value.
  engine::Ref<MDrawer> statDrawerTemplate;

  ~DromakWindowView() override;

  void InstallBindings(std::shared_ptr<IStatIconProvider> statIconProvider,
                       std::shared_ptr<IDromakWindowHost> host, std::shared_ptr<IHeroDromakSource> heroSource,
                       std::shared_ptr<IDromaksStorage> dromaksStorage,
                       std::shared_ptr<IDromakPopupTooltipController> dromakPopupTooltipController,
                       std::shared_ptr<IDromakRarityDetailsProvider> rarityDetailsProvider,
                       std::shared_ptr<IDromakLocalizationProvider> dromakLocalization,
                       std::shared_ptr<IStatsLocalizationProvider> statsLocalizationProvider,
                       engine::di::Optional<ITutorialController> tutorialController);
  using InjectMethod = engine::di::Method<&DromakWindowView::InstallBindings>;

  // A shown window loads and draws the new card at once, without sliding in again.
  void Open(DromakWindowData value) override;
  // Also what the back, background and shop buttons end in, so each way of closing passes through
  // Show(false).
  void Hide() { Show(false); }
  DromakWindowCard* DromakCardView() const { return _dromakCardView.get(); }
  // The shown card; none until a card was loaded. It stays after the window hides.
  const DromakCard* ShownCard() const { return _hasCard ? &_dromakCard : nullptr; }
  // Rows of the last draw. DrawStats destroys them and builds new ones, so a row kept from here
  // does not survive a redraw.
  const std::vector<engine::Ref<MDrawer>>& StatDrawers() const { return statDrawers; }
  bool IsSliding() const { return _slide.IsRunning(); }

  // Either window's accessors.
  bool IsRootActive() const override { return rootIsActive(); }
  engine::Event<const ScreenEvent&>& ScreenEvents() override { return OnEvent; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override {
    return _onDromakChanged;
  }
  engine::Ref<engine::RectTransform> ClassIconRect() const override;
  engine::Ref<engine::RectTransform> RankButtonRect() const override;
  // Always empty for this window, so code that works with the interface has to check the result
  // before using it.
  engine::Ref<engine::RectTransform> SkillsTabRect() const override { return {}; }
  engine::Ref<MButton_Click> UpgradeButton() const override;
  engine::Ref<engine::ui::Button> RankButton() const override;
  void ShowWindow(bool show) override { Show(show); }
  void OpenWindow(DromakWindowData value) override { Open(std::move(value)); }

  // Both actions do nothing until a card has been loaded, and both raise OnDromakChanged only when
  // the card really changed.
  void LevelUp();
  void Merge();
  void DrawWindow();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;

  // Loads the window data's card; false (logged) when it is not owned.
  bool LoadCard();
  void DrawCardBlock();
  void DrawUpgradeCost();
  void DrawStats();
  void DrawDescription();

  // Services set by InstallBindings. Any of them may be null, in which case the part of the window
  // that needs it is skipped.
  std::shared_ptr<IStatIconProvider> _statIconProvider;
  std::shared_ptr<IDromakWindowHost> _host;
  std::shared_ptr<IHeroDromakSource> _heroSource;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IDromakPopupTooltipController> _dromakPopupTooltipController;
  std::shared_ptr<IDromakRarityDetailsProvider> _rarityDetailsProvider;
  std::shared_ptr<IDromakLocalizationProvider> _dromakLocalization;
  std::shared_ptr<IStatsLocalizationProvider> _statsLocalizationProvider;
  std::shared_ptr<ITutorialController> _tutorialController;

  // Set by the first successful load and not cleared on hiding, so handlers that draw also ask
  // whether the window is active.
  bool _hasCard = false;
  // The window's own copy, written back to the storage after each level-up or merge. Its address
  // is handed to the tooltip controller, so it should be assigned in place and not moved to
  // another object.
  DromakCard _dromakCard;
  std::vector<engine::Ref<MDrawer>> statDrawers;

 private:
  void OnRewardReceived(EItemType type);
  void OnHeroChanged();
  void OnRosterReplaced();
  void StartSlide();
  void StopSlide();

  engine::Event<const Analytics::Data::DromaksDetails&> _onDromakChanged;
  // Zero means not subscribed. The shop and close tokens live from Awake to OnDestroy, the others
  // from OnEnable to OnDisable. `_reward`, `_hero` and `_roster` together also tell whether the
  // window is listening.
  engine::SubscriptionToken _shopClick = 0, _closeClick = 0, _mergeClick = 0, _backClick = 0, _reward = 0,
                            _hero = 0, _roster = 0;
  // Remembers the resting position of a running slide, so StopSlide can put the panel there when
  // the window hides or changes its card halfway.
  DromakWindowSteps::WindowSlide _slide;
};
