#pragma once
// Small helpers shared by the art and sound text parsers: one logical line at a time,
// whitespace-separated words, strict numbers (a trailing letter is an error, not ignored).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One line of a source text: its 1-based number and its content without the line break,
/// trailing spaces or a carriage return.
struct TextLine {
  int number = 0;
  std::string_view text;
};

/// Splits text into lines; a final line without a break counts too.
inline std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  int number = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    if (end == text.size() && line.empty() && start == text.size())
      break;
    lines.push_back({number, line});
    ++number;
    start = end + 1;
  }
  return lines;
}

/// True for lines that carry nothing: empty, blank, or a comment starting with '#'.
inline bool IsBlankOrComment(std::string_view line) {
  size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

/// Whitespace-separated words of a line.
inline std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
      ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t')
      ++i;
    if (i > start)
      words.push_back(line.substr(start, i - start));
  }
  return words;
}

/// The whole word as a finite float, or nothing if any part of it is not a number.
inline std::optional<float> ParseFloat(std::string_view word) {
  float value = 0.0f;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

/// The whole word as an int, or nothing if any part of it is not a decimal integer.
inline std::optional<int> ParseInt(std::string_view word) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    return std::nullopt;
  return value;
}

/// A word in single quotes, for messages.
inline std::string Quote(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  out += '\'';
  out += word;
  out += '\'';
  return out;
}

/// A character for a message: 'c' when printable, "byte 0xNN" otherwise.
inline std::string QuoteChar(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7f)
    return std::string("'") + c + "'";
  static constexpr char hex[] = "0123456789abcdef";
  return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0xf];
}

/// Reads a whole file; false when it cannot be opened or read.
inline bool ReadTextFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad())
    return false;
  out = content.str();
  return true;
}

/// Regular files of `directory` with this extension, sorted by name; empty when it cannot be read.
inline std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& directory,
                                                    std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == extension)
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
