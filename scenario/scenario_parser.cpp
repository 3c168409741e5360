// Splitting a scenario into commands and arguments.
#include "scenario/scenario_parser.h"

namespace trevlin::scenario {

namespace {

std::vector<std::string_view> Lines(std::string_view source) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= source.size()) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == source.size()) break;
    start = end + 1;
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The arguments of one line; a heredoc marker <<WORD comes back in marker.
bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& marker,
              std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    if (line[i] == '"') {
      std::string token;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            token += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        token += line[i++];
      }
      if (!closed) {
        error = "unterminated quoted argument";
        return false;
      }
      tokens.push_back(std::move(token));
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    std::string_view token = line.substr(i, end - i);
    if (token.starts_with("<<") && token.size() > 2) {
      if (!marker.empty()) {
        error = "a second <<" + std::string(token.substr(2)) + " on one line";
        return false;
      }
      marker = token.substr(2);
    } else {
      tokens.emplace_back(token);
    }
    i = end;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

ParsedScenario ParseScenario(std::string_view source) {
  ParsedScenario parsed;
  const std::vector<std::string_view> lines = Lines(source);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto lineNumber = static_cast<int32_t>(i + 1);
    std::vector<std::string> tokens;
    std::string marker;
    std::string error;
    if (!Tokenize(lines[i], tokens, marker, error)) {
      parsed.errors.push_back({lineNumber, error});
      continue;
    }
    if (tokens.empty()) {
      if (!marker.empty())
        parsed.errors.push_back({lineNumber, "<<" + marker + " without a command"});
      continue;
    }
    ScenarioCommand command{lineNumber, tokens.front(), {tokens.begin() + 1, tokens.end()}, {}};
    if (!marker.empty()) {
      std::string text;
      bool closed = false;
      std::size_t j = i + 1;
      for (; j < lines.size(); ++j) {
        if (Trimmed(lines[j]) == marker) {
          closed = true;
          break;
        }
        if (j > i + 1) text += '\n';
        text += lines[j];
      }
      if (!closed) {
        parsed.errors.push_back({lineNumber, "<<" + marker + " has no closing " + marker});
        parsed.unclosed_marker = marker;
        break;
      }
      command.text = std::move(text);
      i = j;
    }
    parsed.commands.push_back(std::move(command));
  }
  return parsed;
}

}  // namespace trevlin::scenario
