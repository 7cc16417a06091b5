#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MButton_Click;
class MapTile;
namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

// The tile panel over the roll button: the caption of the tile the hero stopped on, opening the tile's
// window when tapped. Least form until the tile info panel lands: a caption button, without the tile's
// banner, goods icon or sound.
class TilePanelDrawer : public engine::Component {
 public:
  engine::Ref<MButton_Click> button;
  engine::Ref<engine::ui::Text> caption;

  // Draws the tile into the panel, sets the tap's action and shows the panel.
  void Draw(MapTile& tile, std::function<void()> onClick);
  // Shows the panel only while the hero still stands on the tile drawn last.
  void Show(bool show);

  // Builds the hidden panel under `parent`.
  static TilePanelDrawer& Build(engine::Transform& parent);

 private:
  engine::Ref<MapTile> tile_;
};
