#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ERarity.h"
#include "engine/Enum.h"

struct AnalyticsParameter;
struct RewardContainer;

// Text values of the QA trace, kept on one line and short. The formatters answering a string exist in every
// build; the detail writers are switch-only (called through `QA_TRACE(...)`) and write only while the trace
// is enabled. Main thread only.
class QaTraceValues {
 public:
  static constexpr std::size_t MaxValueLength = 48;
  static constexpr std::size_t MaxLength = MaxValueLength;
  static constexpr int MaxPairs = 16;

  // "-" for an absent or empty text; otherwise blanks, line feeds and carriage returns become "_", double
  // quotes single ones, and the text is cut to 48 characters (whole UTF-8 sequences are kept). Other
  // control characters become "_" too, so a value never splits a line.
  static std::string Clean(std::optional<std::string_view> text);
  // The non-empty values joined by ",", blanks made "_"; "-" for none or when nothing remains. Not cut.
  static std::string List(const std::vector<std::string>* values);
  static std::string List(const std::vector<std::string>& values) { return List(&values); }

  // The leaves of a reward tree, depth first with children in order, as "<item type>:<min>", with
  // "..<max>" when the maximum differs, joined by ","; a leaf without a reward or of type None is skipped.
  // The text is cleaned (so at most 48 characters); "-" for no tree or no leaf. `Node` is the reward tree
  // node: `Reward()` answers its reward (a pointer), `Children()` its child node pointers.
  template <class Node>
  static std::string Rewards(const Node* root) {
    std::string text;
    AppendRewardLeaves(text, root);
    return text.empty() ? "-" : Clean(text);
  }
  // The same over every present tree of a sequence.
  template <class NodePtr>
  static std::string Rewards(const std::vector<NodePtr>* nodes) {
    std::string text;
    if (nodes)
      for (const NodePtr& node : *nodes) AppendRewardLeaves(text, node ? &*node : nullptr);
    return text.empty() ? "-" : Clean(text);
  }

  // A selected card with its count, as the fusion hands its selection over.
  struct CardCount {
    std::int32_t id = 0;
    std::int32_t count = 0;
    ERarity rarity = ERarity::Common;
  };
  // "-" for no or an empty selection; else the entries with a card (id not 0) and a count above 0, by card
  // id ascending (equal ids keep their order), as "<id>:<count>:<rarity>" joined by ","; the empty text when
  // no entry qualifies. `Selected` is a sequence of (card, count) pairs, a card having `ID` and `Rarity()`.
  template <class Selected>
  static std::string Cards(const Selected* selected) {
    if (!selected) return "-";
    return Cards(CountsOf(*selected));
  }
  static std::string Cards(const std::vector<CardCount>& selected);
  // Whether a selected card (id not 0) with a count of at least 1 has a rarity above `target`.
  template <class Selected>
  static bool AboveTarget(const Selected* selected, int target) {
    return selected && AboveTarget(CountsOf(*selected), target);
  }
  static bool AboveTarget(const std::vector<CardCount>& selected, int target);

  // Switch-only detail writers.
  // A modal popup opened: remembered by its cleaned key until it closes, so the close line names it.
  static void ModalOpen(std::string_view key, std::string_view mode, std::string_view size, int queued);
  static void ModalClose(std::string_view result, int queued);
  // A district change begins (its origin remembered for the end line) and ends.
  static void DistrictBegin(int from, int to, bool unlock, bool skipAnimation);
  static void DistrictEnd(int to);
  // The waiting spinner opened or closed.
  static void Spinner(bool open, const std::vector<std::string>& labels, std::string_view reason);

  // An analytics event: "name=<event>", " sandbox=1" for a sandbox event, then " <key>=<value>" of each
  // parameter with a key, in order; after 16 pairs a further one adds " more=1" and ends the list.
  static void Analytics(std::string_view eventName, const std::vector<AnalyticsParameter>* parameters,
                        bool sandbox);
  static std::string AnalyticsDetails(std::string_view eventName, const std::vector<AnalyticsParameter>* parameters,
                                      bool sandbox);

  // The popup queue's row of a popup, as the queue's table holds it.
  struct PopupRow {
    std::string featureId;
    std::string type;
    std::int32_t priority = 0;
    std::string trigger;
  };
  // A step of the popup queue: "state=<state> feature=<id> type=<type> source=<source> priority=<n>
  // trigger=<trigger>" (priority 0 and trigger "-" without a row), then " reason=<reason>" when given.
  // `Row` is the queue's table row (`FeatureId`, `Type`, `AutoShowPriority`, `AutoShowTrigger`).
  template <class Row>
  static void PopupQueue(std::string_view state, const Row* data, std::string_view source, std::string_view reason) {
    if (!TraceEnabled()) return;
    std::optional<PopupRow> row;
    if (data)
      row = PopupRow{data->FeatureId, data->Type, static_cast<std::int32_t>(data->AutoShowPriority),
                     engine::Enum::ToString(data->AutoShowTrigger)};
    WritePopupQueue(state, row ? &*row : nullptr, source, reason);
  }
  static std::string PopupQueueDetails(std::string_view state, const PopupRow* row, std::string_view source,
                                       std::string_view reason);

  // The value with at most three decimals, invariant, no trailing zeros ("0.###"); never "-0".
  static std::string Num(float value);

  // Card fusion, random card shards and card levels.
  // A step of the fusion: "state=<state> rarity=<target> points=<n> price=<dollars> selected=<Cards>
  // above=<0|1>", the price with at most three decimals, "-" for a selection with nothing listed, and
  // `above` 1 when a selected card is rarer than the target. The state is written as given.
  static std::string FuseText(std::string_view state, ERarity rarity, int points, float price,
                              const std::vector<CardCount>* selected);
  template <class Selected>
  static std::string FuseText(std::string_view state, ERarity rarity, int points, float price,
                              const Selected* selected) {
    if (!selected) return FuseText(state, rarity, points, price, static_cast<const std::vector<CardCount>*>(nullptr));
    const std::vector<CardCount> counts = CountsOf(*selected);
    return FuseText(state, rarity, points, price, &counts);
  }
  // Shards of a drawn card: "rarity=<rarity> id=<card> amount=<n> candidates=<n> owned=<0|1>", owned "-"
  // when the roster could not say.
  static std::string RandomShardsText(ERarity rarity, std::int32_t dromakId, std::int32_t amount,
                                      std::int32_t candidates, std::optional<bool> owned);
  // A card's id and level.
  struct CardLevel {
    std::int32_t id = 0;
    std::int32_t level = 0;
  };
  // "count=<n> list=<id>:L<level>,..." in the given order ("list=-" for none), a card without an id as "?".
  static std::string DromakLevelsText(const std::vector<CardLevel>& cards);
  // The same over a sequence of cards having `ID` and `level`.
  template <class Cards>
  static std::string DromakLevelsText(const Cards& cards) {
    std::vector<CardLevel> levels;
    for (const auto& card : cards) levels.push_back(CardLevel{card.ID, card.level});
    return DromakLevelsText(levels);
  }

  // Switch-only. A "fuse" line of a fusion step with its target rarity, points, price and selection (a
  // sequence of (card, count) pairs as `Cards` takes it).
  template <class Selected>
  static void Fuse(std::string_view state, ERarity rarity, int points, float price, const Selected* selected) {
    if (!TraceEnabled()) return;
    WriteCardsLine(CardsLine::Fuse, FuseText(state, rarity, points, price, selected));
  }
  // Switch-only. A "random_shards" line of shards granted to a card drawn among `candidates`, saying whether
  // the roster (the roster storage through the service locator) owns the card; an error of that look-up is
  // ignored. It reads the roster, so it is defined with it (characters/QaTraceValuesRoster.cpp).
  static void RandomShards(ERarity rarity, std::int32_t dromakId, std::int32_t amount, std::int32_t candidates);
  // Switch-only. A "dromak_upgrade" line with the level of every given card; nothing without cards.
  template <class Cards>
  static void DromakLevels(const Cards* cards) {
    if (!TraceEnabled() || !cards) return;
    WriteCardsLine(CardsLine::Levels, DromakLevelsText(*cards));
  }

  struct Testing {
    static void Reset();
  };

 private:
  static bool TraceEnabled();
  static void WritePopupQueue(std::string_view state, const PopupRow* row, std::string_view source,
                              std::string_view reason);
  // "," (unless first), the item type name, ":" and the minimum, "..<max>" when the maximum differs.
  static void AppendRewardLeaf(std::string& text, const RewardContainer& reward);
  template <class Node>
  static void AppendRewardLeaves(std::string& text, const Node* node) {
    if (!node) return;
    const auto& children = node->Children();
    if (children.empty()) {
      if (const auto& reward = node->Reward()) AppendRewardLeaf(text, *reward);
      return;
    }
    for (const auto& child : children) AppendRewardLeaves(text, child ? &*child : nullptr);
  }
  template <class Selected>
  static std::vector<CardCount> CountsOf(const Selected& selected) {
    std::vector<CardCount> counts;
    for (const auto& [card, count] : selected)
      counts.push_back(CardCount{card.ID, static_cast<std::int32_t>(count), card.Rarity()});
    return counts;
  }

  // The lines of the card writers above, which live in the header.
  enum class CardsLine { Fuse, Levels };
  static void WriteCardsLine(CardsLine line, const std::string& details);

  static inline std::string sb_;
  static inline int districtFrom_ = -1;
  static inline std::optional<std::string> modalKey_;
};
