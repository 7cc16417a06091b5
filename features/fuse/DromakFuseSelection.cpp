/*
 * Holds the chosen copies as one record per card ID, and derives points, missing points and
 * payment price from those records and the target rarity's row. InitializeSelection has to run
 * first, because selecting, deselecting and the greedy fill work only on the records it makes.
 * Each change of a count goes through RecalculatePoints or ClearSelection, which keeps the cached
 * points equal to what the records add up to. How many copies are usable comes from
 * GetAvailableCardCount, which the deriving mode supplies. The helpers at the end are the payment
 * steps for that mode's exchange.
 */
#include "features/fuse/DromakFuseSelection.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "board/IBoardHud.h"
#include "characters/IDromaksController.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "ui/IModalPopupController.h"

namespace {

// One label serves the shop popup, the purchase record and the reward arguments, so changing it
// changes all three.
constexpr const char* kFuseGoal = "DromakFuse";

}  // namespace

// `logName` is kept as a bare pointer, so its text must outlive this object. `data` and `dromaks`
// are used without a null check and must be set, while `conditions`, `modal` and the HUD may be
// absent.
DromakFuseSelection::DromakFuseSelection(const char* logName, std::shared_ptr<IDromakFuseDataProvider> data,
                                         std::shared_ptr<IUniversalConditionsController> conditions,
                                         std::shared_ptr<IDromaksController> dromaks,
                                         std::shared_ptr<IModalPopupController> modal,
                                         engine::di::Lazy<engine::di::Optional<IBoardHud>> hud)
    : _logName(logName),
      _data(std::move(data)),
      _conditions(std::move(conditions)),
      _dromaks(std::move(dromaks)),
      _modal(std::move(modal)),
      _hud(std::move(hud)) {}

bool DromakFuseSelection::IsFuseUnlockConditionCompleted() {
  const std::string& id = _data->GetFuseUnlockConditionId();
  // An empty id counts as unlocked, but a real id without a conditions controller stays locked.
  return id.empty() || (_conditions && _conditions->IsConditionSatisfied(id));
}

std::string DromakFuseSelection::GetFuseUnlockConditionId() { return _data->GetFuseUnlockConditionId(); }

// Asks for live counts, so it works before any selection has been initialized.
bool DromakFuseSelection::HasCardsAvailableForFuse() {
  for (const DromakCard& card : _dromaks->DromakCards())
    if (GetAvailableCardCount(card) > 0 && _data->GetPointsForRarity(card.Rarity())) return true;
  return false;
}

std::vector<DromakCard> DromakFuseSelection::GetCardsWithShards(const std::vector<DromakCard>& allCards) {
  std::vector<DromakCard> cards;
  for (const DromakCard& card : allCards)
    if (GetAvailableCardCount(card) > 0 && _data->GetPointsForRarity(card.Rarity())) cards.push_back(card);
  // The sort must be stable, otherwise cards of equal rarity would lose their given order.
  std::stable_sort(cards.begin(), cards.end(), [](const DromakCard& a, const DromakCard& b) {
    return static_cast<int>(a.Rarity()) > static_cast<int>(b.Rarity());
  });
  return cards;
}

const DromakFuseData* DromakFuseSelection::GetPointsForRarity(ERarity rarity) {
  return _data->GetPointsForRarity(rarity);
}

void DromakFuseSelection::InitializeSelection(const std::vector<DromakCard>& availableCards) {
  _cardSelectionData.clear();
  _currentChousenPoints = 0;
  // The target falls back to Legendary here, so a caller that wants to keep another one must call
  // ChangeRarity afterwards.
  _currentSelectedRarity = ERarity::Legendary;
  for (const DromakCard& card : availableCards) {
    // One record per character: a second card of the same id adds nothing the first does not hold.
    if (Find(card)) continue;
    // The available count is a snapshot. After the roster changes, the selection has to be
    // initialized again or it would go on using the old counts.
    _cardSelectionData.push_back({card, {0, GetAvailableCardCount(card)}});
  }
}

void DromakFuseSelection::ChangeRarity(ERarity rarity) {
  if (rarity == _currentSelectedRarity) return;
  _currentSelectedRarity = rarity;
  ClearSelection();
  QA_TRACE(TraceFuse(QaFuseSelect));
}

// Matches by ID alone, so the count and rarity in the passed card play no part. The pointer aims
// into the vector and is good only until records are added or cleared.
DromakFuseSelection::Record* DromakFuseSelection::Find(const DromakCard& card) {
  for (Record& record : _cardSelectionData)
    if (record.card.ID == card.ID) return &record;
  return nullptr;
}

// Sums afresh instead of adjusting the old total: 2 copies worth 3 and 2 worth 1 give 8. A record
// whose rarity has no row adds nothing.
void DromakFuseSelection::RecalculatePoints() {
  std::int32_t points = 0;
  for (const Record& record : _cardSelectionData) {
    if (record.data.SelectedCount < 1) continue;
    if (const DromakFuseData* row = _data->GetPointsForRarity(record.card.Rarity()))
      points += record.data.SelectedCount * row->FusePointsWhenFire;
  }
  _currentChousenPoints = points;
}

bool DromakFuseSelection::TrySelectCard(const DromakCard& card) {
  Record* record = Find(card);
  if (!record || record->data.SelectedCount >= record->data.AvailableCount) return false;
  const ERarity rarity = record->card.Rarity();
  const DromakFuseData* rc = _data->GetPointsForRarity(rarity);
  const DromakFuseData* rt = _data->GetPointsForRarity(_currentSelectedRarity);
  if (!rc || !rt) {
    engine::Log::Error(fmt::format("[{0}] No fuse config for rarity {1} or {2}", _logName,
                                   engine::Enum::ToString(rarity), engine::Enum::ToString(_currentSelectedRarity)));
    return false;
  }
  // Meeting the price exactly is allowed, passing it is not. With 9 points against a price of 11,
  // a copy worth 1 is taken (10) and one worth 3 is refused (12).
  if (_currentChousenPoints + rc->FusePointsWhenFire > rt->FusePointsPrice) return false;
  ++record->data.SelectedCount;
  RecalculatePoints();
  QA_TRACE(TraceFuse(QaFuseSelect));
  return true;
}

bool DromakFuseSelection::TryDeselectCard(const DromakCard& card) {
  Record* record = Find(card);
  if (!record || record->data.SelectedCount < 1) return false;
  --record->data.SelectedCount;
  RecalculatePoints();
  QA_TRACE(TraceFuse(QaFuseSelect));
  return true;
}

void DromakFuseSelection::AutoSelectCards() {
  ClearSelection();
  const DromakFuseData* rt = _data->GetPointsForRarity(_currentSelectedRarity);
  if (!rt) {
    engine::Log::Error(fmt::format("[{0}] No fuse config for rarity {1}", _logName,
                                   engine::Enum::ToString(_currentSelectedRarity)));
    QA_TRACE(TraceFuse(QaFuseSelect));
    return;
  }
  struct Entry {
    std::size_t record;
    std::int32_t points;
  };
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < _cardSelectionData.size(); ++i) {
    const Record& record = _cardSelectionData[i];
    if (record.data.AvailableCount < 1) continue;
    const DromakFuseData* row = _data->GetPointsForRarity(record.card.Rarity());
    if (!row) continue;
    // One entry per copy, not per card, lets the fill take only some of a card's copies.
    for (std::int32_t n = 0; n < record.data.AvailableCount; ++n) entries.push_back({i, row->FusePointsWhenFire});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.points > b.points; });
  std::int32_t points = 0;
  for (const Entry& entry : entries) {
    // Skips instead of stopping, since a cheaper copy further on may still fit. For a price of 11
    // and copies worth 5, 5, 3 and 1, the 3 is passed over at 10 points and the 1 completes 11.
    if (points + entry.points > rt->FusePointsPrice) continue;
    ++_cardSelectionData[entry.record].data.SelectedCount;
    points += entry.points;
  }
  // The loop raised the counts directly, so the cached points must catch up before the trace line
  // reads them.
  RecalculatePoints();
  QA_TRACE(TraceFuse(QaFuseSelect));
}

void DromakFuseSelection::ResetSelection() {
  ClearSelection();
  QA_TRACE(TraceFuse(QaFuseSelect));
}

void DromakFuseSelection::ClearSelection() {
  for (Record& record : _cardSelectionData) record.data.SelectedCount = 0;
  _currentChousenPoints = 0;
}

void DromakFuseSelection::TraceFuse(const char* state) {
  // Leaves early so that the selection isn't copied when tracing is off.
  if (!QaTrace::Enabled()) return;
  const DromakFuseSelectedCards selected = GetSelectedCards();
  QaTraceValues::Fuse(state, _currentSelectedRarity, _currentChousenPoints, CalculatePaymentPrice(), &selected);
}

DromakFuseSelectedCards DromakFuseSelection::GetSelectedCards() {
  DromakFuseSelectedCards selected;
  for (const Record& record : _cardSelectionData)
    if (record.data.SelectedCount > 0) selected.emplace_back(record.card, record.data.SelectedCount);
  return selected;
}

std::int32_t DromakFuseSelection::GetSelectedCount(const DromakCard& card) {
  const Record* record = Find(card);
  return record ? record->data.SelectedCount : 0;
}

std::int32_t DromakFuseSelection::GetAvailableCountForSelection(const DromakCard& card) {
  const Record* record = Find(card);
  return record ? record->data.AvailableCount : 0;
}

float DromakFuseSelection::CalculatePaymentPrice() {
  const DromakFuseData* rt = _data->GetPointsForRarity(_currentSelectedRarity);
  if (!rt) return 0;
  const std::int32_t missing = rt->FusePointsPrice - _currentChousenPoints;
  // Zero covers both a price already met and a gap too large to buy. With a price of 11, a limit
  // of 4 and 2.5 per point, 8 points cost 7.5, while 6 points leave 5 missing and give 0.
  if (missing < 1 || missing > rt->FusePointsCanPaidBucks) return 0;
  return rt->PriceValue * static_cast<float>(missing);
}

// Ignores the purchase limit, so it can be above 0 while the payment price is 0.
std::int32_t DromakFuseSelection::CalculateMissingPoints() {
  const DromakFuseData* rt = _data->GetPointsForRarity(_currentSelectedRarity);
  if (!rt || _currentChousenPoints >= rt->FusePointsPrice) return 0;
  return rt->FusePointsPrice - _currentChousenPoints;
}

bool DromakFuseSelection::PointsStillPayable() {
  const DromakFuseData* rt = _data->GetPointsForRarity(_currentSelectedRarity);
  if (!rt || _currentChousenPoints > rt->FusePointsPrice) return false;
  // A negative limit is treated as 0, so a selection that meets the price exactly still passes.
  // With a price of 11 and a limit of 4, 7 to 11 points pass.
  return rt->FusePointsPrice - _currentChousenPoints <= std::max(0, rt->FusePointsCanPaidBucks);
}

bool DromakFuseSelection::CanPayOrOfferShop(const CurrencyContainer& price) {
  if (Economy::CanBuy(price)) return true;
  // The HUD is looked up only when funds are short; without one the answer is still false, just
  // with no popup.
  if (const std::shared_ptr<IBoardHud>& hud = _hud.Value()) hud->NotEnoughCurrencyPopup(price, kFuseGoal);
  return false;
}

engine::Task<bool> DromakFuseSelection::AskToPay(std::int32_t price) {
  // With no popup controller nobody can consent, so the answer is an already finished false.
  if (!_modal) return engine::Task<bool>::FromResult(false);
  ModalPopupParams params;
  params.ItemType = EItemType::USD;
  params.Amount = std::to_string(price);
  params.DescriptionKey = "PopupInfo/info.currency_alert";
  return _modal->ShowModal(std::move(params), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
}

// Funds aren't checked here; CanPayOrOfferShop is the step for that and belongs before this call.
void DromakFuseSelection::PayForPoints(const CurrencyContainer& price) {
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = kFuseGoal;
  info->Goal = kFuseGoal;
  info->MechanicName = EMechanicName::DromakFuse;
  info->MechanicDetail = EMechanicDetail::ByPlayer;
  Economy::Buy(price, std::move(info), true);
}

// Only fills in the arguments, with the same goal, mechanic and detail as PayForPoints; the call
// itself grants nothing.
CurrencyOpArgs DromakFuseSelection::FuseArgs() {
  CurrencyOpArgs args;
  args.ObjectName = kFuseGoal;
  args.MechanicName = EMechanicName::DromakFuse;
  args.MechanicDetail = EMechanicDetail::ByPlayer;
  return args;
}
