/*
 * Runs typed command lines against a list of registered commands. Execute splits the line into
 * words, collects the commands of that name and takes the first whose parameters Bind can fill,
 * with ParseArg converting each fixed argument. It then invokes the command, and Emit sends the
 * answer or error both to the OnOutput listeners and into the result. Names are stored in lower
 * case and looked up in lower case, and several commands may share a name as overloads.
 */
#include "engine/console/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Exception.h"
#include "engine/text/Text.h"

namespace engine::console {

namespace {

const char* TypeName(ArgType t) {
  switch (t) {
    case ArgType::Int:
      return "int";
    case ArgType::Float:
      return "float";
    case ArgType::Bool:
      return "bool";
    case ArgType::String:
      return "string";
    case ArgType::Enum:
      return "enum";
    case ArgType::List:
      return "list";
  }
  return "?";
}

// The whole text must be a number in 32-bit range: "5x", "" and "2147483648" all give nothing.
// from_chars takes no leading '+', so that is skipped by hand.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  std::int32_t v = 0;
  const char* begin = text.data();
  if (!text.empty() && text.front() == '+') ++begin;
  const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || begin == end) return std::nullopt;
  return v;
}

}  // namespace

// An Int parameter "n" with default "5" adds " <int n=5>"; without a default it adds " <int n>".
std::string Command::Signature() const {
  std::string s = name;
  for (const auto& p : params) {
    s += " <";
    s += p.type == ArgType::Enum && !p.enumNames.empty() ? "enum" : TypeName(p.type);
    s += " " + p.name;
    if (p.defaultText) s += "=" + *p.defaultText;
    s += ">";
  }
  return s;
}

// For example, give "iron sword" [a b] 3 yields four words: give, iron sword, a list with items a
// and b, and 3. Quotes and brackets count only at the start of a word, so a quote inside a word is
// an ordinary character. An unclosed quote or bracket runs to the end of the line.
std::vector<Word> SplitCommandLine(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    Word w;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      w.text = std::string(line.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? line.size() : close + 1;
    } else if (line[i] == '[') {
      const std::size_t close = line.find(']', i + 1);
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      w.isList = true;
      // The text keeps its brackets, so the word can still be read as plain text where no list is
      // expected.
      w.text = std::string(line.substr(i, end - i + (close == std::string_view::npos ? 0 : 1)));
      // The list's inside is split by the same rules, so a quoted item may contain blanks. The
      // first ']' closes the list, so lists do not nest.
      for (auto& inner : SplitCommandLine(line.substr(i + 1, end - i - 1)))
        w.items.push_back(std::move(inner.text));
      i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !blank(line[i])) ++i;
      w.text = std::string(line.substr(start, i - start));
    }
    words.push_back(std::move(w));
  }
  return words;
}

std::optional<ArgValue> ParseArg(const CommandParam& param, std::string_view text) {
  switch (param.type) {
    case ArgType::Int:
      if (auto v = ParseInt(text)) return ArgValue(*v);
      return std::nullopt;
    case ArgType::Float: {
      // Invariant: '.' is the only decimal separator, whatever the locale.
      float v = 0;
      const char* begin = text.data();
      if (!text.empty() && text.front() == '+') ++begin;
      const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), v);
      // from_chars also reads "inf" and "nan"; the finite test turns those down.
      if (ec != std::errc() || end != text.data() + text.size() || begin == end || !std::isfinite(v))
        return std::nullopt;
      return ArgValue(v);
    }
    case ArgType::Bool: {
      const std::string t = text::ToLowerInvariant(text);
      if (t == "true" || t == "1") return ArgValue(true);
      if (t == "false" || t == "0") return ArgValue(false);
      return std::nullopt;
    }
    case ArgType::String:
      return ArgValue(std::string(text));
    case ArgType::Enum: {
      const std::string t = text::ToLowerInvariant(text);
      // A name gives its index in enumNames, whatever the case: with names {Low, High}, "high"
      // becomes 1. Only text that matches no name is tried as a number.
      for (std::size_t i = 0; i < param.enumNames.size(); ++i)
        if (text::ToLowerInvariant(param.enumNames[i]) == t) return ArgValue(static_cast<std::int32_t>(i));
      if (auto v = ParseInt(text)) return ArgValue(*v);
      return std::nullopt;
    }
    case ArgType::List: {
      std::vector<std::string> items;
      std::string_view inner = text;
      // The brackets are optional here: "[a b]" and "a b" both give the items a and b.
      if (inner.size() >= 2 && inner.front() == '[' && inner.back() == ']')
        inner = inner.substr(1, inner.size() - 2);
      for (auto& w : SplitCommandLine(inner)) items.push_back(std::move(w.text));
      return ArgValue(std::move(items));
    }
  }
  return std::nullopt;
}

DebugConsole::DebugConsole() {
  Add("help", "Lists the commands, or the overloads of one command",
      [this](std::string name) -> std::string {
        // A line matches when it is exactly the name or starts with the name and a space, so
        // asking for "log" does not list "log_counter". The joined answer is split into lines
        // again by Emit.
        std::string out;
        for (const auto& line : HelpLines()) {
          if (!name.empty() && line.rfind(name + " ", 0) != 0 && line != name) continue;
          if (!out.empty()) out += '\n';
          out += line;
        }
        return out.empty() ? "Unknown command '" + name + "'" : out;
      },
      {{"command", ""}});
}

// A name already in use is no error: the new command becomes a further overload. It goes last, and
// Execute tries overloads in this order, so the order of registration decides when several fit.
void DebugConsole::AddCommand(Command command) {
  command.name = text::ToLowerInvariant(command.name);
  commands_.push_back(std::move(command));
}

// Takes away every overload of the name at once; false when there was none.
bool DebugConsole::Remove(std::string_view name) {
  const std::string key = text::ToLowerInvariant(name);
  return std::erase_if(commands_, [&](const Command& c) { return c.name == key; }) > 0;
}

namespace {

// Sets `flag` on every overload of `name`; false when there is none.
bool MarkCommands(std::vector<Command>& commands, std::string_view name, bool Command::*flag) {
  const std::string key = text::ToLowerInvariant(name);
  bool found = false;
  for (auto& c : commands) {
    if (c.name != key) continue;
    c.*flag = true;
    found = true;
  }
  return found;
}

// Whether the command `line` names has `flag` set.
bool LineHas(const std::vector<Command>& commands, std::string_view line, bool Command::*flag) {
  const auto words = SplitCommandLine(line);
  if (words.empty()) return false;
  const std::string key = text::ToLowerInvariant(words.front().text);
  // One flagged overload is enough. Only the first word is looked at, so the answer does not
  // depend on whether the arguments would bind.
  return std::any_of(commands.begin(), commands.end(), [&](const Command& c) { return c.name == key && c.*flag; });
}

}  // namespace

// Marks the overloads registered so far, so it has to be called after they are added.
bool DebugConsole::AllowBeforeReady(std::string_view name) {
  return MarkCommands(commands_, name, &Command::runsBeforeReady);
}

bool DebugConsole::RunsBeforeReady(std::string_view line) const {
  return LineHas(commands_, line, &Command::runsBeforeReady);
}

bool DebugConsole::MarkEndsTheRun(std::string_view name) {
  return MarkCommands(commands_, name, &Command::endsTheRun);
}

bool DebugConsole::EndsTheRun(std::string_view line) const {
  return LineHas(commands_, line, &Command::endsTheRun);
}

// Sorts pointers, so commands_ keeps its registration order. The sort is stable, so overloads are
// listed in the order in which Execute tries them.
std::vector<std::string> DebugConsole::HelpLines() const {
  std::vector<const Command*> sorted;
  for (const auto& c : commands_) sorted.push_back(&c);
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
  std::vector<std::string> lines;
  for (const auto* c : sorted) lines.push_back(c->Signature() + (c->help.empty() ? "" : " - " + c->help));
  return lines;
}

// An empty result means success; otherwise it holds the reason for the failure. `words` must
// contain at least the command's name, or the subtraction below would wrap around; Execute returns
// early on a blank line.
std::optional<std::string> DebugConsole::Bind(const Command& command, const std::vector<Word>& words,
                                              std::vector<ArgValue>& values) {
  const auto& params = command.params;
  const std::size_t given = words.size() - 1;  // words[0] is the name
  // Counts the parameters before the first default. Those with defaults must come last, because
  // the loop below reads defaultText unchecked for each fixed parameter that was not given.
  std::size_t required = 0;
  while (required < params.size() && !params[required].defaultText) ++required;
  const bool listLast = !params.empty() && params.back().type == ArgType::List;
  const std::size_t fixed = listLast ? params.size() - 1 : params.size();
  // A list in last place takes any number of further words, so there is no upper limit then.
  if (given < required || (!listLast && given > params.size())) return std::string("wrong argument count");

  values.clear();
  for (std::size_t i = 0; i < fixed; ++i) {
    const CommandParam& p = params[i];
    const std::string text = i < given ? words[i + 1].text : *p.defaultText;
    auto v = ParseArg(p, text);
    if (!v) return "cannot parse '" + text + "' as " + TypeName(p.type) + " for '" + p.name + "'";
    values.push_back(std::move(*v));
  }
  if (listLast) {
    std::vector<std::string> items;
    // A single bracketed word supplies its items, and loose words are items themselves: "[a b]"
    // and "a b" both give a and b. With "[a b] c" the bracketed word is one item, brackets
    // included, and c is the second.
    if (given > fixed && words[fixed + 1].isList && given == fixed + 1) {
      items = words[fixed + 1].items;
    } else if (given > fixed) {
      for (std::size_t i = fixed + 1; i < words.size(); ++i) items.push_back(words[i].text);
    } else if (params.back().defaultText) {
      // ParseArg answers a value for any text of a List parameter, so it can be dereferenced
      // directly.
      items = std::get<std::vector<std::string>>(*ParseArg(params.back(), *params.back().defaultText));
    }
    values.emplace_back(std::move(items));
  }
  return std::nullopt;
}

// The loop includes start == size, so an empty answer still gives one empty line, and "a\nb\n"
// gives a, b and an empty line.
void DebugConsole::Emit(Result& result, std::string line) {
  // Multi-line answers are shown line by line.
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t nl = line.find('\n', start);
    std::string part = line.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Listeners come first, because the move below empties `part`.
    OnOutput.Raise(part);
    result.lines.push_back(std::move(part));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

DebugConsole::Result DebugConsole::Execute(std::string_view line) {
  Result result;
  const auto words = SplitCommandLine(line);
  if (words.empty()) return result;
  // Blank lines are not counted, but unknown and failing commands are.
  ++linesRun_;
  const std::string name = text::ToLowerInvariant(words[0].text);

  // These point into commands_, so they hold only while no command is added or removed.
  std::vector<const Command*> named;
  for (const auto& c : commands_)
    if (c.name == name) named.push_back(&c);
  if (named.empty()) {
    Emit(result, "Unknown command '" + words[0].text + "'. Type 'help' for the list.");
    return result;
  }

  // Overloads: the first whose count and types fit.
  std::vector<ArgValue> values;
  const Command* chosen = nullptr;
  std::string why;
  for (const Command* c : named) {
    // Bind clears `values` at the start of its conversions, so arguments from an overload that
    // failed halfway do not reach the next.
    auto failure = Bind(*c, words, values);
    if (!failure) {
      chosen = c;
      break;
    }
    // A conversion error says more than a wrong count, so a count failure never replaces an
    // earlier reason. For "log_counter maybe" the bool overload's "cannot parse" message survives
    // the count failure of the one without parameters.
    if (why.empty() || *failure != "wrong argument count") why = *failure;
  }
  if (!chosen) {
    std::string usage;
    for (const Command* c : named) usage += (usage.empty() ? "" : " | ") + c->Signature();
    Emit(result, "Error: " + why + ". Usage: " + usage);
    return result;
  }

  try {
    // A command without an answer prints nothing and still succeeds. `ok` is set only once the
    // answer is out, so an exception on the way skips it.
    if (auto answer = chosen->invoke(values)) Emit(result, std::move(*answer));
    result.ok = true;
  } catch (const engine::Exception& e) {
    // The engine's own exceptions are reported with their type name; other standard ones have only
    // what() to show.
    Emit(result, "Error: " + e.TypeName() + ": " + e.Message());
  } catch (const std::exception& e) {
    Emit(result, std::string("Error: ") + e.what());
  }
  return result;
}

}  // namespace engine::console
