/*
 * Runs the count-mode exchange over the selection kept by the base class. `ProcessExchange` draws
 * the result, settles the payment question, compares the selection with the live roster again,
 * then pays, removes the copies and claims the character, in that order. The second check and the
 * removal both read `_storage`, so they judge the same counts. A failed draw or a failed second
 * check drops the selection, while a price that cannot be met or a declined question returns
 * without clearing it.
 */
#include "features/fuse/DromakFuseController.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "core/MRandom.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

namespace {

// The id of the reference template, which is never a reward.
constexpr std::int32_t kReferenceTemplateId = -100;

}  // namespace

DromakFuseController::DromakFuseController(std::shared_ptr<IDromakFuseDataProvider> data,
                                           std::shared_ptr<IDromakTemplatesProvider> templates,
                                           std::shared_ptr<IRewardController> rewards,
                                           std::shared_ptr<IUniversalConditionsController> conditions,
                                           std::shared_ptr<IDromaksController> dromaks,
                                           std::shared_ptr<IDromaksStorage> storage,
                                           std::shared_ptr<IModalPopupController> modal,
                                           engine::di::Lazy<engine::di::Optional<IBoardHud>> hud)
    : DromakFuseSelection(LogName, std::move(data), std::move(conditions), std::move(dromaks), std::move(modal),
                          std::move(hud)),
      _templates(std::move(templates)),
      _rewards(std::move(rewards)),
      _storage(std::move(storage)) {}

std::int32_t DromakFuseController::GetAvailableCardCount(const DromakCard& card) {
  return std::max(0, card.count - 1);
}

// Looks each card up in the roster afresh, because the selection's own counts may be out of date.
// A card with count 4 has 3 surplus copies, so 3 selected ones pass; if the count has since
// dropped to 3, the surplus is 2 and the answer is false. A card gone from the roster fails too.
bool DromakFuseController::SelectedCopiesStillOwned() {
  for (const auto& [card, n] : GetSelectedCards()) {
    const DromakCard* owned = _storage->GetDromakCard(card.ID);
    if (!owned || std::max(0, owned->count - 1) < n) return false;
  }
  return true;
}

void DromakFuseController::ConsumeSelectedCopies() {
  for (const auto& [card, n] : GetSelectedCards()) {
    const DromakCard* owned = _storage->GetDromakCard(card.ID);
    if (!owned) continue;
    // Only copies go: the kept card's level, experience and rank stay as they are.
    DromakCard kept = *owned;
    // With count 4 and 3 selected, 1 is left and the card is written back. After
    // `SelectedCopiesStillOwned` the remainder is at least 1, so the removal below is only a
    // guard.
    kept.count -= n;
    if (kept.count < 1)
      _storage->RemoveCard(kept.ID);
    else
      _storage->AddOrReplaceCard(kept);
  }
}

engine::Task<> DromakFuseController::ProcessExchange() {
  const ERarity target = GetCurrentRarity();
  const float pay = CalculatePaymentPrice();
  QA_TRACE(TraceFuse(QaFuseStart));

  // The result is drawn first: without a template of the target rarity nothing is paid or consumed.
  const std::shared_ptr<const DromakTemplateList> available = _templates->GetAvailableDromaks(false);
  if (!available) {
    engine::Log::Error("[DromakFuseController] GetAvailableDromaks(false) returned null");
    QA_TRACE(TraceFuse(QaFuseFailed));
    ClearSelection();
    co_return;
  }
  std::vector<std::int32_t> candidates;
  for (const auto& info : *available)
    if (info && info->Rarity == target && info->dromakID != kReferenceTemplateId)
      candidates.push_back(info->dromakID);
  if (candidates.empty()) {
    engine::Log::Error(
        fmt::format("[{0}] No suitable dromaks found for rarity: {1}", LogName, engine::Enum::ToString(target)));
    QA_TRACE(TraceFuse(QaFuseFailed));
    ClearSelection();
    co_return;
  }
  const std::int32_t drawn = MRandom::RandomItem(candidates);

  // The same price serves the balance check before the question, the one after it and the charge,
  // so they cannot disagree on the sum.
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
  }
  // The roster and the balance may have changed while the question was open.
  if (!SelectedCopiesStillOwned() || !PointsStillPayable() || (pay > 0 && !Economy::CanBuy(price))) {
    engine::Log::Error("[DromakFuseController] Selected cards are no longer available, exchange aborted");
    QA_TRACE(TraceFuse(QaFuseFailed));
    ClearSelection();
    co_return;
  }
  // The coroutine does not suspend between the check above and its end, so the copies and dollars
  // taken here are the ones just checked.
  if (pay > 0) PayForPoints(price);
  ConsumeSelectedCopies();
  _rewards->Claim(ItemRewardFactory::CreateConcreteDromak(std::to_string(drawn), 1), FuseArgs(), nullptr, false);
  QA_TRACE(TraceFuse(QaFuseDone));
  ClearSelection();
}
