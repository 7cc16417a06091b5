// The pass screen's purchase flows: the pass selection or the upgrade behind the premium button, the
// warning on a season's last day and the confirmation of a level bought for dollars.
#include <cmath>
#include <exception>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "core/ILocalization.h"
#include "core/playevents/ShopData.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/passes/dromakpass/DromakPassScreenController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "features/shop/INotEnoughPopupController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IModalPopupController.h"
#include "ui/items/ItemCommonVisualData.h"

// Named rather than anonymous: the latch lives in coroutine frames of the controller's members.
namespace dromak_pass_flows {

// Gives the purchase flag back when a flow ends, however it ends. It shares the flag rather than pointing
// into the controller: a flow still waiting when the game ends is torn down after the controller is gone.
class PurchaseLatch {
 public:
  // Lowers the flag for the whole life of the latch. The constructor does not test it, so the
  // caller must have checked that no other purchase is running.
  explicit PurchaseLatch(std::shared_ptr<bool> canPurchase) : _canPurchase(std::move(canPurchase)) {
    *_canPurchase = false;
  }
  // Runs on a normal end, on an exception and when a waiting coroutine is destroyed, so the
  // premium button does not stay blocked.
  ~PurchaseLatch() { *_canPurchase = true; }
  PurchaseLatch(const PurchaseLatch&) = delete;
  PurchaseLatch& operator=(const PurchaseLatch&) = delete;

 private:
  std::shared_ptr<bool> _canPurchase;
};

// Puts the number in place of each {0} and leaves other braces in the translated text alone. The
// search goes on behind the inserted number: with 12 put in at position 6, it resumes at 8.
std::string FormatOne(std::string text, std::int32_t value) {
  const std::string number = std::to_string(value);
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
    text.replace(at, 3, number);
  return text;
}

}  // namespace dromak_pass_flows

using dromak_pass_flows::FormatOne;
using dromak_pass_flows::PurchaseLatch;

// The checks go from the highest pass down: with the premium pass there is nothing left to sell,
// with only the regular pass the upgrade is offered, and with neither the player chooses between
// both passes.
void DromakPassScreenController::OnPremiumClicked() {
  if (_isDisposed || !*_canPurchase || _dromakPassController->HasPremiumPass()) return;
  if (_dromakPassController->HasRegularPass())
    ShowUpgradePurchasePopup().Forget();
  else
    ShowPremiumPurchasePopup().Forget();
}

engine::Task<> DromakPassScreenController::ShowPremiumPurchasePopup() {
  {
    // The inner block ends the latch before the screen is refreshed below, so the refresh already
    // finds purchases allowed again.
    PurchaseLatch latch(_canPurchase);
    try {
      std::shared_ptr<IDromakPassOfferPopups> offers = _offers.Value();
      std::optional<EPremiumPurchaseType> choice;
      if (offers) {
        engine::Task<std::optional<EPremiumPurchaseType>> asking = offers->ShowSelection(CreatePremiumSelectionParams());
        choice = co_await asking;
      }
      // No choice means the panel was closed or could not be shown, and nothing is bought. The
      // screen may also have been disposed during the wait, so that is tested again after each
      // await.
      if (choice && !_isDisposed) {
        engine::Task<> buying = ProcessPremiumPurchase(*choice);
        co_await buying;
        if (!_isDisposed) UpdateDromakPassButton(_dromakPassController->CanClaimReward());
      }
    } catch (const std::exception& error) {
      // The flow is started with Forget and has no caller to take an exception, so it is logged
      // here and the refresh still follows.
      engine::Log::Error(fmt::format("[DromakPassScreenController] The pass purchase failed: {0}", error.what()));
    }
  }
  UpdateDromakPassScreen();
}

// Asks for a confirmation first when less than a day of the season is left, then starts the
// purchase of the chosen pass.
engine::Task<> DromakPassScreenController::ProcessPremiumPurchase(EPremiumPurchaseType type) {
  const engine::TimeSpan left = _dromakPassController->GetTimeUntilSeasonEnd();
  const float days = static_cast<float>(left.TotalDays());
  if (days < 1.0f) {
    // Below one day the count can only be 1 or 0: 0.4 days round up to 1, while an ended season
    // gives 0 and so the text without a number.
    const std::int32_t count = days > 0 ? static_cast<std::int32_t>(std::ceil(days)) : 0;
    engine::Task<bool> warning = ShowLastDayWarningPopup(count);
    const bool goOn = co_await warning;
    if (!goOn || _isDisposed) co_return;
  }
  // Neither the callback nor the returned result is used here; the caller redraws from the
  // controller's state, which shows whether the pass was unlocked.
  const std::function<void(bool)> nothing = [](bool) {};
  if (type == EPremiumPurchaseType::PassPlus) {
    engine::Task<bool> buying = _dromakPassController->TryUnlockPassPlusAsync(nothing);
    co_await buying;
  } else if (type == EPremiumPurchaseType::RegularPass) {
    engine::Task<bool> buying = _dromakPassController->TryUnlockPremiumAsync(nothing);
    co_await buying;
  }
}

// The counterpart of ShowPremiumPurchasePopup for a player who owns the regular pass: the same
// latch, checks and final refresh, but a yes or no in place of a choice of pass.
engine::Task<> DromakPassScreenController::ShowUpgradePurchasePopup() {
  {
    PurchaseLatch latch(_canPurchase);
    try {
      std::shared_ptr<IDromakPassOfferPopups> offers = _offers.Value();
      bool upgrade = false;
      if (offers) {
        engine::Task<bool> asking = offers->ShowUpgrade(CreatePremiumUpgradeParams());
        upgrade = co_await asking;
      }
      // A missing offers object leaves the answer at false, the same as a declined upgrade.
      if (upgrade && !_isDisposed) {
        engine::Task<bool> buying = _dromakPassController->TryUnlockUpgradeAsync([](bool) {});
        co_await buying;
        if (!_isDisposed) UpdateDromakPassButton(_dromakPassController->CanClaimReward());
      }
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[DromakPassScreenController] The pass upgrade failed: {0}", error.what()));
    }
  }
  UpdateDromakPassScreen();
}

// True only when the player agrees to buy despite the short time left. A day count of 0 selects
// the text for today, and any other count is written into the text's {0}.
engine::Task<bool> DromakPassScreenController::ShowLastDayWarningPopup(std::int32_t days) {
  ModalPopupParams params;
  params.TitleKey = LastDayWarningTitleKey;
  if (days != 0)
    params.DescriptionText = FormatOne(GetLocalizedWithNewLines(LastDayWarningKey).value_or(""), days);
  else
    params.DescriptionText = GetLocalizedWithNewLines(LastDayWarningTodayKey).value_or("");
  std::shared_ptr<IModalPopupController> modal = _modalPopupController.Value();
  // Without a popup the question cannot be asked, so the answer is no and the caller stops before
  // the purchase.
  if (!modal) co_return false;
  engine::Task<bool> answer =
      modal->ShowModal(std::move(params), EModalViewMode::HaveChoiceMode, EModalPopupSize::TitleAndDescription);
  co_return co_await answer;
}

void DromakPassScreenController::ShowBuyLevelConfirmation() {
  // One confirmation at a time: a second tap while one is up would confirm a stale level and price.
  if (_isDisposed || _isBuyingLevel) return;
  BuyLevelAsync().Forget();
}

// Buys the next level in three stages: gather the rewards and the price, ask the player, then
// check price and balance again before the controller takes the money. The later checks matter
// because the game goes on while the popup is open.
engine::Task<> DromakPassScreenController::BuyLevelAsync() {
  std::int32_t cost = 0;
  // Leaves before _isBuyingLevel is raised, so a level that cannot be priced does not block later
  // taps.
  if (!_dromakPassController->TryGetBuyLevelCost(cost)) co_return;
  _isBuyingLevel = true;
  try {
    // Either id may be absent; it is then looked up as an empty id, and the popup takes whatever
    // visual comes back, including none.
    const auto [freeId, paidId] = _dromakPassController->GetNextLevelRewardIds();
    std::shared_ptr<const ItemCommonVisualData> freeVisual;
    std::shared_ptr<const ItemCommonVisualData> paidVisual;
    if (_screenView) {
      engine::Task<std::shared_ptr<const ItemCommonVisualData>> first =
          _screenView->GetRewardVisualData(freeId.value_or(""));
      freeVisual = co_await first;
    }
    // The view is tested again because it may have gone away while the first visual was loading.
    if (_screenView && !_isDisposed) {
      engine::Task<std::shared_ptr<const ItemCommonVisualData>> second =
          _screenView->GetRewardVisualData(paidId.value_or(""));
      paidVisual = co_await second;
    }
    // The paid reward is marked as locked only if there is a visual to mark and the player owns
    // neither pass.
    const bool paidLocked =
        !_dromakPassController->HasRegularPass() && !_dromakPassController->HasPremiumPass() && paidVisual != nullptr;
    // At level 7 the popup offers level 8. The number is taken after the visuals have loaded, just
    // before the question is built.
    const std::int32_t targetLevel = _dromakPassController->CurrentLevel() + 1;
    ModalPopupParams params;
    params.TitleKey = BuyLevelTitleKey;
    params.DescriptionText = FormatOne(GetLocalizedWithNewLines(BuyLevelDescriptionKey).value_or(""), targetLevel);
    params.Reward1ViewData = freeVisual;
    params.Reward2ViewData = paidVisual;
    params.PurchaseCost = cost;
    params.TargetLevel = targetLevel;
    params.IsPremiumLocked = paidLocked;
    std::shared_ptr<IModalPopupController> modal = _modalPopupController.Value();
    bool confirmed = false;
    // With no popup controller, confirmed stays false and nothing is charged.
    if (modal && !_isDisposed) {
      engine::Task<bool> answer = modal->ShowModal(std::move(params), EModalViewMode::HaveChoiceMode,
                                                   EModalPopupSize::LevelPurchaseConfirmation);
      confirmed = co_await answer;
    }
    if (confirmed && !_isDisposed) {
      // The level is priced again now; a price above the one confirmed is not taken.
      std::int32_t current = 0;
      // If 5 was confirmed and the level now costs 6, the purchase stops; if it now costs 4, it
      // goes on at 4. A level that can no longer be priced stops it too.
      if (!_dromakPassController->TryGetBuyLevelCost(current) || current > cost) {
        engine::Log::Warning(fmt::format(
            "[DromakPassScreenController] The level's price changed from {0} to {1} USD; nothing is bought.", cost,
            current));
      } else {
        // Read only after the confirmation, since the balance may have changed while the popup was
        // open.
        const std::int32_t balance = Economy::Get(EItemType::USD).amount;
        if (balance < current) {
          // The popup gets the missing amount, not the price: with a balance of 3 and a price of 5
          // it is told 2.
          if (const auto notEnough = _notEnoughPopupController.Value())
            notEnough->Show(EItemType::USD, current - balance, BuyLevelGoal, nullptr);
        } else {
          std::int32_t paid = 0;
          // The controller has the last word and may still refuse; the screen is redrawn only
          // after a successful purchase. The amount written to paid is not used here.
          if (_dromakPassController->TryBuyLevel(paid)) UpdateDromakPassScreen();
        }
      }
    }
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[DromakPassScreenController] The level purchase failed: {0}", error.what()));
  }
  // The try block has no early return, so this line is reached after a refusal, a purchase and a
  // logged exception alike. A co_return added inside the block would have to lower the flag
  // itself, or further taps would be ignored.
  _isBuyingLevel = false;
}

// Collects the texts, prices and bonuses of both passes at the moment of the offer. Missing texts
// become empty strings and missing prices N/A, so the panel can be shown even when the store or
// the localization does not answer.
BattlepassPremiumSelectionParams DromakPassScreenController::CreatePremiumSelectionParams() {
  BattlepassPremiumSelectionParams offer;
  offer.RegularPassTitle = GetLocalizedWithNewLines(RegularPassTitleKey).value_or("");
  offer.RegularPassDescription = Localized(RegularPassDescriptionKey);
  offer.RegularPassPrice = GetPriceString(_dromakPassController->GetPremiumShopData());
  offer.PassPlusTitle = GetLocalizedWithNewLines(PassPlusTitleKey).value_or("");
  offer.PassPlusDescription = Localized(PassPlusDescriptionKey);
  offer.PassPlusPrice = GetPriceString(_dromakPassController->GetPassPlusShopData());
  offer.PassPlusExpBonus = _dromakPassController->GetPassPlusExpBonus();
  offer.PassPlusExpBoostPercent = _dromakPassController->GetPassPlusExpBoostPercent();
  offer.ExpBonusFormat = Localized(ExpBonusFormatKey);
  offer.ExpBoostFormat = Localized(ExpBoostFormatKey);
  return offer;
}

// Describes only pass plus, as the regular pass is already owned.
BattlepassPremiumUpgradeParams DromakPassScreenController::CreatePremiumUpgradeParams() {
  BattlepassPremiumUpgradeParams offer;
  offer.Title = GetLocalizedWithNewLines(PassGrantedTitleKey).value_or("");
  offer.PassPlusTitle = GetLocalizedWithNewLines(PassPlusTitleKey).value_or("");
  offer.PassPlusDescription = Localized(PassPlusDescriptionKey);
  offer.PassPlusExpBonus = _dromakPassController->GetPassPlusExpBonus();
  offer.PassPlusExpBoostPercent = _dromakPassController->GetPassPlusExpBoostPercent();
  offer.ExpBonusFormat = Localized(ExpBonusFormatKey);
  offer.ExpBoostFormat = Localized(ExpBoostFormatKey);
  // The price of the separate upgrade product, not the full price of pass plus shown in the
  // selection.
  offer.UpgradePrice = GetPriceString(_dromakPassController->GetUpgradeShopData());
  return offer;
}

// For callers that need a string in any case: a missing text becomes an empty one.
std::string DromakPassScreenController::Localized(const char* key) const {
  return GetLocalizedWithNewLines(key).value_or("");
}

// Gives no value when the localization is absent or the text is empty or missing, so a raw key
// does not reach the screen and the caller picks the fallback.
std::optional<std::string> DromakPassScreenController::GetLocalizedWithNewLines(const char* key) const {
  const auto localization = _localizationProvider.Value();
  if (!localization) return std::nullopt;
  std::string text = localization->Get(key);
  // The localization answers a missing key with the key between '#'.
  if (text.empty() || text == fmt::format("#{0}#", key)) return std::nullopt;
  // The texts carry a line break as two characters, a backslash and an n; each pair becomes one
  // real newline. The next search starts one further on, just behind that newline.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

// Gives the store's localized price, or N/A when there is no price source, the product has no Sku
// or the store returns an empty price. The passes are looked up as non-consumable products.
std::string DromakPassScreenController::GetPriceString(const ShopData& shopData) const {
  std::string price;
  if (_prices && !shopData.Sku.empty())
    price = _prices->GetLocalizedPrice(shopData.Sku, sdk::store::ProductKind::NonConsumable);
  return price.empty() ? "N/A" : price;
}
