#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/MinigameEndedEventData.h"
#include "startup/foundation/Initializables.h"

class IAdOfferController;
class IAdsController;
class IItemVisualProvider;
class IMinigameBoard;
class IMinigameHubController;
class IMinigameResultPopup;
class IMinigameResultViews;
class IMinigameTicketsController;
class IMinigameWinBanner;
class IPremiumService;
class IRemoteAssetsManager;
class IRewardPopupDetails;
class ItemVisual;

// Turns each ended mini-game into what the player sees: a win opens with the title banner, may offer to
// multiply the prize for an ad, and shows the prize (the contents of a box) in the result popup; a loss shows
// the lose popup. Under the result it offers play again, the big close, or a ticket for a rewarded ad once
// per stretch between two closes. Results are shown one after another, in the order the hub published them.
class MinigameUIController final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IMinigameResultViews, IMinigameHubController, IMinigameTicketsController,
                                  engine::di::Lazy<IItemVisualProvider>, engine::di::Lazy<IRewardPopupDetails>,
                                  engine::di::Lazy<IAdOfferController>, IAdsController, IPremiumService,
                                  IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  static constexpr const char* PrizeKey = "Main/title.prize";
  static constexpr const char* WinMediatorKey = "Main/transition.fight.win";
  static constexpr std::int32_t MaxAdsInRow = 1;
  static constexpr const char* ContentLabel = "feature_result";
  static constexpr const char* TicketRewardId = "MinigameTicket";

  MinigameUIController(std::shared_ptr<IMinigameResultViews> views, std::shared_ptr<IMinigameHubController> hub,
                       std::shared_ptr<IMinigameTicketsController> tickets,
                       engine::di::Lazy<IItemVisualProvider> visualProvider,
                       engine::di::Lazy<IRewardPopupDetails> popupDetails,
                       engine::di::Lazy<IAdOfferController> adController, std::shared_ptr<IAdsController> adsController,
                       std::shared_ptr<IPremiumService> premiumService,
                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IMinigameBoard> board);
  ~MinigameUIController() override;

  void Initialize() override;
  void Dispose() override;

  void OnMinigameEnded(const MinigameEndedEventData& result);
  void OnAgainClicked();
  void OnCloseClicked();
  void OnWatchAdClicked();

  std::int32_t AdsShownInRow() const { return _adsShownInRow; }
  // The analytics detail of a mini-game, Error for a type without one.
  static EMechanicDetail DetailOf(EMinigameType type);

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<IMinigameResultPopup*> EnsureViewLoadedAsync();
  engine::Task<IMinigameWinBanner*> EnsureMediatorLoadedAsync();
  engine::Task<> RunQueueAsync();
  engine::Task<> ShowResultAsync(MinigameEndedEventData result);
  engine::Task<> LoseFlowAsync(IMinigameResultPopup* popup);
  engine::Task<> LootboxFlowAsync(IMinigameResultPopup* popup, const MinigameEndedEventData& result);
  engine::Task<> SingleRewardFlowAsync(IMinigameResultPopup* popup, const MinigameEndedEventData& result,
                                       std::shared_ptr<const ItemVisual> defaultVisual);
  void ChooseButtons();
  void GrantAdTicket(EMechanicDetail detail);
  void BindPopup(IMinigameResultPopup* popup);
  // A popup or banner that is a scene object goes with its content: once destroyed it is let go here, so
  // the next result loads it again instead of reaching a dead object.
  void ForgetReleasedViews();
  // True when `popup` is no longer the live result popup (released, or the controller disposed): a flow that
  // awaited something stops there instead of drawing on it.
  bool PopupReleased(IMinigameResultPopup* popup);

  std::shared_ptr<IMinigameResultViews> _views;
  std::shared_ptr<IMinigameHubController> _hub;
  std::shared_ptr<IMinigameTicketsController> _tickets;
  engine::di::Lazy<IItemVisualProvider> _visualProvider;
  engine::di::Lazy<IRewardPopupDetails> _popupDetails;
  engine::di::Lazy<IAdOfferController> _adController;
  std::shared_ptr<IAdsController> _adsController;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IMinigameBoard> _board;

  IMinigameResultPopup* _view = nullptr;
  IMinigameWinBanner* _mediatorView = nullptr;
  // True once the held view was destroyed; empty for a view that is no scene object.
  std::function<bool()> _viewGone;
  std::function<bool()> _mediatorGone;
  std::optional<engine::Task<IMinigameResultPopup*>> _viewLoadTask;
  std::optional<engine::Task<IMinigameWinBanner*>> _mediatorLoadTask;
  engine::rx::Disposable _endedSubscription;
  std::int32_t _adsShownInRow = 0;
  // Results wait here until the popup is there and the one before them has been shown.
  std::deque<MinigameEndedEventData> _queue;
  bool _ready = false;
  bool _running = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::CancellationTokenSource _cts;
  bool _disposed = false;
};
