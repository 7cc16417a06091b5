/*
 * Fills the card of one fight side from its profile data, leaving out each widget the card does
 * not have.
 */
#include "ui/screens/ProfileDrawer.h"

#include <fmt/format.h>

#include <string>

#include "core/MFormat.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"

void ProfileDrawer::Draw(const DromakProfileData& data) {
  if (profileImage) {
    // A missing icon is logged with the enemy's ID and the null sprite is still passed on.
    if (!data.profileIcon)
      engine::Log::Error(fmt::format("No profile icon is set for enemy with ID: {0}", data.enemyId));
    profileImage->SetSprite(data.profileIcon);
  }
  const bool tester = GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
  const std::string prefix = tester ? "eDPS: " : "";
  const std::string testerLine =
      tester ? "\nPower: " + MFormat::SpriteIcon("Power_Circle", false) + std::to_string(data.power) : "";
  // With eDPS 120 and power 300 a tester gets "eDPS: 120", an empty line and the power line, since
  // testerLine brings its own break.
  if (powerText) powerText->SetText(fmt::format("{0}{1}", prefix, data.eDPS) + "\n" + testerLine);
  if (nameText) nameText->SetText(data.name);
  if (levelText) levelText->SetText(std::to_string(data.level));
}
