/*
 * Draws one quest into its HUD entry and opens the quest's details window from it. Draw writes the
 * state and binds the tap; the tap finds the quest again by id and passes it to OpenQuestScreen,
 * which packs the window's data. Both the tap and the window's claim callback carry the id instead
 * of the quest, so neither depends on the object that was drawn. OpenQuestWindow reaches the same
 * window without a tap.
 */
#include "hud/drawers/QuestDrawerView.h"

#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestManager.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "hud/GameUI.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/ObservedButton.h"

namespace quest_drawer_view {
// Without a loaded config nobody counts as a tester.
bool Tester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

// The manager's live quest of that id, if it still lists one.
std::shared_ptr<Quest> Listed(const std::string& id) {
  // Entries without a quest or an info are skipped, and an id that is no longer listed gives null.
  if (const QuestManager* manager = QuestManager::inst())
    for (const auto& quest : manager->Quests())
      if (quest && quest->info() && quest->info()->Id() == id) return quest;
  return nullptr;
}
}  // namespace quest_drawer_view

// Dereferences the quest's info unchecked, so callers test it first. Until Setup has supplied the
// localization controller, the raw short description serves as the title.
std::string QuestDrawerView::Title(const Quest& quest) const {
  const QuestInfoData& info = *quest.info();
  if (!texts_) return info.QuestDescShort();
  return texts_->GetLocalizedString(info.QuestShortDescType(), info.QuestDescShort(), info.Goal().item,
                                    info.Goal().value);
}

// For a tester, the title "Sell bread" of quest q7 becomes two lines, "Sell bread" and "ID: q7".
std::string QuestDrawerView::Shown(const std::string& title, const std::string& id) {
  return quest_drawer_view::Tester() ? title + "\nID: " + id : title;
}

void QuestDrawerView::Draw(const Quest& quest) {
  if (!quest.info()) return;
  const bool changed = questId_ != quest.info()->Id();
  questId_ = quest.info()->Id();
  if (!quest.IsInitialized()) return;

  const float progress = quest.Progress();
  const bool completed = progress >= 1;
  if (_completeGroup) _completeGroup->SetActive(completed);
  if (_incompleteGroup) _incompleteGroup->SetActive(!completed);
  // Draw can run many times for one quest, so the animation is started or stopped only when its
  // state has to change; a redraw does not call Play on a running one.
  if (_animation) {
    if (completed && !_animation->isPlaying())
      _animation->Play();
    else if (!completed && _animation->isPlaying())
      _animation->Stop();
  }
  const std::string title = Title(quest);
  if (_descText) _descText->SetText(Shown(title, questId_));
  if (_progressbar) _progressbar->SetFillAmount(progress);
  if (_icon)
    if (const auto veza = VezaDB::inst()) {
      // The icon database reads the goal as a field.
      const struct {
        EventTrackerInfo Goal;
      } goal{quest.info()->Goal()};
      _icon->SetSprite(veza->GetQuestIcon(goal));
    }

  // Redrawing the same quest leaves the flag false, which keeps a second subscription from opening
  // the window twice per tap.
  if (changed && _button) {
    // The entry draws one quest for its whole life; the tap keeps the title of the draw that bound it.
    engine::Ref<QuestDrawerView> self(this);
    const std::string id = questId_;
    // The quest argument is only a reference for the length of this call, so the handler captures
    // the id. A quest no longer listed at tap time makes the tap do nothing.
    _disposables.set.Add(_button->OnClickAsObservable().Subscribe([self, id, title] {
      if (!self) return;
      if (const auto quest = quest_drawer_view::Listed(id)) self->OpenQuestScreen(*quest, title);
    }));
  }
}

void QuestDrawerView::OpenQuestScreen(const Quest& quest, const std::string& title) {
  if (!quest.info()) return;
  const QuestInfoData& info = *quest.info();
  ScreenWithRewardsData data;
  data.Id = info.Id();
  data.eventType = info.Goal().type;
  data.progress = quest.Progress();
  data.goal = quest.Goal();
  data.goalItem = info.Goal().item;
  data.goalValue = info.Goal().value;
  const auto localization = LocatedService<ILocalization>();
  // A description named "bread" gives the key "QuestDescFull/bread", which is itself shown when
  // there is no localization service.
  const std::string descKey = std::string(QuestdescfullTable) + info.QuestDescFull();
  data.desc = localization ? localization->Get(descKey) : descKey;
  data.descShort = title;
  data.RewardContainer = info.Rewards();
  data.image = info.Image();
  const std::string id = info.Id();
  // The window can outlast this call and its quest reference, so the claim completes the quest by
  // a copied id, through whichever manager exists then.
  data.callback = [id] {
    if (QuestManager* manager = QuestManager::inst()) manager->CompleteQuest(id, true, false);
  };
  data.isQuest = true;

  // The HUD's own controller comes first and the registered service second. The shared pointer is
  // declared outside the branch so that it still holds the service when OpenAsync is called.
  IQuestScreenController* controller = GameUI::inst() ? GameUI::inst()->Quest() : nullptr;
  std::shared_ptr<IQuestScreenController> located;
  if (!controller) {
    located = LocatedService<IQuestScreenController>();
    controller = located.get();
  }
  if (!controller) return;
  controller->OpenAsync(std::move(data)).Forget();
}

// Builds the title anew instead of using the one bound to the tap. The tester's id line goes into
// the entry only; the window gets the plain title.
void QuestDrawerView::OpenQuestWindow(const Quest& quest) {
  if (!quest.info()) return;
  const std::string title = Title(quest);
  if (_descText) _descText->SetText(Shown(title, quest.info()->Id()));
  OpenQuestScreen(quest, title);
}

// The entry's own button wins. The stored record is used only if it has both a rect and a button,
// and it is stamped with the requested place before being copied out.
std::optional<TutorialFocusTarget> QuestDrawerView::GetTutorialFocusTarget(EPlaceHolder place) {
  if (_button) {
    TutorialFocusTarget target = _button->AsTutorialFocusTarget();
    target.ClickablePlace = place;
    return target;
  }
  if (PlaceHolderData && PlaceHolderData->PlaceRect && PlaceHolderData->ObservedButton) {
    PlaceHolderData->ClickablePlace = place;
    return PlaceHolderData;
  }
  return std::nullopt;
}

// Ends the tap subscriptions together with the entry.
void QuestDrawerView::OnDestroy() { _disposables.set.Dispose(); }
