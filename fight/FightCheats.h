#pragma once

// Developer switches under which fighters of a side, or all fighters, neither lose nor gain health (all
// off), and the tester buttons' instant end of the running fight.
class FightCheats {
 public:
  static inline bool infiniteHPAllies = false;
  static inline bool infiniteHPEnemies = false;
  static inline bool infiniteHPAll = false;

  static bool IsInfiniteHPAllies() { return infiniteHPAllies; }
  static bool IsInfiniteHPEnemies() { return infiniteHPEnemies; }
  static bool IsInfiniteHPAll() { return infiniteHPAll; }

  // Finish the running fight with a victory or a defeat; nothing when no started fight is left to finish.
  static void WinFight();
  static void DefeatFight();

 private:
  static void FinishFight(bool victory);
};
