#pragma once

#include <functional>

#include "characters/DromakCard.h"
#include "characters/shards/ShardsRecords.h"
#include "engine/scene/Object.h"

class DromakRankUpView;
struct RankUpResultData;

// The rank-up panel of one owned character: it buys the next step from own shards and otherwise asks its
// caller for the exchange (universal shards would complete the payment) or the shop.
class IDromakRankUpUIController {
 public:
  virtual ~IDromakRankUpUIController() = default;
  // Unbinds the previous view first; none leaves the controller unbound.
  virtual void Bind(
      engine::Ref<DromakRankUpView> view, std::function<void()> onShopRequested,
      std::function<void()> onExchangeRequested,
      std::function<void(const RankUpResultData&, const DromakRankProgress&)> onRankUpgraded) = 0;
  // Opens the panel for an owned card; nothing without a bound view.
  virtual void Show(const DromakCard& card) = 0;
  virtual void Hide() = 0;
};
