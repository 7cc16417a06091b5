/*
 * Formats game values as short texts for trace lines and writes the lines for modals, districts,
 * the spinner, analytics, the popup queue and cards. The formatters only return text and work
 * whether or not the trace is on; the writers test the flag, then pass the text on as an event.
 * Modal and district lines come in pairs: the opening call remembers a key or origin that the
 * closing call reads and clears. These writers and the spinner share one buffer, which each clears
 * before use.
 */
#include "core/qa/QaTraceValues.h"

#include <cstdio>

#include "core/RewardContainer.h"
#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "engine/Enum.h"
#include "engine/globalization/CultureInfo.h"
#include "startup/foundation/AnalyticsParameter.h"

std::string QaTraceValues::Clean(std::optional<std::string_view> text) {
  if (!text || text->empty()) return "-";
  std::string cleaned;
  // Only a starting size: 48 characters of several bytes each can need more, and the string then
  // grows.
  cleaned.reserve(text->size() < 64 ? text->size() : 64);
  std::size_t characters = 0;
  for (const char c : *text) {
    const auto byte = static_cast<unsigned char>(c);
    // UTF-8 continuation bytes have the form 10xxxxxx. Only other bytes count as a character, so
    // the cut falls before the first byte of the 49th and never inside a sequence. Fifty two-byte
    // characters become 48, or 96 bytes.
    const bool continuation = (byte & 0xC0) == 0x80;
    if (!continuation && ++characters > MaxValueLength) break;
    if (c == ' ' || byte < 0x20 || byte == 0x7F)
      cleaned.push_back('_');
    else
      cleaned.push_back(c == '"' ? '\'' : c);
  }
  return cleaned;
}

std::string QaTraceValues::List(const std::vector<std::string>* values) {
  if (!values) return "-";
  std::string joined;
  for (const std::string& value : *values) {
    if (value.empty()) continue;
    // Empty values are skipped above, so a non-empty `joined` means that a value was already
    // written.
    if (!joined.empty()) joined.push_back(',');
    joined.append(value);
  }
  if (joined.empty()) return "-";
  for (char& c : joined)
    if (c == ' ') c = '_';
  return joined;
}

void QaTraceValues::AppendRewardLeaf(std::string& text, const RewardContainer& reward) {
  // Returns before the comma is added, so a skipped leaf leaves no stray separator. A minimum of 5
  // and a maximum of 10 end in ":5..10"; when both are 5, in ":5".
  if (reward.ItemType == EItemType::None) return;
  if (!text.empty()) text.push_back(',');
  text.append(engine::Enum::ToString(reward.ItemType)).append(":").append(std::to_string(reward.CountMin));
  if (reward.CountMax != reward.CountMin) text.append("..").append(std::to_string(reward.CountMax));
}

std::string QaTraceValues::Cards(const std::vector<CardCount>& selected) {
  if (selected.empty()) return "-";
  // Filtering into a copy leaves the caller's selection in its own order. The sort by id makes the
  // text independent of the order in which different cards were picked.
  std::vector<CardCount> listed;
  for (const CardCount& entry : selected)
    if (entry.id != 0 && entry.count > 0) listed.push_back(entry);
  std::stable_sort(listed.begin(), listed.end(),
                   [](const CardCount& a, const CardCount& b) { return a.id < b.id; });
  std::string text;
  for (const CardCount& entry : listed) {
    if (!text.empty()) text.push_back(',');
    text.append(std::to_string(entry.id)).append(":").append(std::to_string(entry.count)).append(":");
    text.append(engine::Enum::ToString(entry.rarity));
  }
  return text;
}

bool QaTraceValues::AboveTarget(const std::vector<CardCount>& selected, int target) {
  return std::any_of(selected.begin(), selected.end(), [target](const CardCount& entry) {
    // The comparison relies on the numeric order of `ERarity`, and a rarity equal to the target
    // does not count.
    return entry.id != 0 && entry.count >= 1 && static_cast<int>(entry.rarity) > target;
  });
}

void QaTraceValues::ModalOpen(std::string_view key, std::string_view mode, std::string_view size, int queued) {
  if (!QaTrace::Enabled()) return;
  // One key is held at a time, so a second open before a close replaces the first.
  modalKey_ = Clean(key);
  sb_.clear();
  sb_.append("state=open key=").append(*modalKey_).append(" mode=").append(Clean(mode));
  sb_.append(" size=").append(Clean(size)).append(" queued=").append(std::to_string(queued));
  QaTrace::Event(QaTraceEvents::Modal, sb_);
}

void QaTraceValues::ModalClose(std::string_view result, int queued) {
  if (!QaTrace::Enabled()) return;
  sb_.clear();
  sb_.append("state=close key=").append(modalKey_ ? *modalKey_ : std::string("-"));
  sb_.append(" result=").append(Clean(result)).append(" queued=").append(std::to_string(queued));
  // Cleared once its text is in the buffer, so a close without a new open writes "key=-".
  modalKey_.reset();
  QaTrace::Event(QaTraceEvents::Modal, sb_);
}

void QaTraceValues::DistrictBegin(int from, int to, bool unlock, bool skipAnimation) {
  if (!QaTrace::Enabled()) return;
  districtFrom_ = from;
  sb_.clear();
  sb_.append("state=begin from=").append(std::to_string(from)).append(" to=").append(std::to_string(to));
  sb_.append(" unlock=").append(unlock ? "1" : "0").append(" skip_anim=").append(skipAnimation ? "1" : "0");
  QaTrace::Event(QaTraceEvents::District, sb_);
}

void QaTraceValues::DistrictEnd(int to) {
  if (!QaTrace::Enabled()) return;
  sb_.clear();
  sb_.append("state=end from=").append(std::to_string(districtFrom_)).append(" to=").append(std::to_string(to));
  // Back to the start value, so an end without a begin writes "from=-1".
  districtFrom_ = -1;
  QaTrace::Event(QaTraceEvents::District, sb_);
}

void QaTraceValues::Spinner(bool open, const std::vector<std::string>& labels, std::string_view reason) {
  if (!QaTrace::Enabled()) return;
  sb_.clear();
  sb_.append(open ? "open=1" : "open=0").append(" labels=").append(List(labels));
  // Tested here because `Clean` would turn an empty reason into "-" instead of leaving the field
  // out.
  if (!reason.empty()) sb_.append(" reason=").append(Clean(reason));
  QaTrace::Event(QaTraceEvents::Spinner, sb_);
}

std::string QaTraceValues::AnalyticsDetails(std::string_view eventName,
                                            const std::vector<AnalyticsParameter>* parameters, bool sandbox) {
  std::string text = "name=" + Clean(eventName);
  if (sandbox) text.append(" sandbox=1");
  if (!parameters) return text;
  int pairs = 0;
  for (const AnalyticsParameter& parameter : *parameters) {
    // Parameters without a key are passed over before the limit is tested, so they neither use up
    // a pair nor cause "more=1". Exactly 16 keyed parameters end without it; a 17th adds it.
    if (parameter.Key.empty()) continue;
    if (pairs == MaxPairs) {
      text.append(" more=1");
      break;
    }
    ++pairs;
    // The invariant culture keeps number formats the same whatever the device's language.
    const std::string value = parameter.Value.ToString(engine::CultureInfo::Invariant());
    text.append(" ").append(Clean(parameter.Key)).append("=").append(Clean(value));
  }
  return text;
}

std::string QaTraceValues::Num(float value) {
  // The largest float has 39 digits before the point; with sign, point and three decimals it still
  // fits.
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  std::string out(text);
  // Zeros are cut only after a point, which also leaves texts such as "inf" alone. "2.500" becomes
  // "2.5", and "10.000" becomes "10" because the loop stops at the point.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  // A small negative such as -0.0001 is printed as "-0.000" and cut to "-0", which is the same as
  // zero for a reader.
  return out == "-0" ? "0" : out;
}

std::string QaTraceValues::FuseText(std::string_view state, ERarity rarity, int points, float price,
                                    const std::vector<CardCount>* selected) {
  std::string cards = selected ? Cards(*selected) : "-";
  // `Cards` answers the empty text when entries exist but none qualifies; here that is shown like
  // no selection.
  if (cards.empty()) cards = "-";
  const bool above = selected && AboveTarget(*selected, static_cast<int>(rarity));
  std::string text;
  text.append("state=").append(state).append(" rarity=").append(engine::Enum::ToString(rarity));
  text.append(" points=").append(std::to_string(points)).append(" price=").append(Num(price));
  text.append(" selected=").append(cards).append(above ? " above=1" : " above=0");
  return text;
}

std::string QaTraceValues::RandomShardsText(ERarity rarity, std::int32_t dromakId, std::int32_t amount,
                                            std::int32_t candidates, std::optional<bool> owned) {
  std::string text;
  text.append("rarity=").append(engine::Enum::ToString(rarity)).append(" id=").append(std::to_string(dromakId));
  text.append(" amount=").append(std::to_string(amount)).append(" candidates=").append(std::to_string(candidates));
  // Three outcomes: unknown, owned and not owned. The optional must be tested before it is read.
  text.append(" owned=").append(!owned ? "-" : *owned ? "1" : "0");
  return text;
}

std::string QaTraceValues::DromakLevelsText(const std::vector<CardLevel>& cards) {
  std::string text = "count=" + std::to_string(cards.size()) + " list=";
  if (cards.empty()) text.push_back('-');
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text.push_back(',');
    // A card without an id keeps its place and is part of the count: ids 7 and 0 with levels 3 and
    // 2 give "count=2 list=7:L3,?".
    if (cards[i].id == 0) {
      text.push_back('?');
      continue;
    }
    text.append(std::to_string(cards[i].id)).append(":L").append(std::to_string(cards[i].level));
  }
  return text;
}

void QaTraceValues::Analytics(std::string_view eventName, const std::vector<AnalyticsParameter>* parameters,
                              bool sandbox) {
  if (!QaTrace::Enabled()) return;
  QaTrace::Event(QaTraceEvents::Analytics, AnalyticsDetails(eventName, parameters, sandbox));
}

// Lets the header's templates test the flag without including the trace's own header.
bool QaTraceValues::TraceEnabled() { return QaTrace::Enabled(); }

std::string QaTraceValues::PopupQueueDetails(std::string_view state, const PopupRow* row, std::string_view source,
                                             std::string_view reason) {
  std::string text = "state=" + std::string(state);
  // Without a row, `Clean` gets an absent value and answers "-". Feature and type are cleaned and
  // cut; state, source, trigger and reason are written as given.
  text.append(" feature=").append(Clean(row ? std::optional<std::string_view>(row->featureId) : std::nullopt));
  text.append(" type=").append(Clean(row ? std::optional<std::string_view>(row->type) : std::nullopt));
  text.append(" source=").append(source);
  text.append(" priority=").append(std::to_string(row ? row->priority : 0));
  text.append(" trigger=").append(row ? row->trigger : std::string("-"));
  if (!reason.empty()) text.append(" reason=").append(reason);
  return text;
}

void QaTraceValues::WritePopupQueue(std::string_view state, const PopupRow* row, std::string_view source,
                                    std::string_view reason) {
  if (!QaTrace::Enabled()) return;
  QaTrace::Event(QaTraceEvents::PopupQueue, PopupQueueDetails(state, row, source, reason));
}

// Keeps the event names out of the header, whose templates choose a line by enum value. They test
// the flag before building the details.
void QaTraceValues::WriteCardsLine(CardsLine line, const std::string& details) {
  QaTrace::Event(line == CardsLine::Fuse ? QaTraceEvents::Fuse : QaTraceEvents::DromakUpgrade, details);
}

// Resets this class only; the trace's flag, writer and open screens have their own reset in
// `QaTrace::Testing`.
void QaTraceValues::Testing::Reset() {
  sb_.clear();
  districtFrom_ = -1;
  modalKey_.reset();
}
