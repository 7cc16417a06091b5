#pragma once

#include <optional>
#include <string>

#include "ui/tutorial/IDynamicPlaceHolderDataProvider.h"
#include "ui/tutorial/TutorialFocusTarget.h"

// A place provider that also hands out focus targets: the spot together with the button a tutorial step
// waits on. It is a place provider too: a focus provider derives from this contract alone.
class IDynamicTutorialPlaceHolderDataProvider : public IDynamicPlaceHolderDataProvider {
 public:
  virtual std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place,
                                                                    const std::string& placeId) = 0;
};
