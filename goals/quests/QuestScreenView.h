#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/TutorialFocusTarget.h"

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "features/taxi/ITaxiAvailabilityProvider.h"
#include "features/taxi/ITaxiDataProvider.h"
#include "features/taxi/ITaxiStorage.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "ui/IViewProvider.h"

class ObservedButton;
class SpriteListDB;
namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

// The details window of one goal with rewards: title, description, picture, progress, rewards and the
// buttons that claim them. A quest may instead be claimed by paying its goal value (pay and get). While it
// is open the HUD is in its tile state.
class QuestScreenView : public UIScreen {
 public:
  static constexpr const char* claimXKey = "Main/claim_x";
  static constexpr const char* PayAndGetRewardKey = "Main/pay.and.get.reward";
  // The price colour while the balance does not cover it.
  static constexpr const char* ShortPriceColor = "#DD4B34";

  // Set by the view's template; the optional ones may stay unset.
  AssetReference questEventImagesAssetRef;
  engine::Ref<ObservedButton> claimRewardButton;
  engine::Ref<ObservedButton> claimDoubleRewardButton;
  engine::Ref<ObservedButton> _payAndGetRewardButton;
  engine::Ref<ObservedButton> _taxiButton;
  engine::Ref<ObservedButton> _devCompleteButton;
  engine::Ref<ObservedButton> _backgroundCloseButton;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> _progressTitleText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> descrText;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Text> _devIdDisplay;
  engine::Ref<engine::ui::Text> _doubleRewardButtonText;
  engine::Ref<engine::ui::Text> _payAndGetRewardText;
  engine::Ref<engine::ui::Slider> progressbarSlider;
  engine::Ref<engine::ui::CanvasGroup> infoGroup;
  engine::Ref<engine::GameObject> completeImageGroup;
  engine::Ref<engine::GameObject> completeGroup;
  engine::Ref<engine::GameObject> _rewardsPanel;
  engine::Ref<engine::GameObject> _taxiTooltip;
  engine::Ref<engine::ui::Text> _taxiPriceText;
  engine::Ref<engine::ui::Image> questImage;
  engine::Ref<engine::GameObject> _devViewBackground;
  engine::Ref<engine::ui::Image> _doubleRewardButtonBackground;
  engine::Ref<engine::ui::Image> _doubleRewardButtonIcon;
  engine::Ref<engine::GameObject> _doubleRewardButtonFade;
  engine::Color _simpleTextColor{1, 1, 1, 1};
  engine::Color _PremiumTextColor{1, 0.84f, 0.3f, 1};
  engine::Color _normalSpriteColor{0.25f, 0.55f, 0.9f, 1};
  engine::Color _premiumSpriteColor{0.15f, 0.12f, 0.1f, 1};

  static constexpr float TaxiTipShowHideDuration = 0.2f;
  static constexpr float TaxiTipVisibilityDuration = 5;

  // Raised after every close.
  engine::Event<> Hidden;

  void Construct(engine::di::Optional<IAdsController> adsController,
                 engine::di::Optional<IViewProvider> viewProvider,
                 engine::di::Optional<IRewardContainerRenderer> rewardContainerRenderer,
                 engine::di::Optional<IPremiumService> premiumService, engine::di::Optional<IHeroStorage> heroStorage,
                 engine::di::Optional<ILocalization> localization,
                 engine::di::Optional<IQuestLocalizationProvider> questLocalizationProvider,
                 engine::di::Optional<IQuestDataProvider> questDataProvider,
                 engine::di::Optional<IDromakLocalizationProvider> dromakLocalizationProvider,
                 engine::di::Optional<ITaxiAvailabilityProvider> taxiAvailabilityProvider,
                 engine::di::Optional<ITaxiDataProvider> taxiDataProvider,
                 engine::di::Optional<ITaxiStorage> taxiStorage,
                 engine::di::Optional<IRemoteAssetsManager> remoteAssetsManager);
  using InjectMethod = engine::di::Method<&QuestScreenView::Construct>;

  // Opens the window for `data`; its picture and reward line follow when they are ready.
  void Open(ScreenWithRewardsData data);
  void Hide();
  static bool IsCompleted(const ScreenWithRewardsData& data) { return data.progress >= 1; }
  // The claim button while it is shown; none otherwise.
  std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget();
  // The image database of type T (a sprite list), loaded once; the window holds one reference to it.
  template <class T>
  static engine::Task<std::shared_ptr<const T>> LoadImagesDbAsync(engine::Ref<QuestScreenView> self);

  const ScreenWithRewardsData& currentData() const { return _currentData; }
  bool imagesDbLoaded() const { return _imagesDb != nullptr; }

 protected:
  void Init() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  virtual engine::Task<> SetImage(ScreenWithRewardsData data);
  virtual engine::Task<> RenderRewards(ScreenWithRewardsData data);
  virtual void HandleDevView();
  virtual void DevCompleteItem();
  void HandlePayAndGetRewardQuest(const ScreenWithRewardsData& data);
  void RenderTaxiPanel();
  // Plays the taxi tip once: in, five seconds, out.
  engine::Task<> ShowTaxiTip();
  // Closes the window and opens the taxi's tile choice for the shown quest.
  engine::Task<> OnTaxiRideRequested();
  void OnClaimRewardRequested(const ScreenWithRewardsData& data);

 private:
  std::string GoalItemText(const ScreenWithRewardsData& data);
  // Draws the pay-and-get price and state from the balance; false when the balance is short or the goal
  // item names no currency.
  bool DrawPayAndGetPrice(const ScreenWithRewardsData& data);
  void DisposeClicks();

  std::shared_ptr<IAdsController> _adsController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRewardContainerRenderer> _rewardContainerRenderer;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IQuestLocalizationProvider> _questLocalizationProvider;
  std::shared_ptr<IQuestDataProvider> _questDataProvider;
  std::shared_ptr<IDromakLocalizationProvider> _dromakLocalizationProvider;
  std::shared_ptr<ITaxiAvailabilityProvider> _taxiAvailabilityProvider;
  std::shared_ptr<ITaxiDataProvider> _taxiDataProvider;
  std::shared_ptr<ITaxiStorage> _taxiStorage;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;

  ScreenWithRewardsData _currentData;
  bool _isQuestCompleted = false;
  engine::rx::Disposable _subscription;
  engine::rx::Disposable _payAndGetSubscription;
  engine::rx::Disposable _doubleRewardsSubscription;
  std::shared_ptr<const SpriteListDB> _imagesDb;
};
