#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Record.h"
#include "ui/tutorial/EDisableMode.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/ETooltipSide.h"

// A row of the Tooltips table, every field a text: the place the tooltip points at (a member name of
// EPlaceHolder, any case, or its number), its text key, the comma-separated modes that close it and the
// side it stands on (blank for Auto).
struct TooltipDataRaw {
  std::string Target;
  std::string TextId;
  std::string DisableMods;
  std::string Aligning;

  DROMAK_RECORD(TooltipDataRaw, Target, TextId, DisableMods, Aligning)
};

// An accepted row: the modes in row order, repeats kept.
struct TooltipData {
  EPlaceHolder Target = EPlaceHolder::None;
  std::string TextId;
  std::vector<EDisableMode> DisableMods;
  ETooltipSide Aligning = ETooltipSide::Auto;
};
