/*
 * Tests the pictures and texts that PvP shows around a fight: cached avatars, the intro's player
 * card and the end animation. A fake visual provider returns named sprites through tasks that are
 * already finished, so the tests read results right after the call and never wait. Faces joins
 * that fake with a hero, localized names and a fight controller around the real
 * PvpFightVisualProvider. The expected values come from comparing sprites by name, from the
 * recorded skin loads and from the captured log.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakSO.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/PvpAvatarProvider.h"
#include "features/liveops/pvp/PvpFightVisualProvider.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"
#include "fight/FightData.h"
#include "fight/FightEncounterData.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/DromakProfileData.h"

namespace pvp_visuals_tests {

using SpriteRef = std::shared_ptr<engine::Sprite>;
// The expectations compare shared pointers, not pixels, so they rely on Get handing back the same
// sprite whenever the same name is asked for.
SpriteRef Art(const std::string& name) { return engine::Sprites::Get(name); }

// Skin assets by id (a skin in `noIcon` has an asset without icon, one in `failing` raises), the concrete
// character "7" with its card portrait, and an enemy portrait for every gang.
class Visuals final : public IDromakVisualProvider {
 public:
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { return engine::Task<CommonRef>::FromResult(nullptr); }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return engine::Task<CommonRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t id) override {
    // Numeric ids go through the text overload, so both forms share one rule about which character
    // exists.
    return GetConcreteDromakVisualData(std::to_string(id));
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override {
    // Character 7 is the only one with card art. Other ids finish normally with null, which the
    // intro test uses for its hero without a portrait.
    if (id != "7") return engine::Task<DromakVisualRef>::FromResult(nullptr);
    auto drawer = std::make_shared<DromakCardDrawerData>();
    drawer->DromakSprite = Art("portrait_7");
    return engine::Task<DromakVisualRef>::FromResult(std::make_shared<const DromakVisual>(drawer));
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { return engine::Task<DromakVisualRef>::FromResult(nullptr); }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t id) override { return GetDromakVisualData(std::to_string(id)); }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string& skinId) override {
    // Recorded before the outcomes are decided, so failed and empty loads count as well. The cache
    // test depends on this to see a retry.
    loads.push_back(skinId);
    // The error travels inside the returned task and comes out when the result is taken, as with a
    // real load that fails midway.
    if (failing.count(skinId)) return engine::Task<DromakSORef>::FromException(std::runtime_error("content offline"));
    if (skinId == "unknown") return engine::Task<DromakSORef>::FromResult(nullptr);
    // A skin listed in noIcon still gets an asset, only with a null icon, which differs from
    // "unknown", where the asset itself is null. The last argument is true for skin 7 alone; the
    // intro test expects a flipped portrait for hero 7 and an unflipped one for hero 3.
    auto so = std::make_shared<DromakSO>(skinId, engine::Template(), noIcon.count(skinId) ? nullptr : Art("icon_" + skinId),
                                         skinId == "7");
    return engine::Task<DromakSORef>::FromResult(DromakSORef(so));
  }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { return engine::Task<DromakSORef>::FromResult(nullptr); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { return engine::Task<SpriteRef>::FromResult(nullptr); }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    return engine::Task<EnemyProfileVisual>::FromResult(EnemyProfileVisual{});
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    return engine::Task<SpriteRef>::FromResult(Art("enemy_portrait"));
  }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override {
    return engine::CompletedTask();
  }
  // Both maps serve as sets: only the presence of a key matters, not the number stored under it.
  std::map<std::string, int> noIcon;
  std::map<std::string, int> failing;
  std::vector<std::string> loads;
};

class Names final : public testing_support::DromakNamesStub {
 public:
  // The prefix shows that a name went through localization, so a plain name in a result proves
  // that the key wasn't used.
  std::string GetName(const std::string& key) override { return "Localized " + key; }
};

class Fights final : public IPvpFightController {
 public:
  // The pointer leads into the optional itself, so it holds only until pending is reset or the
  // fake is destroyed. Null means that no fight is pending.
  const PvpOpponent* PendingOpponent() const override { return pending ? &*pending : nullptr; }
  bool StartFight(const std::string&) override { return false; }
  bool StartRevenge(const std::string&) override { return false; }
  std::optional<PvpOpponent> pending;
};

SpriteRef Got(engine::Task<SpriteRef> task) {
  EXPECT_TRUE(task.IsCompleted());
  // An unfinished task fails the test and gives null, so Result is read only from a task that has
  // completed.
  return task.IsCompleted() ? task.Result() : nullptr;
}

TEST(PvpAvatarProviderTest, PortraitsAreCachedAlsoWhenNoneAndAFailedLoadIsTriedAgain) {
  // Created before the loads so that the warning about the broken skin is captured.
  engine::LogCapture log;
  auto visuals = std::make_shared<Visuals>();
  visuals->noIcon["bare"] = 1;
  visuals->failing["broken"] = 1;
  PvpAvatarProvider avatars(visuals);
  EXPECT_EQ(Got(avatars.GetAsync("")), nullptr);
  EXPECT_TRUE(visuals->loads.empty()) << "an empty id asks nothing";
  EXPECT_EQ(Got(avatars.GetAsync("skin_1")), Art("icon_skin_1"));
  EXPECT_EQ(Got(avatars.GetAsync("skin_1")), Art("icon_skin_1"));
  EXPECT_EQ(Got(avatars.GetAsync("bare")), nullptr);
  EXPECT_EQ(Got(avatars.GetAsync("bare")), nullptr);
  // Four requests lead to two loads. The null portrait of "bare" must be remembered like a real
  // one, so the cache has to tell a stored null from a missing entry.
  EXPECT_EQ(visuals->loads, (std::vector<std::string>{"skin_1", "bare"})) << "each skin is loaded once";
  EXPECT_EQ(Got(avatars.GetAsync("broken")), nullptr);
  // The caller gets null rather than an exception, and the warning is the only trace of why the
  // load failed.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[PvpAvatarProvider] Failed to load avatar 'broken': content offline"))
      << log.Dump();
  EXPECT_EQ(Got(avatars.GetAsync("broken")), nullptr);
  // The list now holds skin_1, bare, broken and broken. Caching the failure would leave it at
  // three and keep the portrait empty after the content came back.
  EXPECT_EQ(visuals->loads.size(), 4u) << "a failed load is not cached";
}

// The fight faces over hero 7 ("Boss Hog", level 4) and an enemy gang.
struct Faces {
  // Members are initialised in the order they are declared, so provider must stay last: its
  // arguments use the three pointers above it. The lambda holds its own shared pointer to the fake
  // controller and hands it over when the lazy value is resolved.
  Faces() : visuals(std::make_shared<Visuals>()), hero(std::make_shared<testing_support::HeroStorageStub>()),
            fights(std::make_shared<Fights>()),
            provider(visuals, std::make_shared<Names>(), hero, nullptr,
                     engine::di::Lazy<IPvpFightController>([f = fights]() -> std::shared_ptr<IPvpFightController> { return f; })) {
    // Set after the provider has been built, so the expected name and portrait appear only if the
    // provider reads the hero when it is asked, not in its constructor.
    hero->name = "Boss Hog";
    hero->avatar = 7;
  }
  std::shared_ptr<Visuals> visuals;
  std::shared_ptr<testing_support::HeroStorageStub> hero;
  std::shared_ptr<Fights> fights;
  PvpFightVisualProvider provider;
};

TEST(PvpFightVisualProviderTest, TheIntroPutsThePlayersProfileCardBesideTheEnemys) {
  Faces f;
  auto enemy = std::make_shared<DromakProfileData>();
  enemy->name = "Gang";
  engine::Task<std::shared_ptr<const FightEncounterData>> building =
      f.provider.BuildBeginAsync(enemy, Art("enemy_portrait"), 500, 650);
  ASSERT_TRUE(building.IsCompleted());
  const auto visual = building.Result();
  EXPECT_EQ(visual->EnemyLeader, enemy);
  EXPECT_EQ(visual->EnemyPortrait, Art("enemy_portrait"));
  EXPECT_EQ(visual->PlayerPortrait, Art("portrait_7"));
  EXPECT_TRUE(visual->FlipPlayerPortrait);
  EXPECT_EQ(visual->PlayerPowerSum, 500);
  EXPECT_EQ(visual->EnemyPowerSum, 650);
  ASSERT_TRUE(visual->PlayerProfile);
  EXPECT_EQ(visual->PlayerProfile->enemyId, -1);
  EXPECT_EQ(visual->PlayerProfile->name, "Boss Hog");
  // The card repeats the power passed to the call; the enemy's 650 appears only in the sum beside
  // it.
  EXPECT_EQ(visual->PlayerProfile->power, 500);
  EXPECT_EQ(visual->PlayerProfile->profileIcon, Art("portrait_7"));

  // The same provider is used again with another avatar, so a player portrait kept from the first
  // call would show up here. Character 3 has no card art in the fake.
  f.hero->avatar = 3;
  engine::Task<std::shared_ptr<const FightEncounterData>> bare = f.provider.BuildBeginAsync(enemy, nullptr, 1, 2);
  EXPECT_EQ(bare.Result()->PlayerPortrait, nullptr) << "an avatar without card art has no portrait";
  EXPECT_FALSE(bare.Result()->FlipPlayerPortrait);
}

TEST(PvpFightVisualProviderTest, TheEndAnimationShowsTheWinnerAndThePointsWon) {
  struct Case {
    std::string name;
    EFightResult result;
    // Without a value the fight has no pending opponent at all, which is a different case from a
    // pending opponent worth 0 points.
    std::optional<std::int32_t> points;
    std::string nameKey;
    std::string winner;
    std::string reward;
  };
  // Reward text is expected only for a victory with more than 0 points: 25 points won give a plus
  // sign, the icon style and 25, while the same 25 after a defeat give an empty text. The last row
  // has no name key, so the winner falls back to the plain enemy name.
  for (const Case& c : std::vector<Case>{
           {"a lost fight", EFightResult::Defeat, 25, "Bots/n3", "Localized Bots/n3", ""},
           {"won with 25 points", EFightResult::Victory, 25, "Bots/n3", "Boss Hog", "+<style=IconPvp>25"},
           {"won with 0 points", EFightResult::Victory, 0, "Bots/n3", "Boss Hog", ""},
           {"won without pending opponent", EFightResult::Victory, std::nullopt, "Bots/n3", "Boss Hog", ""},
           {"lost to a plain name", EFightResult::Defeat, 0, "", "Plain Gang", ""},
       }) {
    // Each case gets new fakes, so a pending opponent from one row can't leak into the row that
    // needs none.
    Faces f;
    if (c.points) {
      f.fights->pending = PvpOpponent{};
      f.fights->pending->RewardPoints = *c.points;
    }
    liveops_test_support::ClockedHarness clock;
    engine::GameObject& state = engine::GameObject::Create("state");
    // The view sits on a child of the state object, while the call below gets only the state, so
    // the provider has to search its children.
    engine::GameObject& panel = engine::GameObject::Create("panel", &state.transform());
    auto& view = panel.AddComponent<PvpFightEndAnimationView>();
    FightData fight;
    fight.result = c.result;
    fight.mobData.enemyName = "Plain Gang";
    fight.mobData.enemyNameKey = c.nameKey;
    engine::Task<bool> shown = f.provider.ShowEndAnimationAsync(&state, fight);
    // A failed ASSERT ends the whole test, so later rows don't run; the row name in the message
    // tells where it stopped.
    ASSERT_TRUE(shown.IsCompleted()) << c.name;
    EXPECT_TRUE(shown.Result()) << c.name;
    // Drawn is dereferenced next, so the test must stop here if the view was given nothing to
    // draw.
    ASSERT_TRUE(view.Drawn()) << c.name;
    const PvpFightEndAnimationData& drawn = *view.Drawn();
    const bool won = c.result == EFightResult::Victory;
    // The winner's portrait repeats one of the two sides: the player's after a victory, the
    // enemy's after a defeat. Both sides are drawn whatever the result.
    EXPECT_EQ(drawn.WinnerPortrait, won ? Art("portrait_7") : Art("enemy_portrait")) << c.name;
    EXPECT_EQ(drawn.EnemyPortrait, Art("enemy_portrait")) << c.name;
    EXPECT_EQ(drawn.PlayerPortrait, Art("portrait_7")) << c.name;
    EXPECT_EQ(drawn.WinnerName, c.winner) << c.name;
    EXPECT_EQ(drawn.RewardText, c.reward) << c.name;
  }

  engine::LogCapture log;
  Faces f;
  // Without a state object there is no view to find. The call must still complete, return false
  // and log an error, so the caller can go on without the animation.
  engine::Task<bool> nowhere = f.provider.ShowEndAnimationAsync(nullptr, FightData{});
  EXPECT_FALSE(nowhere.Result());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PvpFightVisualProvider] PVP end animation has no PvpFightEndAnimationView."));
}

}  // namespace pvp_visuals_tests
