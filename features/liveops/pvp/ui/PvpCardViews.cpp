/*
 * Fills the PvP opponent and history cards from their records and passes their clicks up. A tab
 * view hands its records to a card pool, and a click travels from the button through the card's
 * event to the tab's event, carrying the opponent id. Parts of a card that are not assigned are
 * skipped.
 */
#include "features/liveops/pvp/ui/PvpCardViews.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

void SetPvpCardText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetPvpCardColor(engine::ui::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}

void SetPvpCardPortrait(engine::ui::Image* portrait, const std::shared_ptr<engine::Sprite>& sprite) {
  if (!portrait) return;
  portrait->SetSprite(sprite);
  // A null sprite hides the portrait object, which is how a card looks between the draw of its
  // texts and the arrival of its picture.
  portrait->gameObject().SetActive(sprite != nullptr);
}

}  // namespace

// The first entry with this difficulty wins. The result points into the given vector, so it must
// not be kept beyond a change of that vector.
const PvpDifficultyColorEntry* FindPvpDifficultyColor(const std::vector<PvpDifficultyColorEntry>& colors,
                                                      EPvpEnemyDifficulty difficulty) {
  for (const PvpDifficultyColorEntry& entry : colors)
    if (entry.Difficulty == difficulty) return &entry;
  return nullptr;
}

void PvpOpponentCardView::Awake() {
  // A token other than 0 marks the button as wired, so repeated calls add one listener. The id is
  // read at the click, so a card redrawn for another opponent reports the current one.
  if (button && !_buttonToken) _buttonToken = button->onClick.AddListener([this] { _onClicked.Raise(_opponentId); });
}

void PvpOpponentCardView::OnDestroy() {
  if (button && _buttonToken) button->onClick.RemoveListener(_buttonToken);
  _buttonToken = 0;
  Teardown();
}

void PvpOpponentCardView::Draw(const PvpOpponentCardData& data) {
  // A card drawn on a hidden page has not woken yet; its button is wired at the first draw.
  Awake();
  _opponentId = data.OpponentId;
  SetPvpCardText(nameText, data.Name);
  SetPvpCardText(edpsText, data.EdpsText);
  SetPvpCardText(rewardText, data.RewardText);
  SetPvpCardText(difficultyText, data.DifficultyText);
  // Without an entry for the difficulty the card keeps the colours it had.
  if (const PvpDifficultyColorEntry* color = FindPvpDifficultyColor(colors, data.Difficulty)) {
    SetPvpCardColor(difficultyText, color->Accent);
    SetPvpCardColor(difficultyIcon, color->Accent);
    SetPvpCardColor(frame, color->Frame);
  }
  SetPvpCardPortrait(portrait, data.Avatar);
}

void PvpHistoryCardView::Awake() {
  if (revengeButton && !_buttonToken)
    _buttonToken = revengeButton->onClick.AddListener([this] { _onRevengeClicked.Raise(_opponentId); });
}

void PvpHistoryCardView::OnDestroy() {
  if (revengeButton && _buttonToken) revengeButton->onClick.RemoveListener(_buttonToken);
  _buttonToken = 0;
  Teardown();
}

void PvpHistoryCardView::Draw(const PvpHistoryCardData& data) {
  Awake();
  _opponentId = data.OpponentId;
  SetPvpCardText(nameText, data.Name);
  SetPvpCardText(edpsText, data.EdpsText);
  SetPvpCardText(pointsText, data.PointsText);
  SetPvpCardText(statusText, data.StatusText);
  SetPvpCardText(revengeText, data.RevengeText);
  // The two blocks exclude each other: a card that offers revenge does not show its status.
  if (statusBlock) statusBlock->SetActive(!data.ShowRevenge);
  if (revengeBlock) revengeBlock->SetActive(data.ShowRevenge);
  if (const PvpDifficultyColorEntry* color = FindPvpDifficultyColor(colors, data.Difficulty)) {
    SetPvpCardColor(frame, color->Frame);
    SetPvpCardColor(difficultyIcon, color->Accent);
  }
  SetPvpCardPortrait(portrait, data.Avatar);
}

void PvpAttackTabView::DrawOpponents(const std::vector<PvpOpponentCardData>& opponents) {
  _pool.Draw(container, cardTemplate, opponents, [this](PvpOpponentCardView& card) {
    card.OnClicked().Subscribe([this](const std::string& id) { _onOpponentClicked.Raise(id); });
  });
}

void PvpAttackTabView::OnDestroy() { Teardown(); }

void PvpHistoryTabView::DrawRecords(const std::vector<PvpHistoryCardData>& records) {
  // One redraw of the history can come through here twice, first without portraits and then with
  // them.
  _pool.Draw(container, cardTemplate, records, [this](PvpHistoryCardView& card) {
    card.OnRevengeClicked().Subscribe([this](const std::string& id) { _onRevengeClicked.Raise(id); });
  });
}

void PvpHistoryTabView::OnDestroy() { Teardown(); }
