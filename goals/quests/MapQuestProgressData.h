#pragma once

#include <string>

// How far the current district's main quest line has come.
struct MapQuestProgressData {
  std::string MapName;
  int Completed = 0;
  int Total = 0;
};
