#include "PdfEngine.h"

#include <fcntl.h>
#include <hpdf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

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

std::string LibharuErrorText(const TLibharuError& error) {
  switch (error.Code) {
    case HPDF_FAILD_TO_ALLOC_MEM:
      return "Not enough memory to make the PDF sheet";
    case HPDF_FILE_OPEN_ERROR:
      return kPdfCreateError;
    case HPDF_FILE_IO_ERROR:
      return "File could not be written";
    case HPDF_STRING_OUT_OF_RANGE:
      return "Text is too long for the PDF sheet";
    default: {
      char text[96];
      std::snprintf(text, sizeof text, "The PDF writer failed (error 0x%04X, detail %u)",
                    static_cast<unsigned>(error.Code), static_cast<unsigned>(error.Detail));
      return text;
    }
  }
}

std::string SystemErrorText(const char* what, int errorNumber) {
  return std::string(what) + ": " + std::strerror(errorNumber);
}

std::string AbsolutePath(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) return {};
  return std::string(folder) + "/" + name;
}

// Opens a fresh temporary file beside the target, so the finished sheet can be renamed over the old one.
int CreateTempBeside(const std::string& target, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

struct TPdfEngine::TState {
  TLibharuError Error;
  HPDF_Doc Doc = nullptr;
  HPDF_Page Page = nullptr;
  HPDF_Font Font = nullptr;
  double PageHeightPt = 0;
  int TempFd = -1;
  std::string TempPath, TargetPath;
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
    if (TempFd >= 0) close(TempFd);
    TempFd = -1;
    if (!TempPath.empty()) unlink(TempPath.c_str());
    TempPath.clear();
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
  struct stat info {};
  const bool exists = !s.TargetPath.empty() && lstat(s.TargetPath.c_str(), &info) == 0;
  if (s.TargetPath.empty() || (exists && S_ISDIR(info.st_mode)) ||
      (exists && S_ISREG(info.st_mode) && access(s.TargetPath.c_str(), W_OK) != 0) ||
      (s.TempFd = CreateTempBeside(s.TargetPath, s.TempPath)) < 0) {
    s.TempPath.clear();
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
  if (!s.Check(HPDF_SaveToFile(s.Doc, s.TempPath.c_str()) == HPDF_OK)) {
    error = s.Failure;
    return false;
  }
  if (fsync(s.TempFd) != 0) {
    s.Fail(SystemErrorText("File could not be written", errno));
    error = s.Failure;
    return false;
  }
  const int closed = close(s.TempFd);
  s.TempFd = -1;
  if (closed != 0) {
    s.Fail(SystemErrorText("File could not be written", errno));
    error = s.Failure;
    return false;
  }
  if (rename(s.TempPath.c_str(), s.TargetPath.c_str()) != 0) {
    s.Fail(kPdfCreateError);
    error = s.Failure;
    return false;
  }
  s.TempPath.clear();
  s.Abandon();  // the document is done; nothing left to remove
  if (FOpenFile) FOpenFile(s.TargetPath);
  return true;
}
