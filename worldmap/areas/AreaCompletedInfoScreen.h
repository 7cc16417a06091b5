#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"
#include "worldmap/districts/EMapValueKind.h"

class AreaBannerDataProvider;
class IMapsBalanceStorage;
class KeyValueDrawerUI;
namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The screen of a district the player has left behind, over the world map: its name, description and
// banner, the money still counted to it and the current balance. While it is open the world map's input
// and close button are off.
class AreaCompletedInfoScreen final : public UIScreen {
 public:
  static constexpr const char* ProfileStatAllBalanceKey = "Main/money.left.area";
  static constexpr const char* ProfileStatCurrentBalanceKey = "Main/profile.stat.curent_balance";
  static constexpr const char* MapDescriptionKey = "Maps_name/area.desc.";

  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _areaDescText;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<KeyValueDrawerUI> _moneyDrawerArea;
  engine::Ref<KeyValueDrawerUI> _moneyDrawerAll;
  engine::Ref<engine::ui::Button> _backgroundCloseButton;
  engine::Ref<engine::ui::Image> _areaBannerImage;
  engine::Ref<engine::ui::Image> _stampImage;
  std::shared_ptr<engine::Sprite> _stampSpriteRu;
  std::shared_ptr<engine::Sprite> _stampSpriteEn;
  std::shared_ptr<AreaBannerDataProvider> _areaBannerDataProvider;
  engine::Ref<engine::ui::Image> _miniBannerWindowImage;
  std::shared_ptr<engine::Sprite> _miniBannerWindowSpriteRu;
  std::shared_ptr<engine::Sprite> _miniBannerWindowSpriteEn;

  // Draws the district on its own; the screen is open already or opened right before.
  void Draw(int index);
  engine::Task<> DrawAsync(int index);
  int LastDrawIndex() const { return _lastDrawIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The world map's input and close button go off while the screen is open and come back when it closes.
  void OnShow() override;
  void OnHide() override;

 private:
  void OnValueChanged(EMapValueKind kind);

  int _lastDrawIndex = 0;
  std::shared_ptr<IMapsBalanceStorage> _mapsBalanceStorage;
  engine::SubscriptionToken _valueChanged = 0;
};
