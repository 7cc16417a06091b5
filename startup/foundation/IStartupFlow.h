#pragma once

// Which flow this launch takes: the fast first launch of a clean install, or the classic one. The
// game's pre-load stages skip their waits on the fast flow.
class IStartupFlow {
 public:
  virtual ~IStartupFlow() = default;
  virtual bool IsFast() = 0;
  virtual bool IsCleanInstall() = 0;
};
