/*
 * Builds translation keys from a fixed prefix and enum names, and passes them to the localization.
 */
#include "board/events/EventsLocalizationProvider.h"

// The key is used as it comes, with no prefix added.
std::string EventsLocalizationProvider::LocalizeEvent(std::string_view eventLocalizationKey) {
  return _localizationProvider->Get(eventLocalizationKey);
}

std::string EventsLocalizationProvider::GetLocalizedEventWithImpact(EGameEventImpact eventImpact) {
  // The impact's name is lowered here, while the building keys keep the spelling of ToString.
  return _localizationProvider->Get(EventKey + engine::Enum::ToLowerString(eventImpact));
}

std::string EventsLocalizationProvider::ButtonNextLocalized() {
  return _localizationProvider->Get(ButtonNextKey);
}

std::string EventsLocalizationProvider::GetLocalizedBuildingEventMsgKey(EBuildingEventType buildingEventType) {
  return _localizationProvider->Get(BuildingEventMsgKey + engine::Enum::ToString(buildingEventType));
}

// The key is the prefix, the event type, a dot and the tile type, in that order.
std::string EventsLocalizationProvider::GetLocalizedBuildingEventKey(EBuildingEventType buildingEventType,
                                                                     ETileType tileType) {
  return _localizationProvider->Get(std::string(BuildingEventKey) + engine::Enum::ToString(buildingEventType) + "." +
                                    engine::Enum::ToString(tileType));
}
