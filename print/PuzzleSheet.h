// The puzzle sheet: one page with the puzzle's title, the board's picture and the footer.
#pragma once

#include <cstdint>
#include <string>

#include "PdfEngine.h"

inline constexpr const char* kSheetFooter = "Olvane 9x9 Puzzle";

// "Puzzle number 67387906", or "Entered puzzle" for one from elsewhere. English in every language:
// the sheet's fonts have no Chinese.
std::string SheetTitle(int32_t number, bool entered);

// Writes the sheet to pdf.FileName: the title centred near the top, the picture a quarter of the
// page in and a fifth down, the footer centred near the bottom. False with error set when the file
// could not be written.
bool WritePuzzleSheet(TPdfEngine& pdf, const std::string& title, const std::string& footer,
                      const TRgbImage& picture, std::string& error);
