#pragma once

#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// One recorded purchase of a shop product.
struct ProductInfoSave {
  std::string productID;
  engine::DateTime lastPurchaseTime;
  DROMAK_RECORD(ProductInfoSave, productID, lastPurchaseTime)
};
