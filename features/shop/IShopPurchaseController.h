#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/rx/Observable.h"
#include "features/shop/ProductPurchaseResult.h"
#include "platform/AnalyticsMechanics.h"

// Buys shop rows by id, one purchase at a time, at their current ladder and discount price.
class IShopPurchaseController {
 public:
  virtual ~IShopPurchaseController() = default;
  // One record per completed shop purchase.
  virtual engine::rx::Observable<ProductPurchaseResult> OnItemPurchased() const = 0;
  // The row can be bought now: not blocked by its limit, and affordable (else, with `showPopup`, the
  // not-enough offer opens) or a loaded ad for ad-priced rows.
  virtual bool IsEnoughToPurchase(const std::string& id, bool showPopup) = 0;
  // An enabled row with a saved count of purchases left other than 0.
  virtual bool IsItemAvailableToPurchase(const std::string& id) = 0;
  // The price to pay now; empty, logged, on a bad row.
  virtual std::string GetCurrentPrice(const std::string& id) = 0;
  virtual std::int32_t GetDiscount(const std::string& id) = 0;
  // `onResult` is called once; a purchase while another is in flight answers false at once.
  virtual void Purchase(const std::string& id, std::function<void(bool)> onResult, EMechanicName mechanicName,
                        EMechanicDetail mechanicDetail) = 0;
  // Records a completed purchase of the row: the price paid, its limit, the result record.
  virtual void HandleItemPurchasedSuccessfully(const std::string& id) = 0;
};
