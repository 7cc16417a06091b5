#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/windows/DromakWindowViews.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "features/raids/ui/RaidStageScreenTemplates.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "ui/IStatIconProvider.h"
#include "ui/UIScreen.h"
#include "ui/IStatsLocalizationProvider.h"
#include "ui/StatContainers.h"
#include "ui/drawers/MDrawer.h"

namespace raid_dromak_window_tests {

class Icons final : public IStatIconProvider {
 public:
  std::shared_ptr<engine::Sprite> GetStatIcon(EStatType type) override {
    return engine::Sprites::Get("stat_" + engine::Enum::ToString(type));
  }
};

class StatNames final : public IStatsLocalizationProvider {
 public:
  std::string UpgradeMaxLocalized() override { return "MAX"; }
  std::string GetStatName(EStatType type) override { return engine::Enum::ToString(type); }
  std::string GetStat(EStatType type) override { return engine::Enum::ToString(type); }
};

template <typename T>
std::shared_ptr<StatContainerBase> Curve(EStatType type, T value) {
  auto curve = std::make_shared<StatContainer<T>>(type);
  curve->values = {{value}};
  return curve;
}

// A section with the window's stat row under a column, and its header.
struct Section {
  Section() {
    h.Boot();
    auto& root = engine::GameObject::CreateUI("Window");
    section._raidStatsRoot = &engine::GameObject::CreateUI("Raid", &root.transform());
    section._raidStatsContainer = engine::GameObject::CreateUI("Rows", &root.transform()).rectTransform();
    section._raidStatRowTemplate =
        DromakWindowViews::StatRowTemplate(root.transform()).gameObject().GetComponent<MDrawer>();
    section._raidStatsHeader =
        &engine::GameObject::CreateUI("Header", &root.transform()).AddComponent<engine::ui::Text>();
    auto info = std::make_shared<DromakInfoData>();
    info->stats = std::make_shared<DromakStatList>(
        DromakStatList{Curve(EStatType::HP, 900), Curve(EStatType::Damage, 30),
                       Curve(EStatType::AttackCooldown, 800), Curve(EStatType::AttackCritChance, 0.05f),
                       Curve(EStatType::AttackCritFactor, 1.5f), Curve(EStatType::EvadeChance, 0.1f)});
    card.ID = 4;
    card.level = 1;
    card.rank = 1;
    card.SetDromakInfo(info);
    fighter.maxHealth = 1350.7f;
    fighter.damage = 45.9f;
    fighter.attackCooldown = 0.8125f;
    fighter.attackCritChance = 0.05f;
    fighter.attackCritFactor = 2;
    fighter.evadeChance = 0.2f;
  }
  // "name: value" per row, "*" after a row with an icon.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : section.rows)
      rows.push_back(row->textArray[0]->text() + ": " + row->textArray[1]->text() +
                     (row->imageArray[0]->sprite() ? " *" : ""));
    return rows;
  }

  testing_support::Harness h;
  RaidStatsSection section;
  DromakCard card;
  RaidFighterStats fighter;
  Icons icons;
  StatNames names;
};

// Each fight stat's base value beside its raid value: whole health and damage cut to integers, the cooldown
// in milliseconds with 812.5 going to the even 812, chances as percentages; the damage row has no icon.
TEST(RaidDromakWindowTest, TheRaidSectionRowsEachStatAsBaseAgainstRaid) {
  Section s;
  s.section.Draw(s.card, s.fighter, &s.icons, &s.names);
  EXPECT_TRUE(s.section._raidStatsHeader->gameObject().activeSelf());
  EXPECT_EQ(s.section._raidStatsHeader->text(), "В рейде (база → рейд)");
  EXPECT_EQ(s.Rows(), (std::vector<std::string>{"HP: 900 → 1350 *", "Damage: 30 → 45",
                                                "AttackCooldown: 800 → 812 *", "AttackCritChance: 5 → 5 *",
                                                "AttackCritFactor: 1.5 → 2 *", "EvadeChance: 10 → 20 *"}));

  // Drawn again the rows are replaced; cleared, they go and the header hides.
  s.section.Draw(s.card, s.fighter, &s.icons, &s.names);
  EXPECT_EQ(s.section.rows.size(), 6u);
  s.section.Clear();
  EXPECT_TRUE(s.section.rows.empty());
  EXPECT_FALSE(s.section._raidStatsHeader->gameObject().activeSelf());
  EXPECT_FALSE(s.section._raidStatsRoot->activeSelf());
}

// The two raid windows from their shipped templates, over a roster that holds the section's card and the stat
// services, each taken from the service locator as the game gives them.
struct Windows : Section {
  Windows() {
    roster->cards.push_back(card);
    services.Bind<IDromaksStorage>().FromInstance(std::static_pointer_cast<IDromaksStorage>(roster));
    services.Bind<IStatIconProvider>().FromInstance(std::make_shared<Icons>());
    services.Bind<IStatsLocalizationProvider>().FromInstance(std::make_shared<StatNames>());
    locator = std::make_unique<ServiceLocator>(services);
  }
  // Opens a new window of the kind with `data`; its section and the window itself.
  std::pair<const RaidStatsSection*, UIScreen*> Open(bool shards, RaidDromakWindowData data) {
    auto& made = engine::Instantiate(shards ? RaidStageScreenTemplates::DromakWindowShardsTemplate()
                                            : RaidStageScreenTemplates::DromakWindowTemplate());
    h.RunFrames(1);
    if (shards) {
      auto* window = made.GetComponent<RaidDromakWindowView_Shards>();
      window->OpenRaid(std::move(data));
      return {&window->RaidStats(), window};
    }
    auto* window = made.GetComponent<RaidDromakWindowView>();
    window->OpenRaid(std::move(data));
    return {&window->RaidStats(), window};
  }

  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  engine::di::Container services;
  std::unique_ptr<ServiceLocator> locator;
};

// Both windows draw the fighter they open with against the roster's card; without a fighter, or for a unit the
// roster lacks, they show the base window only; closing drops the rows, the fighter and the card.
TEST(RaidDromakWindowTest, BothWindowsDrawTheFighterTheyOpenWithAndForgetItOnClose) {
  Windows w;
  const struct {
    const char* name;
    std::int32_t id;
    bool withFighter;
    std::size_t rows;
  } cases[] = {{"fighter and card", 4, true, 6}, {"no fighter", 4, false, 0}, {"not in the roster", 9, true, 0}};
  for (const bool shards : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(shards ? "shards, " : "plain, ") + c.name);
      RaidDromakWindowData data;
      data.dromakID = c.id;
      if (c.withFighter) data.fighter = w.fighter;
      const auto [section, window] = w.Open(shards, data);
      w.h.RunFrames(2);
      ASSERT_EQ(section->rows.size(), c.rows);
      EXPECT_EQ(section->_raidStatsHeader->gameObject().activeSelf(), c.rows > 0);
      if (c.rows > 0) {
        EXPECT_EQ(section->rows.front()->textArray[1]->text(), "900 → 1350");
        EXPECT_EQ(section->rows[2]->textArray[1]->text(), "800 → 812");
      }
      window->Show(false);
      w.h.RunFrames(2);
      EXPECT_TRUE(section->rows.empty());
      EXPECT_FALSE(section->fighter);
      EXPECT_FALSE(section->baseCard);
      engine::Object::Destroy(window->gameObject());
      w.h.RunFrames(1);
    }
  }
}

}  // namespace raid_dromak_window_tests
