#pragma once

#include "content/AssetReference.h"

// One district's banner: the catalogue entry of its banner sprite.
struct AreaBannerReference {
  int MapIndex = 0;
  ::AssetReference AssetReference;
};
