// The typed serializer over records that name their runtime type with "$type".
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/JsonSerializer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace typed_fuzz {

// Derived prizes are owned through unique_ptr to this base, so the virtual destructor is needed to
// destroy them correctly.
struct Prize {
  virtual ~Prize() = default;
  int Amount = 0;
  DROMAK_RECORD(Prize, Amount)
};
struct CoinPrize : Prize {
  std::string Currency = "RUB";
  DROMAK_DERIVED_RECORD(CoinPrize, Prize, Currency)
};
// A box holds prizes and may hold further boxes, so input can nest records to any depth.
struct BoxPrize : Prize {
  std::vector<std::unique_ptr<Prize>> Contents;
  DROMAK_DERIVED_RECORD(BoxPrize, Prize, Contents)
};
struct Progress {
  virtual ~Progress() = default;
  DROMAK_RECORD(Progress)
};
// Carries no data; it serves as the template argument that gives Counter a concrete instance.
struct Signal {};
template <class Event>
struct Counter {
  struct Data : Progress {
    int count = 0;
    DROMAK_DERIVED_RECORD(Data, Progress, count)
  };
};
using SignalCount = Counter<Signal>::Data;
// Covers one polymorphic base behind both unique and shared ownership.
struct Goal {
  std::string Id;
  std::unique_ptr<Progress> Tracked;
  std::shared_ptr<Progress> Trigger;
  DROMAK_RECORD(Goal, Id, Tracked, Trigger)
};
struct Stash {
  std::vector<std::unique_ptr<Prize>> Prizes;
  Goal Main;
  std::vector<Goal> Side;
  DROMAK_RECORD(Stash, Prizes, Main, Side)
};

}  // namespace typed_fuzz

// These names, not the C++ ones, are what "$type" carries before the assembly part: BoxPrize
// appears as "Fuzz.Types.Prizes+Box".
DROMAK_TYPE(typed_fuzz::Prize, "Fuzz.Types.Prize")
DROMAK_TYPE(typed_fuzz::CoinPrize, "Fuzz.Types.CoinPrize")
DROMAK_TYPE(typed_fuzz::BoxPrize, "Fuzz.Types.Prizes+Box")
DROMAK_TYPE(typed_fuzz::SignalCount, "Fuzz.Types.Counter`1+Data[[Fuzz.Types.Signal, Dromak.Game]]")
DROMAK_TYPE(typed_fuzz::Stash, "Fuzz.Types.Stash")

std::vector<std::string> fuzz::Seeds() {
  // The first document mixes typed prizes, one without "$type" and a null element, and names the
  // same counter under two assemblies, once with a version. The second wraps its list in "$type"
  // and "$values".
  return {
      R"({"Prizes":[{"$type":"Fuzz.Types.CoinPrize, Dromak.Game","Amount":5,"Currency":"USD"},{"Amount":1},)"
      R"({"$type":"Fuzz.Types.Prizes+Box, Dromak.Game","Amount":0,"Contents":[)"
      R"({"$type":"Fuzz.Types.CoinPrize, Dromak.Game","Amount":2}]},null],)"
      R"("Main":{"Id":"q1","Tracked":{"$type":"Fuzz.Types.Counter`1+Data[[Fuzz.Types.Signal, Dromak.Game]], )"
      R"(Dromak.Game","count":3}},"Side":[{"Id":"s","Trigger":{"$type":"Fuzz.Types.Counter`1+Data[[)"
      R"(Fuzz.Types.Signal, Assembly-CSharp]], Assembly-CSharp, Version=1.0.0.0","count":1}}]})",
      R"({"$type":"Fuzz.Types.Stash, Dromak.Game","Prizes":{"$type":"System.Collections.Generic.List`1[[)"
      R"(Fuzz.Types.Prize, Dromak.Game]], mscorlib","$values":[{"Amount":7}]}})",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  namespace ser = engine::serialization;
  const auto settings = ser::JsonSettings::Save();
  try {
    // The second read takes the serializer's own output, so it reaches states that raw input may
    // not. The two objects are not compared, and an exception from either pass ends the case
    // quietly.
    if (auto stash = ser::Deserialize<typed_fuzz::Stash>(fuzz::Text(data, size), settings)) {
      // What was read writes back and reads again.
      const std::string again = ser::Serialize(*stash, settings);
      (void)ser::Deserialize<typed_fuzz::Stash>(again, settings);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
