#pragma once

// The one-page puzzle sheet, written with libharu. No Qt here: the window turns the results into messages.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DefaultViewer.h"
#include "TextEncoding.h"

struct TRgbImage {  // 8-bit RGB, rows top to bottom, 3 bytes a pixel, no padding
  int Width = 0, Height = 0;
  std::vector<uint8_t> Pixels;
};

struct TPageSize {  // page units (1/96 inch): A4 portrait, 601.02 x 850.0104 points
  double Width = 801.36;
  double Height = 1133.3472;
};

inline constexpr const char* kPdfCreateError =
    "File could not be created!\r\n\r\nPossible cause: It could be in use by some other application";

// Positions are in page units from the page's top-left corner, y downward, and name the top-left corner of
// what is placed. Text is Helvetica 8 pt (WinAnsiEncoding), black. Nothing here throws: a failure ends the
// document, leaves no sheet behind and comes back as error text from StartDocument or FinishDocument.
class TPdfEngine {
 public:
  TPdfEngine();
  ~TPdfEngine();
  TPdfEngine(const TPdfEngine&) = delete;
  TPdfEngine& operator=(const TPdfEngine&) = delete;

  TPageSize Page;
  std::string FileName = "Puzzle.pdf";  // relative: the current working folder
  std::function<void(const std::string& path)>
      FOpenFile;  // gets the finished file's absolute path; empty = open nothing

  // Starts a new document with its one page and makes sure the output file can be created (an open document
  // is abandoned first). False + error text: no document, nothing will be written or opened.
  bool StartDocument(std::string& error);
  // Width of the text in page units; works with or without an open document; 0 for "".
  double MeasureText(const std::string& text);  // UTF-8 in
  void PutText(double x, double y, const std::string& text);
  void PutPicture(double x, double y, const TRgbImage& picture);  // one page unit per pixel, lossless
  // Writes the file (temporary file renamed over the old sheet), closes it, then hands it to FOpenFile.
  // False + error text when no document is open or any step of this document failed; nothing is opened then.
  bool FinishDocument(std::string& error);

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};
