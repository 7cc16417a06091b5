/*
 * Drives four fighter abilities through their switch-on and switch-off points and checks the
 * stats, popups and events they leave behind. The fixture fills the ability table first, because
 * Make builds a fighter from its card and the abilities come out of that build. A test then
 * changes health or advances time and calls Tick itself, so an ability is evaluated at moments the
 * test picks. Kill goes through GetDamage, which also covers what an ability does while its owner
 * is dying.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/render/Renderer.h"
#include "fight/DromakAbility_Berserk.h"
#include "fight/DromakAbility_BuffArmor.h"
#include "fight/DromakAbility_HealTarget.h"
#include "fight/DromakAbility_ParalyzeTarget.h"
#include "fight/tests/FightFixture.h"
#include "ui/components/WorldPopup.h"

namespace fighter_abilities_tests {

using fight_fixture::FightFixture;
using fight_fixture::Stats;

// Started fighters whose abilities come from the skills rows of the balance, ticked by hand.
class AbilitiesTest : public ::testing::Test, public FightFixture {
 protected:
  AbilitiesTest() {
    // The three numbers mean different things per type, as the tests bear out: Berserk starts at
    // 30 percent health and multiplies damage by 1.5, BuffArmor adds 20 percent, HealTarget gives
    // 25 percent of maximum health after 6 s, ParalyzeTarget waits 8 s and then adds 30 percent to
    // a cooldown for 3 s.
    abilityValues->rows = {{EDromakAbilityType::Berserk, {30, 1.5f, 0}},
                           {EDromakAbilityType::BuffArmor, {20, 0, 0}},
                           {EDromakAbilityType::HealTarget, {6, 25, 0}},
                           {EDromakAbilityType::ParalyzeTarget, {8, 30, 3}}};
    // Both sides stay in the fight while single fighters fall.
    manager->alliesCount = manager->enemiesCount = 10;
    pool.Init();
    auto& holder = engine::GameObject::Create("PoolTemplates");
    pool.AddTemplate(WorldPopup::MakeTemplate(holder.transform(), WorldPopup::WorldSubtype, 0));
  }

  Fighter& Make(std::int32_t id, Stats s, bool enemy, engine::Vector2 at, EDromakAbilityType ability = {}) {
    if (ability != EDromakAbilityType::None) s.abilities = {{ability, 1}};
    auto& object = engine::Instantiate(enemy ? FighterTemplates::Enemy() : FighterTemplates::Ally());
    object.SetName("F" + std::to_string(id));
    auto* f = object.GetComponent<Fighter>();
    f->DromakCard = Card(id, s, enemy);
    engine::Task<> init = f->Init(at);
    harness.RunUntil([&init] { return init.IsCompleted(); });
    manager->fighters.push_back(f);
    // Two scripted draws are used up by StartFight: the animation offset and the unlock delay.
    // Running 0.15 s takes the fighter past that delay, and the new seed puts ordinary draws back
    // for the test.
    Script({0.25, 0.1});
    f->StartFight();
    harness.RunFor(0.15);
    engine::Random::Seed(7);
    return *f;
  }

  // Tick by tick for `seconds`, with the given fighters ticked in order.
  void Tick(std::initializer_list<Fighter*> who, double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient that comes out just under a whole
    // number loses no tick: 6.05 s at 60 frames a second is 363 frames.
    const int frames = static_cast<int>(seconds / harness.Step() + 0.5);
    for (int i = 0; i < frames; ++i) {
      harness.RunFrames(1);
      for (Fighter* f : who) f->Tick();
    }
  }

  static DromakAbilitySO& Only(Fighter& f) { return *f.abilities.at(0); }

  static std::vector<std::string> Popups() {
    std::vector<std::string> texts;
    for (auto* popup : engine::Object::FindObjectsOfType<WorldPopup>())
      if (popup->IsShowing() && popup->textMeshPro && popup->textMeshPro->gameObject().activeSelf())
        texts.push_back(popup->textMeshPro->text);
    return texts;
  }
  static bool Shown(const std::string& text) {
    const auto texts = Popups();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  // The superpunch flag rules out an evade, and 100000 matches the largest health used here, so
  // the blow is fatal.
  void Kill(Fighter& f) {
    DamageArgs lethal;
    lethal.damage = 100000;
    lethal.isSuperpunch = true;
    f.GetDamage(lethal);
  }

  Pool pool;
};

TEST_F(AbilitiesTest, BerserkSwitchesAtThirtyPercentOfTheCardsHealthAndInTheDeathTick) {
  Stats s;
  s.hp = 1000;
  s.damage = 10;
  s.cooldownMs = 100000;
  Fighter& owner = Make(1, s, false, {0, 0}, EDromakAbilityType::Berserk);
  Fighter& foe = Make(2, s, true, {1, 0});
  owner.SetTarget(&foe);
  ASSERT_EQ(owner.abilities.size(), 1u);
  int activations = 0;
  Only(owner).OnActivate.Subscribe([&activations] { ++activations; });

  // The threshold is 30 percent of 1000, and 300 itself counts as reached while 301 does not.
  owner.currentHealth = 301;
  owner.Tick();
  EXPECT_FALSE(Only(owner).isActive);
  owner.currentHealth = 300;
  owner.Tick();
  EXPECT_TRUE(Only(owner).isActive);
  EXPECT_FLOAT_EQ(owner.damage.value, 15);
  EXPECT_TRUE(log.Contains("DromakAbilitySO: No ability visual in VezaDB for ID: Berserk!")) << log.Dump();
  owner.Heal(1);
  owner.Tick();
  EXPECT_FALSE(Only(owner).isActive);
  EXPECT_FLOAT_EQ(owner.damage.value, 10);

  // Killed from full health: it switches on as the owner falls, and the dead owner keeps nothing on.
  owner.Heal(1000);
  owner.Tick();
  Kill(owner);
  // One activation came at 300 health and the second inside the lethal GetDamage call, with no
  // Tick between.
  EXPECT_EQ(activations, 2);
  EXPECT_FALSE(Only(owner).isActive);
  EXPECT_FLOAT_EQ(owner.damage.value, 10);
}

TEST_F(AbilitiesTest, BuffArmorNeedsTeammatesSkipsUnarmouredPopupsAndEndsWithTheLastTeammate) {
  Stats plain;
  plain.cooldownMs = 100000;
  Stats armoured = plain;
  armoured.armor = 10;
  Fighter& owner = Make(10, plain, false, {0, 0}, EDromakAbilityType::BuffArmor);
  Fighter& foe = Make(11, plain, true, {1, 0});
  owner.SetTarget(&foe);
  owner.Tick();
  EXPECT_FALSE(Only(owner).isActive);

  Fighter& tank = Make(12, armoured, false, {0, 5});
  Fighter& bare = Make(13, plain, false, {0, -5});
  owner.Tick();
  EXPECT_TRUE(Only(owner).isActive);
  // 10 raised by 20 percent is 12; the bare teammate stays at 0 and so gets no popup, which leaves
  // exactly one.
  EXPECT_FLOAT_EQ(tank.armor.value, 12);
  EXPECT_EQ(bare.armor.value, 0);
  const auto popups = Popups();
  EXPECT_EQ(std::count(popups.begin(), popups.end(), "+20%"), 1);

  Kill(bare);
  Kill(tank);
  owner.Tick();
  EXPECT_FALSE(Only(owner).isActive);
}

TEST_F(AbilitiesTest, HealTargetPulsesOnlyForAWoundedTeammateAndNeverAboveItsMaximum) {
  Stats s;
  s.hp = 100;
  s.cooldownMs = 100000;
  Fighter& healer = Make(20, s, false, {0, 0}, EDromakAbilityType::HealTarget);
  Fighter& foe = Make(21, s, true, {1, 0});
  Fighter& mate = Make(22, s, false, {0, 5});
  healer.SetTarget(&foe);
  int activations = 0;
  Only(healer).OnActivate.Subscribe([&activations] { ++activations; });
  auto& heal = static_cast<DromakAbility_HealTarget&>(Only(healer));

  // Nobody wounded: the cooldown starts over without a heal or a banner.
  Tick({&healer}, 6.05);
  EXPECT_EQ(activations, 0);
  EXPECT_LT(heal.cooldownTimer, 0.1f);

  // A quarter of 100 would bring 97 to 122; the heal stops at 100 and the popup shows the 3 points
  // really gained.
  mate.currentHealth = 97;
  Tick({&healer}, 6.05);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(mate.currentHealth, 100);
  EXPECT_TRUE(Shown("+3"));
  healer.Tick();
  EXPECT_FALSE(heal.isActive);

  // Without a cooldown it heals once and then stays on, healing no more.
  heal.cooldown = 0;
  mate.currentHealth = 50;
  healer.Tick();
  EXPECT_EQ(mate.currentHealth, 75);
  Tick({&healer}, 0.5);
  EXPECT_TRUE(heal.isActive);
  EXPECT_EQ(mate.currentHealth, 75);
}

TEST_F(AbilitiesTest, ParalyzeTargetSlowsTheOpponentForItsDurationAndADeadOwnerHandsTheSlowdownBack) {
  Stats s;
  s.cooldownMs = 1000;
  s.hp = 100000;
  Fighter& owner = Make(30, s, false, {0, 0}, EDromakAbilityType::ParalyzeTarget);
  Fighter& foe = Make(31, s, true, {1, 0});
  owner.SetTarget(&foe);
  owner.Tick();
  auto& paralyze = static_cast<DromakAbility_ParalyzeTarget&>(Only(owner));
  Tick({&owner}, 7.9);
  EXPECT_FALSE(paralyze.isActive);
  Tick({&owner}, 0.2);
  ASSERT_TRUE(paralyze.isActive);
  EXPECT_FLOAT_EQ(foe.attackCooldown.value, 1.3f);
  EXPECT_TRUE(Shown("+0.3"));
  Tick({&owner}, 3.0);
  EXPECT_FALSE(paralyze.isActive);
  EXPECT_FLOAT_EQ(foe.attackCooldown.value, 1.0f);
  EXPECT_TRUE(Shown("-0.3"));
  // The cooldown counts from the end of the slowdown, so about 0.1 s has passed here and 8.1 s
  // more are enough to start the next one.
  EXPECT_LT(paralyze.cooldownTimer, 0.5f);

  // A second slowdown, and the owner falls in it: its opponent gets its cooldown back.
  Tick({&owner}, 8.1);
  ASSERT_TRUE(paralyze.isActive);
  // The slowdown is undone inside the lethal hit itself: foe is back at 1.0 with no further tick.
  Kill(owner);
  EXPECT_FALSE(paralyze.isActive);
  EXPECT_FLOAT_EQ(foe.attackCooldown.value, 1.0f);
}

}  // namespace fighter_abilities_tests
