// The sentences the game composes for the player, kept apart from their wording in any one
// language: an English pattern with %1..%9 and its arguments, each a sentence of its own or a
// literal (a number, a path, a square name) that no language changes. The window looks each
// pattern up in its translations; English() is the game's own wording.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Marks a pattern for the translation tool, which reads the source and never expands macros:
// the pattern must be a string literal written right here, and the context is always "GameText".
#define GAME_TEXT(context, pattern) pattern

class TText {
 public:
  TText() = default;
  // pattern: a GAME_TEXT literal.
  static TText Of(const char* pattern, std::vector<TText> args = {});
  static TText Plain(std::string literal);
  static TText Number(long long n);

  // The pattern (or the literal) as written, and its arguments.
  const std::string& Pattern() const { return FText; }
  bool Literal() const { return FLiteral; }
  const std::vector<TText>& Args() const { return FArgs; }

  // Every placeholder substituted in one pass, so a "%1" inside an argument stays as it is.
  std::string English() const;
  bool Empty() const { return FText.empty() && FArgs.empty(); }

  // Two texts are the same when they read the same in every language: same patterns, same literals.
  friend bool operator==(const TText&, const TText&) = default;
  friend bool operator==(const TText& text, std::string_view english) { return text.English() == english; }
  friend std::ostream& operator<<(std::ostream& out, const TText& text);

 private:
  std::string FText;
  bool FLiteral = true;
  std::vector<TText> FArgs;
};

// Patterns that join texts, for any language to order and punctuate: "7", "2 and 7", "2, 5 and 7";
// CommaList leaves out the "and" ("2, 6, 7").
TText AndList(const std::vector<TText>& items);
TText CommaList(const std::vector<TText>& items);
