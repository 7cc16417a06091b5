/*
 * Pins the behaviour of the JSON tree: what kinds parsed text yields, how members are ordered,
 * what the parser refuses, and the exact bytes the writers produce. Many tests go through Parse,
 * change or copy the tree, and check it with Write, so a change in either function can show up in
 * tests about the other. The rest covers the helpers around the tree: lookup by name, structural
 * equality, JSON held inside a string member, arrays wrapped in an object, and a writer that joins
 * elements into one array text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/json/ArrayWriter.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/Json.h"
#include "engine/json/JsonLibrary.h"

namespace engine::json {
namespace {

TEST(JsonDomTest, KindsOfParsedValues) {
  struct Case {
    const char* text;
    Kind kind;
  };
  // The spelling decides between the two number kinds: a fraction or an exponent makes a Float
  // even when the value is whole, as in 2.0 and 1e2.
  const Case cases[] = {
      {"null", Kind::Null},
      {"true", Kind::Bool},
      {"2", Kind::Integer},
      {"-7", Kind::Integer},
      {"18446744073709551615", Kind::Integer},  // held unsigned inside, still an integer
      {"2.0", Kind::Float},
      {"1e2", Kind::Float},
      {"\"2024-01-02T03:04:05Z\"", Kind::String},  // date-like text stays text
      {"[]", Kind::Array},
      {"{}", Kind::Object},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOf(Parse(c.text)), c.kind) << c.text;
}

TEST(JsonDomTest, IntegersAndFloatsStayApartThroughWriting) {
  // Numbers are written from their value, not their source text, so 1e2 comes back as 100.0. The
  // added .0 keeps a whole float a float when the text is parsed again.
  EXPECT_EQ(Write(Parse("[2,2.0,-0.5,1e2,0.1,123456789012]")), "[2,2.0,-0.5,100.0,0.1,123456789012]");
  Json value = Json::object();
  value["i"] = 3;
  value["d"] = 3.0;
  EXPECT_EQ(Write(value), R"({"i":3,"d":3.0})");
}

TEST(JsonDomTest, MemberOrderRules) {
  Json object = Parse(R"({"b":1,"a":2,"c":3})");
  EXPECT_EQ(Write(object), R"({"b":1,"a":2,"c":3})");  // text order kept

  object["a"] = 20;  // replaced in place
  object["d"] = 4;   // appended
  EXPECT_EQ(Write(object), R"({"b":1,"a":20,"c":3,"d":4})");

  object.erase("b");  // the gap closes
  EXPECT_EQ(Write(object), R"({"a":20,"c":3,"d":4})");

  // A repeated member keeps its first place and takes the last value.
  EXPECT_EQ(Write(Parse(R"({"x":1,"y":2,"x":3})")), R"({"x":3,"y":2})");
}

TEST(JsonDomTest, ParseSkipsByteOrderMarkAndRefusesTrailingContent) {
  // The first three bytes are the UTF-8 byte order mark. A comment after the document counts as
  // trailing content unless the parse option is set, as the last two checks of this test show.
  EXPECT_EQ(Parse("\xEF\xBB\xBF{\"a\":1}")["a"], 1);
  EXPECT_EQ(Parse(" {\"a\":1} \n\t")["a"], 1);
  EXPECT_THROW(Parse(R"({"a":1} x)"), JsonReaderError);
  // A second complete document is trailing content as well.
  EXPECT_THROW(Parse(R"({"a":1}{})"), JsonReaderError);
  EXPECT_THROW(Parse(""), JsonReaderError);
  EXPECT_THROW(Parse("{\"a\":1} // note"), JsonReaderError);
  EXPECT_EQ(Parse("{\"a\":1} // note", ParseOptions{true})["a"], 1);
}

TEST(JsonDomTest, ReaderMessageIsKept) {
  std::string error;
  EXPECT_FALSE(TryParse("{\"a\":tru}", &error).has_value());
  // Searching backwards from position 0 makes this a starts-with test, leaving the rest of the
  // message free. Column 9 is the closing brace, the point where the "e" of true was due.
  EXPECT_EQ(error.rfind("parse error at line 1, column 9:", 0), 0u) << error;
  try {
    Parse("[1,");
    FAIL();
  } catch (const JsonReaderError& e) {
    EXPECT_EQ(e.TypeName(), "JsonReaderException");
    // The JSON library's own exception prefix must not show through in the message.
    EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("unexpected end of input"), std::string::npos) << e.what();
  }
}

// `depth` arrays or objects, one inside the other, around a 1.
std::string Nested(int depth, bool objects) {
  // Nested(2, true) gives {"a":{"a":1}}. There is no whitespace, so an accepted text can be
  // compared directly with what Write returns.
  std::string text;
  for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
  text += "1";
  for (int i = 0; i < depth; ++i) text += objects ? '}' : ']';
  return text;
}

TEST(JsonDomTest, NestingDeeperThanTheLimitIsMalformedText) {
  struct Case {
    int depth;
    bool objects;
    bool accepted;
  };
  // The limit itself is accepted and one level more is refused, for arrays and objects alike.
  const Case cases[] = {
      {kMaxDepth, false, true},     {kMaxDepth, true, true}, {kMaxDepth + 1, false, false},
      {kMaxDepth + 1, true, false}, {100000, false, false},  {100000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << (c.objects ? " objects" : " arrays"));
    const std::string text = Nested(c.depth, c.objects);
    std::string error;
    const auto parsed = TryParse(text, &error);
    EXPECT_EQ(parsed.has_value(), c.accepted);
    // Copying, comparing and writing walk the tree level by level: an accepted one takes all three.
    if (parsed) {
      // Json(*parsed) makes a copy first, so this one line covers both copying and writing at full
      // depth.
      EXPECT_EQ(Write(Json(*parsed)), text);
    }
    if (c.accepted) continue;
    // The limit is spelled out in the message, so changing kMaxDepth means changing this text too.
    EXPECT_EQ(error, "parse error: arrays and objects nest deeper than 512 levels");
    EXPECT_THROW(Parse(text), JsonReaderError);
    EXPECT_THROW(Parse(text, ParseOptions{true}), JsonReaderError);
    // The helpers that build the library's plain json type keep the same limit; one reports
    // failure as a discarded value and the other throws.
    EXPECT_TRUE(detail::ParseWithinDepthOrDiscarded<nlohmann::json>(text).is_discarded());
    EXPECT_THROW(detail::ParseWithinDepth<nlohmann::json>(text), JsonReaderError);
  }
  // Deep text that is also cut short still reads as malformed.
  EXPECT_THROW(Parse(std::string(100000, '[')), JsonReaderError);
}

TEST(JsonDomTest, CompactAndIndentedWriters) {
  Json value = Parse(R"({"a":1,"b":[1,{"c":null}],"e":{},"f":[]})");
  EXPECT_EQ(Write(value), R"({"a":1,"b":[1,{"c":null}],"e":{},"f":[]})");
  // Empty objects and arrays stay closed on one line, and the text ends without a line break.
  EXPECT_EQ(WriteIndented(value),
            "{\n  \"a\": 1,\n  \"b\": [\n    1,\n    {\n      \"c\": null\n    }\n  ],\n  \"e\": {},\n  "
            "\"f\": []\n}");
}

TEST(JsonDomTest, WriterEscapesControlsKeepsUnicodeAndNeverThrows) {
  Json value = std::string("\xD0\x9F\xD1\x80\xD0\xB8 \"q\" \\ \n\t\x01");
  EXPECT_EQ(Write(value), "\"\xD0\x9F\xD1\x80\xD0\xB8 \\\"q\\\" \\\\ \\n\\t\\u0001\"");
  // FF cannot begin a UTF-8 sequence, and C3 begins a two-byte one that the end of the string cuts
  // off. Each is replaced by U+FFFD, the bytes EF BF BD. The literal is split because the b would
  // otherwise be read as another hex digit of the escape before it.
  Json broken = std::string(
      "a\xFF"
      "b\xC3");
  std::string text;
  EXPECT_NO_THROW(text = Write(broken));
  EXPECT_EQ(text,
            "\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\"");
  EXPECT_NO_THROW(WriteIndented(broken));
}

TEST(JsonDomTest, CompactWriterMatchesTheLibrarysDumpByteForByte) {
  // The compact writer copies plain strings and integers itself; every value kind, escape, broken
  // sequence and number edge must still come out as the library writes it.
  Json object = Json::object();
  object["plain"] = "abc";
  object["q\"k"] = "tab\there";
  object[std::string("\xFFkey")] = std::string("v\xC3");
  // Joined from two pieces for the same reason: written together, the b would become part of the
  // hex escape.
  object["del"] = std::string("a\x7F") + "b";
  // Zero, a negative number and the ends of the signed and unsigned 64-bit ranges; the last does
  // not fit a signed integer.
  object["ints"] = Json::array({0, -1, std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::uint64_t>::max()});
  // NaN and infinity have no JSON form and the library writes them as null, so the compact writer
  // must do so too.
  object["floats"] = Json::array({0.0, -0.0, 0.1, 1e300, -2.5e-8, 3.0, 5e-324, 1.7976931348623157e308, 1e15,
                                  1e16, 123456.789, -1e-7, std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::infinity()});
  object["nested"] = Json::array({Json::object(), Json::array(), nullptr, true, false, Json::array({"x"})});
  object["ru"] = "\xD0\x9F\xD1\x80\xD0\xB8";
  // Besides the large object, null, a number, a string and an empty array are each written as the
  // whole document.
  for (const Json& value : std::vector<Json>{object, Json(), Json(7), Json("solo"), Json::array()}) {
    // An indent of -1 asks the library for compact output, false leaves non-ASCII text unescaped,
    // and the replace handler substitutes broken bytes where the default would throw.
    EXPECT_EQ(Write(value), value.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

TEST(JsonDomTest, ExactAndCaseIgnoringLookup) {
  Json object = Parse(R"({"url":"lower","Url":"exact","HASH":"h"})");
  EXPECT_EQ(*FindIgnoreCase(object, "Url"), "exact");  // an exact match wins wherever it stands
  EXPECT_EQ(*FindIgnoreCase(object, "URL"), "lower");  // else the first that matches ignoring case
  EXPECT_EQ(*FindIgnoreCase(object, "hash"), "h");
  // Find compares names exactly, and gives a null pointer for a value that is not an object as
  // well as for a missing name.
  EXPECT_EQ(Find(object, "hash"), nullptr);
  EXPECT_EQ(Find(Parse("[1]"), "a"), nullptr);
  // The pointer leads into the object itself, so the assignment below changes the member that
  // object["Url"] then reads.
  Json* member = Find(object, "Url");
  ASSERT_NE(member, nullptr);
  *member = "changed";
  EXPECT_EQ(object["Url"], "changed");
}

TEST(JsonDomTest, IsNullOrEmpty) {
  EXPECT_TRUE(IsNullOrEmpty(nullptr));
  for (const char* text : {"null", "[]", "{}", "\"\""}) EXPECT_TRUE(IsNullOrEmpty(Parse(text))) << text;
  // Emptiness is about having no elements or characters, not about their worth: zero, false, a
  // single space and an array holding null all count as filled.
  for (const char* text : {"0", "false", "\" \"", "[null]", "{\"a\":null}"}) {
    EXPECT_FALSE(IsNullOrEmpty(Parse(text))) << text;
  }
}

TEST(JsonDomTest, DeepCopyAndStructuralEquality) {
  Json original = Parse(R"({"list":[1,{"x":2}],"name":"a"})");
  Json copy = original;
  copy["list"][1]["x"] = 3;
  EXPECT_EQ(original["list"][1]["x"], 2);

  // Member order is ignored, and 2 equals 2.0 although their kinds differ. Element order does
  // count, a null member is not the same as an absent one, and neither strings nor booleans equal
  // numbers.
  EXPECT_TRUE(DeepEquals(Parse(R"({"a":1,"b":[1,2]})"), Parse(R"({"b":[1,2.0],"a":1})")));
  EXPECT_FALSE(DeepEquals(Parse("[1,2]"), Parse("[2,1]")));
  EXPECT_FALSE(DeepEquals(Parse(R"({"a":1})"), Parse(R"({"a":1,"b":null})")));
  EXPECT_FALSE(DeepEquals(Parse(R"({"a":"1"})"), Parse(R"({"a":1})")));
  EXPECT_FALSE(DeepEquals(Parse("true"), Parse("1")));
}

TEST(JsonDomTest, JsonTextInsideAStringMember) {
  // The member's value is a string whose content is itself JSON, which is why its quotes are
  // escaped.
  Json legacy = Parse(R"({"questsData":"{\"quests\":[{\"id\":1}]}","other":1})");
  std::optional<Json> inner = ParseEmbedded(legacy, "questsData");
  ASSERT_TRUE(inner.has_value());
  (*inner)["quests"].push_back(Parse(R"({"id":2})"));
  // The changed tree is written back as a string in the member's old place, so questsData still
  // comes before other.
  SetEmbedded(legacy, "questsData", *inner);
  EXPECT_EQ(Write(legacy), R"({"questsData":"{\"quests\":[{\"id\":1},{\"id\":2}]}","other":1})");

  // A missing member and one that is not a string both give an empty optional; a string holding
  // malformed JSON throws instead, so callers can tell the two situations apart.
  EXPECT_FALSE(ParseEmbedded(legacy, "missing").has_value());
  EXPECT_FALSE(ParseEmbedded(legacy, "other").has_value());
  EXPECT_THROW(ParseEmbedded(Parse(R"({"s":"{oops"})"), "s"), JsonReaderError);
}

TEST(JsonDomTest, ValuesWrapperReadsAsItsArray) {
  Json wrapped = Parse(R"({"$type":"System.Collections.Generic.List`1[[X, Y]], mscorlib","$values":[1,2]})");
  ASSERT_NE(AsArray(wrapped), nullptr);
  EXPECT_EQ(Write(*AsArray(wrapped)), "[1,2]");
  Json plain = Parse("[3]");
  // A plain array is returned as itself, by address and not as a copy. A wrapper counts only when
  // its $values is an array.
  EXPECT_EQ(AsArray(plain), &plain);
  EXPECT_EQ(AsArray(Parse(R"({"$values":1})")), nullptr);
  EXPECT_EQ(AsArray(Parse("3")), nullptr);
}

TEST(JsonArrayWriterTest, JoinsElementsInOneBuffer) {
  ArrayWriter empty;
  EXPECT_EQ(empty.Finish(), "[]");

  ArrayWriter writer;
  writer.Add(Parse(R"({"a": 1})"));
  // Raw text goes in as it stands, without quotes, and the writer still supplies the comma. It
  // counts as an element like the others.
  writer.AddRaw("2");
  writer.Add(Json("x"));
  EXPECT_EQ(writer.Count(), 3u);
  EXPECT_EQ(writer.Finish(), R"([{"a":1},2,"x"])");
  // Finishing starts the writer over.
  writer.AddRaw("true");
  EXPECT_EQ(writer.Finish(), "[true]");
}

}  // namespace
}  // namespace engine::json
