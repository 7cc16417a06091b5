#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMinigameController.h"
#include "features/minigames/IMinigameHubController.h"
#include "ui/EGameUIState.h"
#include "startup/foundation/Initializables.h"

class IBoardHud;
class IDemandLoader;
class IHudState;
class ILocalization;
class ILocationFocusController;
class IMiniGamesDataProvider;
class IMiniGamesMenuView;
class IMinigameBoard;
class IMinigameHubViews;
class IMinigameTicketsController;
class IRemoteAssetsManager;
class IRewardController;
class IRewardPopupDetails;
class IWidgetSlotsController;
class SlotWidgetView;

// Opens the mini-games once their content and the hub are ready, charges one ticket per played attempt,
// grants the attempt's reward silently and republishes every game's start and result. It places the
// tickets widget in the HUD slot "Minigames" and opens the menu from it.
class MinigameHubController final : public IMinigameHubController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IMinigameTicketsController, IMinigameHubViews, engine::di::Lazy<IRewardPopupDetails>,
                                  engine::di::Lazy<IRewardController>,
                                  engine::di::Lazy<engine::di::List<IMinigameController>>, IWidgetSlotsController,
                                  IMiniGamesDataProvider, ILocalization, ILocationFocusController,
                                  IRemoteAssetsManager, IDemandLoader, IHudState, engine::di::Lazy<IBoardHud>,
                                  IMinigameBoard>;
  using Interfaces = engine::di::Implements<IMinigameHubController, IInitializable, engine::IDisposable>;

  static constexpr const char* SlotId = "Minigames";
  static constexpr const char* MenuContentLabel = "feature_minigames";
  static constexpr const char* ResultContentLabel = "feature_result";

  MinigameHubController(std::shared_ptr<IMinigameTicketsController> tickets, std::shared_ptr<IMinigameHubViews> views,
                        engine::di::Lazy<IRewardPopupDetails> popupDetails,
                        engine::di::Lazy<IRewardController> rewardController,
                        engine::di::Lazy<engine::di::List<IMinigameController>> minigames,
                        std::shared_ptr<IWidgetSlotsController> widgetSlots,
                        std::shared_ptr<IMiniGamesDataProvider> data, std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ILocationFocusController> focus,
                        std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IDemandLoader> demandLoader,
                        std::shared_ptr<IHudState> hudState, engine::di::Lazy<IBoardHud> boardHud,
                        std::shared_ptr<IMinigameBoard> board);
  ~MinigameHubController() override;

  void Initialize() override;
  void Dispose() override;

  engine::Event<>& OnLeaved() override { return _onLeaved; }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return _ended.AsObservable(); }
  engine::rx::Observable<EMinigameType> Begun() override { return _begun.AsObservable(); }
  const std::vector<EMinigameType>& ConnectedMinigames() const override { return _connectedTypes; }
  bool CanStart() const override;
  std::optional<EMinigameType> CurrentMinigame() const override;
  bool IsMenuOpen() const override;
  void OpenMenu() override { OnWidgetClicked(); }
  std::optional<RewardNodeList> ForceEnd(const MinigameEndedEventData& eventData) override;
  void Open(EMinigameType minigameType, std::string_view from, bool isFree) override;
  void Retry() override;
  void Close() override;
  engine::Event<const MinigamesDetails&>& OnMinigamesResultReady() override { return _onResultReady; }
  std::shared_ptr<IMinigameController> Controller(EMinigameType type) const override;

  bool IsReady() const { return _isReady; }
  // What the widget shows: the count, and the time to the next ticket below the cap (zero hides it).
  void RefreshWidget();
  // The widget's tap: opens the menu once the content and the hub are ready.
  void OnWidgetClicked();

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<> DelayedHudPartAsync(engine::CancellationToken token);
  engine::Task<> RegisterWidgetAsync(engine::CancellationToken token);
  // One try at the menu and at the wheel's canvas; null when it failed, so the back-off tries again.
  engine::Task<IMiniGamesMenuView*> LoadMenuAttemptAsync();
  engine::Task<std::shared_ptr<const void>> LoadCanvasAttemptAsync();
  void OpenLoaded(EMinigameType minigameType, const std::string& from, bool isFree);
  void OnMenuSelected(EMinigameType type);
  // The loaded menu while its view lives; null before it loads and once it is destroyed.
  IMiniGamesMenuView* Menu() const;
  void OnHudStateChanged(EGameUIState state);
  void OnBegun(EMinigameType type);
  void OnEnded(const MinigameEndedEventData& record);
  void OnLeave();
  std::optional<RewardNodeList> ClaimSilently(const std::shared_ptr<const RewardContainer>& reward,
                                              EMechanicDetail detail);
  void SetupActive(const std::string& source);
  std::vector<std::string> Labels() const;

  std::shared_ptr<IMinigameTicketsController> _tickets;
  std::shared_ptr<IMinigameHubViews> _views;
  engine::di::Lazy<IRewardPopupDetails> _popupDetails;
  engine::di::Lazy<IRewardController> _rewardController;
  std::vector<std::shared_ptr<IMinigameController>> _minigames;
  std::vector<EMinigameType> _connectedTypes;
  std::shared_ptr<IWidgetSlotsController> _widgetSlots;
  std::shared_ptr<IMiniGamesDataProvider> _data;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<ILocationFocusController> _focus;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IHudState> _hudState;
  engine::di::Lazy<IBoardHud> _boardHud;
  std::shared_ptr<IMinigameBoard> _board;

  std::shared_ptr<IMinigameController> _active;
  IMiniGamesMenuView* _menu = nullptr;
  // The menu is a view on the HUD's scene: once that object is destroyed (a scene teardown before this
  // controller is disposed) the pointer is not read again.
  engine::Ref<engine::Component> _menuLife;
  bool _menuIsComponent = false;
  SlotWidgetView* _widget = nullptr;
  engine::rx::Disposable _widgetRefresh;
  std::vector<engine::rx::Disposable> _subscriptions;
  engine::Event<EGameUIState>* _hudStateEvent = nullptr;
  engine::SubscriptionToken _hudStateToken = 0;
  engine::rx::Subject<MinigameEndedEventData> _ended;
  engine::rx::Subject<EMinigameType> _begun;
  engine::Event<> _onLeaved;
  engine::Event<const MinigamesDetails&> _onResultReady;
  engine::CancellationTokenSource _cts;
  bool _isReady = false;
  bool _disposed = false;
};
