/*
 * Finds the gang screen's tutorial spots for six places, asking the HUD for the gang controller on
 * each call so that no screen pointer is kept here. The upgrade and merge places are buttons and
 * can be had as a full focus target or as its plain PlaceHolder part. The four card places are
 * bare rectangles, so only GetPlaceHolderData answers them. A missing HUD, controller, button or
 * rectangle gives an empty result without a log.
 */
#include "hud/placeholders/DromakPopupPlaceHolderDataProvider.h"

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/RectTransform.h"
#include "hud/GameUI.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/IGangScreenController.h"

namespace dromak_popup_place_holder_data_provider {

IGangScreenController* GangOfHud() {
  GameUI* hud = GameUI::inst();
  return hud ? hud->Gang() : nullptr;
}

// Merge picks the rank button and any other value falls through to the upgrade button, so callers
// must filter first: CardSkillInfo passed here would come back as the upgrade button.
std::optional<TutorialFocusTarget> WindowButtonTarget(const IGangScreenController& gang, EPlaceHolder place) {
  const engine::Ref<ObservedButton> button =
      place == EPlaceHolder::MergeMainDromak ? gang.DromakRankButton() : gang.DromakUpgradeButton();
  return place_records::ButtonTarget(button.get(), place);
}

}  // namespace dromak_popup_place_holder_data_provider

using dromak_popup_place_holder_data_provider::GangOfHud;
using dromak_popup_place_holder_data_provider::WindowButtonTarget;

const std::vector<EPlaceHolder>& DromakPopupPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::UpgradeMainDromak, EPlaceHolder::MergeMainDromak,
                                                    EPlaceHolder::CardClassInfo,     EPlaceHolder::CardMergeInfo,
                                                    EPlaceHolder::CardRankInfo,      EPlaceHolder::CardSkillInfo};
  return targets;
}

std::optional<PlaceHolder> DromakPopupPlaceHolderDataProvider::GetPlaceHolderData(EPlaceHolder place,
                                                                                  const std::optional<std::string>&) {
  IGangScreenController* gang = GangOfHud();
  if (!gang) return std::nullopt;
  engine::Ref<engine::RectTransform> rect;
  switch (place) {
    case EPlaceHolder::UpgradeMainDromak:
    case EPlaceHolder::MergeMainDromak:
      return place_records::AsPlaceHolder(WindowButtonTarget(*gang, place));
    case EPlaceHolder::CardClassInfo:
      rect = gang->DromakClassIconRect();
      break;
    // Both places share the rank button's rectangle; their answers differ only in ClickablePlace.
    case EPlaceHolder::CardMergeInfo:
    case EPlaceHolder::CardRankInfo:
      rect = gang->DromakRankButtonRect();
      break;
    case EPlaceHolder::CardSkillInfo:
      rect = gang->DromakSkillsTabRect();
      break;
    default:
      engine::Log::Error("DromakPopupPlaceHolderDataProvider: Unhandled place holder " + engine::Enum::ToString(place));
      return std::nullopt;
  }
  if (!rect) return std::nullopt;
  PlaceHolder spot;
  spot.ClickablePlace = place;
  spot.PlaceRect = rect;
  return spot;
}

std::optional<TutorialFocusTarget> DromakPopupPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                              const std::string&) {
  IGangScreenController* gang = GangOfHud();
  if (!gang) return std::nullopt;
  // The four card places stop here although HandledTargets lists them: CardClassInfo can yield a
  // rectangle from GetPlaceHolderData, but gives a logged error and no target from this method.
  if (place != EPlaceHolder::MergeMainDromak && place != EPlaceHolder::UpgradeMainDromak) {
    engine::Log::Error("DromakPopupPlaceHolderDataProvider: no tutorial focus target for " +
                       engine::Enum::ToString(place));
    return std::nullopt;
  }
  return WindowButtonTarget(*gang, place);
}
