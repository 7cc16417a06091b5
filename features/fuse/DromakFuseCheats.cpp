/*
 * Registers a console command that fills the selection of the open fuse window up to a points
 * limit. The command sets the target rarity through the view, sorts the shown cards by points per
 * copy and raises the view's card button event once per copy, so the usual selection rules decide
 * on each one. Counts and points are read back from the controller after each event, which is how
 * the command notices a refusal. It ends by logging the state reached.
 */
#include "features/fuse/DromakFuseCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "characters/DromakCard.h"
#include "core/DevCommands.h"
#include "core/ERarity.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "features/fuse/DromakFuseData.h"
#include "features/fuse/IDromakFuseController.h"
#include "features/fuse/ui/DromakFuseView.h"

namespace {

constexpr const char* kFuseCheatsName = "DromakFuseCheats";
// The points per copy of a rarity without a fuse row: such cards are never added.
constexpr std::int32_t kNoRowPoints = std::numeric_limits<std::int32_t>::max();

std::int32_t PointsPerCopy(IDromakFuseController& fuse, const DromakCard& card) {
  const DromakFuseData* row = fuse.GetPointsForRarity(card.Rarity());
  return row ? row->FusePointsWhenFire : kNoRowPoints;
}

}  // namespace

DromakFuseCheats::DromakFuseCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                   std::shared_ptr<GameConfigSO> config) {
  // When dev commands are not allowed the object still exists, but no command is registered.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add(
      "fuse_select",
      "В открытом окне фьюза выбирает цель-редкость и докладывает шарды к текущему выбору тем же путём, "
      "что тап по карточке (сначала самые дешёвые), пока очков не больше заданного: редкость, очки",
      &DromakFuseCheats::Cmd_FuseSelect, {{"rarity"}, {"points"}});
}

void DromakFuseCheats::Cmd_FuseSelect(const std::string& rarityText, std::int32_t points) {
  const std::optional<ERarity> rarity = engine::Enum::TryParse<ERarity>(rarityText, true);
  if (!rarity) throw engine::ArgumentError("неизвестная редкость '" + rarityText + "'");
  DromakFuseView* view = engine::Object::FindObjectOfType<DromakFuseView>();
  if (!view || !view->IsShown()) throw engine::InvalidOperation("окно фьюза не открыто");
  const auto fuse = LocatedService<IDromakFuseController>();
  if (!fuse) {
    engine::Log::Error(fmt::format("[{0}]: IDromakFuseController is not bound", kFuseCheatsName));
    return;
  }

  // The first change of state: the checks above come before it, so a command they reject leaves
  // the selection as it was.
  view->ChooseRarity(*rarity);

  struct Candidate {
    // Held by value, so the list does not depend on what the view does with its cards while events
    // are raised.
    DromakCard card;
    std::int32_t perCopy;
  };
  std::vector<Candidate> candidates;
  for (const DromakCard& card : view->ShownCards()) candidates.push_back({card, PointsPerCopy(*fuse, card)});
  // Equal points fall back to the ID, so the same cards are tried in the same order on each run.
  // Cards without a row hold the largest value and end up last.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.perCopy != b.perCopy) return a.perCopy < b.perCopy;
    return a.card.ID < b.card.ID;
  });

  // With a limit of 10, 4 points already selected and cards worth 3 and 5, accepted copies of the
  // first bring the total to 7 and then 10. Another 3 or 5 would pass the limit, so both cards
  // stop there.
  for (const Candidate& candidate : candidates) {
    if (candidate.perCopy < 1 || candidate.perCopy == kNoRowPoints) continue;
    // 64 bits: a limit near the int32 maximum plus one copy's points must not wrap.
    while (static_cast<std::int64_t>(points) >=
               static_cast<std::int64_t>(fuse->GetCurrentPoints()) + candidate.perCopy &&
           fuse->GetSelectedCount(candidate.card) < fuse->GetAvailableCountForSelection(candidate.card)) {
      // The event returns no result, so the count before and after tells whether the copy was
      // taken. Without this check a refused copy would leave the loop's conditions unchanged and
      // it would never end.
      const std::int32_t before = fuse->GetSelectedCount(candidate.card);
      view->OnCardSelectButtonClicked.Raise(candidate.card);
      // The rules refused the copy (it would pass the price, say): the next card may still fit.
      if (fuse->GetSelectedCount(candidate.card) <= before) break;
    }
  }

  // The figures come from the controller and not from the arguments, so the line shows the rarity
  // and points really in effect beside the requested limit.
  engine::Log::Info(fmt::format("[{0}] цель={1}, очков={2} из {3}, ", kFuseCheatsName,
                                engine::Enum::ToString(fuse->GetCurrentRarity()), fuse->GetCurrentPoints(),
                                points) +
                    fmt::format("не хватает={0}, доплата={1}", fuse->CalculateMissingPoints(),
                                fuse->CalculatePaymentPrice()));
}
