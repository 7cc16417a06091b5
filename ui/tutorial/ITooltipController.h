#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/numeric/Value.h"
#include "ui/tutorial/EPlaceHolder.h"

// The one tooltip bubble laid over the UI, pointing at a named place: the place's configured row says its
// text, its side and what closes it. The place id picks one of several spots of a kind (none for the only
// one). A request while a bubble is up is ignored; a request that fails after that, and every hide, raise
// OnClosed.
class ITooltipController {
 public:
  virtual ~ITooltipController() = default;
  virtual engine::Event<>& OnClosed() = 0;
  virtual void Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId) = 0;
  // With arguments, the localized text is a pattern whose "{0}", "{1}", ... take the arguments in order.
  virtual void Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId,
                    const std::vector<engine::Value>& formatArgs) = 0;
  // A ready text, with the row's place, side and closing rules.
  virtual void ShowLocalized(const std::string& text, EPlaceHolder tooltipId,
                             const std::optional<std::string>& placeId) = 0;
  // The row's tooltip with another text key.
  virtual void ShowWithTextId(EPlaceHolder tooltipId, const std::string& textId,
                              const std::optional<std::string>& placeId) = 0;
  virtual void Hide() = 0;
};
