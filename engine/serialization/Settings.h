#pragma once

namespace engine::serialization {

enum class EnumFormat { Name, Number };
enum class TypeNameHandling { None, Auto };
// What a JSON null does to a member: Standard makes an absent-able member absent, empties texts,
// lists, maps and records, and fails for numbers, booleans, enumerations, dates and durations;
// KeepDefault leaves the member as construction set it.
enum class NullHandling { Standard, KeepDefault };
// Reader: a JSON reader's rules (a float for an integer fails, an object for a text fails).
// Token: the object model's conversions (2.5 into an integer gives 2, an object into a text gives its
// JSON text).
enum class ConversionRules { Reader, Token };

// How the typed serializer writes and reads. Every read matches member names exact first, then
// ignoring case, ignores unknown members and leaves missing members at their defaults; enumerations
// read by name (exact, then ignoring case) or by number in every setting.
struct JsonSettings {
  bool indented = false;
  EnumFormat enums = EnumFormat::Name;
  // Auto writes "$type" first in an object whose runtime type differs from the declared one (never at
  // the root) and reads "$type" wherever it stands; None writes none and ignores it.
  TypeNameHandling typeNames = TypeNameHandling::None;
  NullHandling nulls = NullHandling::Standard;
  ConversionRules conversions = ConversionRules::Reader;
  // A number read from text into a text member keeps the characters it was written with ("1.50").
  bool keepNumberText = false;
  // Comments in the text, for data files shipped with the build.
  bool allowComments = false;

  // Save files and snapshots: compact, enumerations by name, type names where needed.
  static JsonSettings Save() {
    JsonSettings s;
    s.typeNames = TypeNameHandling::Auto;
    return s;
  }
  // The library's defaults: no type names, enumerations as integers, null members written.
  static JsonSettings Plain() {
    JsonSettings s;
    s.enums = EnumFormat::Number;
    return s;
  }
  // Configuration table rows: nulls keep defaults, cells convert as the object model converts them,
  // numbers read into text keep their JSON text.
  static JsonSettings ConfigRows() {
    JsonSettings s;
    s.nulls = NullHandling::KeepDefault;
    s.conversions = ConversionRules::Token;
    s.keepNumberText = true;
    return s;
  }
  // Records exchanged with an outside party: like Plain; a null or unconvertible number, boolean or
  // enumeration fails the whole decode, and blank text or "null" decodes to no record.
  static JsonSettings Strict() { return Plain(); }
};

}  // namespace engine::serialization
