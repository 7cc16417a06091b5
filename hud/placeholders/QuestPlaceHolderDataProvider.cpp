/*
 * Finds quest spots in two different parts of the HUD: the reward button comes from the quest
 * screen, while other places come from the drawer found by the place id. Both are looked up again
 * on each request.
 */
#include "hud/placeholders/QuestPlaceHolderDataProvider.h"

#include "goals/IQuestScreenController.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "hud/placeholders/PlaceRecords.h"

const std::vector<EPlaceHolder>& QuestPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::OpenQuest, EPlaceHolder::CollectQuestReward};
  return targets;
}

std::optional<PlaceHolder> QuestPlaceHolderDataProvider::GetPlaceHolderData(EPlaceHolder place,
                                                                            const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> QuestPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                        const std::string& placeId) {
  GameUI* hud = GameUI::inst();
  if (!hud) return std::nullopt;
  if (place == EPlaceHolder::CollectQuestReward) {
    IQuestScreenController* screen = hud->Quest();
    // The screen's target is returned as it is, without stamping the asked place or using the id.
    return screen ? screen->GetClaimRewardTutorialFocusTarget() : std::nullopt;
  }
  // Here the id matters: GetPlaceHolderData turns a missing one into an empty string before the
  // search.
  QuestDrawerView* drawer = hud->FindQuestDrawer(placeId);
  return drawer ? drawer->GetTutorialFocusTarget(place) : std::nullopt;
}
