#pragma once

#include <string>

#include "engine/serialization/Record.h"

// A special offer and the products it sells, as a plain record.
struct SpecialOfferData {
  std::string Id;
  std::string Products;

  DROMAK_RECORD(SpecialOfferData, Id, Products)
};
