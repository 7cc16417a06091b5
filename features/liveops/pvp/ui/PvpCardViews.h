#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "features/liveops/pvp/ui/PvpScreenRecords.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The first row of `colors` for `difficulty`; null when the table has none.
const PvpDifficultyColorEntry* FindPvpDifficultyColor(const std::vector<PvpDifficultyColorEntry>& colors,
                                                      EPvpEnemyDifficulty difficulty);

// One opponent card of the Fight page. Its button reports the opponent id of the last drawn record.
class PvpOpponentCardView : public engine::Component {
 public:
  void Draw(const PvpOpponentCardData& data);
  engine::Event<const std::string&>& OnClicked() { return _onClicked; }
  void Teardown() { _onClicked.Clear(); }
  const std::string& OpponentId() const { return _opponentId; }

  engine::ui::Text* nameText = nullptr;
  engine::ui::Text* edpsText = nullptr;
  engine::ui::Text* rewardText = nullptr;
  engine::ui::Text* difficultyText = nullptr;
  engine::ui::Image* difficultyIcon = nullptr;
  engine::ui::Image* frame = nullptr;
  engine::ui::Image* portrait = nullptr;
  engine::ui::Button* button = nullptr;
  std::vector<PvpDifficultyColorEntry> colors;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _opponentId;
  engine::Event<const std::string&> _onClicked;
  engine::SubscriptionToken _buttonToken = 0;
};

// One history card: the status block, or the revenge block with its button when revenge is offered.
class PvpHistoryCardView : public engine::Component {
 public:
  void Draw(const PvpHistoryCardData& data);
  engine::Event<const std::string&>& OnRevengeClicked() { return _onRevengeClicked; }
  void Teardown() { _onRevengeClicked.Clear(); }
  const std::string& OpponentId() const { return _opponentId; }

  engine::ui::Text* nameText = nullptr;
  engine::ui::Text* edpsText = nullptr;
  engine::ui::Text* pointsText = nullptr;
  engine::ui::Text* statusText = nullptr;
  engine::ui::Text* revengeText = nullptr;
  engine::GameObject* statusBlock = nullptr;
  engine::GameObject* revengeBlock = nullptr;
  engine::ui::Button* revengeButton = nullptr;
  engine::ui::Image* difficultyIcon = nullptr;
  engine::ui::Image* frame = nullptr;
  engine::ui::Image* portrait = nullptr;
  std::vector<PvpDifficultyColorEntry> colors;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _opponentId;
  engine::Event<const std::string&> _onRevengeClicked;
  engine::SubscriptionToken _buttonToken = 0;
};

// A growing pool of card views made from a card template inside a container. The first draw hides the
// layout samples the container holds; card views are reused and never destroyed.
template <typename TCard>
class PvpCardPool {
 public:
  // `wire` subscribes a new card's click.
  template <typename TData, typename Wire>
  void Draw(engine::Transform* container, const engine::Template& cardTemplate, const std::vector<TData>& records,
            Wire&& wire) {
    if (!container) return;
    if (!_samplesHidden) {
      _samplesHidden = true;
      for (int i = 0; i < container->childCount(); ++i) container->GetChild(i).gameObject().SetActive(false);
    }
    while (_cards.size() < records.size() && cardTemplate.IsValid()) {
      engine::GameObject& made = engine::Instantiate(cardTemplate, container);
      TCard* card = made.GetComponent<TCard>();
      if (!card) card = made.GetComponentInChildren<TCard>(true);
      if (!card) break;
      wire(*card);
      _cards.emplace_back(card);
    }
    for (std::size_t i = 0; i < _cards.size(); ++i) {
      TCard* card = _cards[i].get();
      if (!card) continue;
      const bool used = i < records.size();
      card->gameObject().SetActive(used);
      if (used) card->Draw(records[i]);
    }
  }
  std::vector<TCard*> Cards() const {
    std::vector<TCard*> cards;
    for (const engine::Ref<TCard>& card : _cards) cards.push_back(card.get());
    return cards;
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (const engine::Ref<TCard>& card : _cards)
      if (card) f(*card);
  }

 private:
  bool _samplesHidden = false;
  std::vector<engine::Ref<TCard>> _cards;
};

// The Fight page: the row of opponent cards.
class PvpAttackTabView : public engine::Component {
 public:
  void DrawOpponents(const std::vector<PvpOpponentCardData>& opponents);
  engine::Event<const std::string&>& OnOpponentClicked() { return _onOpponentClicked; }
  void Teardown() { _onOpponentClicked.Clear(); }
  std::vector<PvpOpponentCardView*> Cards() const { return _pool.Cards(); }

  engine::Transform* container = nullptr;
  engine::Template cardTemplate;

 protected:
  void OnDestroy() override;

 private:
  PvpCardPool<PvpOpponentCardView> _pool;
  engine::Event<const std::string&> _onOpponentClicked;
};

// The History page: the list of history cards.
class PvpHistoryTabView : public engine::Component {
 public:
  void DrawRecords(const std::vector<PvpHistoryCardData>& records);
  engine::Event<const std::string&>& OnRevengeClicked() { return _onRevengeClicked; }
  void Teardown() { _onRevengeClicked.Clear(); }
  std::vector<PvpHistoryCardView*> Cards() const { return _pool.Cards(); }

  engine::Transform* container = nullptr;
  engine::Template cardTemplate;

 protected:
  void OnDestroy() override;

 private:
  PvpCardPool<PvpHistoryCardView> _pool;
  engine::Event<const std::string&> _onRevengeClicked;
};
