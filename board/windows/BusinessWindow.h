#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/windows/TileWindow.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

class BannerDrawer;
class ColorPresetBundle;
class MButton_Click;
class MapTile_Business;
class StatDrawerBase;
namespace engine {
class Transform;
}

// The tile a business window shows; every opener makes a fresh one.
struct BusinessWindowData : WindowData {
  engine::Ref<MapTile_Business> business;
  // False draws the buttons disabled and the prices tinted.
  bool interactable = true;
};

// The window of a business, under its banner and headed by its name: neutral with the price on the buy
// button, acquired with the fee row (and the next level's fee) and a level-up button priced by the
// business's UpgradePrice at its level, disabled with the max text at the last level. The business levels
// up as a whole; the click tests the balance, pays the price shown, then raises the level.
class BusinessWindow : public TileWindow<BusinessWindowData> {
 public:
  engine::Ref<MButton_Click> neutralButtonBuy;
  engine::Ref<MButton_Click> acquiredButtonUpgrade;
  engine::Ref<engine::ui::Text> _devIdDisplayText;
  // The business's localized name.
  engine::Ref<engine::ui::Text> _businessNameText;
  engine::Ref<BannerDrawer> bannerDrawer;
  engine::Ref<engine::ui::Text> _neutralLevelText;
  std::vector<engine::Ref<StatDrawerBase>> drawerPrefabs;
  std::vector<engine::Ref<StatDrawerBase>> drawers;
  bool animateLevelUp = false;
  std::shared_ptr<const ColorPresetBundle> _colorPresetBundle;

  void SetInteractable(bool value);
  void Draw() override;

  // Builds the closed window under `layer`.
  static BusinessWindow& Build(engine::Transform& layer);

 protected:
  void Init() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnBuy();
  void OnUpgrade();
  static engine::Task<> BuyAsync(engine::Ref<BusinessWindow> self, engine::Ref<MapTile_Business> business);
};
