/*
 * Connects the pass's rules to what the player sees: quest, unlock and view subscriptions lead in,
 * and button redraws, screen updates and purchase popups lead out. Other code enters through two
 * interfaces, one for the screen and one for purchases, whose methods return nothing to wait on;
 * loading and the purchase flows behind them are engine tasks. The object therefore keeps its
 * progress in fields: a readiness flag for loading, a shared flag for pass purchases, a separate
 * one for level purchases, and tokens for its event subscriptions.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/dromakpass/IDromakPassOfferPopups.h"
#include "features/passes/dromakpass/IDromakPassPurchaseFlows.h"
#include "features/passes/dromakpass/IDromakPassScreenController.h"
#include "startup/foundation/Initializables.h"
#include "ui/ReadinessSource.h"
#include "ui/UIScreen.h"

namespace sdk::store {
class IPaymentChannel;
}
// Forward declarations are enough because this header uses these types only through pointers,
// references and template arguments. Code that calls their members has to include the full
// headers.
struct ShopData;
class DromakPassScreenView;
class IDemandLoader;
class IDromakPassController;
class IDromakPassHud;
class IDromakPassQuests;
class IDromakPassStorage;
class IHudState;
class ILocalization;
class IModalPopupController;
class INotEnoughPopupController;
class IPlatformController;
class IQuestScreenController;
class IRemoteAssetsManager;
class ITooltipController;
class IViewProvider;

// The player's side of the seasonal Dromak pass: the HUD's PASS button (shown, badged, coloured, its
// first show reported once per save), the pass screen and its purchase popups. Once the game, the player
// data and the HUD are ready it starts the pass, then loads the screen's content and view, retrying 1, 2,
// 4 ... up to 60 s apart until they come or it is disposed.
class DromakPassScreenController final : public IDromakPassScreenController,
                                         public IDromakPassPurchaseFlows,
                                         public IInitializable,
                                         public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IDromakPassController, IViewProvider, IRemoteAssetsManager, IDemandLoader,
                                  engine::di::Lazy<IHudState>, engine::di::Lazy<IPlatformController>,
                                  engine::di::Lazy<IDromakPassHud>, engine::di::Lazy<IModalPopupController>,
                                  engine::di::Lazy<IDromakPassStorage>, engine::di::Lazy<INotEnoughPopupController>,
                                  engine::di::Lazy<ITooltipController>, engine::di::Lazy<ILocalization>,
                                  engine::di::Optional<sdk::store::IPaymentChannel>, engine::di::Lazy<IDromakPassQuests>,
                                  engine::di::Lazy<IDromakPassOfferPopups>>;
  using Interfaces = engine::di::Implements<IDromakPassScreenController, IDromakPassPurchaseFlows, IInitializable,
                                            engine::IDisposable>;

  static constexpr const char* DromakPassLabel = "feature_dromakPass";
  static constexpr const char* RegularPassTitleKey = "Main/battlepass.title.normal";
  // The same key as PassPlusDescriptionKey, so both passes share one text; changing that text
  // changes it for both. Giving them different texts needs a second key here.
  static constexpr const char* RegularPassDescriptionKey = "Main/battlepass.card.benefit.access";
  static constexpr const char* PassPlusTitleKey = "Main/battlepass.title.premium";
  static constexpr const char* PassPlusDescriptionKey = "Main/battlepass.card.benefit.access";
  static constexpr const char* PassGrantedTitleKey = "Main/battlepass.title.pass.granted";
  static constexpr const char* ExpBonusFormatKey = "Main/battlepass.card.benefit.exp";
  static constexpr const char* ExpBoostFormatKey = "Main/battlepass.card.benefit.exp.increase";
  static constexpr const char* BuyLevelDescriptionKey = "Main/battlepass.description.buy.level";
  static constexpr const char* BuyLevelTitleKey = "Main/battlepass.title.buy.level";
  static constexpr const char* LastDayWarningTitleKey = "Main/battlepass.warning.last_day.title";
  static constexpr const char* LastDayWarningTodayKey = "Main/battlepass.warning.last_day.today";
  static constexpr const char* LastDayWarningKey = "Main/battlepass.warning.last_day";
  static constexpr const char* BuyLevelGoal = "DromakPass_BuyLevel";

  // The parameters follow the order and the wrappers of Inject, so a new dependency goes into both
  // lists at the same place. The first four arrive as resolved pointers, the lazy ones are looked
  // up through their wrapper, and the payment channel may be absent.
  DromakPassScreenController(std::shared_ptr<IDromakPassController> dromakPassController,
                             std::shared_ptr<IViewProvider> viewProvider,
                             std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                             std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IHudState> game,
                             engine::di::Lazy<IPlatformController> userData, engine::di::Lazy<IDromakPassHud> hud,
                             engine::di::Lazy<IModalPopupController> modalPopupController,
                             engine::di::Lazy<IDromakPassStorage> dromakPassStorage,
                             engine::di::Lazy<INotEnoughPopupController> notEnoughPopupController,
                             engine::di::Lazy<ITooltipController> tooltipController,
                             engine::di::Lazy<ILocalization> localizationProvider,
                             engine::di::Optional<sdk::store::IPaymentChannel> prices,
                             engine::di::Lazy<IDromakPassQuests> quests,
                             engine::di::Lazy<IDromakPassOfferPopups> offers);
  ~DromakPassScreenController() override;

  void Initialize() override;
  void Dispose() override;
  void OpenDromakPassScreen() override;
  void CloseDromakPassScreen() override;
  void UpdateDromakPassScreen() override;
  void ClaimAllRewards() override;
  // This and ClaimReward belong to neither interface, so they can be called only through the
  // concrete class.
  void ClaimInfiniteRewards();
  // The position has the pair type that IDromakPassController::TryClaimReward takes, and that call
  // answers with a bool whether the claim succeeded.
  void ClaimReward(std::pair<std::int32_t, std::int32_t> position);

  // Returns nothing, so a caller cannot await the player's choice or the purchase; CanPurchase()
  // is what tells whether a pass purchase flow is still running.
  void OnPremiumClicked() override;
  void ShowBuyLevelConfirmation() override;
  // Reads only the shared flag. A level purchase has its own flag, _isBuyingLevel, which this
  // answer does not include.
  bool CanPurchase() const override { return *_canPurchase; }

  // For the tests, the cheats and the place holders: the loaded screen, null before.
  DromakPassScreenView* ScreenView() const { return _screenView.get(); }
  bool IsReady() const { return _passReadiness.IsReady(); }

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<> InitializeDelayed();
  void SubscribeToDromakPassButton();
  void SubscribeToQuestsUpdates(engine::CancellationToken token);
  void SubscribeToUnlockConditionEvents();
  // Closing the quest screen matters to the pass because its unlock is checked again then;
  // OnQuestScreenEvent takes the screen's events and CheckAndUpdateUnlockState is the check.
  void SubscribeToQuestScreenClose(engine::CancellationToken token);
  void SubscribeViewBindings();
  void OnDailiesUpdated();
  void OnQuestScreenEvent(const ScreenEvent& event);
  void CheckAndUpdateUnlockState();
  void OpenLoaded();
  void UpdateSeasonTimer();
  void UpdateDromakPassButton(bool canClaimReward);
  // Reporting once per save needs a mark that outlives the session, which IDromakPassStorage
  // offers as WasButtonFirstShown.
  void PlayButtonFirstShowEvent();
  void UpdateDromakPassButtonColor();
  void CloseAllPopupsAndTooltips();
  void OnInfoButtonClicked();
  bool HasUnclaimedQuests() const;

  // The purchase flows.
  engine::Task<> ShowPremiumPurchasePopup();
  // Takes a definite pass type, while IDromakPassOfferPopups::ShowSelection may answer none. A
  // closed offer therefore has to end the flow before this step; the offer popups themselves buy
  // nothing.
  engine::Task<> ProcessPremiumPurchase(EPremiumPurchaseType type);
  engine::Task<> ShowUpgradePurchasePopup();
  // The warning's answer is the task's bool, so it is known only after the task has been awaited.
  engine::Task<bool> ShowLastDayWarningPopup(std::int32_t days);
  engine::Task<> BuyLevelAsync();
  BattlepassPremiumSelectionParams CreatePremiumSelectionParams();
  BattlepassPremiumUpgradeParams CreatePremiumUpgradeParams();
  // The key's text with its "\n" sequences as line breaks; none for a key without a text.
  std::optional<std::string> GetLocalizedWithNewLines(const char* key) const;
  // Returns plain text, so unlike GetLocalizedWithNewLines its result type cannot tell a missing
  // text from an empty one.
  std::string Localized(const char* key) const;
  std::string GetPriceString(const ShopData& shopData) const;

  std::shared_ptr<IDromakPassController> _dromakPassController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IDemandLoader> _demandLoader;
  // Answers for the state of the game and its HUD, whereas _hud below hands out the pass button,
  // its badge and the quest screen.
  engine::di::Lazy<IHudState> _game;
  engine::di::Lazy<IPlatformController> _userAuthenticationController;
  engine::di::Lazy<IDromakPassHud> _hud;
  engine::di::Lazy<IModalPopupController> _modalPopupController;
  engine::di::Lazy<IDromakPassStorage> _dromakPassStorage;
  engine::di::Lazy<INotEnoughPopupController> _notEnoughPopupController;
  engine::di::Lazy<ITooltipController> _tooltipController;
  engine::di::Lazy<ILocalization> _localizationProvider;
  // Null when no payment channel is registered, because the dependency is optional; test it before
  // each use.
  std::shared_ptr<sdk::store::IPaymentChannel> _prices;
  engine::di::Lazy<IDromakPassQuests> _quests;
  engine::di::Lazy<IDromakPassOfferPopups> _offers;

  // A reference that reads empty once the quit has destroyed the view before the container is disposed.
  engine::Ref<DromakPassScreenView> _screenView;
  // Members are destroyed in reverse order of declaration, so this goes before _screenView and the
  // services above it. Keep that in mind when moving fields.
  engine::rx::CompositeDisposable _disposable;
  ReadinessFlag _passReadiness;
  engine::CancellationTokenSource _cts;
  // Not owned, and null until a quest screen is found; IDromakPassHud::QuestScreen() itself gives
  // null while there is no HUD.
  IQuestScreenController* _questScreenController = nullptr;
  // The HUD the quest screen above came from.
  std::shared_ptr<IDromakPassHud> _questScreenHud;
  // Holding the quests object here keeps it alive apart from the lazy _quests.
  std::shared_ptr<IDromakPassQuests> _heardQuests;
  // A token has meaning only for the event that issued it, so each subscription keeps its own, 0
  // until one is assigned.
  engine::SubscriptionToken _progressToken = 0;
  engine::SubscriptionToken _levelUpToken = 0;
  engine::SubscriptionToken _questsToken = 0;
  engine::SubscriptionToken _questScreenToken = 0;
  engine::SubscriptionToken _infoToken = 0;
  bool _busSubscribed = false;
  // Shared with the purchase flows' latches, which may outlive the controller.
  std::shared_ptr<bool> _canPurchase = std::make_shared<bool>(true);
  // A plain member, unlike _canPurchase, so code that may outlive the controller must not touch
  // it.
  bool _isBuyingLevel = false;
  bool _started = false;
  bool _isDisposed = false;
};
