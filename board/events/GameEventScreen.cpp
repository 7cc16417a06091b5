/*
 * Shows an event on one of two panels and fetches its picture without holding up the texts. Open
 * shows the screen and then starts a draw, which sets the texts and the panel before it waits for
 * anything. The first draw that needs a picture loads the images database, later draws reuse it,
 * and OnDestroy gives its asset back. Showing pushes a hero state that hiding rolls back, so the
 * two hooks must stay paired.
 */
#include "board/events/GameEventScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/events/GameEventImages.h"
#include "board/events/GameEventSO.h"
#include "board/events/GameEventWindowData.h"
#include "board/events/GameEvent_ChangeGoodsPrice.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

namespace game_event_screen {

// The search goes on behind the inserted text, so a replacement that contains the pattern isn't
// replaced again. The pattern must not be empty, as it would match without end.
std::string ReplaceAll(std::string text, const std::string& pattern, const std::string& replacement) {
  for (std::size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, at + replacement.size()))
    text.replace(at, pattern.size(), replacement);
  return text;
}

// Empty parts are kept and blanks aren't trimmed: "a,, b" gives "a", "" and " b". A text without
// commas gives one part, so the result has at least one entry to pick from.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace game_event_screen

void GameEventScreen::Open(const std::shared_ptr<GameEventWindowData>& data) {
  Show(true);
  if (!data || !data->gameEvent) return;
  // The draw can outlast this call, so it gets a Ref to the screen that it can test after waiting,
  // and a share in the event.
  engine::Task<> draw = Draw(engine::Ref<GameEventScreen>(this), data->gameEvent);
  draw.Forget();
}

void GameEventScreen::DrawTexts(const GameEventSO& gameEvent) {
  using game_event_screen::SetText;
  const bool bad = gameEvent.GetImpact() == EGameEventImpact::Bad;
  _activeCloseButton = bad ? _badButton : _goodButton;
  // Escape, the back button, taps the shown panel's button, as the screen has no back button of its own.
  UIBackKey::On(gameObject()).clickButton = _activeCloseButton;
  const auto& contentText = bad ? _badContentText : _goodContentText;
  const auto& valuesText = bad ? _badValuesText : _goodValuesText;

  const std::string key = gameEvent.eventInfo ? gameEvent.eventInfo->LocalizationKey() : std::string();
  // A goods-price change names its goods in its own description.
  if (key.empty() || dynamic_cast<const GameEvent_ChangeGoodsPrice*>(&gameEvent)) {
    SetText(contentText, gameEvent.GetDescription());
  } else {
    // With the text "You get {0}" and the additional text "Tea" the panel reads "You get Tea".
    // Without a localization service the key itself is shown.
    const auto localization = LocatedService<ILocalization>();
    SetText(contentText,
            game_event_screen::ReplaceAll(localization ? localization->Get(key) : key, ReplacedValueText,
                                          gameEvent.GetAdditionalLocalisation()));
  }
  SetText(valuesText, gameEvent.GetValuesAsString());
  game_event_screen::SetActive(_badPanel, bad);
  game_event_screen::SetActive(_goodPanel, !bad);
}

engine::Task<> GameEventScreen::Draw(engine::Ref<GameEventScreen> self,
                                     std::shared_ptr<GameEventSO> gameEvent) {
  self->DrawTexts(*gameEvent);
  // Clears the picture of the draw before. It comes ahead of DrawOnScreen so that a picture set
  // there would stay.
  self->SetImage(nullptr);
  gameEvent->DrawOnScreen(*self);

  const std::string spriteNames = gameEvent->eventInfo ? gameEvent->eventInfo->SpriteName() : std::string();
  if (!spriteNames.empty()) {
    const auto names = game_event_screen::SplitAtCommas(spriteNames);
    // For "a,b" the index has to be 0 or 1, so this relies on the int form of Range leaving out
    // its upper bound.
    const std::string picked =
        names[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(names.size())))];
    if (!self->_imagesDb) {
      const auto assets = LocatedService<IRemoteAssetsManager>();
      // Copied before the wait, because the reference is still needed for the release when the
      // screen, and its field with it, is gone.
      const AssetReference reference = self->_gameEventImagesAssetRef;
      engine::Template loaded;
      if (assets) {
        engine::Task<engine::Template> load = assets->LoadAssetAsync(reference, false);
        loaded = co_await load;
      }
      // The screen can be destroyed during the load. OnDestroy releases only for a stored
      // database, so this load has to give back its own reference. A valid result means that
      // `assets` was found.
      if (!self) {
        if (loaded.IsValid()) assets->ReleaseAsset(reference);
        co_return;
      }
      if (loaded.IsValid()) {
        // Another draw's database came first: this load's reference is not kept.
        if (self->_imagesDb) {
          assets->ReleaseAsset(reference);
        } else {
          const auto library = LocatedService<GameEventImagesLibrary>();
          // The loaded asset only supplies the name under which the library holds the database.
          // From here on a set _imagesDb stands for exactly one unreleased reference, which is why
          // a failed lookup releases it at once.
          self->_imagesDb = library ? library->Find(loaded.name()) : nullptr;
          if (!self->_imagesDb) {
            engine::Log::Error("[GameEventScreen] No event images database named " + loaded.name());
            assets->ReleaseAsset(reference);
          }
        }
      }
    }
    if (self->_imagesDb) self->SetImage(self->_imagesDb->GetSprite(picked));
  }

  // The screen may have been closed while the picture loaded. The HUD is then left alone, as
  // OnHide has already run and a late tile state would stay behind.
  if (const auto hud = LocatedService<IBoardHud>(); hud && self->rootIsActive())
    hud->SetGameUIState(EGameUIState::Tile);
}

std::optional<TutorialFocusTarget> GameEventScreen::GetTutorialFocusTarget(EPlaceHolder clickablePlace) {
  if (!_activeCloseButton) return std::nullopt;
  return PlaceHolderTargetExtensions::ObservedTarget(_activeCloseButton.get(), clickablePlace);
}

void GameEventScreen::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  if (!_contentImage) return;
  _contentImage->gameObject().SetActive(sprite != nullptr);
  _contentImage->SetSprite(std::move(sprite));
}

void GameEventScreen::Init() {
  UIScreen::Init();
  // Both buttons get the same handler. It tests the Ref, so a tap that comes after the screen is
  // destroyed does nothing.
  engine::Ref<GameEventScreen> self(this);
  for (MButton_Click* button : {_goodButton.get(), _badButton.get()})
    if (button)
      button->OnClickAdd([self] {
        if (self) self->Show(false);
      });
}

void GameEventScreen::OnShow() {
  UIScreen::OnShow();
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
}

void GameEventScreen::OnHide() {
  // The hero goes back to what the screen held before the base hook checks its state: a screen closed over
  // a running move before its drawing has put the HUD in its tile state would otherwise have the check
  // clear the held move, which then ends on the tile it was stepping onto.
  Game* game = Game::inst.get();
  HeroBehaviour* hero = game ? game->hero.get() : nullptr;
  if (hero) hero->RollBackState();
  UIScreen::OnHide();
  Hidden.Raise();
  if (const auto hud = LocatedService<IBoardHud>(); hud && hero) hud->SetGameUIState(EGameUIState::Vovurido);
}

void GameEventScreen::OnDestroy() {
  // No database means no reference is held, so there is nothing to release.
  if (_imagesDb) {
    _imagesDb = nullptr;
    if (const auto assets = LocatedService<IRemoteAssetsManager>())
      assets->ReleaseAsset(_gameEventImagesAssetRef);
  }
  UIScreen::OnDestroy();
}
