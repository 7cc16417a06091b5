#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/PlaceHolder.h"

// Finds the UI spots of a fixed set of places on the screens as they are when asked. An empty answer means
// the spot is not on screen at the moment. The place id refines the place (a character id, a quest id, a
// squad slot); it may be absent.
class IDynamicPlaceHolderDataProvider {
 public:
  virtual ~IDynamicPlaceHolderDataProvider() = default;
  // The places this provider serves; fixed for the provider's life.
  virtual const std::vector<EPlaceHolder>& HandledTargets() const = 0;
  virtual std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                        const std::optional<std::string>& placeId) = 0;
};
