#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"
#include "worldmap/globalmap/AreaInfoWindowData.h"

class AreaBannerDataProvider;
class MButton_Click;
class MDrawer;
namespace engine {
class RectTransform;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The window of a district the player can travel to: its name, description and banner, a picture in the
// player's language, one icon per goods of the district, and the button that starts the travel. Closing it
// any other way runs the data's `OnHide`.
class AreaInfoWindow final : public UIWindow<AreaInfoWindowData> {
 public:
  engine::Ref<engine::ui::Text> _nameText;
  engine::Ref<engine::ui::Text> _descText;
  engine::Ref<engine::RectTransform> _goodsDrawerContainerT;
  // An inactive goods icon the icons are copied from.
  engine::Ref<MDrawer> _goodsDrawerPrefab;
  engine::Ref<MButton_Click> _enterButton;
  engine::Ref<engine::ui::Image> _localizableImage;
  std::shared_ptr<engine::Sprite> _spriteRu;
  std::shared_ptr<engine::Sprite> _spriteEn;
  engine::Ref<engine::ui::Image> _areaBannerImage;
  std::shared_ptr<AreaBannerDataProvider> _areaBannerDataProvider;

  const std::vector<engine::Ref<MDrawer>>& GoodsDrawers() const { return _goodsDrawers; }
  // Draws the window for its data; run each time it is shown.
  engine::Task<> DrawAsync();
  // The travel to the shown district: closes the window without its `OnHide` and walks the hero there.
  void Enter();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  std::vector<engine::Ref<MDrawer>> _goodsDrawers;
  std::function<void()> _OnHide;
};
