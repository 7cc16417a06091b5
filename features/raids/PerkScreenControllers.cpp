/*
 * Drives three raid screens: the choice of one perk from an offer, the list of active perks, and
 * the purchase of an extra perk with an ad or currency. A successful purchase is counted in the
 * raid storage first, then an offer is drawn and handed to the selection controller, whose task
 * resumes the grant once the player picks or closes the screen. The picked perk is added through
 * the perks controller. Screen events are subscribed on show and dropped on close or destruction,
 * and the coroutines hold a shared pointer to their controller while they wait.
 */
#include "features/raids/PerkScreenControllers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "economy/currency/CurrencyContainer.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/offers/IAdsController.h"
#include "features/raids/IPerkInfoBuilder.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "features/raids/IReadOnlyRaidMainData.h"
#include "features/raids/RaidRequestInFlight.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/shop/IGameCurrencySpend.h"
#include "features/shop/IPremiumService.h"


PerksSelectionScreenController::PerksSelectionScreenController(std::shared_ptr<IRaidScreenController> screens,
                                                               std::shared_ptr<IPerkInfoBuilder> perkInfo)
    : _screens(std::move(screens)), _perkInfo(std::move(perkInfo)) {}

// The events hold handlers bound to this object, so they must be dropped before it goes; the
// screen and the screen controller may outlive it.
PerksSelectionScreenController::~PerksSelectionScreenController() {
  _screens->OnScreenClosed().UnsubscribeAll(this);
  if (_screen) _screen->OnPerkSelected.UnsubscribeAll(this);
}

// Tells callers how many perks to draw, taken from the cards on the screen itself. It gives 0
// while the screen does not exist.
std::int32_t PerksSelectionScreenController::PerksCount() const {
  const auto screen = _screens->GetScreen<RaidPerksSelectionScreen>(ERaidScreenType::PerksSelectionScreen);
  return screen ? screen->CardsCount() : 0;
}

// Shared start of Show and WaitForSelection. An empty list is refused before the screen opens, and
// after a true result _screen is set, so the callers use it without a null check.
bool PerksSelectionScreenController::TryShowScreen(const std::vector<PerkStack>& perks) {
  if (perks.empty()) {
    engine::Log::Error("[PerksSelectionScreenController] No perks to show!");
    return false;
  }
  _screens->ShowScreen(ERaidScreenType::PerksSelectionScreen);
  _screen = _screens->GetScreen<RaidPerksSelectionScreen>(ERaidScreenType::PerksSelectionScreen);
  if (!_screen) {
    engine::Log::Error("[PerksSelectionScreenController] Screen not found!");
    return false;
  }
  _screen->SetSelectablePerks(_perkInfo->Create(perks));
  return true;
}

engine::Task<std::optional<PerkInfo>> PerksSelectionScreenController::WaitForSelection(
    const std::vector<PerkStack>& perks) {
  // Keeps the controller alive while the coroutine is suspended; this needs the object to be owned
  // by a shared_ptr.
  auto self = shared_from_this();
  if (!TryShowScreen(perks)) co_return std::nullopt;
  // A choice still pending is replaced: it ends without a pick rather than waiting for ever.
  CompletePending(std::nullopt);
  engine::TaskCompletionSource<std::optional<PerkInfo>> source;
  // The member and the local stand for the same wait: CompletePending finishes the stored one, and
  // the task taken from the local one then yields the result.
  _selectionCompletionSource = source;
  // Removing the handler before adding it leaves one subscription when a wait follows another on
  // the same screen.
  _screen->OnPerkSelected.Unsubscribe(this, &PerksSelectionScreenController::OnPerkSelectedForWait);
  _screen->OnPerkSelected.Subscribe(this, &PerksSelectionScreenController::OnPerkSelectedForWait);
  // Closed without a pick (Escape, a tap outside): the wait ends with none.
  _screens->OnScreenClosed().Unsubscribe(this, &PerksSelectionScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &PerksSelectionScreenController::OnScreenClosed);
  engine::Task<std::optional<PerkInfo>> picked = source.Task();
  co_return co_await picked;
}

// Ends the current wait, or does nothing if there is none. The member is emptied before the result
// is set, so code resumed by that result can start a new wait without having its source wiped
// here.
void PerksSelectionScreenController::CompletePending(std::optional<PerkInfo> info) {
  if (!_selectionCompletionSource) return;
  auto source = std::move(*_selectionCompletionSource);
  _selectionCompletionSource.reset();
  source.TrySetResult(std::move(info));
}

void PerksSelectionScreenController::OnPerkSelectedForWait(const PerkInfo& info) {
  // The pick is copied because the reference may point into data of the screen, which is closed
  // below.
  const PerkInfo picked = info;
  if (_screen) _screen->OnPerkSelected.Unsubscribe(this, &PerksSelectionScreenController::OnPerkSelectedForWait);
  // The pick must be delivered before Hide: closing the screen leads to OnScreenClosed, which
  // would otherwise end the wait with no perk. Done in this order, the close finds nothing
  // pending.
  CompletePending(picked);
  Hide();
}

void PerksSelectionScreenController::OnScreenClosed(ERaidScreenType type) {
  // The event covers the other raid screens too, and closing one of those must not cancel the
  // choice.
  if (type != ERaidScreenType::PerksSelectionScreen) return;
  _screens->OnScreenClosed().Unsubscribe(this, &PerksSelectionScreenController::OnScreenClosed);
  CompletePending(std::nullopt);
}

void PerksSelectionScreenController::Show(const std::vector<PerkStack>& perks) {
  if (!TryShowScreen(perks)) return;
  _screen->OnPerkSelected.Unsubscribe(this, &PerksSelectionScreenController::OnPerkSelected);
  _screen->OnPerkSelected.Subscribe(this, &PerksSelectionScreenController::OnPerkSelected);
}

// In this mode a pick just closes the screen; no perk is added and no task is completed.
void PerksSelectionScreenController::OnPerkSelected(const PerkInfo&) { Hide(); }

void PerksSelectionScreenController::Hide() {
  if (_screen) {
    _screen->OnPerkSelected.Unsubscribe(this, &PerksSelectionScreenController::OnPerkSelected);
    // The reference is dropped before the close request, so handlers that run during the close see
    // no current screen. The request is sent even when no screen was held.
    _screen = nullptr;
  }
  _screens->CloseScreen(ERaidScreenType::PerksSelectionScreen);
}

PerksScreenController::PerksScreenController(std::shared_ptr<IPerksController> perks,
                                             std::shared_ptr<IRaidScreenController> screens,
                                             std::shared_ptr<IPerkInfoBuilder> perkInfo)
    : _perks(std::move(perks)), _screens(std::move(screens)), _perkInfo(std::move(perkInfo)) {}

void PerksScreenController::Show() {
  _screens->ShowScreen(ERaidScreenType::PerksScreen);
  const auto screen = _screens->GetScreen<RaidPerksScreen>(ERaidScreenType::PerksScreen);
  if (!screen) return;
  // Sorting comes first because the builder keeps the order it is given.
  screen->SetAvailablePerks(_perkInfo->Create(SortPerksForDisplay(_perks->GetActivePerks())));
}

void PerksScreenController::Hide() { _screens->CloseScreen(ERaidScreenType::PerksScreen); }

std::vector<PerkStack> PerksScreenController::SortPerksForDisplay(const std::vector<PerkStack>& perks) {
  std::vector<PerkStack> sorted = perks;
  std::map<EPerkType, std::size_t> rank;
  // emplace ignores a type that is already present, so a type keeps the rank of its first
  // appearance: types A, B, A give A rank 0 and B rank 1.
  for (const PerkStack& perk : sorted) rank.emplace(perk.Type, rank.size());
  std::stable_sort(sorted.begin(), sorted.end(), [&](const PerkStack& a, const PerkStack& b) {
    const std::size_t ra = rank.at(a.Type), rb = rank.at(b.Type);
    if (ra != rb) return ra < rb;
    // The higher rarity number goes first. With the ranks above, A Common, B Rare, A Epic becomes
    // A Epic, A Common, B Rare.
    return static_cast<int>(a.Rarity) > static_cast<int>(b.Rarity);
  });
  return sorted;
}

PerksForAdScreenController::PerksForAdScreenController(
    std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IPerksController> perks,
    std::shared_ptr<IPerksSelectionScreenController> selection, std::shared_ptr<IRaidMainDataProvider> mainData,
    std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IAdsController> ads,
    std::shared_ptr<IPremiumService> premium, std::shared_ptr<IGameCurrencySpend> spend)
    : _screens(std::move(screens)),
      _perks(std::move(perks)),
      _selection(std::move(selection)),
      _mainData(std::move(mainData)),
      _storage(std::move(storage)),
      _ads(std::move(ads)),
      _premium(std::move(premium)),
      _spend(std::move(spend)) {}

PerksForAdScreenController::~PerksForAdScreenController() { _screens->OnScreenClosed().UnsubscribeAll(this); }

std::int32_t PerksForAdScreenController::AdsBought() const { return _storage->PerksAdsBoughtCount(); }
void PerksForAdScreenController::SetAdsBought(std::int32_t value) { _storage->SetPerksAdsBoughtCount(value); }

// Without main data the limit is 0, which makes IsAvailable false and blocks both ways of buying.
std::int32_t PerksForAdScreenController::AdsMax() const {
  const auto data = _mainData->Data();
  return data ? data->AdvBuffCount() : 0;
}

// Ads and currency purchases count against the same limit. The second test keeps the player from
// paying when no perk is left to offer.
bool PerksForAdScreenController::IsAvailable() const { return AdsBought() < AdsMax() && _perks->HasSelectablePerks(); }

void PerksForAdScreenController::Show() {
  _screens->ShowScreen(ERaidScreenType::PerksForAdScreen);
  _screen = _screens->GetScreen<RaidPerksForAdScreen>(ERaidScreenType::PerksForAdScreen);
  if (!_screen) {
    engine::Log::Error("[PerksForAdScreenController] Screen not found!");
    return;
  }
  const auto data = _mainData->Data();
  _usdPrice = data ? data->AdvBuffPriceUSD() : 0;
  // Without a positive price the currency button is hidden and an error is logged, but the ad
  // button is still wired below.
  _screen->SetBuyButtonVisible(_usdPrice > 0);
  if (_usdPrice < 1) engine::Log::Error("[PerksForAdScreenController] AdvBuffPriceUSD is not set in Raid_Main config");
  UpdatePriceButton();
  UpdateCounter();
  // The screen may be shown again while old handlers are attached, so they are cleared first to
  // keep one per button.
  _screen->OnCurrencyPurchaseClicked.UnsubscribeAll(this);
  _screen->OnAdPurchaseClicked.UnsubscribeAll(this);
  _screen->OnCurrencyPurchaseClicked.Subscribe(this, &PerksForAdScreenController::HandleCurrencyPurchase);
  _screen->OnAdPurchaseClicked.Subscribe(this, &PerksForAdScreenController::HandleAdPurchase);
  _screens->OnScreenClosed().Unsubscribe(this, &PerksForAdScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &PerksForAdScreenController::OnScreenClosed);
}

void PerksForAdScreenController::UpdatePriceButton() {
  if (_screen) _screen->SetUsdButtonText(std::to_string(_usdPrice));
}

void PerksForAdScreenController::UpdateCounter() {
  // With a limit of 3 and 1 already bought, the counter receives 2 and 3.
  if (_screen) _screen->SetCounter(AdsLeft(), AdsMax());
}

void PerksForAdScreenController::OnScreenClosed(ERaidScreenType type) {
  if (type != ERaidScreenType::PerksForAdScreen) return;
  if (_screen) {
    _screen->OnCurrencyPurchaseClicked.UnsubscribeAll(this);
    _screen->OnAdPurchaseClicked.UnsubscribeAll(this);
  }
  _screens->OnScreenClosed().Unsubscribe(this, &PerksForAdScreenController::OnScreenClosed);
}

void PerksForAdScreenController::Hide() { _screens->CloseScreen(ERaidScreenType::PerksForAdScreen); }

void PerksForAdScreenController::HandleCurrencyPurchase() {
  // Availability is tested again at the tap, since the limit may have been reached since the
  // screen opened.
  if (_purchaseInFlight || !IsAvailable()) return;
  CurrencyPurchaseAsync().Forget();
}

void PerksForAdScreenController::HandleAdPurchase() {
  if (_purchaseInFlight || !IsAvailable()) return;
  AdPurchaseAsync().Forget();
}

engine::Task<> PerksForAdScreenController::CurrencyPurchaseAsync() {
  // Declared before the guard so that it is destroyed after it: the guard works on a member flag,
  // and the controller must still exist when the flag is released.
  auto self = shared_from_this();
  bool paid = false;
  {
    // The guard's block covers the payment and the start of the grant. The grant is not awaited,
    // so the flag is not held while the player is choosing.
    RaidRequestInFlight guard(_purchaseInFlight);
    engine::Task<bool> spending =
        _spend->SpendCurrency(CurrencyContainer::USD(_usdPrice), "raid_perk", "raid_perk_purchase", 0, "raid");
    paid = co_await spending;
    // The purchase is counted before the next tap can test the limit.
    if (paid) GrantPerk().Forget();
  }
}

engine::Task<> PerksForAdScreenController::AdPurchaseAsync() {
  auto self = shared_from_this();
  RaidRequestInFlight guard(_purchaseInFlight);
  // Active premium asks the ads service to skip the ad; the result must still report success
  // before a perk is granted.
  const bool skip = _premium && _premium->IsActive();
  engine::Task<RewardAdEvent> showing =
      _ads->ShowRewardedAsync(Placement, EMechanicName::Raid, EMechanicDetail::Ad, skip);
  const RewardAdEvent result = co_await showing;
  // A failed or abandoned ad ends here with nothing counted, and leaving the coroutine releases
  // the guard.
  if (!result.success) co_return;
  _onAdsPerkReceived.Raise();
  GrantPerk().Forget();
}

// Counts the purchase, then runs the choice. Bought and unclaimed both rise before the wait, so a
// paid perk stays on record if no pick follows: unclaimed goes from 0 to 1, returns to 0 after a
// pick, and stays 1 otherwise.
engine::Task<> PerksForAdScreenController::GrantPerk() {
  auto self = shared_from_this();
  SetAdsBought(AdsBought() + 1);
  _storage->SetPerksUnclaimedCount(_storage->PerksUnclaimedCount() + 1);
  std::vector<PerkStack> offered;
  if (!_perks->TryGetSelectablePerks(offered, _selection->PerksCount())) {
    engine::Log::Error("PerksForAdScreenController: No perks for selection!");
    co_return;
  }
  QA_TRACE(QaTraceRaid::RaidPerkOffer("ad", offered, _storage->PerksUnclaimedCount()));
  engine::Task<std::optional<PerkInfo>> choosing = _selection->WaitForSelection(offered);
  const std::optional<PerkInfo> info = co_await choosing;
  if (!info) {
    engine::Log::Error("PerksForAdScreenController: No perks selected!");
    co_return;
  }
  _perks->AddPerk(info->Type, info->Rarity, 1);
  // The count is read again instead of reusing the value from before the wait, because it may have
  // changed while the player was choosing.
  _storage->SetPerksUnclaimedCount(_storage->PerksUnclaimedCount() - 1);
  QA_TRACE(QaTraceRaid::RaidPerkChoose("ad", &*info, _storage->PerksUnclaimedCount()));
  Hide();
}
