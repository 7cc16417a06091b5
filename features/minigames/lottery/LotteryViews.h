#pragma once

#include "engine/scene/Template.h"

// The lottery's view templates the build carries, made of placeholder art: the overlay, the location with
// its camera and sockets, the wheel of nine tickets, the scratch ticket, and the scratch dust.
namespace LotteryViews {

inline constexpr const char* UIViewTemplate = "LotteryUIView";
inline constexpr const char* LocationTemplate = "LotteryLocationView";
inline constexpr const char* WheelTemplate = "LotteryWheelView";
inline constexpr const char* ErasableTicketTemplate = "ErasableTicketView";
inline constexpr const char* DustTemplate = "LotteryScratchDust";

// Where the location stands in the world, well away from the boards.
inline constexpr float LocationX = 4000;
inline constexpr float LocationZ = 4000;
inline constexpr int WheelTickets = 9;
// The scratch mask has the cover art's size.
inline constexpr int CoverWidth = 240;
inline constexpr int CoverHeight = 360;

engine::Template MakeUIView();
engine::Template MakeLocation();
engine::Template MakeWheel();
engine::Template MakeErasableTicket();
engine::Template MakeDust();
// Registers every template under its name.
void Register();

}  // namespace LotteryViews
