/*
 * Converts between enumeration values and text using a table of members, with each value carried
 * as 64 bits whatever the underlying size. Formatting goes from `ToString` through `NameOf` and
 * falls back to the number when no name fits. Parsing tries a number first, range-checked by
 * `FromSigned` or `FromUnsigned`, and then a comma-separated list of names. Failures come back as
 * a status, which `ThrowEnumParse` turns into an exception.
 */
#include "engine/Enum.h"

#include <algorithm>

#include "engine/enum/TextHelpers.h"
#include "engine/text/Text.h"

namespace engine {

// The mask covers the underlying type's bits: size 1 gives 0xFF. Size 8 is handled apart because
// shifting a 64-bit value by 64 is undefined.
EnumInfo::EnumInfo(std::string_view name, bool flags, bool isSigned, std::size_t size,
                   std::initializer_list<Member> members)
    : name_(name),
      flags_(flags),
      signed_(isSigned),
      size_(size),
      mask_(size >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (size * 8)) - 1),
      members_(members) {
  // These pointers refer into `members_`, which must not change or reallocate afterwards.
  for (const Member& m : members_) ascending_.push_back(&m);
  // The sort has to be stable: `NameOf` relies on equal values staying in declaration order.
  std::stable_sort(ascending_.begin(), ascending_.end(),
                   [this](const Member* a, const Member* b) { return Key(a->value) < Key(b->value); });
}

std::string EnumInfo::NumberText(std::uint64_t value) const {
  return signed_ ? std::to_string(static_cast<std::int64_t>(value)) : std::to_string(value);
}

// For flags A=1, B=2, C=4, the value 5 takes C, then A, and reads "A, C"; 8 leaves a bit no member
// covers, so there is no name.
std::optional<std::string> EnumInfo::NameOf(std::uint64_t value) const {
  if (!flags_) {
    const auto name = MemberName(value);
    return name ? std::optional<std::string>(*name) : std::nullopt;
  }
  std::uint64_t key = Key(value);
  if (key == 0) {
    if (!ascending_.empty() && Key(ascending_.front()->value) == 0)
      return std::string(ascending_.front()->name);
    return std::nullopt;
  }
  // Take the largest members first, so a combined member ("Both") wins over its parts; among equal
  // values the first declared is visited first.
  std::vector<const Member*> taken;
  std::uint64_t rest = key;
  for (std::size_t i = ascending_.size(); i-- > 0;) {
    std::uint64_t bits = Key(ascending_[i]->value);
    // Zero sorts first, so only zero members remain here, and they add no bits.
    if (bits == 0) break;
    std::size_t first = i;
    while (first > 0 && Key(ascending_[first - 1]->value) == bits) --first;
    if ((rest & bits) == bits) {
      rest &= ~bits;
      taken.push_back(ascending_[first]);
    }
    // Continues below the whole run of equal values, so aliases are not tested again.
    i = first;
  }
  if (rest != 0) return std::nullopt;
  std::string text;
  // Members were taken from largest to smallest; walking backwards lists them in ascending order.
  for (std::size_t i = taken.size(); i-- > 0;) {
    if (!text.empty()) text += ", ";
    text += taken[i]->name;
  }
  return text;
}

std::optional<std::string_view> EnumInfo::MemberName(std::uint64_t value) const {
  if (flags_) return std::nullopt;
  for (const Member& m : members_) {
    if (m.value == value) return m.name;
  }
  return std::nullopt;
}

std::string EnumInfo::ToString(std::uint64_t value) const {
  if (auto name = NameOf(value)) return *std::move(name);
  return NumberText(value);
}

// Needs one member with exactly this value: with A=1 and B=2, 3 is not defined although `NameOf`
// can spell it "A, B".
bool EnumInfo::IsDefined(std::uint64_t value) const {
  return std::any_of(members_.begin(), members_.end(), [&](const Member& m) { return m.value == value; });
}

bool EnumInfo::FromSigned(std::int64_t number, std::uint64_t& value) const {
  if (signed_) {
    if (size_ < 8) {
      // For size 1 the limit is 128, so -128 to 127 pass. Size 8 skips this, as every int64 fits.
      std::int64_t limit = std::int64_t{1} << (size_ * 8 - 1);
      if (number < -limit || number >= limit) return false;
    }
  } else {
    if (number < 0 || (size_ < 8 && static_cast<std::uint64_t>(number) > mask_)) return false;
  }
  // Negative numbers are stored sign-extended to 64 bits, so -1 is all ones at any size.
  value = static_cast<std::uint64_t>(number);
  return true;
}

bool EnumInfo::FromUnsigned(std::uint64_t number, std::uint64_t& value) const {
  if (signed_) {
    // Checked before the cast, which would turn larger numbers negative.
    if (number > static_cast<std::uint64_t>(INT64_MAX)) return false;
    return FromSigned(static_cast<std::int64_t>(number), value);
  }
  if (number > mask_) return false;
  value = number;
  return true;
}

// An exact match anywhere beats a case-insensitive one, so names differing only in case stay
// distinguishable.
const EnumInfo::Member* EnumInfo::FindName(std::string_view name, bool ignoreCase) const {
  for (const Member& m : members_) {
    if (m.name == name) return &m;
  }
  if (ignoreCase) {
    for (const Member& m : members_) {
      if (detail::EqualsIgnoreCase(m.name, name)) return &m;
    }
  }
  return nullptr;
}

EnumParseStatus EnumInfo::Parse(std::string_view text, bool ignoreCase, std::uint64_t& value) const {
  text = detail::TrimWhiteSpace(text);
  if (text.empty()) return EnumParseStatus::Empty;

  char first = text.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    bool negative = first == '-';
    std::size_t i = (first == '-' || first == '+') ? 1 : 0;
    bool digits = i < text.size();
    bool overflow = false;
    std::uint64_t magnitude = 0;
    for (std::size_t j = i; j < text.size(); ++j) {
      char c = text[j];
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      // Tests before multiplying, so `magnitude` never wraps. After an overflow the scan still
      // runs on, because a later non-digit means the text is not a number at all.
      if (magnitude > (UINT64_MAX - static_cast<unsigned>(c - '0')) / 10) overflow = true;
      if (!overflow) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    // A text that only starts like a number is tried as names (and fails there).
    if (digits) {
      if (overflow) return EnumParseStatus::Overflow;
      bool ok;
      if (negative) {
        // Allows a magnitude of 2^63, the lowest int64; negating in unsigned arithmetic avoids
        // signed overflow there.
        ok = magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1 &&
             FromSigned(static_cast<std::int64_t>(0 - magnitude), value);
      } else {
        ok = FromUnsigned(magnitude, value);
      }
      return ok ? EnumParseStatus::Ok : EnumParseStatus::Overflow;
    }
  }

  std::uint64_t result = 0;
  while (true) {
    std::size_t comma = text.find(',');
    std::string_view part = detail::TrimWhiteSpace(text.substr(0, comma));
    const Member* m = FindName(part, ignoreCase);
    if (m == nullptr) return EnumParseStatus::NotFound;
    // Values are OR-ed whether or not the enumeration is marked as flags: "A, C" with 1 and 4
    // gives 5. `value` is written only once every part is found.
    result |= m->value;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  value = result;
  return EnumParseStatus::Ok;
}

std::string Enum::ToLowerInvariant(const std::string& text) {
  return text::ToLowerInvariant(text);
}

namespace detail {

void ThrowEnumParse(const EnumInfo& info, std::string_view text, EnumParseStatus status) {
  switch (status) {
    case EnumParseStatus::Empty:
      throw ArgumentError("Must specify valid information for parsing in the string.");
    case EnumParseStatus::Overflow:
      throw OverflowError("Value was either too large or too small for the underlying type of '" +
                          std::string(info.Name()) + "'.");
    default:
      throw ArgumentError("Requested value '" + std::string(text) + "' was not found.");
  }
}

}  // namespace detail
}  // namespace engine
