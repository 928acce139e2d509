#include "FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Writes through a fixed buffer; after the first failure it only keeps saying so.
class TFdSink final : public TByteSink {
 public:
  explicit TFdSink(int fd) : FFd(fd) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty() && FOk) {
      if (FUsed == sizeof FBuffer) Drain();
      const size_t n = std::min(bytes.size(), sizeof FBuffer - FUsed);
      std::memcpy(FBuffer + FUsed, bytes.data(), n);
      FUsed += n;
      bytes.remove_prefix(n);
    }
  }

  bool Flush() {
    Drain();
    return FOk;
  }

 private:
  void Drain() {
    size_t done = 0;
    while (FOk && done < FUsed) {
      const ssize_t n = ::write(FFd, FBuffer + done, FUsed - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        FOk = false;
        break;
      }
      done += static_cast<size_t>(n);
    }
    FUsed = 0;
  }

  int FFd;
  bool FOk = true;
  size_t FUsed = 0;
  char FBuffer[16384];
};

std::atomic<unsigned> gTempCounter{0};

// A fresh name beside target; O_EXCL guarantees no one else's file is reused.
int CreateTemporary(const std::string& target, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(gTempCounter++);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncFolderOf(const std::string& target) {
  std::string folder = std::filesystem::path(target).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);  // best effort: the rename itself has already happened
  ::close(fd);
}

}  // namespace

bool TMemorySource::Read(uint8_t* buffer, size_t capacity, size_t& got) {
  got = std::min(capacity, FBytes.size() - FPos);
  std::memcpy(buffer, FBytes.data() + FPos, got);
  FPos += got;
  return true;
}

TFileSource::~TFileSource() {
  if (FFd >= 0) ::close(FFd);
}

TOpenStatus TFileSource::Open(const std::string& path) {
  if (FFd >= 0) ::close(FFd);
  FFd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (FFd < 0) return errno == ENOENT || errno == ENOTDIR ? TOpenStatus::Missing : TOpenStatus::Failed;
  struct stat info;
  TOpenStatus status = TOpenStatus::Opened;
  if (::fstat(FFd, &info) != 0)
    status = TOpenStatus::Failed;
  else if (S_ISDIR(info.st_mode))
    status = TOpenStatus::Directory;
  else if (!S_ISREG(info.st_mode))
    status = TOpenStatus::NotRegular;
  if (status != TOpenStatus::Opened) {
    ::close(FFd);
    FFd = -1;
  }
  return status;
}

bool TFileSource::Read(uint8_t* buffer, size_t capacity, size_t& got) {
  got = 0;
  if (FFd < 0) return false;
  for (;;) {
    const ssize_t n = ::read(FFd, buffer, capacity);
    if (n >= 0) {
      got = static_cast<size_t>(n);
      return true;
    }
    if (errno != EINTR) return false;
  }
}

bool ReplaceFile(const std::string& path, const std::function<bool(TByteSink&)>& produce) {
  std::error_code ec;
  std::string target = path;
  if (std::filesystem::is_symlink(path, ec)) {
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) target = resolved.string();
  }

  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;

  std::string tempPath;
  const int fd = CreateTemporary(target, tempPath);
  if (fd < 0) return false;
  if (exists) (void)::fchmod(fd, old.st_mode & 07777);  // a replaced file keeps its permissions

  TFdSink sink(fd);
  bool ok = produce(sink);
  ok = sink.Flush() && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tempPath.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}
