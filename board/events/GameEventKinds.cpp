/*
 * Carries out the one-shot board events: IsAvailable asks whether an event has something to act
 * on, and OnStart does the work. Board state may change between the two calls, so OnStart looks
 * for its target again instead of relying on the earlier answer. What was done is kept in the
 * kind's own fields before GameEventSO::OnStart is called, so text built from that point on
 * describes the current start. The text getters read those fields and change nothing. Helpers in
 * the unnamed namespaces gather candidates for both the check and the start, which keeps the two
 * on the same conditions.
 */
#include "board/events/GameEventKinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "board/DefenceManager.h"
#include "board/Game.h"
#include "board/GoodsManager.h"
#include "board/HeroBehaviour.h"
#include "board/IBuildingsDataProvider.h"
#include "board/IMapLocalizationProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Kiosk.h"
#include "board/events/GameEventRules.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "core/MRandom.h"
#include "core/ResourceLogger.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IEnergyController.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "core/playevents/PlayEvent.h"
#include "player/IPlayerExperienceController.h"

namespace {

// Null while there is no Game or it has no defence manager, so callers test the result before use.
DefenceManager* Defence() {
  const Game* game = Game::inst.get();
  return game ? game->defenceManager.get() : nullptr;
}

// Cuts toward zero, so gains and losses shrink alike: 2.9 gives 2 and -2.9 gives -2. The value
// must fit 32 bits, as the cast is undefined beyond that.
std::int32_t Truncated(float value) { return static_cast<std::int32_t>(std::trunc(value)); }

// True only when the whole text is one number: "-5" reads, while "12a", " 12" and an empty text
// fail. For "12a" from_chars has already written 12, so `value` means something only when the
// result is true.
bool ReadInt(const std::string& text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && last == end;
}

// The part of a goods id after its last "_".
std::string LastPart(const std::string& id) {
  // "a_b_c" gives "c"; an id without a separator is returned whole, which lets a bare last part be
  // compared with a full id.
  const auto cut = id.find_last_of(GoodInfo::GoodIdSeparator);
  return cut == std::string::npos ? id : id.substr(cut + 1);
}

// An empty list can mean no board as well as no acquired kiosk; callers that need to tell them
// apart test MapBehaviour::inst() themselves.
std::vector<MapTile_Kiosk*> AcquiredKiosks() {
  auto* board = MapBehaviour::inst();
  return board ? board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Acquired) : std::vector<MapTile_Kiosk*>{};
}

// Labels a currency or energy operation as coming from a map event, with the event id as the
// object name. A null `info` leaves that name empty.
CurrencyOpArgs ChanceArgs(const GameEventInfoData* info) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Chance;
  args.ObjectName = info ? std::to_string(info->EventID()) : std::string();
  return args;
}

// Gives 0 for a null stat, for a level without a value and for a value that is neither an int nor
// a float. A float is cut toward zero, so 7.8 counts as 7.
std::int32_t StatInt(const StatContainerBase* stat, std::int32_t level) {
  if (!stat) return 0;
  const auto value = stat->GetValue(level);
  if (!value) return 0;
  if (const auto* whole = std::get_if<std::int32_t>(&*value)) return *whole;
  if (const auto* part = std::get_if<float>(&*value)) return Truncated(*part);
  return 0;
}

// Without the experience service the gain is dropped and the rest of the upgrade goes on.
void AddExperience(std::int32_t value) {
  if (auto experience = LocatedService<IPlayerExperienceController>()) experience->AddExperience(value);
}

std::string GoodsIconOf(const MapTile_Kiosk& kiosk) {
  const auto info = kiosk.GetGoodsInfo();
  return MFormat::GoodsIcon(info ? info->iconID : 0, true);
}

}  // namespace

// --- enemies ------------------------------------------------------------------------------------------

bool GameEvent_AddEnemies::IsAvailable(GameEventInfoData& info) const {
  auto* defence = Defence();
  // Asks about the low end of the range only, cut the same way as the drawn value in OnStart: a
  // MinValue of 2.7 asks for 2.
  return defence && defence->IsEnemyAttackAvailable(Truncated(info.MinValue()));
}

void GameEvent_AddEnemies::OnStart(bool) {
  auto* defence = Defence();
  if (!defence || !eventInfo) return;
  const std::int32_t attacks = Truncated(game_event_rules::DrawValue(*eventInfo));
  // A drawn value below 1 is cut to 0 or less, and the loop then places no attack.
  for (std::int32_t i = 0; i < attacks; ++i) defence->GenerateEnemyAttack();
}

bool GameEvent_RemoveEnemies::IsAvailable(GameEventInfoData&) const {
  auto* defence = Defence();
  return defence && defence->IsAnyCapturedKiosk();
}

void GameEvent_RemoveEnemies::OnStart(bool) {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Captured)) kiosk->ReclaimTile(true, false);
}

// --- free buildings -----------------------------------------------------------------------------------

bool GameEvent_KioskforFree::IsAvailable(GameEventInfoData&) const {
  auto* board = MapBehaviour::inst();
  return board && !board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Neutral).empty();
}

void GameEvent_KioskforFree::OnStart(bool showWindow) {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  const auto neutral = board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Neutral);
  // RandomItem needs something to choose from. Returning here also skips the base call, and
  // acquiredTile keeps its former value.
  if (neutral.empty()) return;
  acquiredTile = MRandom::RandomItem(neutral);
  acquiredTile->BuyTile(true, false);
  // Sent after BuyTile, so listeners that look at the kiosk find the purchase already made.
  PlayEvent_ClaimKiosk claimed;
  claimed.kioskID = acquiredTile->tileID;
  MEvent::Trigger(claimed);
  GameEventSO::OnStart(showWindow);
}

// Empty until a start has acquired a kiosk. The name is coloured by the event's impact here, while
// GetAdditionalLocalisation gives the same name plain.
std::string GameEvent_KioskforFree::GetValuesAsString() const {
  return acquiredTile ? game_event_rules::Colored(acquiredTile->kioskNameLocalized(), GetImpact()) : std::string();
}

std::string GameEvent_KioskforFree::GetAdditionalLocalisation() const {
  return acquiredTile ? acquiredTile->kioskNameLocalized() : std::string();
}

bool GameEvent_BusinesForFree::IsAvailable(GameEventInfoData&) const {
  auto* board = MapBehaviour::inst();
  return board && !board->GetTiles<MapTile_Business>(ETileType::Business, ETileState::Neutral).empty();
}

void GameEvent_BusinesForFree::OnStart(bool showWindow) {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  const auto neutral = board->GetTiles<MapTile_Business>(ETileType::Business, ETileState::Neutral);
  // As with the kiosk, an empty list ends the start before the draw and before the base call.
  if (neutral.empty()) return;
  acquiredTile = MRandom::RandomItem(neutral);
  acquiredTile->BuyTile(true, false);
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_BusinesForFree::GetValuesAsString() const {
  return acquiredTile ? game_event_rules::Colored(acquiredTile->businessNameLocalized(), GetImpact()) : std::string();
}

std::string GameEvent_BusinesForFree::GetAdditionalLocalisation() const {
  return acquiredTile ? acquiredTile->businessNameLocalized() : std::string();
}

// --- currency -----------------------------------------------------------------------------------------

namespace {

// The roubles' base amount, which the row's value multiplies. Without a Game it is
// CurrencyContainer::None().
CurrencyContainer MaxLapIncome() {
  const Game* game = Game::inst.get();
  return game ? game->GetRoundIncomeMax(true) : CurrencyContainer::None();
}

}  // namespace

// Good and neutral rows pass at once; only a bad row is weighed against what the player can pay.
// CheckValueRange comes before MinValue is read, as it does before the draw in OnStart, so both
// work on a checked range.
bool GameEvent_CurrencyChange::IsAvailable(GameEventInfoData& info) const {
  if (info.EventImpact() != EGameEventImpact::Bad) return true;
  CheckValueRange(info);
  const std::int32_t amount = ItemType == EItemType::RUB
                                  ? Truncated(static_cast<float>(MaxLapIncome().Get(EItemType::RUB).amount) * info.MinValue())
                                  : Truncated(info.MinValue());
  return Economy::CanBuy(CurrencyContainer::Currency(Currency(ItemType, amount)));
}

void GameEvent_CurrencyChange::OnStart(bool showWindow) {
  if (!eventInfo) return;
  CheckValueRange(*eventInfo);
  const float v = game_event_rules::DrawValue(*eventInfo);
  // For roubles the drawn value is a share: with a maximum lap income of 20000, 0.25 gives 5000
  // and -0.25 gives -5000. For other items it is the amount itself, cut toward zero.
  if (ItemType == EItemType::RUB)
    currency = Currency(ItemType, Truncated(static_cast<float>(MaxLapIncome().Get(EItemType::RUB).amount) * v));
  else
    currency = Currency(ItemType, Truncated(v));
  // An amount cut to 0 may be replaced by the first argument, if that is a whole number: a draw of
  // 0.4 tickets gives 0, and an argument "3" makes it 3. This comes before the balance limit so
  // that the limit sees the replaced amount.
  const auto& args = eventInfo->Args();
  std::int32_t fallback = 0;
  if (currency.amount == 0 && !args.empty() && ReadInt(args.front(), fallback))
    currency = Currency(ItemType, fallback);
  // A change of -5000 against a balance of 3000 becomes -3000. The test on `v` keeps gains out of
  // this limit.
  const std::int32_t balance = Economy::Get(ItemType).amount;
  // The event takes no more than the player has.
  if (v < 0 && balance < -currency.amount) currency = Currency(ItemType, -balance);
  if (currency.amount == 0 && ItemType == EItemType::RUB)
    currency = Currency(ItemType, eventInfo->MinValue() > 0 ? MinCurrency : -MinCurrency);
  // The amount is signed, so gains and losses both go through Add. `currency` is final by now and
  // is the amount GetValuesAsString shows.
  Economy::Add(CurrencyContainer::Currency(currency), ChanceArgs(eventInfo.get()));
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_CurrencyChange::GetValuesAsString() const {
  // Hub tickets use rich text with a size and colour of their own, so the impact colour is not
  // applied to them.
  if (ItemType == EItemType::MinigameHubTickets)
    return fmt::format(
        "<size=180%><voffset=-0.14em><sprite name=MinigameHubTickets, color=#367B47></voffset></size>{0}",
        currency.amount);
  return game_event_rules::Colored(" " + MFormat::CurrencyContainer(CurrencyContainer::Currency(currency), true, false, false),
                                   GetImpact());
}

// --- goods --------------------------------------------------------------------------------------------

bool GameEvent_GetGoods::IsAvailable(GameEventInfoData& info) const {
  if (!MapBehaviour::inst()) return false;
  const auto kiosks = AcquiredKiosks();
  const auto& args = info.Args();
  // No arguments and an empty first argument both mean "no filter": one acquired kiosk is then
  // enough.
  if (args.empty() || args.front().empty()) return !kiosks.empty();
  // Both sides are reduced to their last part, so the arguments "x_b" and "b" each match a kiosk
  // whose goods id is "x_b".
  return std::any_of(kiosks.begin(), kiosks.end(), [&](MapTile_Kiosk* kiosk) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& arg) { return LastPart(arg) == LastPart(kiosk->GoodsID()); });
  });
}

void GameEvent_GetGoods::Fill(MapTile_Kiosk& kiosk) {
  const std::int32_t space = kiosk.FreeSpace();
  if (space <= 0) return;
  // AddGoods returns how much the kiosk took, and that figure, not the space asked for, goes into
  // the totals.
  const std::int32_t applied = kiosk.AddGoods(space);
  const std::string id = kiosk.GoodsID();
  // One entry per goods id: kiosks that take 4 and 6 of the same goods end up as a single 10. A
  // vector with a linear search is used because a map would lose the order of giving.
  auto entry = std::find_if(goodsGiven.begin(), goodsGiven.end(), [&](const auto& e) { return e.first == id; });
  if (entry == goodsGiven.end()) entry = goodsGiven.insert(goodsGiven.end(), {id, 0});
  entry->second += applied;
}

void GameEvent_GetGoods::OnStart(bool showWindow) {
  // The totals add up in Fill, so a second start of the same object would otherwise include the
  // goods of the first.
  goodsGiven.clear();
  if (!MapBehaviour::inst()) return;
  const auto kiosks = AcquiredKiosks();
  // `args` is a reference, so the empty list it may refer to needs a name and must live as long as
  // it does.
  const std::vector<std::string> noArgs;
  const auto& args = eventInfo ? eventInfo->Args() : noArgs;
  if (!args.empty() && !args.front().empty()) {
    for (auto* kiosk : kiosks)
      if (std::any_of(args.begin(), args.end(),
                      [&](const std::string& arg) { return LastPart(arg) == LastPart(kiosk->GoodsID()); }))
        Fill(*kiosk);
  } else {
    // Goods by goods, in the order the board first sells them.
    std::vector<std::string> goods;
    // Collecting the ids first keeps the listed order independent of which kiosk has room. With
    // kiosks selling A, B, A and the first A full, A is still handled and listed before B; a
    // single pass would list B first.
    for (auto* kiosk : kiosks)
      if (std::find(goods.begin(), goods.end(), kiosk->GoodsID()) == goods.end()) goods.push_back(kiosk->GoodsID());
    for (const auto& id : goods)
      for (auto* kiosk : kiosks)
        if (kiosk->GoodsID() == id) Fill(*kiosk);
  }
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_GetGoods::GetValuesAsString() const {
  // goodsGiven holds only kiosks that had free space, so with no entry there is no text, not even
  // colour tags.
  if (goodsGiven.empty()) return {};
  const auto rows = LocatedService<IGoodsController>();
  std::string text;
  for (const auto& [id, count] : goodsGiven) {
    if (!text.empty()) text += ", ";
    // Goods without a row, or a missing goods service, show icon id 0; the count is still listed.
    const auto row = rows ? rows->GetGood(id) : nullptr;
    text += fmt::format("{0} {1}", MFormat::GoodsIcon(row ? row->iconID : 0, true), count);
  }
  return game_event_rules::Colored(text, GetImpact());
}

// Shared by the check and the start, so both use the same conditions. Here the arguments are
// compared as written with the last part of the kiosk's goods id: "b" matches "x_b", but "x_b"
// does not. An empty argument list selects no kiosk.
std::vector<MapTile_Kiosk*> GameEvent_GoodsChange::Candidates(const GameEventInfoData& info) {
  std::vector<MapTile_Kiosk*> candidates;
  if (!MapBehaviour::inst()) return candidates;
  const auto& args = info.Args();
  const bool bad = info.EventImpact() == EGameEventImpact::Bad;
  for (auto* kiosk : AcquiredKiosks()) {
    if (std::find(args.begin(), args.end(), LastPart(kiosk->GoodsID())) == args.end()) continue;
    // A bad row needs stock to take from, any other row needs room to add to; a kiosk failing this
    // could not change in the wanted direction.
    if (bad ? kiosk->GoodsCount() > 0 : kiosk->FreeSpace() > 0) candidates.push_back(kiosk);
  }
  return candidates;
}

bool GameEvent_GoodsChange::IsAvailable(GameEventInfoData& info) const {
  return !Candidates(info).empty();
}

void GameEvent_GoodsChange::OnStart(bool showWindow) {
  if (!eventInfo) return;
  CheckValueRange(*eventInfo);
  const float v = game_event_rules::DrawValue(*eventInfo);
  const auto candidates = Candidates(*eventInfo);
  if (candidates.empty()) return;
  _mapTileKiosk = MRandom::RandomItem(candidates);
  // The drawn value is a share of capacity, not of stock: 0.25 on a capacity of 40 asks for 10
  // more and -0.25 for 10 fewer. `goods` keeps AddGoods' result, which the log and the event text
  // then show.
  goods = _mapTileKiosk->AddGoods(Truncated(v * static_cast<float>(_mapTileKiosk->GetCapacity())));
  ResourceLogger::Log("Event", "goods for", _mapTileKiosk->kioskNameLocalized(), goods);
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_GoodsChange::GetValuesAsString() const {
  if (!_mapTileKiosk) return {};
  return game_event_rules::Colored(fmt::format("{0} {1}", GoodsIconOf(*_mapTileKiosk), goods), GetImpact());
}

// --- moves --------------------------------------------------------------------------------------------

namespace {

// A name that does not parse is logged and treated as Empty. Both IsAvailable and OnStart come
// through here, so a bad row logs on each call.
ETileType TileTypeOf(const GameEventInfoData& info) {
  ETileType type = ETileType::Empty;
  const std::string arg = info.Args().empty() ? std::string() : info.Args().front();
  if (!engine::Enum::TryParse(arg, type)) {
    engine::Log::Error("[GameEvent_MoveTo]: Invalid tile tile type provided.");
    return ETileType::Empty;
  }
  return type;
}

// The tile is taken by value because the coroutine outlives the call that starts it, and because a
// later start may replace _mapTile. Game and hero are fetched after the wait, since either may be
// gone by then; in that case the hero stays where he is.
engine::Task<> TeleportLater(engine::Ref<MapTile> tile) {
  co_await engine::Delay(1000);
  Game* game = Game::inst.get();
  if (!tile || !game || !game->hero) co_return;
  game->hero->MoveTo(tile.get());
}

}  // namespace

bool GameEvent_MoveTo::IsAvailable(GameEventInfoData& info) const {
  auto* board = MapBehaviour::inst();
  // The tile found here only proves that one exists. OnStart draws again and may land on another.
  return board && board->GetRandomTileByType<MapTile>(TileTypeOf(info)) != nullptr;
}

void GameEvent_MoveTo::OnStart(bool showWindow) {
  auto* board = MapBehaviour::inst();
  if (!eventInfo || !board) return;
  const ETileType type = TileTypeOf(*eventInfo);
  _mapTile = board->GetRandomTileByType<MapTile>(type);
  if (_mapTile) {
    auto teleport = TeleportLater(_mapTile);
    // Nothing waits for the teleport, so OnStart goes on to the base call without the one-second
    // delay.
    teleport.Forget();
  }
  const bool ownFlow = type == ETileType::Jail || type == ETileType::Fight || type == ETileType::Granny;
  // The base still runs for jail, fight and granny tiles, only with the window flag off. For other
  // types the caller's flag passes through unchanged.
  GameEventSO::OnStart(showWindow && !ownFlow);
}

std::string GameEvent_MoveTo::GetAdditionalLocalisation() const {
  const auto names = LocatedService<IMapLocalizationProvider>();
  if (!_mapTile || !names) return {};
  // Trade, business and store tiles have names, looked up by tile id; other types give an empty
  // text, as does a start that found no tile.
  switch (_mapTile->type()) {
    case ETileType::Trade:
      return names->GetTochkaNameLocalized(_mapTile->tileID);
    case ETileType::Business:
      return names->GetBusinessNameLocalized(_mapTile->tileID);
    case ETileType::Store:
      return names->GetWarehouseNameLocalized(_mapTile->tileID);
    default:
      return {};
  }
}

bool GameEvent_MovesChange::IsAvailable(GameEventInfoData& info) const {
  // Neutral rows are checked along with bad ones here, unlike in GameEvent_CurrencyChange, where
  // neutral rows pass at once.
  if (info.EventImpact() == EGameEventImpact::Good) return true;
  const auto energy = LocatedService<IEnergyController>();
  return energy && energy->Energy() > 0;
}

void GameEvent_MovesChange::OnStart(bool showWindow) {
  if (!eventInfo) return;
  energy = Truncated(game_event_rules::DrawValue(*eventInfo));
  if (auto controller = LocatedService<IEnergyController>()) {
    // AddEnergy is given the address of `args`, so it has to be a named local that stays alive
    // through the call.
    const CurrencyOpArgs args = ChanceArgs(eventInfo.get());
    controller->AddEnergy(energy, &args);
  }
  ResourceLogger::Log("Event", "energy", energy);
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_MovesChange::GetValuesAsString() const {
  return game_event_rules::Colored(MFormat::Energy(energy), GetImpact(), true);
}

// --- sale ---------------------------------------------------------------------------------------------

bool GameEvent_SellAllGoods::IsAvailable(GameEventInfoData&) const {
  // Adds up the counts of all map goods, so stock of a single kind is enough.
  std::int32_t stock = 0;
  for (const auto& goods : GoodsManager::GetMapGoods()) stock += goods.count;
  return stock != 0;
}

void GameEvent_SellAllGoods::OnStart(bool showWindow) {
  GoodsManager::SellGoods(true);
  GameEventSO::OnStart(showWindow);
}

// --- upgrades -----------------------------------------------------------------------------------------

namespace {

// A kiosk qualifies when it is below its top level, has building info and that info lists an
// upgradable stat. OnStart builds on these conditions, so loosening one here means adding a check
// there.
std::vector<MapTile_Kiosk*> UpgradableKiosks() {
  std::vector<MapTile_Kiosk*> kiosks;
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  if (!buildings) return kiosks;
  for (auto* kiosk : AcquiredKiosks()) {
    if (kiosk->IsLevelMax()) continue;
    const auto info = buildings->GetKioskInfo(kiosk->tileID);
    if (info && !info->upgradableStats.empty()) kiosks.push_back(kiosk);
  }
  return kiosks;
}

// Only the level counts here and building info is not consulted, which is why the business OnStart
// tests `info` itself.
std::vector<MapTile_Business*> UpgradableBusinesses() {
  std::vector<MapTile_Business*> businesses;
  auto* board = MapBehaviour::inst();
  if (!board) return businesses;
  for (auto* business : board->GetTiles<MapTile_Business>(ETileType::Business, ETileState::Acquired))
    if (!business->isMaxLevel()) businesses.push_back(business);
  return businesses;
}

}  // namespace

bool GameEvent_UpgradeKiosk::IsAvailable(GameEventInfoData&) const {
  return !UpgradableKiosks().empty();
}

void GameEvent_UpgradeKiosk::OnStart(bool showWindow) {
  const auto candidates = UpgradableKiosks();
  if (candidates.empty()) return;
  upgradedKiosk = MRandom::RandomItem(candidates);
  // Used without null checks: a kiosk enters the candidates only when this service and its info
  // were found just before.
  const auto info = LocatedService<IBuildingsDataProvider>()->GetKioskInfo(upgradedKiosk->tileID);
  std::vector<EStatType> stats;
  for (const auto& [stat, table] : info->upgradableStats) stats.push_back(stat);
  if (stats.empty()) return;
  upgradedStat = MRandom::RandomItem(stats);
  const auto saved = upgradedKiosk->UpgradableStatValues();
  const auto found = saved.find(upgradedStat);
  // A stat with no saved value counts as being on step 1, so its first upgrade saves 2.
  const std::int32_t step = found == saved.end() ? 1 : found->second;
  upgradedKiosk->SetUpgradableStatValue(upgradedStat, step + 1);
  // Read after the stat has been raised, so the experience and the tile event below use the level
  // that results from the upgrade.
  const std::int32_t level = upgradedKiosk->level();
  AddExperience(StatInt(info->GetStat(EStatType::Exp), level));
  PlayEvent_UpgradeTile tileEvent;
  tileEvent.tileID = upgradedKiosk->tileID;
  tileEvent.level = level;
  MEvent::Trigger(tileEvent);
  // The tile event carries the kiosk's level, this one the new step of the chosen stat; the two
  // numbers can differ.
  PlayEvent_UpgradeStat statEvent;
  statEvent.statType = upgradedStat;
  statEvent.tileID = upgradedKiosk->tileID;
  statEvent.level = step + 1;
  MEvent::Trigger(statEvent);
  upgradedKiosk->Draw();
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_UpgradeKiosk::GetValuesAsString() const {
  return upgradedKiosk ? game_event_rules::Colored(upgradedKiosk->kioskNameLocalized(), GetImpact()) : std::string();
}

std::string GameEvent_UpgradeKiosk::GetAdditionalLocalisation() const {
  return upgradedKiosk ? upgradedKiosk->kioskNameLocalized() : std::string();
}

bool GameEvent_UpgradeBusiness::IsAvailable(GameEventInfoData&) const {
  return !UpgradableBusinesses().empty();
}

void GameEvent_UpgradeBusiness::OnStart(bool showWindow) {
  const auto candidates = UpgradableBusinesses();
  if (candidates.empty()) return;
  upgradedBusiness = MRandom::RandomItem(candidates);
  upgradedBusiness->SetLevel(upgradedBusiness->level() + 1);
  // Read back after SetLevel, so a business going from 3 to 4 earns the experience listed for
  // level 4.
  const std::int32_t level = upgradedBusiness->level();
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  const auto info = buildings ? buildings->GetBusinessInfo(upgradedBusiness->tileID) : nullptr;
  // Without building info only the experience is skipped; the level has already risen, and the
  // event and redraw still follow.
  if (info) AddExperience(StatInt(info->GetStat(EStatType::Exp), level));
  PlayEvent_UpgradeTile tileEvent;
  tileEvent.tileID = upgradedBusiness->tileID;
  tileEvent.level = level;
  MEvent::Trigger(tileEvent);
  upgradedBusiness->Draw();
  GameEventSO::OnStart(showWindow);
}

std::string GameEvent_UpgradeBusiness::GetValuesAsString() const {
  return upgradedBusiness ? game_event_rules::Colored(upgradedBusiness->businessNameLocalized(), GetImpact())
                          : std::string();
}

std::string GameEvent_UpgradeBusiness::GetAdditionalLocalisation() const {
  return upgradedBusiness ? upgradedBusiness->businessNameLocalized() : std::string();
}

namespace {

// The owned cards below the cap of their rank.
std::vector<DromakCard> UpgradableDromaks() {
  std::vector<DromakCard> cards;
  const auto storage = LocatedService<IDromaksStorage>();
  const auto rules = LocatedService<IDromakRarityDetailsProvider>();
  // Both services are needed: one supplies the cards, the other their level caps. Missing either
  // gives an empty list, which makes the event unavailable.
  if (!storage || !rules) return cards;
  for (const DromakCard& card : storage->DromakCards())
    if (!rules->IsMaxLevel(card)) cards.push_back(card);
  return cards;
}

}  // namespace

bool GameEvent_UpgradeDromak::IsAvailable(GameEventInfoData&) const { return !UpgradableDromaks().empty(); }

void GameEvent_UpgradeDromak::OnStart(bool showWindow) {
  const auto candidates = UpgradableDromaks();
  const auto rules = LocatedService<IDromakRarityDetailsProvider>();
  if (candidates.empty() || !rules) return;
  // Taken by value, so Upgrade below works on this copy and not on the element in `candidates`.
  DromakCard card = MRandom::RandomItem(candidates);
  const auto info = card.DromakInfo();
  // The experience is looked up for the level the card has before Upgrade runs, so this must stay
  // ahead of that call. A card without info is given 0.
  const std::int32_t exp = info ? IntStatValue(info->GetStat(EStatType::ExpRequired), card.level) : 0;
  card.Upgrade(exp, rules->GetMaxLevelForRank(card));
  // Stored after Upgrade, so UpgradedDromak() returns the card as it is after the gain.
  _upgradedDromak = card;
  GameEventSO::OnStart(showWindow);
}

// Only the card's ID is needed for the name. Until a start has upgraded a card the optional is
// empty, and so is the text.
std::string GameEvent_UpgradeDromak::GetValuesAsString() const {
  return _upgradedDromak ? game_event_rules::Colored(DromakInfoData::LocalizedName(_upgradedDromak->ID), GetImpact())
                         : std::string();
}

std::string GameEvent_UpgradeDromak::GetAdditionalLocalisation() const {
  return _upgradedDromak ? DromakInfoData::LocalizedName(_upgradedDromak->ID) : std::string();
}
