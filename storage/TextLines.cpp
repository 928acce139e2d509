#include "TextLines.h"

bool TTextLines::Next(std::string& line) {
  line.clear();
  FCut = false;
  int c = FBytes.Get();
  if (c < 0) return false;
  for (; c >= 0 && c != '\n'; c = FBytes.Get()) {
    if (line.size() < kMaxLine + 1)
      line.push_back(char(c));
    else
      FCut = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLine) {
    line.resize(kMaxLine);
    FCut = true;
  }
  return true;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    if (pos > start) fields.push_back(line.substr(start, pos - start));
  }
  return fields;
}
