#pragma once

// Developer switches under which fighters of a side, or all fighters, neither lose nor gain health; all off.
class FightCheats {
 public:
  static inline bool infiniteHPAllies = false;
  static inline bool infiniteHPEnemies = false;
  static inline bool infiniteHPAll = false;

  static bool IsInfiniteHPAllies() { return infiniteHPAllies; }
  static bool IsInfiniteHPEnemies() { return infiniteHPEnemies; }
  static bool IsInfiniteHPAll() { return infiniteHPAll; }
};
