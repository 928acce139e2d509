// Boards written as text, and the dealt puzzle many tests know by heart.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Board.h"

// Whether the digits written become givens: a dealt puzzle's do; a player's digits and an
// answer do not.
enum class TGivens { None, EveryDigit };

// 81 characters row by row, top to bottom; anything but 1..9 ('.', '0') is an empty square, and
// so is every square past the end of a shorter text.
inline TBoard BoardFromRows(std::string_view rows, TGivens givens) {
  TBoard board{};
  for (std::size_t i = 0; i < 81 && i < rows.size(); ++i)
    if (rows[i] >= '1' && rows[i] <= '9')
      board.At(static_cast<int>(i % 9) + 1, static_cast<int>(i / 9) + 1) = {rows[i] - '0',
                                                                            givens == TGivens::EveryDigit};
  return board;
}

// Nine lines of digits, '.' for an empty square; givens are not marked.
inline std::string RowsOf(const TBoard& b) {
  std::string s;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const int v = b.At(col, row).Value;
      s += v == 0 ? '.' : char('0' + v);
    }
    s += '\n';
  }
  return s;
}

// Puzzle 67387906 as dealt with 35..45 holes (level 2, the first game after start-up), and its
// answer.
inline const std::string kPuzzle67387906 =
    "3.7.69.25.....7..99..31.........3.7.64.7....273.5..4.8.7.8..693.6.97.15.5..1.6..7";
inline const std::string kGrid67387906 =
    "317469825456287319928315746285643971641798532739521468172854693863972154594136287";

// A hard puzzle whose first step is a hidden single (5 in box 2, at row 1, column 4), the
// position it reaches by singles where the next step is pointing (8 in box 7 lies in column 2, so
// row 1, column 2 loses 8), and its answer.
inline const std::string kHardPuzzle =
    "......1.......2.5.65...8...........8....2.57.873..54.2..4...6..1.54.3...7.2.56...";
inline const std::string kHardPointingPosition =
    "2..5.91...1...2.5.65.1.8...521..4968..6821573873695412..42176.5165483...7.2956.41";
inline const std::string kHardAnswer =
    "248569137319742856657138294521374968496821573873695412934217685165483729782956341";

// Hard puzzles with their answers that between them need every technique of the step-by-step
// solver, and no search; a remote pair is always seen as simple colouring first.
struct TPuzzleAndAnswer {
  const char* Puzzle;
  const char* Answer;
};
inline const TPuzzleAndAnswer kEveryTechnique[] = {
    {"31..9..52.5.1...43......9...2.......7..5....4149....7...1....2...6...4.949.2...36",
     "314897652957126843682453917528749361763581294149632578831964725276315489495278136"},
    {".........91.....8.......21.2..5...4.39....15...4..3.29452.8..9..7815.......4.....",
     "725831964913624785846975213281596347397248156564713829452387691678159432139462578"},
    {"..7....1..59.....4.........2.5.4...9..613.....4......3...6.....7.13..26.6..2.73..",
     "467923518359861724812475936235746189976138452148592673523619847791384265684257391"},
    {"2..53...1.63..4....1....6...3...8.275.....86..7..4.5......7...6......4.2....8..5.",
     "287536941963814275415297638634958127591723864872641593129475386758369412346182759"},
    {"...91..67.5..8..91...3..8.4.1.......4..827..6.......3.2.5..4...14..3..7.37..61...",
     "834915267657482391921376854712653948493827516586149732265794183149238675378561429"},
    {".6715..8...4.....3.1......6....2.6.1..2...8..1.8.3....2......9.4.....1...5..8234.",
     "367154289524869713819273456795428631632915874148736925276341598483597162951682347"},
    {"3.....7..6983...2..4..2..5......928.9.......1.216......8..1..7..3...8915..5.....2",
     "352491768698357124147826359573149286964782531821635497289514673436278915715963842"},
    {"4......98...38..678..16.32..216.3......2..7.......1...7.8...2...94......26.7.....",
     "436527198152389467879164325921673584345298716687451932718946253594832671263715849"},
};
