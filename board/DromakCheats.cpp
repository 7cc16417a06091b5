/*
 * Adds developer console commands that grant, level, rank and describe dromaks, hand out shards
 * and cases, and replace dromaks on board tiles. The commands keep no services: each looks up what
 * it needs when it runs and stops with a logged error if a required one is absent. Grants go
 * through the reward or shards controller, while level and rank changes edit a copy of a card and
 * store it back. Spawn replacements work in two steps: a command records them in a shared map, and
 * ApplySpawnOverrides later applies them to a tile's gang.
 */
#include "board/DromakCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "characters/DromakCard.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakRarity.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IShardsController.h"
#include "characters/windows/IDromakWindowHost.h"
#include "core/DevCommands.h"
#include "core/ERarity.h"
#include "core/ItemRewardFactory.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/shop/IShopDataProvider.h"
#include "fight/IMobPowerSplitter.h"
#include "fight/MobData.h"

namespace {

constexpr const char* kDromakCheatsTag = "DromakCheats";
// Limits both the slot accepted by the spawn command and the size to which a gang can grow.
constexpr std::int32_t kGangSlots = 5;
// The power given to a dromak added to an empty gang, where there is no average to take.
constexpr std::int32_t kEmptyGangPower = 100;
constexpr const char* kCasesSection = "Cases";
// Shown in the command's help and in its error. The numbers must follow the order of kCases in
// Cmd_ShopAddLootbox.
constexpr const char* kCaseIndexHelp = "Common_Case_1 = 0\nBig_Case_1 = 1\nSpecial_Case_1 = 2";

// Logs the line and returns it, so a command can report a failure and answer the console in one
// statement.
std::string DromakCheatError(std::string line) {
  engine::Log::Error(line);
  return line;
}

std::string DromakCheatInfo(std::string line) {
  engine::Log::Info(line);
  return line;
}

// The located service, or none with the command's error logged.
template <typename T>
std::shared_ptr<T> DromakCheatService(const char* name) {
  // Meant for services a command cannot do without. Optional ones are taken from LocatedService
  // directly, which leaves no error in the log.
  auto service = LocatedService<T>();
  if (!service) DromakCheatError(fmt::format("[{0}]: {1} не найден.", kDromakCheatsTag, name));
  return service;
}

// An exact rarity name; any other text fails the command.
ERarity RarityNamed(const std::string& text) { return engine::Enum::Parse<ERarity>(text); }

// fmt would print a bool in lower case.
const char* DromakCheatBool(bool value) { return value ? "True" : "False"; }

void DromakCheatClaimLootbox(const std::string& id, std::int32_t amount) {
  // Checked before the cast below, which would turn -1 into a huge element count.
  if (amount <= 0) {
    engine::Log::Error(fmt::format("amount > 0, got {0}", amount));
    return;
  }
  const auto rewards = DromakCheatService<IRewardController>("IRewardController");
  if (!rewards) return;
  // The id is repeated once per case, so an amount of 3 becomes one claim with three equal
  // entries.
  const std::vector<std::string> payload(static_cast<std::size_t>(amount), id);
  rewards->Claim(ItemRewardFactory::CreateLootboxSlim(payload, ""), CurrencyOpArgs(), nullptr, false);
}

}  // namespace

// When developer commands are not allowed, nothing is registered and the console does not know
// these names. The commands are passed without an object, so they cannot rely on this instance.
// The parameter names in braces follow the order of the method's arguments and have to change
// along with them.
DromakCheats::DromakCheats(std::shared_ptr<engine::console::DebugConsole> console,
                           std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("gen_dromaks", "Генерирует n рандомных дромаков по весовому рандому", &DromakCheats::Cmd_GenDromaks,
               {{"n"}, {"rarity"}});
  console->Add("gen_all_dromaks", "Генерирует всех дромаков", &DromakCheats::Cmd_GenAllDromaks);
  console->Add("gen_all_dromaks_silent", "Генерирует всех дромаков без показа окна награждения",
               &DromakCheats::Cmd_GenAllDromaksSilent);
  console->Add("lvl_up_all", "Увеличивает уровень всех дромаков на", &DromakCheats::Cmd_AddExpAll, {{"level"}});
  console->Add("dromak_shards", "Выдаёт шарды конкретного дромака: id, количество",
               &DromakCheats::Cmd_AddDromakShards, {{"dromakId"}, {"amount"}});
  console->Add("dromak_universal_shards", "Выдаёт универсальные шарды: редкость, количество",
               &DromakCheats::Cmd_AddUniversalShards, {{"rarity"}, {"amount"}});
  console->Add("dromak_shards_reward", "Выдаёт шарды дромака наградой, как из лутбокса: id, количество",
               &DromakCheats::Cmd_ClaimDromakShardsReward, {{"dromakId"}, {"amount"}});
  console->Add("dromak_random_shards_reward", "Выдаёт случайные шарды редкости наградой: редкость, количество",
               &DromakCheats::Cmd_ClaimRandomDromakShardsReward, {{"rarity"}, {"amount"}});
  console->Add("dromak_universal_shards_reward", "Выдаёт универсальные шарды наградой: редкость, количество",
               &DromakCheats::Cmd_ClaimUniversalShardsReward, {{"rarity"}, {"amount"}});
  console->Add("dromak_shards_info", "Печатает состояние прогрессии дромака: id",
               &DromakCheats::Cmd_LogDromakShardsInfo, {{"dromakId"}});
  console->Add("dromak_level", "Выставляет уровень открытому дромаку в пределах потолка его ранга: id, уровень",
               &DromakCheats::Cmd_SetDromakLevel, {{"dromakId"}, {"level"}});
  console->Add("dromak_summon", "Призывает дромака за шарды: id", &DromakCheats::Cmd_SummonDromak, {{"dromakId"}});
  console->Add("dromak_rank_up", "Повышает сегмент или ранг дромака за шарды: id",
               &DromakCheats::Cmd_UpgradeDromakRank, {{"dromakId"}});
  console->Add("dromak_shards_exchange", "Обменивает универсальные шарды на шарды дромака: id, количество",
               &DromakCheats::Cmd_ExchangeUniversalShards, {{"dromakId"}, {"amount"}});
  console->Add("dromak_rank", "Выставляет ранг и сегмент ранга дромаку: id, ранг, сегмент",
               &DromakCheats::Cmd_SetDromakRank, {{"dromakId"}, {"rank"}, {"rankSegment"}});
  console->Add("shop_get_lb_ids_by_section", "Выдает идентификаторы всех lootbox наград из указанной секции магазина",
               &DromakCheats::Cmd_ShopGetLootboxIdsBySection, {{"section"}});
  console->Add("case_claim", std::string("Выдает case с дромаками по индексу. ") + kCaseIndexHelp,
               &DromakCheats::Cmd_ShopAddLootbox, {{"index"}, {"amount"}});
  console->Add("spawn_dromak",
               "Подменяет дромака на точке в конкретном слоте. Использование: spawn_dromak [TileNumber] [SlotIndex] "
               "[DromakID]",
               &DromakCheats::Cmd_SpawnDromak, {{"tileNumber"}, {"slotIndex"}, {"dromakId"}});
}

// Maps a tile number to its slots, and each slot to a dromak id. The map is created on first use,
// is shared by the whole process and is kept only in memory. Its order matters:
// ApplySpawnOverrides relies on getting the slots from lowest to highest.
std::map<std::int32_t, std::map<std::int32_t, std::int32_t>>& DromakCheats::SpawnOverrides() {
  static std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> overrides;
  return overrides;
}

void DromakCheats::ClearSpawnOverridesForTests() { SpawnOverrides().clear(); }

void DromakCheats::Cmd_GenDromaks(std::int32_t n, const std::string& rarity) {
  // Parsed first, so a wrong name fails the command before anything is claimed.
  const ERarity parsed = RarityNamed(rarity);
  const auto rewards = DromakCheatService<IRewardController>("IRewardController");
  if (!rewards) return;
  rewards->Claim(ItemRewardFactory::CreateRandomDromak(parsed, n), CurrencyOpArgs(), nullptr, false);
}

// Both commands for all dromaks end here and differ only in `silent`. The rewards are collected
// first and claimed together in one call.
void DromakCheats::GenAll(bool silent) {
  const auto templates = DromakCheatService<IDromakTemplatesProvider>("IDromakTemplatesProvider");
  const auto rewards = DromakCheatService<IRewardController>("IRewardController");
  if (!templates || !rewards) return;
  RewardContainerList list;
  std::vector<CurrencyOpArgs> args;
  if (const auto friendly = templates->FriendlyAvailableDromaks()) {
    for (const auto& info : *friendly) {
      if (!info) continue;
      list.push_back(ItemRewardFactory::CreateConcreteDromak(std::to_string(info->dromakID), 1));
      // One entry for each reward, so the two lists stay equally long.
      args.emplace_back();
    }
  }
  rewards->Claim(list, args, silent);
}

void DromakCheats::Cmd_GenAllDromaks() { GenAll(false); }

void DromakCheats::Cmd_GenAllDromaksSilent() { GenAll(true); }

// Works on a local list of the cards and stores them all at once at the end. The rank becomes the
// highest of the card's rarity, and the level is assigned, not added: with a maximum of 40, a
// request for 50 gives 40.
void DromakCheats::Cmd_AddExpAll(std::int32_t level) {
  const auto roster = DromakCheatService<IDromaksStorage>("IDromaksStorage");
  const auto rules = DromakCheatService<IDromakRarityDetailsProvider>("IDromakRarityDetailsProvider");
  if (!roster || !rules) return;
  std::vector<DromakCard> cards = roster->DromakCards();
  for (DromakCard& card : cards) {
    const ERarity rarity = card.Rarity();
    card.rank = rules->GetMaxRank(rarity);
    card.level = std::min(level, rules->GetMaxLevel(rarity));
  }
  roster->AddOrReplaceCards(cards);
}

std::string DromakCheats::Cmd_AddDromakShards(std::int32_t dromakId, std::int32_t amount) {
  const auto shards = DromakCheatService<IShardsController>("IShardsController");
  if (!shards) return {};
  shards->AddDromakShards(dromakId, amount, EMechanicDetail::ByPlayer, "Cmd_AddDromakShards");
  // The balance is read after the grant, so the line shows the new total and not the amount added.
  return DromakCheatInfo(
      fmt::format("[{0}]: шардов дромака {1}: {2}", kDromakCheatsTag, dromakId, shards->GetDromakShards(dromakId)));
}

std::string DromakCheats::Cmd_AddUniversalShards(const std::string& rarity, std::int32_t amount) {
  const std::optional<ERarity> parsed = engine::Enum::TryParse<ERarity>(rarity, true);
  // An unknown rarity is answered with an error line here, while the commands that use RarityNamed
  // fail on it.
  if (!parsed) return DromakCheatError("[DromakCheats]: неизвестная редкость '" + rarity + "'");
  const auto shards = DromakCheatService<IShardsController>("IShardsController");
  if (!shards) return {};
  shards->AddUniversalShards(*parsed, amount, EMechanicDetail::ByPlayer, "Cmd_AddUniversalShards");
  return {};
}

// The common end of the three shard reward commands. They go through the reward controller, unlike
// the commands above that add shards directly. The object name tells the commands apart in the
// operation's arguments.
void DromakCheats::ClaimShardsReward(const std::shared_ptr<RewardContainer>& reward, const std::string& objectName) {
  const auto rewards = DromakCheatService<IRewardController>("IRewardController");
  if (!rewards) return;
  CurrencyOpArgs args;
  args.ObjectName = objectName;
  args.MechanicName = EMechanicName::DromakAdd;
  args.MechanicDetail = EMechanicDetail::ByPlayer;
  rewards->Claim(reward, args, nullptr, false);
}

void DromakCheats::Cmd_ClaimDromakShardsReward(std::int32_t dromakId, std::int32_t amount) {
  ClaimShardsReward(ItemRewardFactory::CreateConcreteDromakShards(std::to_string(dromakId), amount),
                    "Cmd_ClaimDromakShardsReward");
}

void DromakCheats::Cmd_ClaimRandomDromakShardsReward(const std::string& rarity, std::int32_t amount) {
  ClaimShardsReward(ItemRewardFactory::CreateRandomDromakShards(RarityNamed(rarity), amount),
                    "Cmd_ClaimRandomDromakShardsReward");
}

std::string DromakCheats::Cmd_ClaimUniversalShardsReward(const std::string& rarity, std::int32_t amount) {
  const ERarity parsed = RarityNamed(rarity);
  const EItemType type = UniversalShardTypes::GetUniversalShardType(parsed);
  // Some rarities may have no universal shard; the command then stops before a reward of type None
  // is built.
  if (type == EItemType::None)
    return DromakCheatError(fmt::format("[{0}]: у редкости {1} нет универсального шарда", kDromakCheatsTag,
                                        engine::Enum::ToString(parsed)));
  ClaimShardsReward(ItemRewardFactory::CreateCurrency(type, amount), "Cmd_ClaimUniversalShardsReward");
  return {};
}

// The text begins with a comma because it is appended to a line already under way. A missing
// service does not stop it: the figures that depend on it are printed as 0, so a 0 here can also
// mean that the service was not found.
std::string DromakCheats::DescribeLevelAndStats(const DromakCard& card) {
  const auto rules = LocatedService<IDromakRarityDetailsProvider>();
  const auto calculator = LocatedService<IDromakPowerCalculator>();
  const std::int32_t rankCap = rules ? rules->GetMaxLevelForRank(card) : 0;
  const std::int32_t cap = rules ? rules->GetMaxLevel(card.Rarity()) : 0;
  return fmt::format(", уровень={0}, потолок ранга={1}, потолок={2}, ", card.level, rankCap, cap) +
         fmt::format("сила={0}, сила стата={1}, eDPS={2}, HP={3}", calculator ? calculator->CalculatePower(card) : 0,
                     card.power(), card.eDPS(), calculator ? calculator->CalculateStat(card, EStatType::HP) : 0);
}

// A one-line summary in key=value form. Rank, segment and shards are the caller's values and are
// not read from the card, so they can differ from it. Figures from a missing service are 0, as in
// DescribeLevelAndStats.
std::string DromakCheats::DromakInfoTrace(const DromakCard& card, std::int32_t rank, std::int32_t segment,
                                          std::int32_t shards) {
  const auto rules = LocatedService<IDromakRarityDetailsProvider>();
  const auto calculator = LocatedService<IDromakPowerCalculator>();
  const ERarity rarity = card.Rarity();
  return fmt::format("id={0} rarity={1} level={2} cap={3} max={4} ", card.ID, engine::Enum::ToString(rarity),
                     card.level, rules ? rules->GetMaxLevelForRank(card) : 0, rules ? rules->GetMaxLevel(rarity) : 0) +
         fmt::format("rank={0} segment={1} shards={2} power={3} power_stat={4} edps={5} hp={6}", rank, segment, shards,
                     calculator ? calculator->CalculatePower(card) : 0, card.power(), card.eDPS(),
                     calculator ? calculator->CalculateStat(card, EStatType::HP) : 0);
}

// Only the shards controller is required. For a dromak without a card, or without a roster, the
// line still gives the progress and the payment and just leaves out the level and the stats.
std::string DromakCheats::Cmd_LogDromakShardsInfo(std::int32_t dromakId) {
  const auto shards = DromakCheatService<IShardsController>("IShardsController");
  if (!shards) return {};
  const DromakRankProgress progress = shards->GetRankProgress(dromakId);
  const ShardsPayment payment = shards->GetUpgradePayment(dromakId);
  const auto roster = LocatedService<IDromaksStorage>();
  const DromakCard* card = roster ? roster->GetDromakCard(dromakId) : nullptr;
  return DromakCheatInfo(
      fmt::format("[{0}] дромак {1}: открыт={2}, ранг={3}, ", kDromakCheatsTag, dromakId,
                  DromakCheatBool(progress.IsUnlocked), progress.Rank) +
      fmt::format("сегмент={0}, шарды={1}, универсальные={2}, ", progress.RankSegment, progress.DromakShards,
                  progress.UniversalShards) +
      fmt::format("шаг стоит={0}, максимум ранга={1}, шаг доступен={2}, ", progress.StepCost,
                  DromakCheatBool(progress.IsMaxRank), DromakCheatBool(progress.CanUpgrade)) +
      fmt::format("платёж: свои={0} универсальные={1} не хватает={2}{3}", payment.FromDromakShards,
                  payment.FromUniversalShards, payment.Missing, card ? DescribeLevelAndStats(*card) : std::string()));
}

// The level is limited by the card's present rank, so a higher one needs Cmd_SetDromakRank first.
std::string DromakCheats::Cmd_SetDromakLevel(std::int32_t dromakId, std::int32_t level) {
  const auto roster = DromakCheatService<IDromaksStorage>("IDromaksStorage");
  const auto rules = DromakCheatService<IDromakRarityDetailsProvider>("IDromakRarityDetailsProvider");
  if (!roster || !rules) return {};
  const DromakCard* owned = roster->GetDromakCard(dromakId);
  // Thrown before anything is changed, so a dromak that is not owned gets no card from this
  // command.
  if (!owned) throw std::runtime_error(fmt::format("дромак {0} не открыт", dromakId));
  // The roster hands out a read-only card, so the change is made on a copy and takes effect when
  // that is stored.
  DromakCard card = *owned;
  // The inner max keeps the upper bound at 1 or more, since std::clamp must not get a range that
  // is upside down. With a cap of 20, a request for 35 gives 20 and a request for 0 gives 1.
  card.level = std::clamp(level, 1, std::max(rules->GetMaxLevelForRank(card), 1));
  roster->AddOrReplaceCard(card);
  // The HUD's power display and its gang badge follow the new level at once.
  if (const auto host = LocatedService<IDromakWindowHost>()) {
    host->DrawPower();
    host->CheckGangNotification();
  }
  // Shows the requested level next to the one really set, so a request that was cut down can be
  // seen.
  return DromakCheatInfo(fmt::format("[{0}] дромак {1}: запрошен уровень {2}{3}", kDromakCheatsTag, dromakId, level,
                                     DescribeLevelAndStats(card)));
}

std::string DromakCheats::Cmd_SummonDromak(std::int32_t dromakId) {
  const auto shards = DromakCheatService<IShardsController>("IShardsController");
  // An empty answer stands for success and also for a missing service, which is already in the
  // log. The rank-up and exchange commands below work the same way.
  if (!shards || shards->TrySummonDromak(dromakId)) return {};
  return DromakCheatError(
      fmt::format("[{0}]: не хватает шардов на призыв дромака {1}", kDromakCheatsTag, dromakId));
}

std::string DromakCheats::Cmd_UpgradeDromakRank(std::int32_t dromakId) {
  const auto shards = DromakCheatService<IShardsController>("IShardsController");
  if (!shards || shards->TryUpgradeRank(dromakId)) return {};
  return DromakCheatError(fmt::format("[{0}]: повышение дромака {1} недоступно", kDromakCheatsTag, dromakId));
}

std::string DromakCheats::Cmd_ExchangeUniversalShards(std::int32_t dromakId, std::int32_t amount) {
  const auto shards = DromakCheatService<IShardsController>("IShardsController");
  if (!shards || shards->TryExchangeUniversalShards(dromakId, amount)) return {};
  return DromakCheatError(fmt::format("[{0}]: обмен {1} универсальных шардов для дромака {2} недоступен",
                                      kDromakCheatsTag, amount, dromakId));
}

// Settles the rank first, then the segment, which depends on it, and last the level, which must
// fit the new rank. The card is stored once, after all three agree.
std::string DromakCheats::Cmd_SetDromakRank(std::int32_t dromakId, std::int32_t rank, std::int32_t rankSegment) {
  const auto roster = DromakCheatService<IDromaksStorage>("IDromaksStorage");
  const auto rules = DromakCheatService<IDromakRarityDetailsProvider>("IDromakRarityDetailsProvider");
  if (!roster || !rules) return {};
  const DromakCard* owned = roster->GetDromakCard(dromakId);
  if (!owned) return DromakCheatError(fmt::format("[{0}]: дромак {1} не открыт", kDromakCheatsTag, dromakId));
  DromakCard card = *owned;
  const ERarity rarity = card.Rarity();
  // At least 1, so that the clamp below has a valid range.
  const std::int32_t maxRank = std::max(rules->GetMaxRank(rarity), 1);
  card.rank = std::clamp(rank, 1, maxRank);
  const auto rankUp = LocatedService<ICharacterRankUpProvider>();
  // Without the rank-up provider, four segments per rank are assumed.
  const std::int32_t segments = rankUp ? rankUp->SegmentsPerRank() : 4;
  // The highest rank has no segments to fill, so its segment is 0. With a top rank of 5 and four
  // segments, rank 3 with segment 7 is stored as 3 and 4, and rank 9 with segment 2 as 5 and 0.
  card.rankSegment = card.rank < maxRank ? std::clamp(rankSegment, 0, segments) : 0;
  const std::int32_t cap = rules->GetMaxLevelForRank(card.rank, rarity);
  // A lower rank can pull the level down: level 30 under a cap of 20 becomes 20. A higher rank
  // leaves the level as it is.
  if (card.level > cap) card.level = cap;
  roster->AddOrReplaceCard(card);
  return {};
}

// Returns the reward text of each product in the section and skips empty rows. An empty result has
// already been logged as an error, whether the shop or its products are missing, so callers need
// not report it again.
std::vector<std::string> DromakCheats::GetShopItemsBySection(const std::string& section) {
  const auto shop = LocatedService<IShopDataProvider>();
  if (!shop) {
    DromakCheatError("[DromakCheats]: Не удалось найти ShopDataProvider.");
    return {};
  }
  std::vector<std::string> rewards;
  for (const ShopItemRow& row : shop->GetProductsBySection(section, true))
    if (row) rewards.push_back(row->Reward);
  if (rewards.empty()) DromakCheatError("[DromakCheats]: Не нашел в магазине продуктов в секции " + section);
  return rewards;
}

std::string DromakCheats::Cmd_ShopGetLootboxIdsBySection(const std::string& section) {
  std::string text;
  // Each reward is logged on its own, while the console gets them together, one per line.
  for (const std::string& reward : GetShopItemsBySection(section))
    text += (text.empty() ? "" : "\n") + DromakCheatInfo(reward);
  return text;
}

std::string DromakCheats::Cmd_ShopAddLootbox(std::int32_t index, std::int32_t amount) {
  // The section only has to contain some product. The case itself comes from the fixed list below
  // and is not looked up in the shop.
  if (GetShopItemsBySection(kCasesSection).empty()) return {};
  static const char* const kCases[] = {"Common_Case_1", "Big_Case_1", "Special_Case_1"};
  // Index 1 picks "Big_Case_1"; -1 or 3 would read outside the array.
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kCases)))
    return DromakCheatError(fmt::format("[{0}]: Не найдено кейса с дромаками под индексом {1}. Попробуйте: {2}",
                                        kDromakCheatsTag, index, kCaseIndexHelp));
  DromakCheatClaimLootbox(kCases[index], amount);
  return {};
}

// Only records the wish: the gang changes when ApplySpawnOverrides next runs for that tile. A
// second call for the same tile and slot replaces the first, and the entry stays after use.
std::string DromakCheats::Cmd_SpawnDromak(std::int32_t tileNumber, std::int32_t slotIndex, std::int32_t dromakId) {
  if (slotIndex < 0 || slotIndex >= kGangSlots)
    return DromakCheatError(fmt::format("Неверный номер слота: {0}. Должен быть от 0 до 4.", slotIndex));
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  // Checked here so that an id without a template is never recorded. A missing templates service
  // gets the same answer.
  if (!templates || !templates->FindAnyDromakTemplate(dromakId))
    return DromakCheatError(fmt::format("Дромак с ID {0} не найден.", dromakId));
  SpawnOverrides()[tileNumber][slotIndex] = dromakId;
  return {};
}

// Puts the recorded dromaks into a tile's gang in place. A slot that is taken gets a new card with
// about the strength of the old one, and the slot right after the last card extends the gang.
// Without recorded slots, or without either service, the gang stays untouched.
void DromakCheats::ApplySpawnOverrides(MobData* mobData, std::int32_t tileNumber) {
  if (!mobData) return;
  // Looked up with find, because the index operator would add an empty entry for each tile asked
  // about.
  const auto tile = SpawnOverrides().find(tileNumber);
  if (tile == SpawnOverrides().end() || tile->second.empty()) return;
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  const auto splitter = LocatedService<IMobPowerSplitter>();
  if (!templates || !splitter) return;
  std::vector<DromakCard>& gang = mobData->mobsters;
  // Summed in 64 bits, so that several large powers cannot overflow.
  std::int64_t sum = 0;
  for (const DromakCard& card : gang) sum += card.power();
  // The gang's average, taken before any card is replaced, so it does not depend on the changes
  // below. Powers of 100, 150 and 201 give 451 / 3 = 150, rounded down.
  const std::int32_t fallback =
      gang.empty() ? kEmptyGangPower : static_cast<std::int32_t>(sum / static_cast<std::int64_t>(gang.size()));
  for (const auto& [slot, id] : tile->second) {
    const auto info = templates->FindAnyDromakTemplate(id);
    if (!info) continue;
    const bool inside = slot < static_cast<std::int32_t>(gang.size());
    // A gang must not get gaps, so a card can only be added directly behind the last one. With
    // three cards, slots 3 and 4 both work, because 3 is handled first and makes room for 4. Slot
    // 4 alone is skipped.
    const bool appends = slot == static_cast<std::int32_t>(gang.size()) && gang.size() < kGangSlots;
    if (!inside && !appends) continue;
    // A replacement aims at the power of the card it removes, which keeps the fight about as hard;
    // an added card aims at the average.
    const std::int32_t target = inside ? gang[static_cast<std::size_t>(slot)].power() : fallback;
    // The splitter turns the target power into a level, a rank and a segment suited to this dromak
    // and its rarity, and these are copied to the new card.
    const MobPowerSplit split = splitter->SplitPower(id, info->Rarity, target);
    DromakCard card;
    card.ID = id;
    card.level = split.Level;
    card.rank = split.Rank;
    card.rankSegment = split.RankSegment;
    card.isEnemy = true;
    card.SetDromakInfo(info);
    // Cards are only replaced or added at the end, so the slots still to come keep their meaning.
    if (inside)
      gang[static_cast<std::size_t>(slot)] = std::move(card);
    else
      gang.push_back(std::move(card));
  }
}
