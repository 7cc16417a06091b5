#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct ShopData;
class PairListDrawer;

// A product's information panel that shows or hides itself; drawing reads nothing of the record.
class ProductInfoDrawer : public engine::Component {
 public:
  bool IsShown = false;

  void Show(bool show);
  virtual void Draw(const ShopData& info);
};

class ProductInfoDrawer_Case : public ProductInfoDrawer {
 public:
  engine::Ref<PairListDrawer> _pairListDrawer;

  void Draw(const ShopData& info) override;
};

// Markers of product views, without behaviour.
class InGameProduct : public engine::Component {};
class UIProduct : public engine::Component {};
