/*
 * Fills a window's texts and line colour from the started event and changes the hero's state while
 * the window is up. Showing pushes a state on the hero and hiding rolls one back, so the two must
 * stay paired. Each view reference is checked before use, so a template may leave some out.
 */
#include "board/events/GameEventWindowViews.h"

#include <string>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/events/GameEventSO.h"
#include "board/events/IEventsLocalizationProvider.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/UIEventsListener.h"

void GameEventWindowViews::OnShow() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
  if (backgroundImageEventListener) backgroundImageEventListener->ignoreUIInputReceivers = true;
  Draw();
}

void GameEventWindowViews::OnHide() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->RollBackState();
  UIWindow::OnHide();
}

void GameEventWindowViews::Draw() {
  const auto& gameEvent = data.gameEvent;
  // Without an event the views keep whatever the template or an earlier draw left in them.
  if (!gameEvent) return;
  const EGameEventImpact impact = gameEvent->GetImpact();
  const auto texts = LocatedService<IEventsLocalizationProvider>();
  if (statusText && texts) statusText->SetText(texts->GetLocalizedEventWithImpact(impact));
  // Any impact other than Neutral or Bad falls through to green, so a newly added impact would be
  // coloured as a good one.
  if (lineImage)
    lineImage->SetColor(VezaDB::Color(impact == EGameEventImpact::Neutral ? VezaDB::GREY
                                      : impact == EGameEventImpact::Bad   ? VezaDB::RED
                                                                          : VezaDB::GREEN));
  if (nameText && texts && gameEvent->eventInfo)
    nameText->SetText(texts->LocalizeEvent(gameEvent->eventInfo->LocalizationKey()));
  if (descriptionText) descriptionText->SetText(gameEvent->GetDescription());
  if (valuesText) valuesText->SetText(gameEvent->GetValuesAsString());
}
