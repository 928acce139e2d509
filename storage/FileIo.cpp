#include "FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

std::atomic<unsigned> gTempCounter{0};

constexpr std::string_view kTempMark = ".tmp";

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote name as a temporary for targetName: "<target>.tmp-<pid>-<n>", or
// "<target>.tmp<pid>-<n>" as the sheet's temporaries were once named. 0 for any other name.
long TemporaryOwner(std::string_view targetName, std::string_view name) {
  if (name.size() <= targetName.size() + kTempMark.size() || name.substr(0, targetName.size()) != targetName)
    return 0;
  name.remove_prefix(targetName.size());
  if (name.substr(0, kTempMark.size()) != kTempMark) return 0;
  name.remove_prefix(kTempMark.size());
  if (name.front() == '-') name.remove_prefix(1);
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) || !AllDigits(name.substr(dash + 1)))
    return 0;
  return std::stol(std::string(name.substr(0, dash)));
}

// A temporary of a process killed while it wrote would otherwise stay forever. Only those whose
// owner no longer runs go: a live owner, ours included, may still be writing.
void RemoveStaleTemporaries(const std::string& target) {
  DIR* folder = ::opendir(FolderOf(target).c_str());
  if (!folder) return;
  const std::string targetName = NameOf(target);
  const long self = ::getpid();
  while (const dirent* entry = ::readdir(folder)) {
    const long owner = TemporaryOwner(targetName, entry->d_name);
    if (owner <= 0 || owner > INT_MAX || owner == self || ::kill(static_cast<pid_t>(owner), 0) == 0 ||
        errno != ESRCH)
      continue;
    struct stat info;
    if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      (void)::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

// A fresh name beside target; O_EXCL guarantees no one else's file is reused.
int CreateTemporary(const std::string& target, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target + std::string(kTempMark) + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(gTempCounter++);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncFolderOf(const std::string& target) {
  const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);  // best effort: the rename itself has already happened
  ::close(fd);
}

class TDiscardSink final : public TByteSink {
 public:
  void Write(std::string_view) override {}
};

}  // namespace

TFileCalls& FileCalls() {
  static TFileCalls calls{::write, ::fsync, ::close, ::rename};
  return calls;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes through a fixed buffer; after the first failure it only keeps saying so.
class TFileReplacement::TSink final : public TByteSink {
 public:
  explicit TSink(int fd) : FFd(fd) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty() && FError == 0) {
      if (FUsed == sizeof FBuffer) Drain();
      const size_t n = std::min(bytes.size(), sizeof FBuffer - FUsed);
      std::memcpy(FBuffer + FUsed, bytes.data(), n);
      FUsed += n;
      bytes.remove_prefix(n);
    }
  }

  // The error number of the first failed write, or 0.
  int Flush() {
    Drain();
    return FError;
  }

 private:
  void Drain() {
    size_t done = 0;
    while (FError == 0 && done < FUsed) {
      const ssize_t n = FileCalls().Write(FFd, FBuffer + done, FUsed - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        FError = n < 0 ? errno : EIO;
        break;
      }
      done += static_cast<size_t>(n);  // a short write goes on, and the next one says why
    }
    FUsed = 0;
  }

  int FFd;
  int FError = 0;
  size_t FUsed = 0;
  char FBuffer[16384];
};

bool TMemorySource::Read(uint8_t* buffer, size_t capacity, size_t& got) {
  got = std::min(capacity, FBytes.size() - FPos);
  if (got == 0) return true;  // an empty view may have no data pointer at all
  std::memcpy(buffer, FBytes.data() + FPos, got);
  FPos += got;
  return true;
}

bool TBoundedSource::Read(uint8_t* buffer, size_t capacity, size_t& got) {
  got = 0;
  if (FLeft == 0) {
    // One byte more than the limit tells a file that is too large from one that ends there.
    if (FExceeded) return true;
    uint8_t probe;
    if (!FInner.Read(&probe, 1, got)) return false;
    FExceeded = got > 0;
    got = 0;
    return true;
  }
  if (!FInner.Read(buffer, static_cast<size_t>(std::min<uint64_t>(capacity, FLeft)), got)) return false;
  FLeft -= got;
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

uint64_t TFileSource::Size() const {
  struct stat info;
  return FFd >= 0 && ::fstat(FFd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

bool ResolveLinks(const std::string& path, std::string& target) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = current;  // a missing file is the one to create
      return true;
    }
    char link[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
    if (n < 0) return false;
    if (static_cast<size_t>(n) == sizeof link) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string next(link, static_cast<size_t>(n));
    current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
  }
  errno = ELOOP;
  return false;
}

bool SetAsideAsDamaged(const std::string& path) {
  std::string target;
  if (!ResolveLinks(path, target)) return false;
  return ::rename(target.c_str(), (target + ".damaged").c_str()) == 0;
}

TFileReplacement::TFileReplacement() = default;

TFileReplacement::~TFileReplacement() {
  Abandon();
}

bool TFileReplacement::Fail(TReplaceStep step, int error) {
  if (FFailedStep == TReplaceStep::None) {
    FFailedStep = step;
    FError = error;
  }
  Abandon();
  return false;
}

void TFileReplacement::Abandon() {
  FSink.reset();
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  if (!FTempPath.empty()) ::unlink(FTempPath.c_str());
  FTempPath.clear();
}

bool TFileReplacement::Begin(const std::string& path) {
  Abandon();
  FFailedStep = TReplaceStep::None;
  FError = 0;
  FTarget.clear();
  if (!ResolveLinks(path, FTarget)) return Fail(TReplaceStep::Begin, errno);

  struct stat old;
  const bool exists = ::stat(FTarget.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(TReplaceStep::Begin, errno);
  if (exists && !S_ISREG(old.st_mode))
    return Fail(TReplaceStep::Begin, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
  // The rename only needs the folder's permission; the file's own says whether it may change.
  if (exists && ::faccessat(AT_FDCWD, FTarget.c_str(), W_OK, AT_EACCESS) != 0)
    return Fail(TReplaceStep::Begin, errno);

  RemoveStaleTemporaries(FTarget);
  FFd = CreateTemporary(FTarget, FTempPath);
  if (FFd < 0) {
    FTempPath.clear();
    return Fail(TReplaceStep::Begin, errno);
  }
  if (exists) {
    // The new file takes the old one's place, owner and permissions included, where we may.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) (void)::fchown(FFd, old.st_uid, old.st_gid);
    (void)::fchmod(FFd, old.st_mode & 07777);
  }
  FSink = std::make_unique<TSink>(FFd);
  return true;
}

TByteSink& TFileReplacement::Sink() {
  static TDiscardSink nowhere;
  if (FSink) return *FSink;
  return nowhere;
}

bool TFileReplacement::Commit() {
  if (FFd < 0 || !FSink) return Fail(TReplaceStep::Begin, EBADF);
  if (const int error = FSink->Flush()) return Fail(TReplaceStep::Write, error);
  if (FileCalls().Fsync(FFd) != 0) return Fail(TReplaceStep::Write, errno);
  const int fd = FFd;
  FFd = -1;
  if (FileCalls().Close(fd) != 0) return Fail(TReplaceStep::Write, errno);
  if (FileCalls().Rename(FTempPath.c_str(), FTarget.c_str()) != 0) return Fail(TReplaceStep::Rename, errno);
  FTempPath.clear();
  FSink.reset();
  SyncFolderOf(FTarget);
  return true;
}

bool ReplaceFile(const std::string& path, const std::function<bool(TByteSink&)>& produce) {
  TFileReplacement replacement;
  if (!replacement.Begin(path)) return false;
  if (!produce(replacement.Sink())) return false;  // the destructor drops the temporary
  return replacement.Commit();
}
