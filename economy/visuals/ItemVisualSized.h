#pragma once

#include <memory>
#include <vector>

#include "core/EItemType.h"
#include "ui/items/EItemSize.h"
#include "ui/items/ItemVisual.h"

// One icon of an icon set: its size variant and its sprite.
class ItemVisualSized {
 public:
  ItemVisualSized() = default;
  ItemVisualSized(EItemSize itemSize, SpriteRef icon) : _itemSize(itemSize), _icon(std::move(icon)) {}

  EItemSize ItemSize() const { return _itemSize; }
  const SpriteRef& Icon() const { return _icon; }

 private:
  EItemSize _itemSize = EItemSize::Default;
  SpriteRef _icon;
};

// The map from size to icon of a list of sized icons: built on the first read in list order and the same
// map object answered on every later read, so later changes of the list are not seen. A list that repeats
// a size, or no list, raises on every read and caches nothing.
IconMapRef BuildSizedIconMap(const std::vector<ItemVisualSized>* list, IconMapRef& cache);

// The icons of one item by size, as the icon bundles author them.
class ItemVisualSizedList {
 public:
  ItemVisualSizedList() = default;
  explicit ItemVisualSizedList(std::shared_ptr<std::vector<ItemVisualSized>> visualSizedList)
      : _visualSizedList(std::move(visualSizedList)) {}

  const std::shared_ptr<std::vector<ItemVisualSized>>& VisualSizedList() const { return _visualSizedList; }
  // Built once per object (see BuildSizedIconMap); callers that want to change it copy it first.
  IconMapRef VisualDictionary() const { return BuildSizedIconMap(_visualSizedList.get(), _visualDictionary); }

 private:
  std::shared_ptr<std::vector<ItemVisualSized>> _visualSizedList;
  mutable IconMapRef _visualDictionary;
};

// An item type with its sized icons: one preset of the currency icon bundle.
class ItemVisualPreset {
 public:
  ItemVisualPreset() = default;
  ItemVisualPreset(EItemType itemType, std::shared_ptr<ItemVisualSizedList> currencyVisual)
      : _itemType(itemType), _currencyVisual(std::move(currencyVisual)) {}

  EItemType ItemType() const { return _itemType; }
  const std::shared_ptr<ItemVisualSizedList>& GetVisual() const { return _currencyVisual; }

 private:
  EItemType _itemType = EItemType::None;
  std::shared_ptr<ItemVisualSizedList> _currencyVisual;
};
