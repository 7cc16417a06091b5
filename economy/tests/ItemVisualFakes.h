/*
 * Supplies fake currency and character visuals, plus small builders for rewards, sprites and icon
 * maps, to the tests of item visuals. The overloads that take a reward reduce it to a type or an
 * id and pass it on, so the record is made in one place. Answers come as finished tasks, and
 * public sets decide which requests yield null. Requests are noted in public vectors for tests to
 * check, while the interface methods that are not needed throw.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "core/RewardContainer.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IBuildingVisualProvider.h"
#include "economy/visuals/IDromakShardsVisualProvider.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "economy/visuals/ILootboxVisualProvider.h"
#include "economy/visuals/IRarityIconProvider.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "ui/ICurrencyVisualProvider.h"
#include "ui/items/ItemCommonVisualData.h"

namespace VisualTests {

// The default payload is absent, not empty. A reward for a concrete character must pass one, with
// the numeric id as its first string.
inline std::shared_ptr<const RewardContainer> Reward(EItemType type, std::string id = "reward",
                                                     std::optional<std::vector<std::string>> payload = std::nullopt,
                                                     std::int32_t min = 1, std::int32_t max = 1) {
  return std::make_shared<RewardContainer>(std::move(id), std::move(payload), type, std::nullopt, min, max, 0, "", "");
}

inline SpriteRef Art(const std::string& name) { return engine::Sprites::Get(name); }

// Holds just the Default size, so a view that wants another size has to fall back to it.
inline IconMapRef Icons(const std::string& name) {
  return std::make_shared<const IconMap>(IconMap{{EItemSize::Default, Art(name)}});
}

// Currency records named after the type, with one Default icon "currency_<type>"; `missing` types give none.
class FakeCurrencies final : public ICurrencyVisualProvider {
 public:
  // Notes the reward id, then goes through the typed overload, so such a request shows up in both
  // calls and typed. The amount is the upper count: a reward of 1 to 5 gives "5". The reward must
  // not be null.
  engine::Task<VisualRef> GetCurrencyViewData(std::shared_ptr<const RewardContainer> reward) override {
    calls.push_back(reward->Id);
    return GetCurrencyViewData(reward->ItemType, std::to_string(reward->CountMax));
  }
  engine::Task<VisualRef> GetCurrencyViewData(EItemType type, std::string amount) override {
    // Noted before the check for missing types, so requests answered with null are visible too.
    typed.push_back(type);
    if (missing.contains(type)) return engine::Task<VisualRef>::FromResult(nullptr);
    const std::string name = engine::Enum::ToString(type);
    return engine::Task<VisualRef>::FromResult(
        std::make_shared<const ItemCommonVisualData>(name, std::move(amount), Icons("currency_" + name), type));
  }
  // Throws from the call itself instead of returning a failed task, so an unexpected use ends the
  // test at once.
  engine::Task<VisualListRef> GetCurrencyViewData(std::vector<std::shared_ptr<const RewardContainer>>) override {
    throw std::logic_error("not used");
  }

  // Fill before asking; a type listed here gets a finished task holding null.
  std::set<EItemType> missing;
  std::vector<std::string> calls;
  std::vector<EItemType> typed;
};

// Character cards: portrait "portrait_<id>" and the rarity of `rarities` (Common otherwise); ids in `unknown`
// give none, ids in `noPortrait` a card without portrait.
class FakeDromaks final : public IDromakVisualProvider {
 public:
  // The rarity is ignored: the same record comes back for each request.
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override {
    return engine::Task<CommonRef>::FromResult(std::make_shared<const ItemCommonVisualData>(
        "random", "1", Icons("random"), EItemType::RandomDromak));
  }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return GetRandomDromakVisualData(ERarity::Common);
  }
  // Reads the id from the first payload string, "12" giving 12. The payload must be present and
  // not empty, and std::stoi throws if the text does not start with a number.
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer> reward) override {
    return GetConcreteDromakVisualData(std::stoi(reward->Payload->front()));
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t id) override {
    // Noted before the unknown check, so ids that give null are listed as well, and repeated
    // requests appear repeatedly.
    asked.push_back(id);
    if (unknown.contains(id)) return engine::Task<DromakVisualRef>::FromResult(nullptr);
    auto data = std::make_shared<DromakCardDrawerData>();
    data->DromakCard.ID = id;
    // Checks with contains first, because indexing the map with an unlisted id would insert an
    // entry for it. Card and info must carry the same id.
    data->DromakCard.SetDromakInfo(std::make_shared<const DromakInfoData>(
        id, rarities.contains(id) ? rarities[id] : ERarity::Common, std::vector<std::string>{}));
    // For id 7 the sprite is "portrait_7" and the name "Dromak 7"; an id in noPortrait keeps its
    // name and loses only the sprite.
    if (!noPortrait.contains(id)) data->DromakSprite = Art("portrait_" + std::to_string(id));
    return engine::Task<DromakVisualRef>::FromResult(
        std::make_shared<const DromakVisual>(data, "Dromak " + std::to_string(id)));
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override {
    return GetConcreteDromakVisualData(std::stoi(id));
  }
  // From here on the methods throw, so code that starts to depend on one of them fails visibly
  // instead of working with an invented answer.
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { throw std::logic_error("not used"); }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { throw std::logic_error("not used"); }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { throw std::logic_error("not used"); }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { throw std::logic_error("not used"); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { throw std::logic_error("not used"); }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    throw std::logic_error("not used");
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    throw std::logic_error("not used");
  }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { throw std::logic_error("not used"); }
  engine::Task<> PreloadNeededSkinsAsync() override { throw std::logic_error("not used"); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override {
    throw std::logic_error("not used");
  }

  std::map<std::int32_t, ERarity> rarities;
  std::set<std::int32_t> unknown;
  std::set<std::int32_t> noPortrait;
  // Ids in the order requested, whichever of the three concrete overloads was called.
  std::vector<std::int32_t> asked;
};

}  // namespace VisualTests
