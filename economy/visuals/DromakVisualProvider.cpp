/*
 * Turns character ids, skin ids and rewards into portraits, card visuals and skin assets.
 * Overloads for rewards and text ids reduce their input to a number or a rarity and pass it to one
 * loading overload. Loads check a cache where there is one, await the skin aggregator or an icon
 * set, and log and return an empty result when nothing comes back. Negative ids stand for the
 * hero, whose skin depends on the hero storage, so they bypass both caches. Prewarming fills the
 * caches through the same loads that screens use.
 */
#include "economy/visuals/DromakVisualProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "board/IHeroStorage.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "economy/visuals/DromakVisual.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/WhenAll.h"
#include "fight/MobData.h"

namespace {

// Returns a reference into the reward, valid only while the caller holds it. Both callers finish
// reading the text before they return their task.
const std::string& FirstPayloadEntry(const std::shared_ptr<const RewardContainer>& reward,
                                     const char* param) {
  if (!reward) throw engine::ArgumentNull(param);
  if (!reward->Payload || reward->Payload->empty())
    throw engine::ArgumentOutOfRange(fmt::format("The reward '{0}' has no payload.", reward->Id));
  return reward->Payload->front();
}

// The whole text must be the number: "17" gives 17, while "17a", an empty text and a value beyond
// int32 give no id.
std::optional<std::int32_t> ParseId(const std::string& text) {
  std::int32_t id = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [at, error] = std::from_chars(begin, end, id);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return id;
}

// A card of the character at level and rank 1, for drawing.
std::shared_ptr<const DromakCardDrawerData> DrawRequest(std::int32_t id, SpriteRef portrait) {
  // Built as mutable and returned as pointer to const, so nobody changes the request once a visual
  // shares it.
  auto data = std::make_shared<DromakCardDrawerData>();
  data->DromakCard.ID = id;
  data->DromakCard.level = 1;
  data->DromakCard.rank = 1;
  data->DromakCard.isEnemy = false;
  data->DromakSprite = std::move(portrait);
  data->coloredAbilities = true;
  data->hintsEnabled = false;
  return data;
}

// Waits for the task and drops its result.
engine::Task<> Dropped(engine::Task<IDromakVisualProvider::DromakVisualRef> task) {
  // The task is taken by value and so lives in this coroutine's frame until it ends. The wrapper
  // gives a visual load the result-free type that the list for WhenAll needs.
  co_await task;
}

// Appends the id unless the list holds it already.
void AddOnce(std::vector<std::int32_t>& ids, std::int32_t id) {
  // A linear search that keeps the order of first appearance.
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

// The assets manager and the bundles are copied rather than moved, because both icon set loads
// need them. The name strings tell each load which owner and which reference it serves.
DromakVisualProvider::DromakVisualProvider(
    engine::di::Lazy<ILocalization> localizationProvider,
    engine::di::Lazy<IDromakBundleAggregator> dromakBundleAggregator,
    engine::di::Lazy<IDromakTemplatesProvider> dromakTemplatesProvider,
    engine::di::Lazy<IDromakLocalizationProvider> dromakLocalizationProvider,
    AssetReference dromakVisualDataBundleReference, AssetReference abstractDromakIconBundleReference,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IHeroStorage> heroStorage,
    std::shared_ptr<IDromaksStorage> dromaksStorage, std::shared_ptr<const ItemVisualBundles> bundles)
    : _localizationProvider(std::move(localizationProvider)),
      _heroStorage(std::move(heroStorage)),
      _dromaksStorage(std::move(dromaksStorage)),
      _dromakBundleAggregator(std::move(dromakBundleAggregator)),
      _dromakTemplatesProvider(std::move(dromakTemplatesProvider)),
      _dromakLocalizationProvider(std::move(dromakLocalizationProvider)),
      _dromakVisualDataBundle(std::move(dromakVisualDataBundleReference), remoteAssetsManager, bundles,
                              "DromakVisualProvider", "_dromakVisualDataBundleReference"),
      _abstractDromakIconBundle(std::move(abstractDromakIconBundleReference), remoteAssetsManager, bundles,
                                "DromakVisualProvider", "_abstractDromakIconBundleReference") {}

// Gives -1 without a hero storage. The preload and prewarm methods take a negative value to mean
// that there is no hero to load.
std::int32_t DromakVisualProvider::HeroCharacter() const {
  return _heroStorage ? _heroStorage->HeroCharacter() : -1;
}

engine::Task<IDromakVisualProvider::CommonRef> DromakVisualProvider::GetRandomDromakVisualData(
    ERarity rarity) {
  engine::Task<std::shared_ptr<const AbstractDromakIconBundle>> load = _abstractDromakIconBundle.GetAsync();
  std::shared_ptr<const AbstractDromakIconBundle> bundle = co_await load;
  if (!bundle) {
    engine::Log::Error("DromakVisualProvider: failed to load AbstractDromakIconBundle.");
    co_return nullptr;
  }
  // The entry is a raw pointer, so the bundle stays held in a local until the record has been
  // built from it.
  const RandomDromakVisualData* entry = bundle->GetRandomDromakVisualData(rarity);
  if (!entry) {
    // The set lists every rarity random rewards name; one it lacks has nothing to show.
    engine::Log::Error(fmt::format("DromakVisualProvider: no random character visual for {0}.",
                                   engine::Enum::ToString(rarity)));
    co_return nullptr;
  }
  // The record always shows the amount "1" and has one icon, under the Default size.
  co_return std::make_shared<const ItemCommonVisualData>(
      _localizationProvider.Value()->Get(entry->LocalizedNameKey), "1",
      std::make_shared<const IconMap>(IconMap{{EItemSize::Default, entry->Icon}}), EItemType::RandomDromak);
}

// Not a coroutine: a bad payload or rarity name throws straight to the caller instead of through
// the returned task.
engine::Task<IDromakVisualProvider::CommonRef> DromakVisualProvider::GetRandomDromakVisualData(
    std::shared_ptr<const RewardContainer> rarity) {
  return GetRandomDromakVisualData(engine::Enum::Parse<ERarity>(FirstPayloadEntry(rarity, "rarity")));
}

engine::Task<IDromakVisualProvider::DromakVisualRef> DromakVisualProvider::GetConcreteDromakVisualData(
    std::shared_ptr<const RewardContainer> rewardData) {
  return GetConcreteDromakVisualData(FirstPayloadEntry(rewardData, "rewardData"));
}

// Parses before returning, so the reference to the text is not needed once the task runs. Being a
// plain function, it has to wrap its null result in a finished task.
engine::Task<IDromakVisualProvider::DromakVisualRef> DromakVisualProvider::GetConcreteDromakVisualData(
    const std::string& id) {
  const std::optional<std::int32_t> parsed = ParseId(id);
  if (!parsed) {
    engine::Log::Error("Can't parse dromak id: " + id);
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  return GetConcreteDromakVisualData(*parsed);
}

engine::Task<IDromakVisualProvider::DromakVisualRef> DromakVisualProvider::GetConcreteDromakVisualData(
    std::int32_t id) {
  // Negative ids skip the lookup because the hero's portrait can change while the id stays the
  // same. Two overlapping calls for an uncached id both load, and the later one replaces the
  // entry.
  if (id >= 0)
    if (auto it = _concreteDromakVisualCache.find(id); it != _concreteDromakVisualCache.end())
      co_return it->second;
  engine::Task<SpriteRef> sprites = GetDromakSprites(id);
  SpriteRef portrait = co_await sprites;
  // Must be read before the next statement, which moves the portrait away and leaves the pointer
  // null.
  const bool hasPortrait = portrait != nullptr;
  auto visual = std::make_shared<const DromakVisual>(
      DrawRequest(id, std::move(portrait)),
      _dromakLocalizationProvider.Value()->GetDromakNameLocalizedById(id));
  // A visual without portrait is shown but not kept, so the portrait is looked up again next time.
  if (id >= 0 && hasPortrait) _concreteDromakVisualCache[id] = visual;
  co_return visual;
}

// Made anew on each call, so a change of the hero's character shows at once.
engine::Task<IDromakVisualProvider::DromakVisualRef> DromakVisualProvider::GetHeroDromakVisualData() {
  engine::Task<DromakSORef> load = _dromakBundleAggregator.Value()->GetDromakSkin(-1, HeroCharacter());
  DromakSORef skin = co_await load;
  if (!skin) {
    engine::Log::Error(fmt::format("Hero dromak visual not found for id {0}", -1));
    co_return nullptr;
  }
  // The name is left empty here. GetConcreteDromakVisualData(-1) draws the same portrait but also
  // asks for a localized name.
  co_return std::make_shared<const DromakVisual>(DrawRequest(-1, skin->Icon), "");
}

// Any negative id gets the hero's portrait: -5 ends in the same hero load as -1. Ids from 0 up
// take the skin at 0. Null means the art was not found, which keeps the caller from caching its
// visual.
engine::Task<IDromakVisualProvider::SpriteRef> DromakVisualProvider::GetDromakSprites(std::int32_t id) {
  if (id < 0) {
    engine::Task<DromakVisualRef> hero = GetHeroDromakVisualData();
    DromakVisualRef visual = co_await hero;
    co_return visual && visual->CardDrawerData ? visual->CardDrawerData->DromakSprite : nullptr;
  }
  engine::Task<DromakSORef> load = _dromakBundleAggregator.Value()->GetDromakSkin(id, 0);
  DromakSORef skin = co_await load;
  if (!skin) {
    engine::Log::Error(fmt::format("Concrete dromak visual not found for id {0}", id));
    co_return nullptr;
  }
  co_return skin->Icon;
}

// Has its own cache, apart from the card visuals: loading a card visual does not fill this one,
// nor the reverse.
engine::Task<DromakSORef> DromakVisualProvider::GetDromakVisualData(std::int32_t id) {
  if (id >= 0)
    if (auto it = _dromakVisualDataCache.find(id); it != _dromakVisualDataCache.end()) co_return it->second;
  engine::Task<DromakSORef> load = _dromakBundleAggregator.Value()->GetDromakSkin(id, 0);
  DromakSORef skin = co_await load;
  // A failed load is not stored, so the next call asks the aggregator again.
  if (id >= 0 && skin) _dromakVisualDataCache[id] = skin;
  co_return skin;
}

// Lookups by skin id go straight to the aggregator and are not cached here.
engine::Task<DromakSORef> DromakVisualProvider::GetDromakVisualData(const std::string& skinId) {
  return _dromakBundleAggregator.Value()->GetDromakSkin(skinId);
}

engine::Task<DromakSORef> DromakVisualProvider::GetHeroSO(std::int32_t skinNumber) {
  return _dromakBundleAggregator.Value()->GetHeroSkin(skinNumber);
}

// The name is taken by value because it is used only after the first await, when a caller's string
// might be gone.
engine::Task<IDromakVisualProvider::SpriteRef> DromakVisualProvider::GetCharacterSprite(std::string name) {
  engine::Task<std::shared_ptr<const DromakVisualDataBundle>> load = _dromakVisualDataBundle.GetAsync();
  std::shared_ptr<const DromakVisualDataBundle> bundle = co_await load;
  if (!bundle) {
    engine::Log::Error("DromakVisualProvider: failed to load DromakVisualDataBundle.");
    co_return nullptr;
  }
  engine::Task<SpriteRef> sprite = bundle->GetCharacterSprite(std::move(name));
  co_return co_await sprite;
}

engine::Task<EnemyProfileVisual> DromakVisualProvider::GetEnemyProfileVisual(
    std::vector<DromakCard> mobsters) {
  // A gang without cards has no leader to draw.
  if (mobsters.empty()) co_return EnemyProfileVisual{};
  // The first card with an id above 999 leads the gang, wherever it stands in the list.
  auto boss =
      std::find_if(mobsters.begin(), mobsters.end(), [](const DromakCard& card) { return card.ID > 999; });
  // With ids 12, 1003, 7 the leader is 1003; with 12, 7 it is the front card, 12. The front is
  // valid because an empty list has already returned.
  const std::int32_t leader = boss != mobsters.end() ? boss->ID : mobsters.front().ID;
  engine::Task<DromakSORef> load = GetDromakVisualData(leader);
  DromakSORef skin = co_await load;
  if (!skin) {
    engine::Log::Error(fmt::format("Can't find dromak visual for id {0}", leader));
    co_return EnemyProfileVisual{};
  }
  co_return EnemyProfileVisual{skin->Icon, skin->FlipPortraitX};
}

// Tries the gang's own avatar skin first and falls back to the leader's portrait. Null data gives
// no portrait.
engine::Task<IDromakVisualProvider::SpriteRef> DromakVisualProvider::GetEnemyPortrait(
    std::shared_ptr<const MobData> mobData) {
  if (!mobData) co_return nullptr;
  if (!mobData->enemyAvatarSkinId.empty()) {
    engine::Task<DromakSORef> load = GetDromakVisualData(mobData->enemyAvatarSkinId);
    DromakSORef avatar = co_await load;
    // An avatar that is missing or has no icon does not end the search; control goes on to the
    // leader.
    if (avatar && avatar->Icon) co_return avatar->Icon;
  }
  engine::Task<EnemyProfileVisual> leader = GetEnemyProfileVisual(mobData->mobsters);
  EnemyProfileVisual profile = co_await leader;
  // Only the sprite is passed on. A caller that needs the mirror flag has to use
  // GetEnemyProfileVisual.
  co_return profile.Sprite;
}

engine::Task<> DromakVisualProvider::LoadVisualAsync(std::int32_t id) {
  engine::Task<DromakVisualRef> load = GetConcreteDromakVisualData(id);
  co_await load;
}

engine::Task<> DromakVisualProvider::LoadVisualDataAsync(std::int32_t id) {
  engine::Task<DromakSORef> load = GetDromakVisualData(id);
  co_await load;
}

engine::Task<> DromakVisualProvider::PrewarmCacheForAlliedDromaksAsync() {
  // Ids to load, each once. Cards 4, 4 and 9, an enemy 7 and a hero character of 2 give 4, 9, -1.
  // Cards with negative ids are left out, so the hero enters only through the check below.
  std::vector<std::int32_t> ids;
  if (_dromaksStorage)
    for (const DromakCard& card : _dromaksStorage->DromakCards())
      if (!card.isEnemy && card.ID >= 0) AddOnce(ids, card.ID);
  if (HeroCharacter() >= 0) AddOnce(ids, -1);
  // All loads are started before any is awaited, so they can overlap.
  std::vector<engine::Task<>> started;
  for (std::int32_t id : ids) {
    if (id == -1) {
      started.push_back(Dropped(GetHeroDromakVisualData()));
      continue;
    }
    // The caches are checked separately, since an id may be in one and not in the other.
    if (!_concreteDromakVisualCache.contains(id)) started.push_back(LoadVisualAsync(id));
    if (!_dromakVisualDataCache.contains(id)) started.push_back(LoadVisualDataAsync(id));
  }
  engine::Task<> all = engine::WhenAll(std::move(started));
  co_await all;
}

engine::Task<> DromakVisualProvider::PreloadNeededSkinsAsync() {
  engine::Task<> needed = _dromakBundleAggregator.Value()->PreloadNeededSkinsAsync();
  co_await needed;
  // The hero's skin is preloaded only after the general preload has finished, and the hero
  // character is read at that point.
  if (HeroCharacter() >= 0) {
    engine::Task<> hero = _dromakBundleAggregator.Value()->PreloadHeroSkinAsync(HeroCharacter());
    co_await hero;
  }
}

// Collects one skin id for each usable card and hands over the list in a single call. Null cards
// and cards without a template are passed over, and repeated skins stay in the list.
engine::Task<> DromakVisualProvider::PreloadFighterSkinsAsync(
    std::vector<std::shared_ptr<const DromakCard>> cards) {
  std::vector<std::string> skins;
  for (const auto& card : cards) {
    if (!card) continue;
    auto dromak = _dromakTemplatesProvider.Value()->FindAnyDromakTemplate(card->ID);
    // The hero's card uses the hero character as index into its template's skins, other cards use
    // the first. With hero character 2, card -1 takes DromakSkins[2] and card 12 takes
    // DromakSkins[0].
    const std::int32_t index = card->ID == -1 ? HeroCharacter() : 0;
    // Covers a hero character of -1 and templates with too few skins. It has to come before the
    // cast below, which would turn a negative index into a huge one.
    if (!dromak || index < 0 || index >= static_cast<std::int32_t>(dromak->DromakSkins.size())) continue;
    skins.push_back(dromak->DromakSkins[static_cast<std::size_t>(index)]);
  }
  return _dromakBundleAggregator.Value()->PreloadSkinsAsync(std::move(skins));
}
