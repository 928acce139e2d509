#include "PdfEngine.h"

#include <hpdf.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include "FileIo.h"

namespace {

constexpr double kPointsPerUnit = 0.75;  // a page unit is 1/96 inch, a point 1/72
constexpr HPDF_REAL kFontSize = 8;       // the window's 11-pixel text
constexpr const char* kFontName = "Helvetica";
constexpr const char* kEncoding = "WinAnsiEncoding";

struct TLibharuError {
  HPDF_STATUS Code = HPDF_OK;
  HPDF_STATUS Detail = 0;
};

// libharu calls this and then returns the error code; we only note the first error.
void NoteError(HPDF_STATUS code, HPDF_STATUS detail, void* userData) {
  auto* error = static_cast<TLibharuError*>(userData);
  if (error->Code == HPDF_OK) *error = {code, detail};
}

// Plain words for the player; libharu's codes mean nothing to them.
std::string LibharuErrorText(const TLibharuError& error) {
  switch (error.Code) {
    case HPDF_FAILD_TO_ALLOC_MEM:
      return "Not enough memory to make the PDF sheet";
    case HPDF_STRING_OUT_OF_RANGE:
      return "Text is too long for the PDF sheet";
    case HPDF_ZLIB_ERROR:
      return "The board picture could not be compressed";
    default:
      return "The PDF sheet could not be made";
  }
}

std::string AbsolutePath(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) return {};
  return std::string(folder) + "/" + name;
}

}  // namespace

struct TPdfEngine::TState {
  TLibharuError Error;
  HPDF_Doc Doc = nullptr;
  HPDF_Page Page = nullptr;
  HPDF_Font Font = nullptr;
  double PageHeightPt = 0;
  TFileReplacement Output;  // the sheet's file, replaced only once the whole document is written
  std::string TargetPath;
  std::string Failure;  // why the current (or last) document ended without a sheet

  // A second, page-less document used only for measuring while no sheet is open.
  TLibharuError MeasureError;
  HPDF_Doc MeasureDoc = nullptr;
  HPDF_Font MeasureFont = nullptr;

  ~TState() {
    Abandon();
    if (MeasureDoc) HPDF_Free(MeasureDoc);
  }

  bool IsOpen() const { return Doc != nullptr; }

  void Abandon() {
    if (Doc) HPDF_Free(Doc);
    Doc = nullptr, Page = nullptr, Font = nullptr;
    Output.Abandon();
  }

  void Fail(std::string text) {
    Abandon();
    Failure = std::move(text);
  }

  // Checks libharu's state after a call; a failed call ends the document.
  bool Check(bool ok) {
    if (ok && Error.Code == HPDF_OK) return true;
    if (Error.Code == HPDF_OK) Error.Code = HPDF_GetError(Doc);
    Fail(LibharuErrorText(Error));
    return false;
  }
};

TPdfEngine::TPdfEngine() : FState(std::make_unique<TState>()) {}
TPdfEngine::~TPdfEngine() = default;

bool TPdfEngine::StartDocument(std::string& error) {
  TState& s = *FState;
  s.Abandon();
  s.Failure.clear();
  s.Error = {};

  const double widthPt = Page.Width * kPointsPerUnit, heightPt = Page.Height * kPointsPerUnit;
  // libharu's own limits for a page side, in points.
  if (!(widthPt >= 3 && widthPt <= 14400 && heightPt >= 3 && heightPt <= 14400)) {
    s.Fail("The page size is out of range");
    error = s.Failure;
    return false;
  }

  // The output file must be creatable now, not only when the sheet is finished: a folder in its place, a
  // missing or read-only folder, or a read-only older sheet all end the document here.
  s.TargetPath = AbsolutePath(FileName);
  if (s.TargetPath.empty() || !s.Output.Begin(s.TargetPath)) {
    s.Fail(kPdfCreateError);
    error = s.Failure;
    return false;
  }

  s.Doc = HPDF_New(NoteError, &s.Error);
  if (!s.Doc) {
    s.Fail(LibharuErrorText({HPDF_FAILD_TO_ALLOC_MEM, 0}));
    error = s.Failure;
    return false;
  }
  s.PageHeightPt = heightPt;
  const bool ok = s.Check(HPDF_SetCompressionMode(s.Doc, HPDF_COMP_ALL) == HPDF_OK) &&
                  s.Check(HPDF_SetViewerPreference(s.Doc, HPDF_FIT_WINDOW) == HPDF_OK) &&
                  s.Check((s.Page = HPDF_AddPage(s.Doc)) != nullptr) &&
                  s.Check(HPDF_Page_SetWidth(s.Page, static_cast<HPDF_REAL>(widthPt)) == HPDF_OK) &&
                  s.Check(HPDF_Page_SetHeight(s.Page, static_cast<HPDF_REAL>(heightPt)) == HPDF_OK) &&
                  s.Check((s.Font = HPDF_GetFont(s.Doc, kFontName, kEncoding)) != nullptr);
  if (!ok) error = s.Failure;
  return ok;
}

double TPdfEngine::MeasureText(const std::string& text) {
  TState& s = *FState;
  const std::string bytes = Utf8ToCp1252(text);
  if (bytes.empty()) return 0;
  HPDF_Font font = s.Font;
  if (!font) {
    if (!s.MeasureDoc) {
      s.MeasureDoc = HPDF_New(NoteError, &s.MeasureError);
      if (s.MeasureDoc) s.MeasureFont = HPDF_GetFont(s.MeasureDoc, kFontName, kEncoding);
    }
    font = s.MeasureFont;
    if (!font) return 0;
  }
  const HPDF_TextWidth width =
      HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(bytes.data()), bytes.size());
  return width.width * kFontSize / 1000.0 / kPointsPerUnit;
}

void TPdfEngine::PutText(double x, double y, const std::string& text) {
  TState& s = *FState;
  if (!s.IsOpen()) return;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    s.Fail("Text could not be placed: its position is not a number");
    return;
  }
  const std::string bytes = Utf8ToCp1252(text);
  if (bytes.empty()) return;
  // y names the top of the font's ascent, which is where text extraction puts the top of the line;
  // the baseline lies one ascent (718/1000 em in Helvetica) below it.
  const double ascentPt = HPDF_Font_GetAscent(s.Font) * kFontSize / 1000.0;
  const double baseline = s.PageHeightPt - y * kPointsPerUnit - ascentPt;
  s.Check(HPDF_Page_BeginText(s.Page) == HPDF_OK) &&
      s.Check(HPDF_Page_SetFontAndSize(s.Page, s.Font, kFontSize) == HPDF_OK) &&
      s.Check(HPDF_Page_TextOut(s.Page, static_cast<HPDF_REAL>(x * kPointsPerUnit),
                                static_cast<HPDF_REAL>(baseline), bytes.c_str()) == HPDF_OK) &&
      s.Check(HPDF_Page_EndText(s.Page) == HPDF_OK);
}

void TPdfEngine::PutPicture(double x, double y, const TRgbImage& picture) {
  TState& s = *FState;
  if (!s.IsOpen()) return;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    s.Fail("Picture could not be placed: its position is not a number");
    return;
  }
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height) * 3) {
    s.Fail("Picture could not be placed: its size does not match its pixels");
    return;
  }
  HPDF_Image image = HPDF_LoadRawImageFromMem(s.Doc, picture.Pixels.data(), picture.Width, picture.Height,
                                              HPDF_CS_DEVICE_RGB, 8);
  if (!s.Check(image != nullptr)) return;
  const double widthPt = picture.Width * kPointsPerUnit, heightPt = picture.Height * kPointsPerUnit;
  const double bottom = s.PageHeightPt - y * kPointsPerUnit - heightPt;
  s.Check(HPDF_Page_DrawImage(s.Page, image, static_cast<HPDF_REAL>(x * kPointsPerUnit),
                              static_cast<HPDF_REAL>(bottom), static_cast<HPDF_REAL>(widthPt),
                              static_cast<HPDF_REAL>(heightPt)) == HPDF_OK);
}

bool TPdfEngine::FinishDocument(std::string& error) {
  TState& s = *FState;
  if (!s.IsOpen()) {
    error = s.Failure.empty() ? "No document is open" : s.Failure;
    return false;
  }
  // The viewer preference raises libharu's header version; the sheet uses nothing beyond PDF 1.4.
  s.Doc->pdf_version = HPDF_VER_14;
  // The document is made in memory and written by our own checked writes: libharu's file output does
  // not check its final flush, so a full disk would pass for a finished sheet.
  if (!s.Check(HPDF_SaveToStream(s.Doc) == HPDF_OK) || !s.Check(HPDF_ResetStream(s.Doc) == HPDF_OK)) {
    error = s.Failure;
    return false;
  }
  const HPDF_UINT32 expected = HPDF_GetStreamSize(s.Doc);
  HPDF_UINT32 total = 0;
  for (;;) {
    HPDF_BYTE chunk[16384];
    HPDF_UINT32 got = sizeof chunk;
    const HPDF_STATUS status = HPDF_ReadFromStream(s.Doc, chunk, &got);
    s.Output.Sink().Write(std::string_view(reinterpret_cast<const char*>(chunk), got));
    total += got;
    if (status == HPDF_STREAM_EOF) break;
    if (!s.Check(status == HPDF_OK && got > 0)) {
      error = s.Failure;
      return false;
    }
  }
  s.Error = {};  // the end of the stream is reported as an error too
  if (total != expected) {
    s.Fail("The PDF sheet could not be made");
    error = s.Failure;
    return false;
  }
  if (!s.Output.Commit()) {
    s.Fail(s.Output.FailedStep() == TReplaceStep::Write
               ? std::string("File could not be written: ") + std::strerror(s.Output.Error())
               : kPdfCreateError);
    error = s.Failure;
    return false;
  }
  s.Abandon();  // the document is done; nothing left to remove
  if (FOpenFile) FOpenFile(s.TargetPath);
  return true;
}
