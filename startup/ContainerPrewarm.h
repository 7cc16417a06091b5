#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/TypeName.h"
#include "engine/task/TaskFwd.h"

// Fills the container's type information for the game's scene component types ahead of their first
// creation, in slices of about 8 ms per frame while the loading screen is up. Runs once per app run.
//
// The container here learns a type's constructor and injection methods at compile time; what is left to
// compute at run time is the readable type name its chains and logs show, so that is what a type's
// analysis does.
class ContainerPrewarmer {
 public:
  static constexpr std::int64_t BudgetMs = 8;

  struct Type {
    std::string name;
    std::function<void()> analyse;

    template <typename T>
    static Type Of() {
      return Type{typeid(T).name(), [] { static_cast<void>(engine::di::ReadableTypeName(typeid(T))); }};
    }
  };

  // The component types the scan visits, in order.
  static void SetTypes(std::vector<Type> types);

  // Completes when the scan is done; a second call, during or after the scan, completes at once.
  static engine::Task<> PrewarmAsync();

  // Number of types analysed by the scan so far.
  static int AnalysedCount();
  // Forgets that the scan ran (tests).
  static void Reset();
};
