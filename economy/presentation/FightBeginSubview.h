#pragma once

#include <memory>

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"

class ProfileDrawer;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The encounter popup's body: the enemy leader's profile card, and the two sides' power sums for testers.
class FightBeginSubview : public LootSubview<FightBeginVisual> {
 public:
  engine::Ref<ProfileDrawer> _profileDrawer;
  engine::Ref<engine::ui::Text> _playerPowerSumText;
  engine::Ref<engine::ui::Text> _enemyPowerSumText;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const FightBeginVisual>& data) override;
};

// The encounter popup's body in PvP: both players' portraits and profile cards, and the power sums for
// testers.
class PvpFightBeginSubview : public LootSubview<PvpFightBeginVisual> {
 public:
  engine::Ref<engine::ui::Image> _playerPortrait;
  engine::Ref<engine::ui::Image> _enemyPortrait;
  engine::Ref<ProfileDrawer> _playerProfile;
  engine::Ref<ProfileDrawer> _enemyProfile;
  engine::Ref<engine::ui::Text> _playerPowerSumText;
  engine::Ref<engine::ui::Text> _enemyPowerSumText;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData,
                            const std::shared_ptr<const PvpFightBeginVisual>& data) override;
};

// Writes the tester-only power sums, or hides both texts outside tester builds.
void DrawPowerSums(engine::ui::Text* player, engine::ui::Text* enemy, const FightBeginVisual& visual);
