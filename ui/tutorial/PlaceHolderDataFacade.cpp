/*
 * Routes a request for a UI place to the provider registered for it. The constructor fills both
 * maps from the providers' target lists; lookups only read them and pass on the provider's answer,
 * which may itself be empty.
 */
#include "ui/tutorial/PlaceHolderDataFacade.h"

#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"

namespace {
constexpr const char* kTag = "PlaceHolderDataFacade";
}

PlaceHolderDataFacade::PlaceHolderDataFacade(
    engine::di::List<IDynamicPlaceHolderDataProvider> dynamicProviders) {
  for (const auto& provider : dynamicProviders) {
    if (!provider) continue;
    // Null when the provider offers no focus targets; its places then enter the data map alone.
    auto focus = std::dynamic_pointer_cast<IDynamicTutorialPlaceHolderDataProvider>(provider);
    for (const EPlaceHolder place : provider->HandledTargets()) {
      _dataProviders[place] = provider;
      if (focus) _focusProviders[place] = focus;
    }
  }
  _instance = this;
}

// The check matters when a newer facade has taken over _instance: destroying the older one must
// not clear it.
PlaceHolderDataFacade::~PlaceHolderDataFacade() {
  // The facade of a container that ends leaves no dangling instance behind.
  if (_instance == this) _instance = nullptr;
}

std::optional<PlaceHolder> PlaceHolderDataFacade::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  const auto found = _dataProviders.find(place);
  if (found == _dataProviders.end()) {
    engine::Log::Error(std::string(kTag) + ": no provider for " + engine::Enum::ToString(place));
    return std::nullopt;
  }
  return found->second->GetPlaceHolderData(place, placeId);
}

std::optional<TutorialFocusTarget> PlaceHolderDataFacade::GetTutorialFocusTarget(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  const auto found = _focusProviders.find(place);
  if (found == _focusProviders.end()) {
    engine::Log::Error(std::string(kTag) + ": no tutorial provider for " + engine::Enum::ToString(place));
    return std::nullopt;
  }
  // Focus providers take a plain string, so an absent id reaches them as an empty one.
  return found->second->GetTutorialFocusTarget(place, placeId.value_or(std::string()));
}
