#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/windows/DromakWindowViews.h"
#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "tests/support/Harness.h"
#include "ui/IStatIconProvider.h"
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

}  // namespace raid_dromak_window_tests
