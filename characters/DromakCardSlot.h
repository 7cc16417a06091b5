#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct DromakCardDrawerData;

// Least form until DromakCardsViewController exists. Draws a card's portrait and level.
class DromakCardDrawer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> portrait;
  engine::Ref<engine::ui::Text> level;

  virtual void Draw(const DromakCardDrawerData& data);
};

// A place for one character card view: the drawer is made under the slot on first use from the template
// of the slot's mode.
class DromakCardSlot : public engine::Component {
 public:
  engine::Template _drawerPrefab;
  engine::Template _shardsDrawerPrefab;
  // Character shards are in use: the shards form of the card is drawn.
  bool shardsMode = false;

  // None, with an error, when the template of the current mode is unset.
  DromakCardDrawer* Drawer();

 private:
  engine::Ref<DromakCardDrawer> _drawer;
};
