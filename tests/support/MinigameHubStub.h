/*
 * Answers the hub interface with fixed idle replies, while its events and streams are real objects
 * that a test can drive. Pushing a value into a public subject reaches whoever subscribed through
 * Ended or Begun. Calls such as Open and Close change no state and raise nothing.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/rx/Subject.h"
#include "features/minigames/IMinigameHubController.h"

namespace testing_support {

// A hub with no games: nothing starts, ends or opens a menu; tests override what they watch.
class MinigameHubStub : public IMinigameHubController {
 public:
  engine::Event<>& OnLeaved() override { return leaved; }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return ended.AsObservable(); }
  engine::rx::Observable<EMinigameType> Begun() override { return begun.AsObservable(); }
  // Empty unless the test fills the vector; CanStart stays false even then.
  const std::vector<EMinigameType>& ConnectedMinigames() const override { return connected; }
  bool CanStart() const override { return false; }
  std::optional<EMinigameType> CurrentMinigame() const override { return std::nullopt; }
  bool IsMenuOpen() const override { return false; }
  void OpenMenu() override {}
  // No value means no reward nodes, whatever event data is passed.
  std::optional<RewardNodeList> ForceEnd(const MinigameEndedEventData&) override { return std::nullopt; }
  void Open(EMinigameType, std::string_view, bool) override {}
  void Retry() override {}
  void Close() override {}
  engine::Event<const MinigamesDetails&>& OnMinigamesResultReady() override { return resultReady; }

  engine::Event<> leaved;
  engine::rx::Subject<MinigameEndedEventData> ended;
  engine::rx::Subject<EMinigameType> begun;
  std::vector<EMinigameType> connected;
  engine::Event<const MinigamesDetails&> resultReady;
};

}  // namespace testing_support
