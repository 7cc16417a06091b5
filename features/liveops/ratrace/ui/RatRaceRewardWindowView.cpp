/*
 * Fills the stage result window and reports its continue button. Setup chooses the texts, blocks
 * and colours from two separate facts, whether the player is a winner and whether there is a
 * reward; Show then stores the event id and activates the object, and a click raises that id to
 * the listeners.
 */
#include "features/liveops/ratrace/ui/RatRaceRewardWindowView.h"

#include <array>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/IItemTilesView.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"

void RatRaceRewardWindowView::Awake() {
  // The listener holds a Ref and tests it, so a click that arrives once the window is gone does
  // nothing.
  engine::Ref<RatRaceRewardWindowView> self(this);
  if (_continueButton) _continueButton->onClick.AddListener([self] {
    if (self) self->_onContinueClicked.Raise(self->_eventId);
  });
}

void RatRaceRewardWindowView::OnDestroy() { _onContinueClicked.Clear(); }

void RatRaceRewardWindowView::Setup(bool isWinner, std::int32_t place, const ItemCommonVisualDataListRef& reward) {
  // A null list and an empty one both count as no reward.
  const bool withReward = reward && !reward->empty();
  if (_placeBigText) {
    _placeBigText->SetEnabled(isWinner);
    // The number is written for losers too, but stays disabled for them.
    _placeBigText->SetText(std::to_string(place));
  }
  if (_placeDescriptionGoodText) _placeDescriptionGoodText->SetActive(isWinner);
  if (_placeDescriptionBadText) _placeDescriptionBadText->SetActive(!isWinner);
  const std::shared_ptr<ILocalization> localization = LocatedService<ILocalization>();
  if (localization && _placeFormatText) {
    const std::array<engine::Value, 1> args{engine::Value(place)};
    _placeFormatText->SetText(localization->GetFormat(withReward ? _placeWithRewardKey : _placeNoRewardKey, args));
  }
  if (localization && _continueButtonText)
    _continueButtonText->SetText(localization->Get(withReward ? _buttonHasRewardKey : _buttonNoRewardKey));
  ApplyPreset(withReward ? _presetWin : _presetNotWin);
  if (_rewardContainer) _rewardContainer->SetActive(withReward);
  if (_fxRays) _fxRays->SetActive(withReward);
  if (_noRewardContainer) _noRewardContainer->SetActive(!withReward);
  if (withReward && complexItemView) complexItemView->ShowItems(reward);
}

// A bundle found through the services is kept for later calls. If there is none, or it does not
// know the preset, the layers keep their current colours.
void RatRaceRewardWindowView::ApplyPreset(std::int32_t preset) {
  if (!_colorBundle) _colorBundle = LocatedService<ColorPresetBundle>();
  if (!_colorBundle) return;
  const std::optional<ElementUIStylePreset> scheme = _colorBundle->GetColorScheme(static_cast<EColorPreset>(preset));
  if (!scheme) return;
  const std::array<EElementUI, 3> parts{EElementUI::Layer1, EElementUI::Layer2, EElementUI::Layer3};
  // Bounded by both lists: with two layers set Layer3 goes unused, and a fourth layer is never
  // recoloured.
  for (std::size_t i = 0; i < parts.size() && i < _coloredLayers.size(); ++i)
    if (_coloredLayers[i]) _coloredLayers[i]->SetColor(scheme->TryGetColor(parts[i]));
}

void RatRaceRewardWindowView::Show(const std::string& eventId) {
  // Stored before activation, so the id is in place by the time the button can be clicked.
  _eventId = eventId;
  gameObject().SetActive(true);
}

void RatRaceRewardWindowView::Hide() { gameObject().SetActive(false); }
