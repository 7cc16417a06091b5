#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/DromakSO.h"
#include "core/ERarity.h"
#include "engine/task/TaskFwd.h"

class DromakVisual;
struct DromakCardDrawerData;
class ItemCommonVisualData;
struct EnemyProfileVisual;
struct MobData;
struct RewardContainer;

namespace engine {
class Sprite;
}

// What screens draw of characters: card visuals, skin assets, portraits, random-character visuals and the
// leader portrait of an enemy gang; and the warm-up and preloads of the skins.
class IDromakVisualProvider {
 public:
  using CommonRef = std::shared_ptr<const ItemCommonVisualData>;
  using DromakVisualRef = std::shared_ptr<const DromakVisual>;
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  virtual ~IDromakVisualProvider() = default;
  virtual engine::Task<CommonRef> GetRandomDromakVisualData(ERarity rarity) = 0;
  // The rarity named by the first payload entry (case-sensitive); raises at once for an empty payload or a
  // name of no rarity.
  virtual engine::Task<CommonRef> GetRandomDromakVisualData(
      std::shared_ptr<const RewardContainer> rarity) = 0;
  // The character whose id is the first payload entry; raises at once for an empty payload, none (logged)
  // for an entry that is no integer.
  virtual engine::Task<DromakVisualRef> GetConcreteDromakVisualData(
      std::shared_ptr<const RewardContainer> rewardData) = 0;
  virtual engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t id) = 0;
  virtual engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) = 0;
  virtual engine::Task<DromakVisualRef> GetHeroDromakVisualData() = 0;
  virtual engine::Task<DromakSORef> GetDromakVisualData(std::int32_t id) = 0;
  virtual engine::Task<DromakSORef> GetDromakVisualData(const std::string& skinId) = 0;
  virtual engine::Task<DromakSORef> GetHeroSO(std::int32_t skinNumber) = 0;
  virtual engine::Task<SpriteRef> GetCharacterSprite(std::string name) = 0;
  // The card portrait of the concrete character `id`; none when it has no card art.
  engine::Task<SpriteRef> GetConcreteDromakCardSprite(const std::string& id);
  // The card portrait of the hero's current character skin; none without one.
  engine::Task<SpriteRef> GetHeroDromakCardSprite();
  // The card drawing data of the concrete character `id`; none when it has no visual.
  engine::Task<std::shared_ptr<const DromakCardDrawerData>> GetConcreteDromakCardData(const std::string& id);
  // Always present; without a sprite when the leader's art is missing.
  virtual engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard> mobsters) = 0;
  virtual engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData> mobData) = 0;
  virtual engine::Task<> PrewarmCacheForAlliedDromaksAsync() = 0;
  virtual engine::Task<> PreloadNeededSkinsAsync() = 0;
  virtual engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>> cards) = 0;
};
