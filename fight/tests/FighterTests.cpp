/*
 * Follows single fighters from their build through start, targeting, attack, damage and removal.
 * Make instantiates and initialises a fighter and lists it with the manager, Unlock carries it
 * through its start delay, and Engage gives it an opponent in range; tests that need a fight call
 * them in that order. Random draws are scripted right before the step that consumes them and the
 * generator is reseeded afterwards, so outcomes follow from the listed numbers. Time moves only
 * through the harness, while attacks and steps happen when the test ticks the fighter.
 */
#include "fight/Fighter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Pool.h"
#include "engine/render/Renderer.h"
#include "fight/tests/FightFixture.h"
#include "engine/scene/Transform.h"
#include "ui/components/SpriteProgressbar.h"
#include "ui/components/WorldPopup.h"

namespace fighter_tests {

using fight_fixture::FakeModel;
using fight_fixture::FightFixture;
using fight_fixture::Stats;

// The share of the full bar the fill is drawn at.
float FillShare(const SpriteProgressbar& bar) {
  // Size times the background's world scale gives the fill's width in the world. Bounds extents
  // are half sizes, so twice extents.x is the width the full bar started with.
  return bar.fillRend->size().x * bar.bgT->lossyScale().x / (2 * bar.startFillBounds.extents.x);
}

// Fighters made straight from the templates and listed with the manager, with a pool for their popups.
class FighterTest : public ::testing::Test, public FightFixture {
 protected:
  FighterTest() {
    // Both sides stay in the fight while single fighters fall.
    manager->alliesCount = manager->enemiesCount = 10;
    pool.Init();
    auto& holder = engine::GameObject::Create("PoolTemplates");
    pool.AddTemplate(WorldPopup::MakeTemplate(holder.transform(), WorldPopup::WorldSubtype, 0));
  }

  Fighter& Make(const DromakCard& card, engine::Vector2 at = {}, float healthFactor = 1) {
    auto& object = engine::Instantiate(card.isEnemy ? FighterTemplates::Enemy() : FighterTemplates::Ally());
    object.SetName(card.isEnemy ? "Enemy" + std::to_string(card.ID) : "Ally" + std::to_string(card.ID));
    auto* fighter = object.GetComponent<Fighter>();
    // The card and the health factor have to be in place before Init, which works the stats out
    // from them.
    fighter->DromakCard = card;
    fighter->maxHealthFactor = healthFactor;
    engine::Task<> init = fighter->Init(at);
    harness.RunUntil([&init] { return init.IsCompleted(); });
    manager->fighters.push_back(fighter);
    (card.isEnemy ? manager->enemies : manager->allies).push_back(fighter);
    return *fighter;
  }

  // Starts the fighter and lets its unlock delay pass: draws for its start offset and its unlock delay.
  void Unlock(Fighter& f) {
    Script({0.25, 0.1});
    f.StartFight();
    harness.RunFor(0.15);
    engine::Random::Seed(7);
    // A fatal assertion in a helper returns from the helper only, so a fighter that stays locked
    // fails here and the test still goes on.
    ASSERT_FALSE(f.IsLocked());
  }

  // Two fighters facing each other in range, both unlocked, `a` engaged with `b`.
  void Engage(Fighter& a, Fighter& b) {
    Unlock(a);
    Unlock(b);
    a.SetTarget(&b);
    a.Tick();
    ASSERT_EQ(a.opponent.get(), &b);
  }

  // The texts of the popups showing now.
  static std::vector<std::string> Popups() {
    std::vector<std::string> texts;
    for (auto* popup : engine::Object::FindObjectsOfType<WorldPopup>())
      if (popup->IsShowing() && popup->textMeshPro && popup->textMeshPro->gameObject().activeSelf())
        texts.push_back(popup->textMeshPro->text);
    return texts;
  }

  Pool pool;
};

TEST(FighterStatTest, ModifiersMultiplyInOrderAndEveryChangeIsRaised) {
  FighterStat stat(10);
  std::vector<float> raised;
  stat.OnChangedEvent.Subscribe([&raised](float v) { raised.push_back(v); });
  stat.AddModifier(2);
  stat.AddModifier(2);
  stat.AddModifier(0.5f);
  stat.RemoveModifier(2);  // one of the two goes
  stat.RemoveModifier(3);  // none to remove: still recomputed and raised
  // 10 becomes 20, 40 and 20; removing one of the two 2s gives 10, and the failed removal raises
  // 10 once more.
  EXPECT_EQ(raised, (std::vector<float>{20, 40, 20, 10, 10}));
  EXPECT_EQ(stat.modifiers, (std::vector<float>{2, 0.5f}));
  EXPECT_EQ(stat.original, 10);
}

TEST_F(FighterTest, StatsComeFromTheCardWithTheFactorsInForceAtInit) {
  Stats s;
  s.hp = 101;
  s.damage = 15;
  s.cooldownMs = 1250;
  s.crit = 0.25f;
  Fighter& f = Make(Card(1, s, false), {}, 1.5f);
  EXPECT_TRUE(f.HasVisual());
  // 101 times 1.5 is 151.5, and the fraction is cut off.
  EXPECT_EQ(f.maxHealth.value, 151);
  EXPECT_EQ(f.currentHealth, 151);
  EXPECT_EQ(f.GetMaxHealth(), 151);
  EXPECT_FLOAT_EQ(f.attackCooldown.value, 1.25f);
  EXPECT_FLOAT_EQ(f.attackCritChance.value, 0.25f);
  EXPECT_EQ(f.damage.value, 15);
  EXPECT_EQ(f.currentRotation, 90);
  EXPECT_TRUE(f.IsLocked());

  // A starting share of health counts at the build: half of 100 is 50, while the maximum stays whole.
  auto& object = engine::Instantiate(FighterTemplates::Ally());
  // Built by hand because SetActualStatFactor has to run between the instantiation and Init, a gap
  // Make does not offer.
  auto* wounded = object.GetComponent<Fighter>();
  wounded->DromakCard = Card(2, Stats{}, false);
  wounded->SetActualStatFactor(1, 0.5f);
  engine::Task<> init = wounded->Init({});
  harness.RunUntil([&init] { return init.IsCompleted(); });
  EXPECT_EQ(wounded->currentHealth, 50);
  EXPECT_EQ(wounded->maxHealth.value, 100);
}

TEST_F(FighterTest, TheHerosOwnCardTakesTheChosenSkinAndAMissingSkinLeavesNoModel) {
  // With character 1 the hero's card, ID -1, asks for a skin ending in _b; the enemy's card keeps
  // the plain name.
  hero->character = 1;
  Make(Card(-1, Stats{}, false));
  Make(Card(4, Stats{}, true));
  EXPECT_EQ(visuals->asked, (std::vector<std::string>{"skin_-1_b", "skin_4"}));

  visuals->missing.insert("skin_6");
  Fighter& bare = Make(Card(6, Stats{}, true));
  EXPECT_FALSE(bare.HasVisual());
  EXPECT_TRUE(log.Contains("[Fighter] Missing visual for dromak 6 skin 0, aborting init")) << log.Dump();
  EXPECT_EQ(bare.attackRange(), 1.5f);
}

TEST_F(FighterTest, ArmourIsTruncatedAndAFullyBlockedHitStillShowsAndReportsNothingLost) {
  struct Case {
    std::int32_t damage;
    float armourModifier;  // on armour 30
    std::int32_t taken;
  };
  // Armour 30 times 1.03 is 30.9 and counts as 30, so 100 loses 70. In the second case it is 50
  // against a damage of 10, and the loss stops at 0 instead of healing.
  for (const Case& c : {Case{100, 1.03f, 70}, Case{10, 50.0f / 30.0f, 0}}) {
    SCOPED_TRACE(c.damage);
    Stats s;
    s.hp = 200;
    s.armor = 30;
    Fighter& f = Make(Card(10 + c.damage, s, true));
    f.ShowHPBar();
    f.armor.AddModifier(c.armourModifier);
    manager->startEnemyHealth = 1000;
    manager->enemyHealth = 500;
    DamageArgs hit;
    hit.damage = c.damage;
    Script({0.5});  // the evade roll
    f.GetDamage(hit);
    engine::Random::Seed(7);
    EXPECT_EQ(f.currentHealth, 200 - c.taken);
    // The side's total drops by the same amount as the fighter's health, 500 to 430 in the first
    // case.
    EXPECT_EQ(manager->enemyHealth, 500 - c.taken);
    const auto texts = Popups();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-" + std::to_string(c.taken)), texts.end());
    EXPECT_EQ(ModelOf(f)->getHits, 1);
    EXPECT_FLOAT_EQ(FillShare(*f.healthBar), static_cast<float>(200 - c.taken) / 200);
  }
}

TEST_F(FighterTest, AHitsPopupTakesTheDamageColourOfTheSideItLandsOn) {
  manager->AllyDamageColor = {0, 0, 1, 1};
  manager->EnemyDamageColor = {1, 0, 0, 1};
  manager->startAllyHealth = manager->startEnemyHealth = 1000;
  for (const bool enemy : {false, true}) {
    SCOPED_TRACE(enemy);
    Fighter& f = Make(Card(enemy ? 51 : 52, Stats{}, enemy));
    DamageArgs hit;
    hit.damage = 7;
    Script({0.5});  // the evade roll
    f.GetDamage(hit);
    engine::Random::Seed(7);
    std::vector<engine::Color> colours;
    for (auto* popup : engine::Object::FindObjectsOfType<WorldPopup>())
      if (popup->IsShowing() && popup->textMeshPro && popup->textMeshPro->text == "-7")
        colours.push_back(popup->startTextColor);
    EXPECT_EQ(colours, std::vector<engine::Color>{enemy ? manager->EnemyDamageColor : manager->AllyDamageColor});
    // The popup goes back to its pool before the other side is hit.
    harness.RunFor(5);
  }
}

TEST_F(FighterTest, EachFighterStartsItsAnimationCyclesFromTheOffsetItDraws) {
  Fighter& a = Make(Card(53, Stats{}, false));
  Fighter& b = Make(Card(54, Stats{}, false));
  for (auto [fighter, offset] : {std::pair{&a, 0.7}, std::pair{&b, 0.2}}) {
    Script({offset, 0.1});  // the offset, the unlock delay
    fighter->StartFight();
    engine::Random::Seed(7);
    EXPECT_FLOAT_EQ(ModelOf(*fighter)->startOffset, static_cast<float>(offset));
  }
}

TEST_F(FighterTest, MissChanceZeroNeverMissesAndOneAlwaysMisses) {
  struct Case {
    float miss;
    double roll;
    bool missed;
  };
  std::int32_t id = 20;
  // A roll equal to the chance is a miss, as 0.3 on 0.3 shows, but a chance of 0 is not missed
  // even by a roll of 0.
  for (const Case& c : {Case{0, 0.0, false}, Case{1, 1.0, true}, Case{0.3f, 0.3, true}, Case{0.3f, 0.31, false}}) {
    SCOPED_TRACE(c.roll);
    Stats s;
    s.miss = c.miss;
    s.cooldownMs = 100;
    Fighter& a = Make(Card(id++, s, false), {0, 0});
    Fighter& b = Make(Card(id++, Stats{}, true), {1, 0});
    Engage(a, b);
    a.attackTimer = 1;
    Script({c.roll, 0.9, 0.9});  // miss, crit, animation
    a.Tick();
    engine::Random::Seed(7);
    EXPECT_EQ(ModelOf(a)->attacks.size(), c.missed ? 0u : 1u);
    // A miss plays no attack and leaves the fighter in Fighting; a hit keeps it in Attacking until
    // the animation lands.
    EXPECT_EQ(a.CurrentState(), c.missed ? FighterState::Fighting : FighterState::Attacking);
    if (!c.missed) {
      // Damage is dealt when the model reports the hit, not in the tick that began it: 100 less
      // 10.
      ModelOf(a)->Land();
      EXPECT_EQ(b.currentHealth, 90);
    }
  }
}

TEST_F(FighterTest, ASuperpunchIsNeverEvadedAndStaysArmedWhenItsOpponentFallsFirst) {
  Stats dodger;
  // With an evade chance of 1 the hit lands only because a superpunch skips the evade roll; 10
  // times 3 then takes 30 off the 100.
  dodger.evade = 1;
  Fighter& a = Make(Card(30, Stats{}, false), {0, 0});
  Fighter& b = Make(Card(31, dodger, true), {1, 0});
  Engage(a, b);
  a.SetSuperpunch(3);
  a.attackTimer = 1;
  Script({0.9, 0.9, 0.2});  // no miss, no crit, a kick
  a.Tick();
  EXPECT_EQ(ModelOf(a)->attacks, std::vector<std::int32_t>{1});
  ModelOf(a)->Land();  // no evade roll is drawn: the script is empty now
  engine::Random::Seed(7);
  EXPECT_EQ(b.currentHealth, 70);
  EXPECT_FALSE(a.shouldDoSuperpunch);
  EXPECT_EQ(ModelOf(a)->superpunchEffects, 1);

  // Armed again, the hit does not land on a fallen opponent, and the superpunch waits for the next one.
  a.SetSuperpunch(3);
  a.attackTimer = 1;
  Script({0.9, 0.9, 0.9});
  a.Tick();
  engine::Random::Seed(7);
  DamageArgs lethal;
  lethal.damage = 1000;
  lethal.isSuperpunch = true;
  // The opponent falls between the swing and its landing, so the landing has no one to hit and
  // must not use up the superpunch.
  b.GetDamage(lethal);
  EXPECT_EQ(b.CurrentState(), FighterState::Dying);
  ModelOf(a)->Land();
  EXPECT_TRUE(a.shouldDoSuperpunch);
  EXPECT_EQ(ModelOf(a)->superpunchEffects, 1);
}

TEST_F(FighterTest, TheAttackAnimationSpeedFollowsTheCooldown) {
  Stats s;
  s.cooldownMs = 500;
  Fighter& f = Make(Card(40, s, false));
  Unlock(f);
  // The speeds checked fit 1.5 divided by the cooldown: 0.5 s gives 3 and 0.6 s gives 2.5. At 6 s
  // that would be 0.25, and the speed is held at 0.5.
  EXPECT_FLOAT_EQ(ModelOf(f)->speeds[DromakAnimationType::Punch], 3);
  f.attackCooldown.AddModifier(1.2f);
  EXPECT_FLOAT_EQ(ModelOf(f)->speeds[DromakAnimationType::Punch], 2.5f);
  EXPECT_FLOAT_EQ(ModelOf(f)->speeds[DromakAnimationType::Dodge], 2.5f);
  f.attackCooldown.AddModifier(10);
  EXPECT_FLOAT_EQ(f.animationSpeed, 0.5f);
}

TEST_F(FighterTest, AnAttackWhoseHitNeverLandsTimesOutAfterTwoSeconds) {
  Stats slow;
  slow.cooldownMs = 5000;
  Fighter& a = Make(Card(50, slow, false), {0, 0});
  Fighter& b = Make(Card(51, Stats{}, true), {1, 0});
  Engage(a, b);
  a.attackTimer = 5;
  Script({0.9, 0.9, 0.9});
  a.Tick();
  engine::Random::Seed(7);
  ASSERT_EQ(a.CurrentState(), FighterState::Attacking);
  // Two seconds of ticks at 60 frames a second; the cooldown of 5 s starts no other attack meanwhile.
  for (int i = 0; i < 118; ++i) {
    harness.RunFrames(1);
    a.Tick();
  }
  EXPECT_EQ(a.CurrentState(), FighterState::Attacking);
  // 118 frames are 1.97 s, still within the limit; three more make 2.02 s and pass it.
  for (int i = 0; i < 3; ++i) {
    harness.RunFrames(1);
    a.Tick();
  }
  EXPECT_NE(a.CurrentState(), FighterState::Attacking);
  EXPECT_TRUE(log.Contains("[Ally50] Attack animation timeout! Animation was likely interrupted.")) << log.Dump();
}

TEST_F(FighterTest, TeammatesAtTheSamePointDoNotPushButCloseOnesPartWithFullSteps) {
  struct Case {
    float gap;
    bool pushed;
  };
  std::int32_t id = 60;
  // At a gap of 0 there is no direction to push in, at 0.3 the mate pushes to the left, and 0.95
  // is already too far apart to matter.
  for (const Case& c : {Case{0, false}, Case{0.3f, true}, Case{0.95f, false}}) {
    SCOPED_TRACE(c.gap);
    // Fighters of the case before have to leave the manager's list, or they could add their own
    // push.
    manager->fighters.clear();
    Fighter& a = Make(Card(id++, Stats{}, false), {0, 0});
    Fighter& b = Make(Card(id++, Stats{}, false), {c.gap, 0});
    Fighter& foe = Make(Card(id++, Stats{}, true), {0, 40});
    Unlock(a);
    a.SetTarget(&foe);
    a.opponent.Reset();
    foe.currentPosition = {0, 40};
    a.Tick();  // moving straight up, with the separation from b
    // 2.5 units a second over one frame, about 0.042. The push bends the direction but the step
    // keeps this full length.
    const float step = 2.5f * harness.Step();
    EXPECT_NEAR(a.currentPosition.magnitude(), step, 1e-4f);
    EXPECT_EQ(a.currentPosition.x < -1e-5f, c.pushed);
    static_cast<void>(b);
  }
}

TEST_F(FighterTest, AFighterWithoutEnemiesIdlesAndKeepsSearching) {
  Fighter& a = Make(Card(70, Stats{}, false));
  Unlock(a);
  a.Tick();
  EXPECT_TRUE(a.isSearchingTarget);
  harness.RunFor(0.55);
  // The search takes about a second: at 0.55 s the fighter has turned idle, at 1.0 s the search
  // has ended, and the next tick starts another.
  EXPECT_EQ(a.CurrentState(), FighterState::Idle);
  harness.RunFor(0.45);
  EXPECT_FALSE(a.isSearchingTarget);
  a.Tick();
  EXPECT_TRUE(a.isSearchingTarget);
  // This enemy appears while a search is under way and is picked up without another tick; at 10
  // units it is out of reach, so the fighter has to walk.
  Fighter& far = Make(Card(71, Stats{}, true), {10, 0});
  harness.RunFor(0.55);
  EXPECT_EQ(a.target.get(), &far);
  a.Tick();
  EXPECT_EQ(a.CurrentState(), FighterState::Moving);
}

TEST_F(FighterTest, PowerReadsWholeThenThousandsThenMillions) {
  // The unit is picked before rounding, so 999999 reads 1000.00K and not 1M. Thousands carry two
  // decimals, while 1500000 drops the trailing zero.
  const std::vector<std::pair<std::int32_t, std::string>> cases{
      {999, "999"}, {1234, "1.23K"}, {1500000, "1.5M"}, {999999, "1000.00K"}, {1000, "1.00K"}};
  for (const auto& [power, text] : cases) EXPECT_EQ(Fighter::FormatFightStatPower(power), text) << power;
}

TEST_F(FighterTest, ATapIsLoggedAndRaisedWithTheFighter) {
  Fighter& f = Make(Card(80, Stats{}, false));
  Fighter* tapped = nullptr;
  f.OnTapAction.Subscribe([&tapped](Fighter& who) { tapped = &who; });
  f.Tap();
  EXPECT_EQ(tapped, &f);
  EXPECT_TRUE(log.Contains("Tap on Ally80")) << log.Dump();
}

TEST_F(FighterTest, AStartWaitsForTheModelAndGivesUpFiveSecondsAfterTheInitialisationEnded) {
  visuals->missing.insert("skin_90");
  Fighter& f = Make(Card(90, Stats{}, false));
  // The reference turns false once the fighter is destroyed, which a plain C++ reference could not
  // tell.
  const engine::Ref<Fighter> alive(f);
  f.StartFight();
  // Make returned when Init completed, so the five seconds count from about here: 4.9 s is short
  // of them, 5.1 s is past.
  harness.RunFor(4.9);
  EXPECT_FALSE(log.ContainsPart("StartFight timed out"));
  harness.RunFor(0.2);
  EXPECT_TRUE(log.Contains("[Ally90] StartFight timed out waiting for initialization. Fight start skipped to "
                           "prevent crash."))
      << log.Dump();
  // It leaves the fight, as a fighter without a model does at the start.
  harness.RunFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(manager->alliesCount, 9);
  EXPECT_TRUE(manager->fighters.empty());
}

}  // namespace fighter_tests
