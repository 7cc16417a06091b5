/*
 * Fills the body of the encounter popup before it shows, in an ordinary and a PvP form. Both forms
 * draw profile cards through the same null-tolerant helper and share DrawPowerSums, which the
 * tester flag of the game config controls. Without data either form finishes at once and leaves
 * its widgets as they were.
 */
#include "economy/presentation/FightBeginSubview.h"

#include <fmt/format.h>

#include "characters/DromakPortraitHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/screens/ProfileDrawer.h"

namespace {

// With no config in use this is false, so the power sums stay hidden.
bool IsTesterBuild() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

void DrawProfile(ProfileDrawer* drawer, const std::shared_ptr<const DromakProfileData>& profile) {
  if (drawer && profile) drawer->Draw(*profile);
}

void SetPortrait(engine::ui::Image* image, const SpriteRef& sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  // An image without a sprite would draw as a plain rectangle, so it is disabled until a portrait
  // comes.
  image->SetEnabled(sprite != nullptr);
}

}  // namespace

void DrawPowerSums(engine::ui::Text* player, engine::ui::Text* enemy, const FightBeginVisual& visual) {
  const bool shown = IsTesterBuild();
  // Each text is optional by itself. Visibility is set on every call, so a text shown earlier is
  // hidden again once the flag is off.
  if (player) {
    player->gameObject().SetActive(shown);
    if (shown) player->SetText(fmt::format("A_PWR_Sum: {0}", visual.PlayerPowerSum));
  }
  if (enemy) {
    enemy->gameObject().SetActive(shown);
    if (shown) enemy->SetText(fmt::format("E_PWR_Sum: {0}", visual.EnemyPowerSum));
  }
}

engine::Task<> FightBeginSubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const FightBeginVisual>& data) {
  if (!data) return engine::CompletedTask();
  DrawProfile(_profileDrawer.get(), data->EnemyLeader);
  DrawPowerSums(_playerPowerSumText.get(), _enemyPowerSumText.get(), *data);
  return engine::CompletedTask();
}

engine::Task<> PvpFightBeginSubview::BeforeShow(const ResultViewData&,
                                                const std::shared_ptr<const PvpFightBeginVisual>& data) {
  if (!data) return engine::CompletedTask();
  SetPortrait(_playerPortrait.get(), data->PlayerPortrait);
  // SetPortrait accepts a missing image, but the flip is guarded here. Only the player's side
  // takes a flip from the data.
  if (_playerPortrait) DromakPortraitHelper::SetPortraitFlip(_playerPortrait.get(), data->FlipPlayerPortrait);
  SetPortrait(_enemyPortrait.get(), data->EnemyPortrait);
  DrawProfile(_playerProfile.get(), data->PlayerProfile);
  DrawProfile(_enemyProfile.get(), data->EnemyLeader);
  DrawPowerSums(_playerPowerSumText.get(), _enemyPowerSumText.get(), *data);
  return engine::CompletedTask();
}
