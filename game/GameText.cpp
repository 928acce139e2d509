#include "GameText.h"

#include <ostream>
#include <utility>

TText TText::Of(const char* pattern, std::vector<TText> args) {
  TText text;
  text.FText = pattern;
  text.FLiteral = false;
  text.FArgs = std::move(args);
  return text;
}

TText TText::Plain(std::string literal) {
  TText text;
  text.FText = std::move(literal);
  return text;
}

TText TText::Number(long long n) {
  return Plain(std::to_string(n));
}

std::string TText::English() const {
  if (FLiteral) return FText;
  std::string out;
  out.reserve(FText.size());
  for (size_t i = 0; i < FText.size(); ++i) {
    const char c = FText[i];
    if (c == '%' && i + 1 < FText.size() && FText[i + 1] >= '1' && FText[i + 1] <= '9') {
      const size_t arg = size_t(FText[i + 1] - '1');
      if (arg < FArgs.size()) {
        out += FArgs[arg].English();
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const TText& text) {
  return out << '"' << text.English() << '"';
}

namespace {

TText Joined(const std::vector<TText>& items, bool withAnd) {
  if (items.empty()) return {};
  // Nested from the right: "2, (5 and 7)", so each language picks its own joints.
  TText joined = items.back();
  for (size_t i = items.size() - 1; i-- > 0;)
    joined = withAnd && i + 2 == items.size()
                 ? TText::Of(GAME_TEXT("GameText", "%1 and %2"), {items[i], std::move(joined)})
                 : TText::Of(GAME_TEXT("GameText", "%1, %2"), {items[i], std::move(joined)});
  return joined;
}

}  // namespace

TText AndList(const std::vector<TText>& items) {
  return Joined(items, true);
}

TText CommaList(const std::vector<TText>& items) {
  return Joined(items, false);
}
