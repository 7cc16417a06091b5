#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterTemplates.h"
#include "startup/RaidFightSurface.h"
#include "tests/support/Harness.h"

namespace raid_fight_surface_test {

// A fight manager with one ally and one enemy that fight as the same character, each with its own stats.
struct PlacedFight {
  PlacedFight() {
    h.Boot();
    engine::GameObject& root = engine::GameObject::Create("RaidFightRoot");
    manager = &FighterTemplates::AddManager(root);
    FightManager::inst = engine::Ref<FightManager>(manager);
    // The enemy first, so a look-up that takes any fighter of the character finds the enemy.
    enemy = &Place(root, true, 300, 12);
    ally = &Place(root, false, 900, 45);
  }
  ~PlacedFight() { FightManager::inst.Reset(); }

  Fighter& Place(engine::GameObject& root, bool isEnemy, float health, float damage) {
    auto& fighter = engine::GameObject::Create(isEnemy ? "Enemy" : "Ally", &root.transform()).AddComponent<Fighter>();
    fighter.DromakCard.ID = 5;
    fighter.isEnemy = isEnemy;
    fighter.maxHealth.Reset(health);
    fighter.damage.Reset(damage);
    fighter.attackCooldown.Reset(0.8125f);
    fighter.attackCritChance.Reset(0.05f);
    fighter.attackCritFactor.Reset(1.5f);
    fighter.evadeChance.Reset(0.1f);
    manager->fighters.push_back(&fighter);
    (isEnemy ? manager->enemies : manager->allies).push_back(&fighter);
    return fighter;
  }

  testing_support::Harness h;
  FightManager* manager = nullptr;
  Fighter* ally = nullptr;
  Fighter* enemy = nullptr;
};

// A unit's stats are its ally fighter's current values, never those of an enemy fighting as the same character;
// a unit without an ally fighter has none, and without a fight manager there is no surface to ask.
TEST(RaidFightSurfaceTest, AUnitsStatsAreItsAllyFightersCurrentValues) {
  PlacedFight fight;
  RaidFightSurfaceProvider provider;
  IRaidFightSurface* surface = provider.Current();
  ASSERT_TRUE(surface);
  fight.ally->damage.AddModifier(2);
  const auto stats = surface->AllyFighterStats(5);
  ASSERT_TRUE(stats);
  EXPECT_FLOAT_EQ(stats->maxHealth, 900);
  EXPECT_FLOAT_EQ(stats->damage, fight.ally->damage.value) << "the value with its modifiers";
  EXPECT_NE(stats->damage, 45);
  EXPECT_FLOAT_EQ(stats->attackCooldown, 0.8125f);
  EXPECT_FLOAT_EQ(stats->attackCritChance, 0.05f);
  EXPECT_FLOAT_EQ(stats->attackCritFactor, 1.5f);
  EXPECT_FLOAT_EQ(stats->evadeChance, 0.1f);
  EXPECT_FALSE(surface->AllyFighterStats(6));

  // Only the enemy is left: the unit no longer stands in the fight.
  std::erase(fight.manager->allies, fight.ally);
  EXPECT_FALSE(surface->AllyFighterStats(5));

  FightManager::inst.Reset();
  EXPECT_FALSE(provider.Current());
}

}  // namespace raid_fight_surface_test
