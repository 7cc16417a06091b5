/*
 * Declares the controllers behind the raid's perk selection, perk list and perk purchase screens.
 * The purchase controller uses the selection controller to let the player pick what was bought,
 * while the list controller just shows the active perks. The selection and purchase controllers
 * run coroutines that outlast a call, so they keep state between events and must be owned by a
 * shared_ptr. The list controller holds nothing beyond its services.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidScreenController.h"

// These types are named here just as pointer or reference targets, so their full headers are
// needed in the source file and not by users of this one.
class IAdsController;
class IGameCurrencySpend;
class IPerkInfoBuilder;
class IPerksController;
class IPremiumService;
class IRaidMainDataProvider;
class IRaidStorage;
class RaidPerksForAdScreen;
class RaidPerksScreen;
class RaidPerksSelectionScreen;

// Offers perks in two modes: Show closes on a pick and reports nothing, WaitForSelection hands the
// pick to the awaiting caller. One choice can be pending at a time.
class PerksSelectionScreenController final : public IPerksSelectionScreenController,
                                             public std::enable_shared_from_this<PerksSelectionScreenController> {
 public:
  using Inject = engine::di::Deps<IRaidScreenController, IPerkInfoBuilder>;
  using Interfaces = engine::di::Implements<IPerksSelectionScreenController>;

  PerksSelectionScreenController(std::shared_ptr<IRaidScreenController> screens,
                                 std::shared_ptr<IPerkInfoBuilder> perkInfo);
  ~PerksSelectionScreenController() override;

  std::int32_t PerksCount() const override;
  void Show(const std::vector<PerkStack>& perks) override;
  // Yields no value when the list is empty, the screen is missing, the player closes it without a
  // pick, or a newer wait replaces this one. Callers must handle that case.
  engine::Task<std::optional<PerkInfo>> WaitForSelection(const std::vector<PerkStack>& perks) override;
  void Hide() override;

 private:
  bool TryShowScreen(const std::vector<PerkStack>& perks);
  void OnPerkSelected(const PerkInfo& info);
  void OnPerkSelectedForWait(const PerkInfo& info);
  void OnScreenClosed(ERaidScreenType type);
  void CompletePending(std::optional<PerkInfo> info);

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IPerkInfoBuilder> _perkInfo;
  // Null until a screen is shown and again after Hide.
  engine::Ref<RaidPerksSelectionScreen> _screen;
  // Holds a value exactly while a caller awaits a pick; CompletePending is the one place that
  // finishes and clears it.
  std::optional<engine::TaskCompletionSource<std::optional<PerkInfo>>> _selectionCompletionSource;
};

class PerksScreenController final : public IPerksScreenController {
 public:
  using Inject = engine::di::Deps<IPerksController, IRaidScreenController, IPerkInfoBuilder>;
  using Interfaces = engine::di::Implements<IPerksScreenController>;

  PerksScreenController(std::shared_ptr<IPerksController> perks, std::shared_ptr<IRaidScreenController> screens,
                        std::shared_ptr<IPerkInfoBuilder> perkInfo);

  void Show() override;
  void Hide() override;

  // Types in the order they first appear, each type's stacks from the rarest; equal stacks keep their order.
  static std::vector<PerkStack> SortPerksForDisplay(const std::vector<PerkStack>& perks);

 private:
  std::shared_ptr<IPerksController> _perks;
  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IPerkInfoBuilder> _perkInfo;
};

// Sells extra perks up to the raid's limit. The counts live in the raid storage and the limit in
// the main data, so neither is cached here.
class PerksForAdScreenController final : public IPerksForAdScreenController,
                                         public std::enable_shared_from_this<PerksForAdScreenController> {
 public:
  static constexpr const char* Placement = "RaidAdsPerk";

  using Inject = engine::di::Deps<IRaidScreenController, IPerksController, IPerksSelectionScreenController,
                                  IRaidMainDataProvider, IRaidStorage, IAdsController, IPremiumService,
                                  IGameCurrencySpend>;
  using Interfaces = engine::di::Implements<IPerksForAdScreenController>;

  PerksForAdScreenController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IPerksController> perks,
                             std::shared_ptr<IPerksSelectionScreenController> selection,
                             std::shared_ptr<IRaidMainDataProvider> mainData, std::shared_ptr<IRaidStorage> storage,
                             std::shared_ptr<IAdsController> ads, std::shared_ptr<IPremiumService> premium,
                             std::shared_ptr<IGameCurrencySpend> spend);
  ~PerksForAdScreenController() override;

  // Raised after a successful rewarded ad and before the perk is chosen; a currency purchase does
  // not raise it.
  engine::Event<>& OnAdsPerkReceived() override { return _onAdsPerkReceived; }
  bool IsAvailable() const override;
  // The difference is not clamped: if the configured limit drops to 2 after 3 purchases, this
  // gives -1.
  std::int32_t AdsLeft() const override { return AdsMax() - AdsBought(); }
  void Show() override;
  void Hide() override;

  std::int32_t AdsBought() const;
  // Overwrites the stored total rather than adding to it; GrantPerk passes the old value plus one.
  void SetAdsBought(std::int32_t value);
  std::int32_t AdsMax() const;

 private:
  void UpdatePriceButton();
  void UpdateCounter();
  void OnScreenClosed(ERaidScreenType type);
  void HandleCurrencyPurchase();
  void HandleAdPurchase();
  engine::Task<> CurrencyPurchaseAsync();
  engine::Task<> AdPurchaseAsync();
  // Call it once per completed purchase, since it raises the stored counts before it looks for an
  // offer.
  engine::Task<> GrantPerk();

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IPerksController> _perks;
  std::shared_ptr<IPerksSelectionScreenController> _selection;
  std::shared_ptr<IRaidMainDataProvider> _mainData;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IAdsController> _ads;
  std::shared_ptr<IPremiumService> _premium;
  std::shared_ptr<IGameCurrencySpend> _spend;
  engine::Ref<RaidPerksForAdScreen> _screen;
  // Read from the main data on each Show, so the amount charged matches the price last put on the
  // button.
  std::int32_t _usdPrice = 0;
  engine::Event<> _onAdsPerkReceived;
  // One ad or payment at a time: taps while one runs start nothing.
  bool _purchaseInFlight = false;
};
