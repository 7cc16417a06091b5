/*
 * Runs the shards-mode exchange: own shards of the selected characters go in, shards of a random
 * character of the target rarity come out. `ProcessExchange` first makes sure that the shards are
 * there and that a result exists, then asks for payment if points are missing, and only then
 * spends. Balances are read live from `_shards` each time, while a refund goes through `_storage`.
 * The outcomes that reach spending clear the selection, whether or not the spend succeeds.
 */
#include "features/fuse/DromakFuseController_Shards.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

namespace {

constexpr const char* kShardsGoneError =
    "[DromakFuseController_Shards] Selected shards are no longer available, exchange aborted";

}  // namespace

DromakFuseController_Shards::DromakFuseController_Shards(
    std::shared_ptr<IDromakFuseDataProvider> data, std::shared_ptr<IShardsController> shards,
    std::shared_ptr<IRewardController> rewards, engine::di::Lazy<IShardsEventController> shardsEvents,
    std::shared_ptr<IUniversalConditionsController> conditions, std::shared_ptr<IDromaksController> dromaks,
    std::shared_ptr<IModalPopupController> modal, std::shared_ptr<IDromakTemplatesProvider> templates,
    std::shared_ptr<IDromaksStorage> storage, engine::di::Lazy<engine::di::Optional<IBoardHud>> hud)
    : DromakFuseSelection(LogName, std::move(data), std::move(conditions), std::move(dromaks), std::move(modal),
                          std::move(hud)),
      _shards(std::move(shards)),
      _rewards(std::move(rewards)),
      _shardsEvents(std::move(shardsEvents)),
      _templates(std::move(templates)),
      _storage(std::move(storage)) {}

std::int32_t DromakFuseController_Shards::GetAvailableCardCount(const DromakCard& card) {
  return _shards->GetDromakShards(card.ID);
}

bool DromakFuseController_Shards::HasEnoughSelectedShards() {
  for (const auto& [card, n] : GetSelectedCards())
    if (_shards->GetDromakShards(card.ID) < n) return false;
  return true;
}

// A null list counts as no template, so the exchange stops before the payment question. Null
// entries in the list are skipped, and the first match ends the search.
bool DromakFuseController_Shards::HasFriendlyTemplateOf(ERarity rarity) const {
  const std::shared_ptr<const DromakTemplateList> friendly = _templates->FriendlyAvailableDromaks();
  if (friendly)
    for (const auto& info : *friendly)
      if (info && info->Rarity == rarity) return true;
  return false;
}

// Works card by card and records each successful spend in `spent`, which is what makes the refund
// exact. If 3 shards of one character are taken and the next character's 2 are refused, the 3 go
// back, the 2 were never taken, and the caller charges and grants nothing.
bool DromakFuseController_Shards::SpendSelectedShards(const DromakFuseSelectedCards& selected) {
  std::vector<std::pair<std::int32_t, std::int32_t>> spent;
  for (const auto& [card, n] : selected) {
    if (n < 1) continue;
    if (_shards->TrySpendDromakShards(card.ID, n)) {
      spent.emplace_back(card.ID, n);
      _shardsEvents.Value()->ReportFuzeShardsSpent(card.ID, n);
      continue;
    }
    engine::Log::Error(fmt::format("[{0}] Not enough shards of dromak {1} to spend {2}", LogName, card.ID, n));
    // The shards this exchange already took go back to their characters as their own shards.
    for (const auto& [id, amount] : spent) _storage->AddDromakShards(id, amount);
    return false;
  }
  return true;
}

engine::Task<> DromakFuseController_Shards::ProcessExchange() {
  QA_TRACE(TraceFuse(QaFuseStart));
  if (!HasEnoughSelectedShards()) {
    engine::Log::Error(kShardsGoneError);
    QA_TRACE(TraceFuse(QaFuseFailed));
    ClearSelection();
    co_return;
  }
  const ERarity target = GetCurrentRarity();
  // Nothing is asked or taken for a result that cannot be granted.
  if (!HasFriendlyTemplateOf(target)) {
    engine::Log::Error(
        fmt::format("[{0}] No suitable dromaks found for rarity: {1}", LogName, engine::Enum::ToString(target)));
    QA_TRACE(TraceFuse(QaFuseFailed));
    ClearSelection();
    co_return;
  }
  const float pay = CalculatePaymentPrice();
  const CurrencyContainer price = CurrencyContainer::USD(static_cast<std::int32_t>(pay));
  if (pay > 0) {
    if (!CanPayOrOfferShop(price)) {
      QA_TRACE(TraceFuse(QaFuseFailed));
      co_return;
    }
    engine::Task<bool> question = AskToPay(static_cast<std::int32_t>(pay));
    const bool agreed = co_await question;
    if (!agreed) {
      QA_TRACE(TraceFuse(QaFuseDeclined));
      co_return;
    }
    // Only this branch needs a second check, because the wait for the player's answer is the only
    // point where the exchange suspends. Without a payment the code runs straight from the first
    // check to the spending.
    if (!HasEnoughSelectedShards() || !Economy::CanBuy(price)) {
      engine::Log::Error(kShardsGoneError);
      QA_TRACE(TraceFuse(QaFuseFailed));
      ClearSelection();
      co_return;
    }
  }
  // Spending can be refused and undone, so it goes first; the dollars are charged only once all
  // shards are taken, and no dollar refund is needed.
  if (SpendSelectedShards(GetSelectedCards())) {
    if (pay > 0) PayForPoints(price);
    _rewards->Claim(ItemRewardFactory::CreateRandomDromakShards(target, FuseOutputShards), FuseArgs(), nullptr,
                    false);
    QA_TRACE(TraceFuse(QaFuseDone));
  } else {
    QA_TRACE(TraceFuse(QaFuseFailed));
  }
  ClearSelection();
}
