#pragma once

#include "economy/currency/Currency.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One slot of the currency bar: the amount of one item type, with the item's icon in front or with
// thousands shortened by suffix.
struct CurrencyView {
  EItemType type{};
  engine::Ref<engine::ui::Text> text;
  bool withIcon = false;
  engine::Ref<engine::ui::Image> _background;

  engine::ui::Image* BackgroundImage() const { return _background.get(); }
  // Writes the amount into the slot's text.
  void Draw(const Currency& currency) const;
};
