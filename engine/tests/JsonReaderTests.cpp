/*
 * Pins the forward-only reader, which steps through JSON text token by token without building a
 * tree. Tokens drains a reader into a list for the tests that care about the whole sequence or
 * about an error anywhere in it, while other tests step by hand to check where Skip leaves the
 * reader. IsUrlHashWrapper is a realistic user of the same calls, combining Read, Token, Value and
 * Skip to judge an object's shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/json/JsonReader.h"

namespace engine::json {
namespace {

// Each value is copied before the next Read, so the list does not depend on what the reader does
// with it later. Errors pass through to the caller, which the malformed text tests rely on.
std::vector<std::pair<JsonToken, std::string>> Tokens(std::string_view text) {
  std::vector<std::pair<JsonToken, std::string>> tokens;
  JsonReader reader(text);
  while (reader.Read()) tokens.emplace_back(reader.Token(), std::string(reader.Value()));
  return tokens;
}

// The shape of check the reader exists for: an object with non-empty "Url" and "Hash" scalars (any
// case, later members replacing earlier ones), nested values skipped, nothing after the object.
bool IsUrlHashWrapper(std::string_view text) {
  try {
    JsonReader reader(text);
    if (!reader.Read() || reader.Token() != JsonToken::StartObject) return false;
    bool url = false, hash = false, closed = false;
    while (reader.Read()) {
      if (reader.Token() == JsonToken::EndObject) {
        closed = true;
        break;
      }
      // The name is copied because the following Read moves on to the value.
      std::string name(reader.Value());
      reader.Read();
      if (reader.Token() == JsonToken::StartObject || reader.Token() == JsonToken::StartArray) {
        // Skip stops on the closing token, so the next Read yields the following member of the
        // outer object. Names inside the nested value are therefore not seen: "meta":{"Url":""}
        // leaves url as it was.
        reader.Skip();
        continue;
      }
      // Null carries an empty value and so counts as unfilled, while the number 5 carries the text
      // 5 and counts as filled.
      bool filled = !reader.Value().empty();
      // Plain assignment lets a later member undo an earlier one: "Hash":"h" followed by "Hash":""
      // ends as false.
      if (name == "Url" || name == "url" || name == "URL") url = filled;
      if (name == "Hash" || name == "hash" || name == "HASH") hash = filled;
    }
    // One more Read looks past the closing brace. Whether extra content shows up as a token or as
    // an error, the answer is false.
    if (reader.Read()) return false;
    return closed && url && hash;
  } catch (const JsonReaderError&) {
    return false;
  }
}

TEST(JsonReaderTest, TokensAndValues) {
  using T = JsonToken;
  auto tokens = Tokens(
      "\xEF\xBB\xBF{\"a\": [1, -2.5e3, {\"b\": null}], \"c\": \"x\\u00e9\\n\\ud83d\\ude00\", \"d\": true}");
  std::vector<std::pair<JsonToken, std::string>> expected = {
      {T::StartObject, ""},   {T::PropertyName, "a"}, {T::StartArray, ""},
      {T::Integer, "1"},      {T::Float, "-2.5e3"},   {T::StartObject, ""},
      {T::PropertyName, "b"}, {T::Null, ""},          {T::EndObject, ""},
      {T::EndArray, ""},      {T::PropertyName, "c"}, {T::String, "x\xC3\xA9\n\xF0\x9F\x98\x80"},
      {T::PropertyName, "d"}, {T::Boolean, "true"},   {T::EndObject, ""},
  };
  EXPECT_EQ(tokens, expected);
}

TEST(JsonReaderTest, SkipReadsWholeValues) {
  JsonReader reader(R"({"skip":{"x":[1,{"y":2}]},"keep":3,"list":[[],[4]],"last":5})");
  ASSERT_TRUE(reader.Read());
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Value(), "skip");
  reader.Skip();  // from the member name: its whole value
  EXPECT_EQ(reader.Token(), JsonToken::EndObject);
  // Depth is 1 because the skipped object has closed and the outer one is still open.
  EXPECT_EQ(reader.Depth(), 1);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Value(), "keep");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Value(), "3");
  // Two reads: the member name, then its opening bracket.
  ASSERT_TRUE(reader.Read());
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Token(), JsonToken::StartArray);
  reader.Skip();  // from the opening bracket
  EXPECT_EQ(reader.Token(), JsonToken::EndArray);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Value(), "last");
}

TEST(JsonReaderTest, MalformedTextAndTrailingTokensRaise) {
  const char* texts[] = {
      R"({"a" 1})", "[1 2]",      "tru",   "\"abc",           "01", R"({"a":1,})",
      "[1,]",       "{\"a\":1}}", "[1] 2", "{\"a\":\"\\q\"}", "",
  };
  for (const char* text : texts) {
    // The texts are read to the end because some errors come late; "[1] 2" begins with a complete
    // array.
    EXPECT_THROW(Tokens(text), JsonReaderError) << text;
  }
  try {
    Tokens("{\n  \"a\": 1\n} x");
    FAIL();
  } catch (const JsonReaderError& e) {
    // Lines count from 1 and positions from 0, so the x after "} " on the third line is at
    // position 2.
    EXPECT_STREQ(e.what(),
                 "Additional text encountered after finished reading JSON content: x. Line 3, position 2.");
  }
}

TEST(JsonReaderTest, NestingDeeperThanTheLimitRaises) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Every bracket is one token, so 512 arrays give 1024.
  EXPECT_EQ(Tokens(nested(kMaxDepth)).size(), 2u * kMaxDepth);
  for (int depth : {kMaxDepth + 1, 100000}) {
    try {
      Tokens(nested(depth));
      ADD_FAILURE() << depth << " levels were read";
    } catch (const JsonReaderError& e) {
      // The bracket that goes over the limit is the 513th, at position 512. Reading stops there,
      // so 513 and 100000 levels give the same message.
      EXPECT_EQ(std::string(e.what()),
                "The reader's MaxDepth of 512 has been exceeded. Line 1, position 512.");
    }
  }
  // Skipping a value reads it too.
  const std::string member = "{\"a\":" + nested(kMaxDepth) + "}";
  JsonReader reader(member);
  reader.Read();
  reader.Read();
  EXPECT_THROW(reader.Skip(), JsonReaderError);
}

TEST(JsonReaderTest, UrlHashWrapperCheck) {
  struct Case {
    const char* text;
    bool wrapper;
  };
  const Case cases[] = {
      {R"({"Url":"u","Hash":"h"})", true},
      {R"( {"url":"u","meta":{"Url":""},"list":[{"Hash":""}],"HASH":"h"}  )", true},
      {R"({"Url":"u","Hash":5})", true},
      {R"({"Url":"u","Hash":""})", false},
      {R"({"Url":"u","Hash":null})", false},
      {R"({"Url":"u","Hash":"h","Hash":""})", false},
      {R"({"Url":"u","Hash":"h"} 1)", false},
      {R"({"Url":"u","Hash":"h"}{})", false},
      {R"([{"Url":"u","Hash":"h"}])", false},
      {R"({"Url":"u","Hash":"h")", false},
      {R"({"Url":"u",,"Hash":"h"})", false},
      {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsUrlHashWrapper(c.text), c.wrapper) << c.text;
}

}  // namespace
}  // namespace engine::json
