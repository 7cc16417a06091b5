/*
 * Supplies the texts of board events by asking the localization on each call. Nothing is cached
 * here, so a text follows whatever the localization returns at that moment.
 */
#pragma once

#include <memory>
#include <string>

#include "board/ETileType.h"
#include "board/events/IEventsLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "core/ILocalization.h"
#include "startup/foundation/Initializables.h"

// The board event texts, each the translation of its key.
class EventsLocalizationProvider final : public IEventsLocalizationProvider, public IInitializable {
 public:
  // The prefixes end with a dot because the enum name is appended directly; without it the key
  // would run together and not match.
  static constexpr const char* EventKey = "Main/event.";
  static constexpr const char* BuildingEventMsgKey = "Main/building.event.msg.";
  static constexpr const char* BuildingEventKey = "Main/building.event.";
  static constexpr const char* ButtonNextKey = "Main/button.next";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IEventsLocalizationProvider, IInitializable>;

  explicit EventsLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localizationProvider(std::move(localization)) {}

  // Nothing to prepare: the constructor already has the one service needed, and the texts are
  // looked up on demand.
  void Initialize() override {}

  std::string LocalizeEvent(std::string_view eventLocalizationKey) override;
  std::string GetLocalizedEventWithImpact(EGameEventImpact eventImpact) override;
  std::string ButtonNextLocalized();
  std::string GetLocalizedBuildingEventMsgKey(EBuildingEventType buildingEventType);
  std::string GetLocalizedBuildingEventKey(EBuildingEventType buildingEventType, ETileType tileType);

 private:
  std::shared_ptr<ILocalization> _localizationProvider;
};
