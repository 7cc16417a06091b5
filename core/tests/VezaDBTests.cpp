/*
 * Checks how colours, curves, sprites and icons are looked up by name, state or key, and what a
 * miss gives back. VezaDB's static lookups read the instance published through TryInit, which does
 * not keep it alive, so the shared_ptr held by a test decides whether a database exists. Most
 * tests use a small database built in memory; the shipped fixture points the application at the
 * real content folder and loads from disk. LogCapture separates misses that must log an error from
 * those that must stay quiet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ETileState.h"
#include "core/VezaDB.h"
#include "core/EItemType.h"
#include "economy/currency/GoodInfo.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "tests/support/SourceTree.h"

namespace veza_db_tests {

using engine::Color;
using engine::SystemLanguage;

// The tests compare these pointers directly, so they rely on Get returning the same sprite when a
// name is repeated.
std::shared_ptr<engine::Sprite> Art(const std::string& name) {
  return engine::Sprites::Get(name);
}

// A small authored database with a duplicate colour name, published for the test's length.
class VezaDBTest : public ::testing::Test {
 protected:
  VezaDBTest() {
    db->colors = {{"text_dark", {0.1f, 0.1f, 0.1f, 1}}, {"red", {1, 0, 0, 1}}, {"red", {0.5f, 0, 0, 1}}};
    db->curves = {{"curve_bounce_out", engine::AnimationCurve::Constant(0, 1, 0.25f)}};
    db->sprites = {{"star", Art("test_star")}};
    db->goodIcons = {Art("Good_0"), Art("Good_1")};
    // Two entries for one state with different greens let a test tell that the first one wins.
    db->tileStateVisuals = {{ETileState::Acquired, nullptr, {0, 1, 0, 1}, {}},
                            {ETileState::Acquired, nullptr, {0, 0.5f, 0, 1}, {}}};
    db->currencyButtonColor = {{EItemType::RUB, {0, 1, 0, 1}}, {EItemType::USD, {0, 0, 1, 1}}};
    // Abilities have no key of their own: the sprite's asset name is what GetAbilityVisual
    // compares. Quest icons are found by asset name as well, with the first in the list as the
    // default.
    db->abilityVisuals = {{Art("Berserk"), {1, 0, 0, 1}}};
    db->localeFlags = {{SystemLanguage::English, Art("flag_en")}, {SystemLanguage::Russian, Art("flag_ru")}};
    db->questIcons = {Art("quest_default"), Art("BuyTile")};
    // Takes effect only if no other database is alive, so each test has to let go of its own
    // before the next one starts.
    VezaDB::TryInit(db);
  }

  // This is the owning reference. Resetting it in the middle of a test leaves VezaDB::inst() null.
  std::shared_ptr<VezaDB> db = std::make_shared<VezaDB>();
  // Members are built before the constructor body runs, so an error raised while filling db would
  // also count in the tests that expect none.
  engine::LogCapture log;
};

TEST_F(VezaDBTest, ColoursAreFoundByExactNameFirstEntryFirstAndAMissIsMagentaWithItsError) {
  EXPECT_EQ(VezaDB::Color(VezaDB::RED), Color(1, 0, 0, 1)) << "the first of two entries of one name";
  // Both constants lead to the one "text_dark" entry.
  EXPECT_EQ(VezaDB::Color(VezaDB::DARK), VezaDB::Color(VezaDB::TEXT_DARK));
  EXPECT_EQ(VezaDB::Color(VezaDB::DARK), Color(0.1f, 0.1f, 0.1f, 1));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  struct Miss {
    const char* name;
  };
  // "Red" misses because names are case-sensitive, and an empty name is a miss like any other.
  for (const Miss miss : {Miss{"teal"}, Miss{"Red"}, Miss{""}}) {
    SCOPED_TRACE(miss.name);
    // A fresh capture for each name, so that the count of one belongs to this lookup alone.
    engine::LogCapture missLog;
    EXPECT_EQ(VezaDB::Color(miss.name), Color(1, 0, 1, 1));
    EXPECT_EQ(missLog.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(missLog.Contains(engine::LogType::Error, "Can't find color '" + std::string(miss.name) + "'"))
        << missLog.Dump();
  }
}

TEST_F(VezaDBTest, CurvesFallBackToEaseInOutAndTheLinearCurveNeedsNoEntry) {
  EXPECT_EQ(VezaDB::CURVE_BOUNCE_OUT().Evaluate(0.5f), 0.25f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  // The fixture holds no such curve, so the call logs the miss and still returns a usable curve
  // from 0 to 1. Lying below 0.25 at 0.25, it starts slowly and is not just the linear one.
  const auto fallback = VezaDB::CURVE_EASE_IN_OUT();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find curve 'curve_ease_in_out'")) << log.Dump();
  EXPECT_EQ(fallback.Evaluate(0), 0.0f);
  EXPECT_EQ(fallback.Evaluate(1), 1.0f);
  EXPECT_LT(fallback.Evaluate(0.25f), 0.25f) << "eases in";

  // The first capture already holds the error from the fallback above, so the linear curve needs
  // its own to show zero.
  engine::LogCapture linearLog;
  const auto linear = VezaDB::CURVE_LINEAR();
  for (float t : {0.0f, 0.3f, 1.0f}) EXPECT_FLOAT_EQ(linear.Evaluate(t), t);
  EXPECT_EQ(linearLog.Count(engine::LogType::Error), 0u);
}

TEST_F(VezaDBTest, SpritesAndVisualsAreFoundByNameStateOrKeyAndMissesAreQuiet) {
  EXPECT_EQ(VezaDB::Sprite("star"), Art("test_star"));
  // Unlike a colour, a missing sprite is simply null and logs nothing; the count at the end of the
  // test covers all these lookups.
  EXPECT_EQ(VezaDB::Sprite("moon"), nullptr);

  ASSERT_NE(VezaDB::GetTileStateVisual(ETileState::Acquired), nullptr);
  EXPECT_EQ(VezaDB::GetTileStateVisual(ETileState::Acquired)->mainColor, Color(0, 1, 0, 1));
  EXPECT_EQ(VezaDB::GetTileStateVisual(ETileState::Captured), nullptr);

  EXPECT_EQ(db->GetCurrencyButtonColor(EItemType::USD), Color(0, 0, 1, 1));
  // Seeds has no pair, so it gets the colour of RUB, which is listed first.
  EXPECT_EQ(db->GetCurrencyButtonColor(EItemType::Seeds), Color(0, 1, 0, 1)) << "the first pair's colour";

  ASSERT_NE(db->GetAbilityVisual("Berserk"), nullptr);
  EXPECT_EQ(db->GetAbilityVisual("Berserk")->color, Color(1, 0, 0, 1));
  EXPECT_EQ(db->GetAbilityVisual("berserk"), nullptr) << "compared with the sprite's asset name";

  // The icon getters accept these local types, as they need no more than Goal.type from their
  // argument. The name of that enum value is the icon name searched for.
  struct GoalData {
    EItemType type;
  };
  struct TaskInfo {
    GoalData Goal;
  };
  EXPECT_EQ(db->GetQuestIcon(TaskInfo{{EItemType::USD}}), Art("quest_default")) << "no icon named USD: the first";
  // Added after publishing and found at once, as the getters read the live list. The daily and
  // achievement getters search this same list.
  db->questIcons.push_back(Art("USD"));
  EXPECT_EQ(db->GetDailyIcon(TaskInfo{{EItemType::USD}}), Art("USD"));
  EXPECT_EQ(db->GetAchievementIcon(TaskInfo{{EItemType::USD}}), Art("USD"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(VezaDBTest, AGoodsIconOutsideTheListIsNoneWithOneErrorNamingTheGoods) {
  GoodInfo good;
  good.goodID = "good_0_kvass";
  good.iconID = 1;
  EXPECT_EQ(db->GetGoodIconSprite(&good), Art("Good_1"));
  EXPECT_EQ(db->GetGoodIconText(&good), "<sprite name=\"Good_1\">");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  // With two icons the valid indices are 0 and 1, so -1 and 2 are the nearest values outside on
  // either side.
  for (int icon : {-1, 2}) {
    SCOPED_TRACE(icon);
    engine::LogCapture missLog;
    good.iconID = icon;
    EXPECT_EQ(db->GetGoodIconSprite(&good), nullptr);
    EXPECT_EQ(missLog.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(missLog.Contains(engine::LogType::Error,
                                 "VezaDB.GetGoodIconSprite(): Invalid iconID: " + std::to_string(icon) +
                                     ". List index out of range. GoodID: good_0_kvass"))
        << missLog.Dump();
  }
  // The text getter obtains its sprite through GetGoodIconSprite, which is why the error carries
  // that name. Without a sprite the text is empty, not a tag with a blank name.
  engine::LogCapture nullLog;
  EXPECT_EQ(db->GetGoodIconText(nullptr), "");
  EXPECT_TRUE(nullLog.Contains(engine::LogType::Error, "VezaDB.GetGoodIconSprite(): Received null GoodInfo object."));
}

TEST_F(VezaDBTest, LocaleFlagsFallBackToTheFirstAndAMissingDatabaseOrListIsLogged) {
  EXPECT_EQ(VezaDB::GetLocaleFlag(SystemLanguage::Russian), Art("flag_ru"));
  // No German flag is listed, so the first entry answers. Once the list is cleared below there is
  // no first entry either, and the result is null with an error.
  EXPECT_EQ(VezaDB::GetLocaleFlag(SystemLanguage::German), Art("flag_en"));

  db->localeFlags.clear();
  EXPECT_EQ(VezaDB::GetLocaleFlag(SystemLanguage::English), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "LocaleFlags list is empty"));

  db.reset();
  ASSERT_EQ(VezaDB::inst(), nullptr) << "a database let go counts as none";
  EXPECT_EQ(VezaDB::GetLocaleFlag(SystemLanguage::English), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "LocaleFlags instance is null"));
  EXPECT_EQ(VezaDB::Color("red"), VezaDB::ErrorColor) << "without a database every colour is a miss";
}

TEST_F(VezaDBTest, TryInitKeepsTheLiveDatabaseAndTakesANewOneOnceItIsGone) {
  auto second = std::make_shared<VezaDB>();
  VezaDB::TryInit(second);
  EXPECT_EQ(VezaDB::inst(), db);
  db.reset();
  // The first offer was ignored because db was still alive, so second is offered again after the
  // release.
  VezaDB::TryInit(second);
  EXPECT_EQ(VezaDB::inst(), second);
}

TEST(ImageDatabasesTest, ImagesAreFoundByAssetNameAndAMissingBadgeIsLogged) {
  QuestImagesDB quests;
  quests.sprites = {Art("quest_a"), Art("quest_b"), Art("quest_b")};
  EXPECT_EQ(quests.GetSprite("quest_b"), Art("quest_b"));
  EXPECT_EQ(quests.GetSprite("quest_c"), nullptr);
  EXPECT_EQ(GameEventImagesDB().GetSprite("quest_a"), nullptr) << "an empty list";

  AchievementImagesDB achievements;
  achievements.badges = {Art("badge_gold")};
  engine::LogCapture log;
  engine::Task<std::shared_ptr<engine::Sprite>> hit = achievements.GetBadge("badge_gold");
  // An assertion that stops the test, so Result() is not asked of a task that has not finished.
  ASSERT_TRUE(hit.IsCompleted()) << "completes at once";
  EXPECT_EQ(hit.Result(), Art("badge_gold"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  // A missing badge still completes the task normally, with a null sprite; the error goes to the
  // log and not into the task.
  engine::Task<std::shared_ptr<engine::Sprite>> miss = achievements.GetBadge("badge_silver");
  ASSERT_TRUE(miss.IsCompleted());
  EXPECT_EQ(miss.Result(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Badge not found for badge_silver")) << log.Dump();
}

TEST(AchievementImagesDBTest, TheContentFileListsTheBadgesAndAnythingElseIsRefused) {
  const auto read = AchievementImagesDB::Read(engine::json::Parse(R"({"badges": ["badge_gold", "badge_wins"]})"));
  // Read returns a base type, so the cast also checks which kind of database was built.
  const auto* database = dynamic_cast<const AchievementImagesDB*>(read.get());
  ASSERT_NE(database, nullptr);
  ASSERT_EQ(database->badges.size(), 2u);
  EXPECT_EQ(database->badges[1]->name(), "badge_wins");
  EXPECT_TRUE(dynamic_cast<const AchievementImagesDB*>(AchievementImagesDB::Read(engine::json::Parse(R"({"badges": []})")).get()));
  // Refused are a top-level array, an object without "badges", an entry that is not a string and
  // an empty name. An empty list, as above, is valid.
  for (const char* text : {R"([])", R"({"sprites": []})", R"({"badges": [3]})", R"({"badges": [""]})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(AchievementImagesDB::Read(engine::json::Parse(text)), engine::InvalidData);
  }
}

class ShippedVezaDBTest : public ::testing::Test {
 protected:
  ShippedVezaDBTest() {
    // The path has to change before any shipped sprite is resolved. Clearing the cache then makes
    // each name load again from that folder.
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    // Names resolved by earlier tests outside the shipped content would answer their placeholders.
    engine::Sprites::Clear();
  }
  ~ShippedVezaDBTest() override {
    // Drops the sprites resolved here, so later tests do not receive shipped art for the same
    // names.
    engine::Sprites::Clear();
    engine::Application::Testing::SetAppDataPath(previous);
  }
  // Initialised before the constructor body changes the path, so it holds the value that the
  // destructor restores.
  std::string previous = engine::Application::AppDataPath();
};

TEST_F(ShippedVezaDBTest, TheShippedDatabaseHoldsEveryEntryTheGameAsksFor) {
  // This local pointer keeps the database alive for the whole test; the static lookups below
  // depend on it.
  const auto shipped = VezaDB::Load(VezaDB::DefaultPath());
  VezaDB::TryInit(shipped);
  // Created after loading, so it counts errors from the lookups only.
  engine::LogCapture log;
  // A miss is recognised by its colour, so an entry authored with the error colour itself would
  // fail here too.
  for (const char* name : {"button_red", "button_green", "button_grey", "button_message", "text_green", "text_red",
                           "text_white", "text_dark", "red", "green", "grey", "RedAlert", "Fresh", "blue",
                           "image_light", "common", "rare", "epic", "legendary", "boss"})
    EXPECT_NE(VezaDB::Color(name), VezaDB::ErrorColor) << name;
  // The returned curves are not needed: a missing entry would show up as an error in the log.
  VezaDB::CURVE_EASE_IN_OUT();
  VezaDB::CURVE_BOUNCE_OUT();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();

  EXPECT_EQ(shipped->goodIcons.size(), 13u) << "one per iconID of the baked goods";
  // A sprite whose art is missing is a placeholder and not null, so the flag has to be checked.
  for (const auto& icon : shipped->goodIcons) EXPECT_FALSE(icon->isPlaceholder) << icon->name();
  for (ETileState state : {ETileState::Neutral, ETileState::Acquired, ETileState::Captured})
    EXPECT_NE(VezaDB::GetTileStateVisual(state), nullptr);
  // If both pairs were missing, each would fall back to the first colour and the two would be
  // equal.
  EXPECT_NE(shipped->GetCurrencyButtonColor(EItemType::Seeds), shipped->GetCurrencyButtonColor(EItemType::RUB));
  EXPECT_EQ(VezaDB::GetLocaleFlag(SystemLanguage::Russian)->name(), "flag_ru");
  EXPECT_EQ(VezaDB::GetLocaleFlag(SystemLanguage::English)->name(), "flag_en");
  ASSERT_FALSE(shipped->questIcons.empty());
  EXPECT_FALSE(shipped->questIcons.front()->isPlaceholder);
  ASSERT_NE(shipped->testTransitionSprite, nullptr);
  for (const char* ability : {"Berserk", "BuffArmor", "HealTarget", "ParalyzeTarget"}) {
    const AbilityVisual* visual = shipped->GetAbilityVisual(ability);
    ASSERT_NE(visual, nullptr) << ability;
    EXPECT_FALSE(visual->sprite->isPlaceholder) << ability;
  }
}

TEST_F(ShippedVezaDBTest, AnUnreadableFileFailsNamingTheFile) {
  const std::string folder = testing::TempDir() + "/vezadb_bad";
  engine::fs::CreateDirectory(folder);
  struct Case {
    const char* file;
    const char* text;
  };
  // Each case fails at a different stage: no file, JSON cut short, a colour with a single
  // component, an unknown state name. A null text means nothing is written, so that path must not
  // exist beforehand.
  for (const Case c : {Case{"missing.json", nullptr}, Case{"broken.json", "{\"colors\": ["},
                       Case{"colour.json", "{\"colors\": [{\"name\": \"red\", \"value\": [1]}]}"},
                       Case{"state.json", "{\"tileStateVisuals\": [{\"state\": \"Lost\", \"material\": \"m\", "
                                          "\"mainColor\": [1, 1, 1], \"accentColor\": [1, 1, 1]}]}"}}) {
    SCOPED_TRACE(c.file);
    const std::string path = folder + "/" + c.file;
    if (c.text) engine::fs::WriteAllText(path, c.text);
    // Caught by hand because the message matters: it must contain the full path, so that a bad
    // content file can be traced from the error alone.
    try {
      VezaDB::Load(path);
      ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace veza_db_tests
