/*
 * Turns a trophy into text lines copied from a template. BeforeShow removes the old lines and
 * AfterShow adds the new ones, with _trophyDrawers as the record of what to remove. BeforeShow
 * therefore has to run first on each show, or lines would pile up.
 */
#include "economy/presentation/TrophySubview.h"

#include <string>

#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "fight/TrophyData.h"

void TrophySubview::Awake() {
  // A controller that is already set is kept; the locator is asked only when there is none.
  if (!_goodsController) _goodsController = LocatedService<IGoodsController>();
}

engine::Task<> TrophySubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const TrophyVisual>&) {
  // The list holds text components, so the owning game object is destroyed to remove the whole
  // line; empty references are skipped.
  for (const engine::Ref<engine::ui::Text>& line : _trophyDrawers)
    if (line) engine::Object::Destroy(&line->gameObject());
  _trophyDrawers.clear();
  return engine::CompletedTask();
}

engine::Task<> TrophySubview::AfterShow(const ResultViewData&, const std::shared_ptr<const TrophyVisual>& data) {
  if (!data || !data->TrophyData) return engine::CompletedTask();
  const TrophyData& trophy = *data->TrophyData;
  for (const auto& [type, currency] : trophy.money.dict) {
    // Amounts of 0 and 50 give a single line, for the 50.
    if (currency.amount == 0) continue;
    AddLine(MFormat::CurrencyWithIcon(currency, false, false, false));
  }
  if (trophy.goodsCount != 0) {
    const std::shared_ptr<const GoodInfo> good =
        _goodsController ? _goodsController->GetGood(trophy.goodsID) : nullptr;
    // The money lines are already in place and stay even if the goods line is left out.
    if (!_goodsController)
      engine::Log::Error("[TrophySubview] No goods controller: the trophy's goods line is left out.");
    else if (!good)
      engine::Log::Error("[TrophySubview] Unknown goods '" + trophy.goodsID + "': the trophy's goods line is left out.");
    else
      AddLine(MFormat::GoodsIcon(good->iconID, true) + " " + MFormat::SplitThousands(trophy.goodsCount, true));
  }
  return engine::CompletedTask();
}

void TrophySubview::AddLine(const std::string& text) {
  if (!_lineTemplate || !_trophyContainer) return;
  engine::GameObject& copy = engine::Instantiate(_lineTemplate->gameObject(), _trophyContainer.get());
  // The template is inactive, and so is a fresh copy of it.
  copy.SetActive(true);
  auto* line = copy.GetComponent<engine::ui::Text>();
  if (!line) return;
  line->SetText(text);
  _trophyDrawers.emplace_back(line);
}
