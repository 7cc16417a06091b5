#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "engine/Event.h"
#include "features/minigames/lottery/LotteryTicketData.h"

// The current lottery game, written by its controller and read by the overlay: the table rows taken at
// set-up, the artwork numbers of the wheel, the hub's language and lose title, and the drawn row.
class LotteryModel {
 public:
  std::vector<LotteryTicketData> LotteryWeithedTickets;
  std::vector<std::int32_t> WallpapersPool;
  std::string MinigameLanguage;
  std::string LoseText;
  std::optional<LotteryTicketData> SelectedTicketData;
  std::int32_t SelectedTicketNumber = -1;
  std::shared_ptr<const RewardContainer> Reward;

  engine::Event<> Initialized;
  engine::Event<> TicketSelected;

  void Initialize(std::vector<std::int32_t> wallpapers, std::string loseText, std::string language,
                  std::vector<LotteryTicketData> tickets) {
    WallpapersPool = std::move(wallpapers);
    LoseText = std::move(loseText);
    MinigameLanguage = std::move(language);
    LotteryWeithedTickets = std::move(tickets);
    Initialized.Raise();
  }
  void SelectTicket(const LotteryTicketData& row, std::int32_t number) {
    SelectedTicketData = row;
    SelectedTicketNumber = number;
    TicketSelected.Raise();
  }
  void SetRewards(std::shared_ptr<const RewardContainer> reward) { Reward = std::move(reward); }
  void Clear() {
    SelectedTicketData.reset();
    SelectedTicketNumber = -1;
    Reward = nullptr;
  }
  void Dispose() { TicketSelected.Clear(); }
};
