/*
 * Finds the Proletarka district on the global map by searching the map's area drawers for its
 * index, then builds a focus target from that drawer's rectangle, image and button. Nothing is
 * cached, so each request searches the drawers the map has at that moment.
 */
#include "hud/placeholders/GlobalMapPlaceHolderDataProvider.h"

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "hud/placeholders/PlaceRecords.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/globalmap/GlobalMapUI.h"

const std::vector<EPlaceHolder>& GlobalMapPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::Proletarka};
  return targets;
}

std::optional<PlaceHolder> GlobalMapPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> GlobalMapPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                            const std::string&) {
  // This check also covers GetPlaceHolderData, which passes its place through here; an unhandled
  // value is logged even when no map exists.
  if (place != EPlaceHolder::Proletarka) {
    engine::Log::Error("GlobalMapPlaceHolderDataProvider: Unhandled place holder " + engine::Enum::ToString(place));
    return std::nullopt;
  }
  const GlobalMapUI* map = GlobalMapUI::Inst.get();
  if (!map) return std::nullopt;
  for (const engine::Ref<AreaDrawer>& drawer : map->AreaDrawers()) {
    // Empty entries are skipped, and the first drawer with the index wins.
    if (!drawer || drawer->Index != ProletarkaDistrictIndex) continue;
    TutorialFocusTarget target;
    target.ClickablePlace = EPlaceHolder::Proletarka;
    target.PlaceRect = drawer->gameObject().rectTransform();
    target.Image = drawer->Image();
    target.ObservedButton = drawer->GetObservedButton();
    return target;
  }
  // A map without that district is not logged as an error; there is just no spot.
  return std::nullopt;
}
