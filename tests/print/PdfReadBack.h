#pragma once

// Reading written sheets back through poppler's command-line tools, plus a scratch working folder.

#include <filesystem>
#include <string>
#include <vector>

#include "PdfEngine.h"

struct TCommandResult {
  int ExitCode = -1;
  std::string Output;  // standard output
};
// Runs argv[0] from PATH with no shell and waits for it.
TCommandResult RunCommand(const std::vector<std::string>& argv);

struct TWordBox {
  std::string Text;
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;  // points, y downward
};
// Words of one page (the first by default) as `pdftotext -bbox` reports them.
std::vector<TWordBox> ReadWords(const std::string& pdf, int page = 1);
// The box around the words whose top lies within 1 point of `top`.
TWordBox LineNear(const std::vector<TWordBox>& words, double top);

// A binary PPM (P6) file.
TRgbImage ReadPpm(const std::filesystem::path& file);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

// A fresh folder that is the working folder for the object's life.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::vector<std::string> Entries() const;  // names in the folder, sorted

 private:
  std::filesystem::path FPath, FOldWorkingFolder;
};

// A 399 x 399 picture with every pixel different from its neighbours and none of them near white.
TRgbImage BoardLikePicture();
