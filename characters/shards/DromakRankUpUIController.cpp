/*
 * Connects the rank-up panel to the shards service. Show stores the card, subscribes to four shard
 * events and starts a portrait load; the view opens only when that load succeeds. After that, each
 * of those events rebuilds the view data from current progress and redraws. An upgrade click
 * either hands over to the shop or exchange callback or buys a step, and a gained rank is reported
 * with stats from before and after. Bind has to come before Show, which does nothing without a
 * view.
 */
#include "characters/shards/DromakRankUpUIController.h"

#include <algorithm>
#include <utility>

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromaksStorage.h"
#include "characters/shards/DromakRankUpView.h"
#include "core/MFormat.h"
#include "engine/numeric/Value.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "platform/IShardsEventController.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/StatContainers.h"

namespace {

// An empty result becomes an empty text. Whole and fractional numbers share one formatter, and
// whatever is left is taken as a CurrencyContainer. std::get throws for a different alternative,
// so a new kind of stat value needs its own branch above the last line.
std::string RankUpStatText(EStatType type, const StatResult& value) {
  if (!value) return "";
  if (const auto* whole = std::get_if<std::int32_t>(&*value))
    return MFormat::StatValue(type, engine::Value(*whole));
  if (const auto* fraction = std::get_if<float>(&*value))
    return MFormat::StatValue(type, engine::Value(*fraction));
  return MFormat::CurrencyContainer(std::get<CurrencyContainer>(*value), false, false, true);
}

}  // namespace

DromakRankUpUIController::DromakRankUpUIController(
    std::shared_ptr<IShardsController> shards, std::shared_ptr<IDromakPowerCalculator> powerCalculator,
    std::shared_ptr<IDromakCardPortraitProvider> portraits, std::shared_ptr<IStatIconProvider> statIcons,
    std::shared_ptr<IShardsEventController> shardsEvents,
    std::shared_ptr<IStatsLocalizationProvider> statsLocalization, std::shared_ptr<IDromaksStorage> storage)
    : _shards(std::move(shards)),
      _powerCalculator(std::move(powerCalculator)),
      _portraits(std::move(portraits)),
      _statIcons(std::move(statIcons)),
      _shardsEvents(std::move(shardsEvents)),
      _statsLocalization(std::move(statsLocalization)),
      _storage(std::move(storage)) {}

// The flag goes down first: a suspended portrait load holds its own pointer to it and can still
// read it once this object is gone.
DromakRankUpUIController::~DromakRankUpUIController() {
  *_alive = false;
  Unbind();
}

// Runs from the destructor, from Dispose and at the start of Bind, so it has to cope with being
// run twice: the second time the view is already null and the tokens are 0. The click events
// belong to the view, so they are unsubscribed before the reference is dropped.
void DromakRankUpUIController::Unbind() {
  StopListening();
  if (_view) {
    _view->OnUpgradeClicked.Unsubscribe(_upgradeClick);
    _view->OnExchangeClicked.Unsubscribe(_exchangeClick);
    _view->OnCloseClicked.Unsubscribe(_closeClick);
  }
  _upgradeClick = _exchangeClick = _closeClick = 0;
  _view = {};
  _onShopRequested = nullptr;
  _onExchangeRequested = nullptr;
  _onRankUpgraded = nullptr;
}

void DromakRankUpUIController::Bind(
    engine::Ref<DromakRankUpView> view, std::function<void()> onShopRequested,
    std::function<void()> onExchangeRequested,
    std::function<void(const RankUpResultData&, const DromakRankProgress&)> onRankUpgraded) {
  // Has to precede the assignments below, since it clears the callbacks as well as the view. It
  // also detaches the old view's buttons while their tokens are still known.
  Unbind();
  _view = view;
  _onShopRequested = std::move(onShopRequested);
  _onExchangeRequested = std::move(onExchangeRequested);
  _onRankUpgraded = std::move(onRankUpgraded);
  // Binding a null view amounts to unbinding: the callbacks are stored, but no click can reach
  // them.
  if (!_view) return;
  // The handlers capture a bare this, so they must not outlive the controller; Unbind in the
  // destructor ensures that.
  _upgradeClick = _view->OnUpgradeClicked.Subscribe([this] { Upgrade(); });
  _exchangeClick = _view->OnExchangeClicked.Subscribe([this] {
    if (_onExchangeRequested) _onExchangeRequested();
  });
  _closeClick = _view->OnCloseClicked.Subscribe([this] { Hide(); });
}

void DromakRankUpUIController::Listen() {
  // Show can run several times without a Hide between. Dropping the old tokens first keeps one
  // subscription per event; otherwise they would be overwritten, and one change would redraw the
  // panel several times.
  StopListening();
  // The event arguments are ignored: a change to another card or rarity redraws too, which costs a
  // redraw but shows nothing wrong, as BuildData reads by the shown card's ID.
  _dromakShardsChanged = _shards->OnDromakShardsChanged().Subscribe([this](std::int32_t) { Redraw(); });
  _universalShardsChanged = _shards->OnUniversalShardsChanged().Subscribe([this](ERarity) { Redraw(); });
  _rankUpgraded = _shards->OnRankUpgraded().Subscribe([this](std::int32_t) { Redraw(); });
  _segmentUpgraded = _shards->OnRankSegmentUpgraded().Subscribe([this](std::int32_t) { Redraw(); });
}

void DromakRankUpUIController::StopListening() {
  _shards->OnDromakShardsChanged().Unsubscribe(_dromakShardsChanged);
  _shards->OnUniversalShardsChanged().Unsubscribe(_universalShardsChanged);
  _shards->OnRankUpgraded().Unsubscribe(_rankUpgraded);
  _shards->OnRankSegmentUpgraded().Unsubscribe(_segmentUpgraded);
  _dromakShardsChanged = _universalShardsChanged = _rankUpgraded = _segmentUpgraded = 0;
}

void DromakRankUpUIController::Show(const DromakCard& card) {
  if (!_view) return;
  _card = card;
  _hasCard = true;
  Listen();
  // Show does not wait for the portrait, so the report below is sent even if the load fails.
  LoadPortraitAndShow(card.ID).Forget();
  _shardsEvents->ReportRankWallHit(card.ID);
}

engine::Task<> DromakRankUpUIController::LoadPortraitAndShow(std::int32_t id) {
  // This copy lives in the coroutine frame. After the await, this may be gone, so the check reads
  // the flag before it touches a member. The ID check settles overlapping loads: if card 7 is
  // shown and then card 9, the load for 7 finds 9 in _card and leaves without drawing.
  const std::shared_ptr<bool> alive = _alive;
  std::shared_ptr<engine::Sprite> portrait;
  try {
    engine::Task<std::shared_ptr<engine::Sprite>> load = _portraits->GetCardPortrait(id);
    portrait = co_await load;
  } catch (...) {
    // A failed portrait load ends the load; the panel stays as it was.
    co_return;
  }
  // A later show for another card takes over.
  if (!*alive || !_view || !_hasCard || _card.ID != id) co_return;
  _portrait = std::move(portrait);
  _view->Show(BuildData());
}

// Stops the shard events so that a closed panel is not redrawn. The view, its click handlers and
// the card stay, so the next Show needs no new Bind.
void DromakRankUpUIController::Hide() {
  StopListening();
  if (_view) _view->Hide();
}

void DromakRankUpUIController::Redraw() {
  if (!_view || !_hasCard) return;
  _view->Draw(BuildData());
}

// Returns a copy, so a caller keeps the state of that moment even if the stored card changes
// later. Upgrade relies on this for its before and after values.
DromakCard DromakRankUpUIController::CurrentCard() const {
  if (const DromakCard* stored = _storage ? _storage->GetDromakCard(_card.ID) : nullptr) return *stored;
  return _card;
}

RankUpViewData DromakRankUpUIController::BuildData() const {
  const DromakCard card = CurrentCard();
  // Rank, shard counts and step cost all come from this one reading, so they agree with each other
  // within a draw.
  const DromakRankProgress progress = _shards->GetRankProgress(card.ID);
  RankUpViewData data;
  data.PortraitSprite = _portrait;
  data.RarityColor = card.GetRarityColor();
  data.Rank = progress.Rank;
  data.RankSegment = progress.RankSegment;
  data.MaxRank = progress.MaxRank;
  data.CanUpgrade = progress.CanUpgrade;
  data.IsMaxRank = progress.IsMaxRank;
  data.DromakShards = progress.DromakShards;
  data.StepCost = progress.StepCost;
  data.UniversalShards = progress.UniversalShards;
  data.Stats = BuildStats(card);
  return data;
}

std::vector<StatItemViewData> DromakRankUpUIController::BuildStats(const DromakCard& card) const {
  std::vector<StatItemViewData> stats;
  const auto info = card.DromakInfo();
  // A card without template info or a stat list gives an empty list, and the panel then draws no
  // rows.
  if (!info || !info->stats) return stats;
  for (const auto& curve : *info->stats) {
    if (!curve) continue;
    const EStatType type = curve->type;
    if (std::find(HiddenStats.begin(), HiddenStats.end(), type) != HiddenStats.end()) continue;
    StatItemViewData row;
    // Rank-affected stats read the rank-adjusted value, as the card does, now and after the next step.
    const bool rankAffected = _powerCalculator->IsRankAffected(type);
    row.Value = rankAffected ? RankUpStatText(type, StatValueAny(_powerCalculator->CalculateStat(card, type)))
                             : RankUpStatText(type, card.GetStatValue(type));
    row.NextValue =
        rankAffected
            ? RankUpStatText(type, StatValueAny(_powerCalculator->CalculateStatAfterNextRankStep(card, type)))
            : row.Value;
    // The formatted texts are compared, not the numbers, so a gain too small to alter the text
    // counts as none. With 150 now and 165 next, both are kept; with 150 and 150, NextValue is
    // emptied. Stats that rank does not affect end up here too, as both texts were set equal
    // above.
    if (row.NextValue == row.Value) row.NextValue.clear();
    row.Icon = _statIcons->GetStatIcon(type);
    row.Name = _statsLocalization->GetStat(type);
    stats.push_back(std::move(row));
  }
  return stats;
}

void DromakRankUpUIController::Upgrade() {
  if (!_hasCard) return;
  const std::int32_t id = _card.ID;
  const ShardsPayment payment = _shards->GetUpgradePayment(id);
  // Missing shards are checked before the universal share, so a payment with Missing 5 and
  // FromUniversalShards 20 opens the shop, not the exchange. A purchase is tried only when neither
  // is above zero.
  if (payment.Missing > 0) {
    if (_onShopRequested) _onShopRequested();
    return;
  }
  // Universal shards are never spent here: the player exchanges them into own shards first.
  if (payment.FromUniversalShards > 0) {
    if (_onExchangeRequested) _onExchangeRequested();
    return;
  }
  // Card, stats and rank have to be read before TryUpgradeRank, since a rank step changes the
  // stored card and the old values could not be read afterwards.
  const DromakCard before = CurrentCard();
  const std::int32_t hpBefore = _powerCalculator->CalculateStat(before, EStatType::HP);
  const std::int32_t powerBefore = _powerCalculator->CalculateStat(before, EStatType::EDPS);
  const std::int32_t rankBefore = _shards->GetRankProgress(id).Rank;
  // A refused upgrade ends here with no callback.
  if (!_shards->TryUpgradeRank(id)) return;
  const DromakRankProgress after = _shards->GetRankProgress(id);
  // A segment step: the change events have redrawn the panel already.
  if (after.Rank == rankBefore) return;
  // Reached only when the rank number changed, for example from 3 to 4. The card is fetched again
  // because the earlier copy still holds the old state.
  const DromakCard now = CurrentCard();
  const RankUpResultData result{hpBefore, _powerCalculator->CalculateStat(now, EStatType::HP), powerBefore,
                                _powerCalculator->CalculateStat(now, EStatType::EDPS)};
  if (_onRankUpgraded) _onRankUpgraded(result, after);
}
