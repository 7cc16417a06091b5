/*
 * Tokenizes JSON text with a small state machine, without recursion or a tree. Each Read skips
 * white space, lets the state decide which characters are legal, and leaves one token and its text
 * behind. The stack of open brackets supplies the nesting depth and, after a value ends, tells
 * whether an object or an array continues. Token text is a view into the input, or into one shared
 * buffer when a string held escapes, so a caller copies what it needs before the next Read. Errors
 * leave by exception from the current position.
 */
#include "engine/json/JsonReader.h"

#include "engine/Exception.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"

namespace engine::json {

JsonReader::JsonReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void JsonReader::SkipWhite() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
    ++pos_;
  }
}

void JsonReader::Fail(const std::string& message) const {
  std::size_t line = 1, column = 0;
  for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  throw JsonReaderError(message + " Line " + std::to_string(line) + ", position " + std::to_string(column) +
                        ".");
}

void JsonReader::FailTooDeep() const {
  Fail("The reader's MaxDepth of " + std::to_string(kMaxDepth) + " has been exceeded.");
}

bool JsonReader::Read() {
  SkipWhite();
  // Structural tokens set no text of their own, so the previous token's must go first.
  value_ = {};
  bool atEnd = pos_ >= text_.size();
  // The '\0' only stands in at the end of the text; the states test atEnd or fail on it as a wrong
  // character.
  char c = atEnd ? '\0' : text_[pos_];
  switch (state_) {
    // Further calls after the end return false again. Fail never returns, so this case cannot run
    // into the next one.
    case State::Done:
      if (atEnd) {
        token_ = JsonToken::None;
        return false;
      }
      Fail(std::string("Additional text encountered after finished reading JSON content: ") + c + ".");
    case State::Start:
    case State::ArrayStart:
      if (atEnd) Fail("Unexpected end when reading JSON.");
      // A closing bracket is accepted here only straight after '['. In "[1,]" the comma is
      // consumed under ArrayNext and ReadValue then rejects the ']'.
      if (state_ == State::ArrayStart && c == ']') {
        ++pos_;
        stack_.pop_back();
        token_ = JsonToken::EndArray;
        AfterValue();
        return true;
      }
      ReadValue();
      return true;
    case State::ObjectStart:
    case State::ObjectNext:
      if (atEnd) Fail("Unexpected end when reading JSON.");
      // Tested before the comma, so "{}" and "{"a":1}" both close here, while after a comma only a
      // quote will do and "{"a":1,}" fails.
      if (c == '}') {
        ++pos_;
        stack_.pop_back();
        token_ = JsonToken::EndObject;
        AfterValue();
        return true;
      }
      if (state_ == State::ObjectNext) {
        if (c != ',')
          Fail(std::string("After parsing a value an unexpected character was encountered: ") + c + ".");
        ++pos_;
        SkipWhite();
        if (pos_ >= text_.size()) Fail("Unexpected end when reading JSON.");
        c = text_[pos_];
      }
      if (c != '"') Fail(std::string("Invalid property identifier character: ") + c + ".");
      ReadString();
      token_ = JsonToken::PropertyName;
      state_ = State::AfterName;
      return true;
    case State::AfterName:
      if (c != ':') Fail("Invalid character after parsing property name.");
      ++pos_;
      SkipWhite();
      if (pos_ >= text_.size()) Fail("Unexpected end when reading JSON.");
      ReadValue();
      return true;
    case State::ArrayNext:
      if (atEnd) Fail("Unexpected end when reading JSON.");
      if (c == ']') {
        ++pos_;
        stack_.pop_back();
        token_ = JsonToken::EndArray;
        AfterValue();
        return true;
      }
      if (c != ',')
        Fail(std::string("After parsing a value an unexpected character was encountered: ") + c + ".");
      ++pos_;
      SkipWhite();
      if (pos_ >= text_.size()) Fail("Unexpected end when reading JSON.");
      ReadValue();
      return true;
  }
  return false;
}

// Needs pos_ on a character, which every caller checks first. Opening a container returns early,
// because that value is complete only at its end token; scalars go on to AfterValue.
void JsonReader::ReadValue() {
  char c = text_[pos_];
  switch (c) {
    case '{':
      // Checked before the push: kMaxDepth containers may be open at once, and one more fails.
      if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) FailTooDeep();
      ++pos_;
      stack_.push_back('{');
      token_ = JsonToken::StartObject;
      state_ = State::ObjectStart;
      return;
    case '[':
      if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) FailTooDeep();
      ++pos_;
      stack_.push_back('[');
      token_ = JsonToken::StartArray;
      state_ = State::ArrayStart;
      return;
    case '"':
      ReadString();
      token_ = JsonToken::String;
      break;
    case 't':
      ReadLiteral("true", JsonToken::Boolean);
      break;
    case 'f':
      ReadLiteral("false", JsonToken::Boolean);
      break;
    case 'n':
      ReadLiteral("null", JsonToken::Null);
      // ReadLiteral stored the word "null", but a Null token carries empty text.
      value_ = {};
      break;
    default:
      if (c == '-' || text::IsAsciiDigit(c)) {
        ReadNumber();
        break;
      }
      Fail(std::string("Unexpected character encountered while parsing value: ") + c + ".");
  }
  AfterValue();
}

// End tokens pop their bracket before calling this, so the top of the stack is the parent that now
// continues. An empty stack means the root is complete.
void JsonReader::AfterValue() {
  if (stack_.empty()) {
    state_ = State::Done;
  } else {
    state_ = stack_.back() == '{' ? State::ObjectNext : State::ArrayNext;
  }
}

void JsonReader::ReadLiteral(std::string_view word, JsonToken token) {
  if (text_.substr(pos_, word.size()) != word) Fail("Unexpected character while parsing a literal.");
  std::size_t end = pos_ + word.size();
  // Refuses a word that runs on, such as "truex" or "null0". Other stray characters are left for
  // the next Read to reject.
  if (end < text_.size()) {
    char next = text_[end];
    if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || text::IsAsciiDigit(next)) {
      Fail("Unexpected character while parsing a literal.");
    }
  }
  value_ = text_.substr(pos_, word.size());
  pos_ = end;
  token_ = token;
}

// Checks only the grammar and keeps the text as written, so no range limit applies here. A
// fraction or an exponent makes a Float, even in "2e3".
void JsonReader::ReadNumber() {
  std::size_t start = pos_;
  if (text_[pos_] == '-') ++pos_;
  auto digits = [&] {
    std::size_t from = pos_;
    while (pos_ < text_.size() && text::IsAsciiDigit(text_[pos_])) ++pos_;
    return pos_ > from;
  };
  // A leading zero stands alone: in "01" the 1 is left over and fails the delimiter check below.
  if (pos_ < text_.size() && text_[pos_] == '0') {
    ++pos_;
  } else if (!digits()) {
    Fail("Invalid number.");
  }
  bool isFloat = false;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    isFloat = true;
    if (!digits()) Fail("Invalid number.");
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    isFloat = true;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digits()) Fail("Invalid number.");
  }
  // The delimiter stays unread. A bracket of the wrong kind, as in "[1}", passes here and fails in
  // the next Read.
  if (pos_ < text_.size()) {
    char next = text_[pos_];
    if (next != ',' && next != '}' && next != ']' && next != ' ' && next != '\t' && next != '\n' &&
        next != '\r') {
      Fail("Unexpected character encountered while parsing number.");
    }
  }
  value_ = text_.substr(start, pos_ - start);
  token_ = isFloat ? JsonToken::Float : JsonToken::Integer;
}

void JsonReader::ReadString() {
  ++pos_;  // opening quote
  std::size_t start = pos_;
  // Texts without escapes are handed out in place.
  while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\\') {
    if (static_cast<unsigned char>(text_[pos_]) < 0x20) Fail("Invalid character in string.");
    ++pos_;
  }
  if (pos_ >= text_.size()) Fail("Unterminated string. Expected delimiter: \".");
  if (text_[pos_] == '"') {
    value_ = text_.substr(start, pos_ - start);
    ++pos_;
    return;
  }
  // The first escape ends the in-place case: what was scanned so far is copied, and the rest is
  // decoded behind it. This overwrites the text of an earlier escaped string.
  buffer_.assign(text_.substr(start, pos_ - start));
  while (true) {
    if (pos_ >= text_.size()) Fail("Unterminated string. Expected delimiter: \".");
    char c = text_[pos_++];
    if (c == '"') break;
    if (static_cast<unsigned char>(c) < 0x20) Fail("Invalid character in string.");
    if (c != '\\') {
      buffer_ += c;
      continue;
    }
    if (pos_ >= text_.size()) Fail("Unterminated string. Expected delimiter: \".");
    char e = text_[pos_++];
    switch (e) {
      case '"':
      case '\\':
      case '/':
        buffer_ += e;
        break;
      case 'b':
        buffer_ += '\b';
        break;
      case 'f':
        buffer_ += '\f';
        break;
      case 'n':
        buffer_ += '\n';
        break;
      case 'r':
        buffer_ += '\r';
        break;
      case 't':
        buffer_ += '\t';
        break;
      case 'u': {
        auto hex4 = [&]() -> char32_t {
          if (pos_ + 4 > text_.size()) Fail("Unexpected end while parsing Unicode escape sequence.");
          char32_t v = 0;
          for (int i = 0; i < 4; ++i) {
            int h = text::HexDigitValue(static_cast<unsigned char>(text_[pos_ + i]));
            if (h < 0) Fail("Invalid Unicode escape sequence.");
            v = (v << 4) | static_cast<char32_t>(h);
          }
          pos_ += 4;
          return v;
        };
        char32_t cp = hex4();
        if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
          std::size_t save = pos_;
          pos_ += 2;
          char32_t low = hex4();
          if (low >= 0xDC00 && low <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else {
            // The second escape is no low surrogate, so step back and let the main loop decode it
            // on its own.
            pos_ = save;
          }
        }
        // An unpaired surrogate has no UTF-8 form: it becomes U+FFFD.
        text::AppendUtf8(buffer_, cp);
        break;
      }
      default:
        Fail(std::string("Bad JSON escape sequence: \\") + e + ".");
    }
  }
  value_ = buffer_;
}

void JsonReader::Skip() {
  if (token_ == JsonToken::PropertyName) {
    Read();
  }
  if (token_ != JsonToken::StartObject && token_ != JsonToken::StartArray) return;
  // The start token has already pushed its bracket, so the stack drops below this depth only at
  // the matching end token. For "[1,[2]]" the depth is 1, and the inner ']' merely returns to 1.
  // Text that ends early throws from Read, so the loop cannot hang.
  std::size_t depth = stack_.size();
  while (stack_.size() >= depth) Read();
}

}  // namespace engine::json
