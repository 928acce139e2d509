#include "PuzzleSheet.h"

namespace {

// Measured, then placed half its width left of the page's middle; in float, as the sheet always was,
// so the file stays the same to the byte.
void PutCentred(TPdfEngine& pdf, const std::string& text, float y) {
  const float w = static_cast<float>(pdf.MeasureText(text));
  const float x = static_cast<float>(pdf.Page.Width) / 2 - w / 2;
  pdf.PutText(x, y, text);
}

}  // namespace

std::string SheetTitle(int32_t number, bool entered) {
  return entered ? "Entered puzzle" : "Puzzle number " + std::to_string(number);
}

bool WritePuzzleSheet(TPdfEngine& pdf, const std::string& title, const std::string& footer,
                      const TRgbImage& picture, std::string& error) {
  if (!pdf.StartDocument(error)) return false;
  const float w = static_cast<float>(pdf.Page.Width), h = static_cast<float>(pdf.Page.Height);
  PutCentred(pdf, title, 75);
  pdf.PutPicture(w / 4, h / 5, picture);
  PutCentred(pdf, footer, h - 100);
  return pdf.FinishDocument(error);
}
