#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IAdOfferController.h"
#include "startup/foundation/Initializables.h"

class IAdOfferRewardView;
class IAdOfferRewardViews;
class IAdPermissionController;
class IAdRewardController;
class IAdsController;
class IBlockingUiState;
class IDemandLoader;
class IHudState;
class IItemVisualProvider;
class ILocalization;
class IPremiumService;
class IRemoteAssetsManager;
class IRewardAdSettingsProvider;
class IRewardPopupDetails;

// The reward multiplier popup right after a reward was granted: it shows the reward and offers to multiply
// it for a rewarded ad (or at once under premium), runs the multiplication through the ad reward trade
// and, when asked, shows the result in the same popup. The caller grants the base reward itself.
class AdOfferController final : public IAdOfferController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* ResultUiLabel = "feature_result";
  static constexpr const char* BlockingUiId = "AdOfferPopup";
  static constexpr const char* ButtonAdKey = "PopupInfo/ad.multiply";
  static constexpr const char* ButtonPremKey = "PopupInfo/ad.multiply_prem";
  static constexpr const char* TopKey = "Main/title.prize";

  using Inject = engine::di::Deps<IAdPermissionController, IRewardAdSettingsProvider, IAdRewardController,
                                  IAdOfferRewardViews, IRemoteAssetsManager, IDemandLoader,
                                  engine::di::Lazy<IItemVisualProvider>, engine::di::Lazy<IRewardPopupDetails>,
                                  engine::di::Lazy<IPremiumService>, IAdsController, ILocalization,
                                  IBlockingUiState, IHudState>;
  using Interfaces = engine::di::Implements<IAdOfferController, IInitializable, engine::IDisposable>;

  AdOfferController(std::shared_ptr<IAdPermissionController> permission,
                    std::shared_ptr<IRewardAdSettingsProvider> settings, std::shared_ptr<IAdRewardController> adReward,
                    std::shared_ptr<IAdOfferRewardViews> viewProvider,
                    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                    std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IItemVisualProvider> visualProvider,
                    engine::di::Lazy<IRewardPopupDetails> popupDetails, engine::di::Lazy<IPremiumService> premiumService,
                    std::shared_ptr<IAdsController> adsController, std::shared_ptr<ILocalization> localizationProvider,
                    std::shared_ptr<IBlockingUiState> blockingUiState, std::shared_ptr<IHudState> hudState);
  ~AdOfferController() override;

  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerPtr reward,
                                                                                EAdTarget target,
                                                                                const CurrencyOpArgs& args,
                                                                                bool showResultInSameWindow) override;
  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerList rewards,
                                                                                EAdTarget target,
                                                                                std::vector<CurrencyOpArgs> args,
                                                                                bool showResultInSameWindow) override;
  // No custom offer exists: logs and shows nothing.
  engine::Task<> ShowCustomOffer(EAdTarget target);
  // Hides the popup at once, when there is one, and marks it closed.
  void Hide();

  void Initialize() override;
  void Dispose() override;

  // The multiplier as the buttons write it: one decimal at most, a half going to the even digit.
  static std::string MultiplierText(float multiplier);
  // The label with the multiplier in its "{0}", or else in its "{multiplier}".
  static std::string WithMultiplier(std::string label, const std::string& multiplier);

 private:
  struct Offer {
    RewardContainerList rewards;
    EAdTarget target{};
    bool canMultiply = false;
    bool hasPremium = false;
    bool showFailed = false;
    bool shown = false;
  };

  engine::Task<> StartAsync();
  engine::Task<> OpenAsync(std::shared_ptr<Offer> offer);
  engine::Task<> ShowResultAsync(const RewardContainerList& result);
  engine::Task<int> WaitForChoice();
  // The popup still standing, or null.
  IAdOfferRewardView* View() const;
  void BindView(IAdOfferRewardView* view);
  void OnChoice(int choice);

  std::shared_ptr<IAdPermissionController> _permission;
  std::shared_ptr<IRewardAdSettingsProvider> _settings;
  std::shared_ptr<IAdRewardController> _adReward;
  std::shared_ptr<IAdOfferRewardViews> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::di::Lazy<IItemVisualProvider> _visualProvider;
  engine::di::Lazy<IRewardPopupDetails> _popupDetails;
  engine::di::Lazy<IPremiumService> _premiumService;
  std::shared_ptr<IAdsController> _adsController;
  std::shared_ptr<ILocalization> _localizationProvider;
  std::shared_ptr<IBlockingUiState> _blockingUiState;
  std::shared_ptr<IHudState> _hudState;
  engine::rx::CompositeDisposable _disposable;
  IAdOfferRewardView* _view = nullptr;
  IAdOfferRewardView* _boundView = nullptr;
  std::optional<engine::TaskCompletionSource<int>> _choice;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _disposed = false;
};
