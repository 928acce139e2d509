/*
 * Runs poppler's command-line tools as child processes and captures their standard output, then
 * turns that output into values the tests compare: word boxes from pdftotext -bbox, lines gathered
 * from those boxes, and RGB pixels from the P6 files that pdftoppm or pdfimages write.
 * TScratchFolder makes a fresh temporary folder the process's working folder for its lifetime, so
 * relative names such as Puzzle.pdf, and files the tools write, land inside it. Its destructor
 * restores the old working folder and removes the folder with its contents. ReadFile and WriteFile
 * move whole files as raw bytes.
 */
#include "PdfReadBack.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

// Handed to posix_spawnp so each tool runs with the test's own environment.
extern char** environ;

TCommandResult RunCommand(const std::vector<std::string>& argv) {
  TCommandResult result;
  int pipeFds[2];
  // When the pipe cannot be made, the result keeps ExitCode -1 and empty Output.
  if (pipe(pipeFds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output goes into the pipe; its standard error stays the test's.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  // The strings in argv outlive the spawn, so pointing at their buffers suffices; the cast only
  // fits the C signature.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end, or read would never see end of file once the child exits;
  // after a failed spawn it sees end of file at once.
  close(pipeFds[1]);
  char buffer[65536];
  ssize_t got;
  // Reading to end of file before waiting keeps a child with large output from blocking on a full
  // pipe; interrupted reads are retried.
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
    if (got > 0)
      result.Output.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR)
      break;
  }
  close(pipeFds[0]);
  if (spawned != 0) return result;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal counts as -1, like one that never started.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<TWordBox> ReadWords(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  // -f and -l both name the page so only it is read, and "-" sends the HTML to standard output.
  const TCommandResult html = RunCommand({"pdftotext", "-bbox", "-f", number, "-l", number, pdf, "-"});
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::vector<TWordBox> words;
  for (auto it = std::sregex_iterator(html.Output.begin(), html.Output.end(), word);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // Text is kept as written in the HTML, with no entity decoding; coordinates are points.
    words.push_back({m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                     std::stod(m[4].str())});
  }
  return words;
}

TWordBox LineNear(const std::vector<TWordBox>& words, double top) {
  // The box starts inverted so the first matching word sets it; with no word within a point the
  // result is empty text and this inverted box.
  TWordBox line{"", 1e9, 1e9, -1e9, -1e9};
  for (const TWordBox& w : words) {
    if (std::abs(w.YMin - top) > 1) continue;
    line.Text += (line.Text.empty() ? "" : " ") + w.Text;
    line.XMin = std::min(line.XMin, w.XMin), line.YMin = std::min(line.YMin, w.YMin);
    line.XMax = std::max(line.XMax, w.XMax), line.YMax = std::max(line.YMax, w.YMax);
  }
  return line;
}

TRgbImage ReadPpm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  TRgbImage image;
  in >> magic >> image.Width >> image.Height >> maxValue;
  in.get();  // the one whitespace byte before the samples
  // Only an 8-bit P6 header passes; anything else throws.
  if (!in || magic != "P6" || maxValue != 255)
    throw std::runtime_error("not an 8-bit P6 file: " + file.string());
  image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height * 3);
  // Exactly Width × Height × 3 bytes must follow the header, or it throws.
  in.read(reinterpret_cast<char*>(image.Pixels.data()), static_cast<std::streamsize>(image.Pixels.size()));
  if (!in) throw std::runtime_error("short PPM file: " + file.string());
  return image;
}

std::string ReadFile(const std::filesystem::path& file) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  // The file is truncated first and closed when the statement ends.
  std::ofstream(file, std::ios::binary) << bytes;
}

TScratchFolder::TScratchFolder() : FOldWorkingFolder(std::filesystem::current_path()) {
  // mkdtemp replaces the Xs in place, so the name needs a writable buffer.
  std::string name = (std::filesystem::temp_directory_path() / "olvane-print-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  FPath = name;
  std::filesystem::current_path(FPath);
}

TScratchFolder::~TScratchFolder() {
  // The working folder moves back first, so the folder being removed is not the current one.
  std::filesystem::current_path(FOldWorkingFolder);
  std::error_code ignored;
  // Folders a test made read-only must be writable again before they can be removed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FPath, ignored))
    if (entry.is_directory()) chmod(entry.path().c_str(), 0755);
  // The folder itself is not among the iterator's entries.
  chmod(FPath.c_str(), 0755);
  std::filesystem::remove_all(FPath, ignored);
}

std::vector<std::string> TScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FPath))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TRgbImage BoardLikePicture() {
  TRgbImage picture{399, 399, {}};
  picture.Pixels.reserve(399 * 399 * 3);
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) {
      // Every channel stays below 200, so no pixel comes near white, which the placement test
      // relies on.
      picture.Pixels.push_back(static_cast<uint8_t>((x * 7 + y) % 200));
      picture.Pixels.push_back(static_cast<uint8_t>((y * 13 + x * 3) % 200));
      picture.Pixels.push_back(static_cast<uint8_t>((x * y) % 200));
    }
  return picture;
}
