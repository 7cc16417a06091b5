#pragma once

#include <map>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// The web-store purchases' save, written by older versions: the end of the premium each web-store product
// granted, by product SKU. The shop's 1.41.0 migration brings these dates into the shop save.
struct XsollaModel {
  std::string Version = "1.0.0";
  std::map<std::string, engine::DateTime> XsollaPremiumPackEndedDate;

  DROMAK_RECORD(XsollaModel, Version, XsollaPremiumPackEndedDate)
};

DROMAK_TYPE(XsollaModel, "Shop.XsollaModel")
