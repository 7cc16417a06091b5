#include "features/passes/dromakpass/ui/DromakPassViews.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassLevelProgressView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "ui/UINodes.h"

namespace DromakPassViews {

namespace {

constexpr float kCell = 150;
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kClaim{0.3f, 0.75f, 0.35f, 1};

}  // namespace

engine::Template MakeRewardCell() {
  return engine::Template(
      RewardCellTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kCell, kCell});
        auto& cell = root.AddComponent<DromakPassRewardView>();
        auto& background = ui_nodes::Plate(rt, kLight, true);
        background.SetSprite(engine::Sprites::Get("calendar_cell"));
        cell._backgroundImage = &background;
        cell._backgroundButton = &root.AddComponent<engine::ui::Button>();
        cell._rewardImage = &ui_nodes::Plate(ui_nodes::Node("Icon", rt, {0.5f, 0.5f}, {0, 10}, {96, 96}), kLight);
        cell._rewardAmountText =
            &ui_nodes::AddText(ui_nodes::Node("Amount", rt, {0.5f, 0}, {0, 18}, {kCell, 30}), 26, kLight);
        auto& lock = ui_nodes::Node("Lock", rt, {1, 1}, {-22, -22}, {40, 40});
        ui_nodes::Plate(lock, kLight).SetSprite(engine::Sprites::Get("calendar_lock"));
        cell._lock = &lock.gameObject();
        auto& claimed = ui_nodes::Node("Claimed", rt, {0.5f, 0.5f}, {0, 0}, {100, 100});
        ui_nodes::Plate(claimed, kLight).SetSprite(engine::Sprites::Get("calendar_check"));
        claimed.gameObject().SetActive(false);
        cell._claim = &claimed.gameObject();
        auto& claim = ui_nodes::Node("ClaimButton", rt, {0.5f, 0}, {0, -28}, {120, 46});
        cell._claimButton = &ui_nodes::PlainButton(claim, kClaim);
        claim.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakePlaceholder() {
  return engine::Template(
      PlaceholderTemplate,
      [](engine::GameObject& root) {
        root.rectTransform()->SetSizeDelta({kCell, kCell});
        ui_nodes::Plate(*root.rectTransform(), {1, 1, 1, 0.08f});
      },
      true);
}

engine::Template MakeLevelMarker() {
  return engine::Template(
      LevelMarkerTemplate,
      [](engine::GameObject& root) {
        root.rectTransform()->SetSizeDelta({60, 60});
        auto& marker = root.AddComponent<DromakPassLevelProgressView>();
        ui_nodes::Plate(*root.rectTransform(), {0.2f, 0.25f, 0.4f, 1});
        marker._progressText =
            &ui_nodes::AddText(ui_nodes::Node("Number", *root.rectTransform(), {0.5f, 0.5f}, {0, 0}, {60, 60}), 28, kLight);
      },
      true);
}

}  // namespace DromakPassViews
