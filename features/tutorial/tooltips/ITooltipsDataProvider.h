#pragma once

#include "features/tutorial/tooltips/TooltipDataRaw.h"
#include "ui/tutorial/EPlaceHolder.h"

// The tooltip rows by the place they point at.
class ITooltipsDataProvider {
 public:
  virtual ~ITooltipsDataProvider() = default;
  // The row of `target`, or null; valid as long as the provider.
  virtual const TooltipData* GetTooltipData(EPlaceHolder target) const = 0;
};
