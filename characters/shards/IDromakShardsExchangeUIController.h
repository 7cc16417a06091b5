#pragma once

#include <cstdint>

#include "characters/DromakCard.h"
#include "engine/scene/Object.h"

class DromakShardsExchangeView;

// The shard exchange panel: turns universal shards of a character's rarity into its own shards.
class IDromakShardsExchangeUIController {
 public:
  virtual ~IDromakShardsExchangeUIController() = default;
  // Drops the previous view's handlers; none leaves the controller unbound.
  virtual void Bind(engine::Ref<DromakShardsExchangeView> view) = 0;
  // Opens the panel for the card with the amount preset; nothing without a bound view.
  virtual void Show(const DromakCard& card, std::int32_t presetAmount) = 0;
  virtual void Hide() = 0;
};
