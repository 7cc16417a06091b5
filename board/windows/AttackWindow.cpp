/*
 * Open refuses a record that holds no live kiosk and passes any other to the base window. OnShow
 * then fills the texts from the stored record and pushes a state on the hero token, which OnHide
 * rolls back.
 */
#include "board/windows/AttackWindow.h"

#include <string>
#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "ui/IFightLocalizationProvider.h"

void AttackWindow::Open(AttackWindowData value) {
  bool anyKiosk = false;
  // Empty entries do not count, so a list of nothing but empty references is refused like an empty
  // list.
  for (const auto& kiosk : value.capturedKiosks) anyKiosk = anyKiosk || bool(kiosk);
  if (!anyKiosk) {
    engine::Log::Warning("[AttackWindow] No captured kiosk to tell of; the window stays closed.");
    return;
  }
  UIWindow::Open(std::move(value));
}

void AttackWindow::OnShow() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
  const auto texts = LocatedService<IFightLocalizationProvider>();
  if (nameText && texts) nameText->SetText(texts->AttackLocalized());
  std::string kiosks;
  for (const auto& kiosk : data.capturedKiosks) {
    if (!kiosk) continue;
    // The comma depends on text already written, not on the index: kiosk A, an empty entry and B
    // give "A, B".
    if (!kiosks.empty()) kiosks += ", ";
    kiosks += kiosk->kioskNameLocalized();
  }
  if (descriptionText && texts)
    descriptionText->SetText(engine::text::Format(engine::CultureInfo::Current(), texts->AttackDescLocalized(), kiosks));
  UIWindow::OnShow();
}

void AttackWindow::OnHide() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->RollBackState();
  UIWindow::OnHide();
}
