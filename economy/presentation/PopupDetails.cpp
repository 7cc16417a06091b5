/*
 * Turns a reward, or a colour and two text keys, into the titles and style that a result view
 * displays. It listens to the roster for added characters and remembers their ids, and building
 * the data for such a character uses up its id to choose the "new" subtitle. The other creators
 * end in CreateRewardViewData, so localization and colour lookup happen in one place.
 */
#include "economy/presentation/PopupDetails.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/DromakInfoData.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "engine/random/Random.h"

namespace {

EColorPreset RarityColor(const DromakInfoData* info) {
  // A character whose template is not found gets the same colour as an ordinary prize.
  if (!info) return EColorPreset::Positive;
  switch (info->Rarity) {
    case ERarity::Common:
    case ERarity::Boss:
      return EColorPreset::Neutral;
    case ERarity::Rare:
      return EColorPreset::Ocean;
    case ERarity::Epic:
      return EColorPreset::Lavanda;
    case ERarity::Legendary:
      return EColorPreset::Gold;
  }
  return EColorPreset::Positive;
}

}  // namespace

PopupDetails::PopupDetails(std::shared_ptr<const ColorPresetBundle> presetBundle,
                           std::shared_ptr<ILocalization> localization,
                           std::shared_ptr<IDromaksController> dromaksController,
                           std::shared_ptr<IDromakTemplatesProvider> templatesProvider)
    : _presetBundle(std::move(presetBundle)),
      _localization(std::move(localization)),
      _dromaksController(std::move(dromaksController)),
      _templatesProvider(std::move(templatesProvider)) {
  // The handler captures this, so the subscription must not outlive the object; the destructor
  // removes it.
  if (_dromaksController)
    _newDromaksAdded = _dromaksController->NewDromaksAdded().Subscribe([this](const std::vector<DromakCard>& cards) {
      // The ids form a set, so a character added twice still counts as new once.
      for (const DromakCard& card : cards) _newDromaks.insert(card.ID);
    });
}

PopupDetails::~PopupDetails() {
  if (_dromaksController) _dromaksController->NewDromaksAdded().Unsubscribe(_newDromaksAdded);
}

std::shared_ptr<const ElementUIStylePreset> PopupDetails::GetColorScheme(EColorPreset color) {
  if (!_presetBundle) return nullptr;
  std::optional<ElementUIStylePreset> style = _presetBundle->GetColorScheme(color);
  // The preset is moved into a shared object of its own. A null result means no bundle or no such
  // colour, and the views then keep the colours they have.
  return style ? std::make_shared<const ElementUIStylePreset>(std::move(*style)) : nullptr;
}

ResultViewData PopupDetails::CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                                  std::string_view bottomTitleKey) {
  ResultViewData data;
  // An empty key skips localization and gives an empty title, which ResultView answers by hiding
  // that line.
  data.LocalizedUpTitle = topTitleKey.empty() ? std::string() : _localization->Get(topTitleKey);
  data.LocalizedDownTitle = bottomTitleKey.empty() ? std::string() : _localization->Get(bottomTitleKey);
  data.Style = GetColorScheme(color);
  return data;
}

ResultViewData PopupDetails::CreateRewardViewDataWithRandomLoseTitle(EColorPreset color,
                                                                     std::string_view bottomTitleKey) {
  return CreateRewardViewData(color, GetRandomLoseTitleKey(), bottomTitleKey);
}

std::string PopupDetails::GetRandomLoseTitle() {
  return _localization->Get(GetRandomLoseTitleKey());
}

std::string PopupDetails::GetRandomLoseTitleKey() {
  // The upper bound is exclusive, so the number runs from 1 to 14, and a roll of 7 gives
  // "Lottery/lose_7". A new number is drawn on each call.
  return std::string(LoseTextKey) + std::to_string(engine::Random::Range(1, LoseTextAmount));
}

ResultViewData PopupDetails::CreateForReward(const RewardContainer* reward) {
  if (reward && reward->ItemType == EItemType::Subscription)
    return CreateRewardViewData(EColorPreset::Gold, "PopupInfo/Buyed", "PopupInfo/Premium");
  if (reward && reward->ItemType == EItemType::ConcreteDromak) {
    // The id stays 0 when the payload is absent or does not start with a number; "12abc" would
    // parse as 12.
    std::int32_t id = 0;
    if (reward->Payload && !reward->Payload->empty()) {
      const std::string& text = reward->Payload->front();
      std::from_chars(text.data(), text.data() + text.size(), id);
    }
    const auto info = _templatesProvider ? _templatesProvider->FindAnyDromakTemplate(id) : nullptr;
    // Erasing both tests and clears the mark, so a second call for the same id gets the ordinary
    // subtitle unless the character is added again.
    const bool isNew = _newDromaks.erase(id) > 0;
    return CreateRewardViewData(RarityColor(info.get()), "Main/new_dromak_window.title",
                                isNew ? "Main/new_dromak_window.title.bottom" : "Main/dromak_window.title.bottom");
  }
  // A null reward also lands here, along with the other item types.
  return CreateRewardViewData(EColorPreset::Positive, "Main/title.prize", "");
}
