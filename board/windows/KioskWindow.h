#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/windows/TileWindow.h"
#include "content/AssetReference.h"
#include "core/EItemType.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "core/playevents/EStatType.h"

class BannerDrawer;
class ColorPresetBundle;
class IGoodsController;
class KioskInfoDrawer;
class MButton_Click;
class MapTile_Kiosk;
class StatDrawerBase;
class StatDrawerUpgradable_Int;
namespace engine {
class Sprite;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

// The tile a kiosk window shows; every opener makes a fresh one.
struct KioskWindowData : WindowData {
  engine::Ref<MapTile_Kiosk> kiosk;
  // False draws every action button disabled and every price tinted.
  bool interactable = true;
};

// The window of a trade kiosk, drawn by its tile state: neutral with the price on the buy button and the
// holding gang's power on the claim button; acquired with the Capacity and Sales rows and their upgrade
// buttons; captured with the enemy gang's power on the reclaim button. Every state shows the kiosk's
// banner, the goods, the stock against the capacity and the fee row.
class KioskWindow : public TileWindow<KioskWindowData> {
 public:
  static constexpr const char* BuyCurrencyIconName = "UI_Icon_Money";

  engine::Ref<MButton_Click> neutralButtonClaim;
  engine::Ref<MButton_Click> neutralButtonBuy;
  engine::Ref<MButton_Click> capturedButtonReclaim;
  engine::Ref<KioskInfoDrawer> infoDrawer;
  engine::Ref<BannerDrawer> bannerDrawer;
  engine::Ref<engine::ui::Text> _devIdDisplay;
  std::shared_ptr<const ColorPresetBundle> _colorPresetBundle;
  std::shared_ptr<engine::Sprite> _usdBuyIcon;
  engine::Ref<engine::ui::Image> _buyCurrencyIcon;
  std::shared_ptr<engine::Sprite> _rubBuyIcon;
  std::vector<engine::Ref<StatDrawerUpgradable_Int>> _statDrawerUpgradables;
  std::map<EStatType, engine::Ref<StatDrawerUpgradable_Int>> _drawerByStat;
  engine::Ref<ObservedButton> TooltipCapacityButton;
  engine::Ref<ObservedButton> TooltipTurnoverButton;
  std::vector<engine::Ref<engine::ui::Image>> _goodsProgressbarImages;
  std::optional<AssetReference> upgradeSoundRef;
  std::vector<engine::Ref<engine::ui::Text>> _goodTitleText;
  // The window's title: the kiosk's own name, which tells two kiosks of one goods apart.
  std::vector<engine::Ref<engine::ui::Text>> _kioskTitleText;
  std::vector<engine::Ref<StatDrawerBase>> drawerPrefabs;
  std::map<std::pair<EStatType, engine::RectTransform*>, engine::Ref<StatDrawerBase>> _statDrawers;
  std::set<EStatType> _currentStatTypes;
  bool animateLevelUp = false;
  std::shared_ptr<IGoodsController> _goodsController;
  engine::Ref<ObservedButton> _buyObserved;
  engine::Ref<ObservedButton> _claimObserved;

  // The upgrade button of the stat's row as of the last acquired draw; none when the stat has no row.
  ObservedButton* GetUpgradeButton(EStatType statType) const;
  void Draw() override;

  // Builds the closed window under `layer`.
  static KioskWindow& Build(engine::Transform& layer);

 protected:
  void Awake() override;
  void Init() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void DrawStats(MapTile_Kiosk& kiosk, bool acquired);
  void DrawUpgradables(MapTile_Kiosk& kiosk);
  void SetBuyCurrencyIcon(EItemType type);
  void OnBuy();
  void OnClaim();
  void OnReclaim();
  void StartFight(bool reclaim);
  void OnStatUpgraded(EStatType type, std::int32_t step);
  static engine::Task<> BuyAsync(engine::Ref<KioskWindow> self, engine::Ref<MapTile_Kiosk> kiosk);

  bool buyIconFound_ = false;
};
