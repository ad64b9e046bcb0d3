#include "platform/rtl/Codepage.h"
#include "platform/rtl/FileReplace.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/rtl/Paths.h"

namespace {

[[noreturn]] void Fail(int err) {
  if (err == ELOOP) throw EInOutError(kLinkLoopMessage, 3);
  throw EInOutError(EInOutError::CodeFromErrno(err, true));
}

// What stands at `path` in place of a regular file, refused with its kind named, whether it was
// to be read or replaced.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

[[noreturn]] void NotRegular(const std::string& path, mode_t mode) {
  throw EInOutError(
      "File access denied: " + PathText(path) + " is " + KindOf(mode) + ", not a regular file", 5);
}

// ---- the temporary files alive now, removed when the program ends -------------------------
// A fixed table, so that a signal handler may walk it: a slot is filled, then marked live; the
// handler removes only live ones.
constexpr size_t kSlots = 32;
struct Slot {
  std::atomic<bool> live{false};
  char path[PATH_MAX];
};
Slot slots[kSlots];

void RemoveLeftovers() {
  for (Slot& s : slots)
    if (s.live.load()) ::unlink(s.path);  // async-signal-safe
}

void OnEndSignal(int sig) {
  RemoveLeftovers();
  // The handler was reset to the default on entry: the signal ends the program as it would have.
  ::raise(sig);
}

void InstallCleanup() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit(RemoveLeftovers);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction old {};
      // A handler someone else installed stays theirs.
      if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL ||
          (old.sa_flags & SA_SIGINFO))
        continue;
      struct sigaction sa {};
      sa.sa_handler = OnEndSignal;
      sa.sa_flags = SA_RESETHAND;
      sigemptyset(&sa.sa_mask);
      ::sigaction(sig, &sa, nullptr);
    }
  });
}

// Taking and freeing slots goes one at a time (a printout's file is put in place on a thread of
// its own); only the signal handler reads without the lock.
std::mutex slotsLock;

void Remember(const std::string& path) {
  InstallCleanup();
  if (path.size() >= PATH_MAX) return;
  const std::lock_guard<std::mutex> lock(slotsLock);
  for (Slot& s : slots) {
    if (s.live.load()) continue;
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.live.store(true);
    return;
  }
}

void Forget(const std::string& path) {
  const std::lock_guard<std::mutex> lock(slotsLock);
  for (Slot& s : slots)
    if (s.live.load() && path == s.path) {
      s.live.store(false);
      return;
    }
}

// ---- names -----------------------------------------------------------------------------------

struct Place {
  std::string folder;  // as given to the system ("." for none)
  std::string prefix;  // what comes before the file's name ("" or "folder/")
  std::string name;
};

Place Split(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", "", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(0, slash + 1),
          path.substr(slash + 1)};
}

size_t NameMax(const std::string& folder) {
  const long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return n > 0 ? static_cast<size_t>(n) : NAME_MAX;
}

// `stem` shortened so that stem + tail fits the folder's limit on names.
std::string Fit(const std::string& stem, const std::string& tail, size_t max) {
  return tail.size() >= max ? std::string() : stem.substr(0, max - tail.size());
}

// The nearest of `folder` and the folders above it that is there: itself where it is no folder
// (a file where a folder is named), "" where it is a folder or nothing of the way is there.
std::string NoFolderOnTheWay(const std::string& folder) {
  for (std::string p = folder;; p = Split(p).folder) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : p;
    if (p == "/" || p == ".") return "";
  }
}

// A path whose way holds something that is no folder, refused naming it.
constexpr const char* kNotAFolder = " is not a folder";

[[noreturn]] void TempFailed(int err, const std::string& folder) {
  if (err == ELOOP) throw ETempFileFailed(kLinkLoopMessage, 3, err, folder);
  struct stat st {};
  if (err == ENOENT || err == ENOTDIR) {
    if (const std::string blocking = NoFolderOnTheWay(folder); !blocking.empty())
      throw ETempFileFailed(PathText(blocking) + kNotAFolder, 3, err, folder);
    if (::stat(folder.c_str(), &st) != 0)
      throw ETempFileFailed("The folder " + PathText(folder) + " does not exist", 3, err, folder);
  }
  const int code = EInOutError::CodeFromErrno(err, true);
  throw ETempFileFailed(EInOutError::MessageFor(code), code, err, folder);
}

// The temporary file takes `name` if nothing has it; false with `err` set when it cannot, EEXIST
// among the reasons.
bool TakeIfFree(const std::string& temp, const std::string& name, int& err) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  err = errno;
  if (err != EINVAL && err != ENOSYS) return false;
  // A file system without the exclusive rename: a second link, then the temporary one goes.
  if (::link(temp.c_str(), name.c_str()) == 0) {
    ::unlink(temp.c_str());
    return true;
  }
  err = errno;
  if (err == EEXIST) return false;
  // Nor links (FAT): a rename onto a name that is free as we look.
  struct stat st {};
  if (::lstat(name.c_str(), &st) == 0) {
    err = EEXIST;
    return false;
  }
  if (::rename(temp.c_str(), name.c_str()) == 0) return true;
  err = errno;
  return false;
}

}  // namespace

std::string ReplaceTarget(const std::string& requested, bool followLinks) {
  if (requested.empty() || requested.back() == '/') throw EInOutError(3);
  const std::string target = followLinks ? FollowLinks(requested) : requested;
  // A name the folder cannot hold is refused now, not after a download has been written for it.
  const Place place = Split(target);
  if (place.name.size() > NameMax(place.folder)) Fail(ENAMETOOLONG);
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) NotRegular(target, st.st_mode);
    // A file nobody may write is write-protected: refused even where the rename (or root) could
    // replace it.
    if ((st.st_mode & 0222) == 0) Fail(EACCES);
  } else if (errno == ENOTDIR) {
    // A file where the way names a folder: refused now, named, before a dialog takes the name.
    if (const std::string blocking = NoFolderOnTheWay(place.folder); !blocking.empty())
      throw EInOutError(PathText(blocking) + kNotAFolder, 3);
  }
  return target;
}

TempFile CreateTempFor(const std::string& requested, std::optional<unsigned> mode,
                       bool followLinks) {
  TempFile t;
  t.target = ReplaceTarget(requested, followLinks);
  const Place place = Split(t.target);
  static std::atomic<unsigned> counter{0};
  const std::string tail = ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  t.path = place.prefix + Fit(place.name, tail, NameMax(place.folder)) + tail;
  t.fd =
      ::open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? *mode & 07777 : 0666);
  if (t.fd < 0) TempFailed(errno, place.folder);
  Remember(t.path);
  struct stat old {};
  bool ok = true;
  if (mode)
    ok = ::fchmod(t.fd, *mode & 07777) == 0;  // whatever the umask took away
  else if (::stat(t.target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(t.fd, old.st_mode & 07777);  // the permissions of the file it replaces
  if (!ok) {
    const int err = errno;
    ::close(t.fd);
    DropTemp(t);
    Fail(err);
  }
  return t;
}

void PutInPlace(const TempFile& t) {
  struct stat st {};
  // It may have changed while the file was written (a download takes minutes).
  if (::lstat(t.target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    DropTemp(t);
    NotRegular(t.target, st.st_mode);
  }
  if (::rename(t.path.c_str(), t.target.c_str()) != 0) {
    const int err = errno;
    DropTemp(t);
    Fail(err);
  }
  Forget(t.path);
  // On the disk soon, without holding up the user.
  SyncToDiskLater(t.target);
}

std::string PutBeside(const TempFile& t) {
  int err = 0;
  std::string taken;
  if (TakeIfFree(t.path, t.target, err)) {
    taken = t.target;
  } else if (err == EEXIST) {
    const Place place = Split(t.target);
    const size_t dot = place.name.rfind('.');
    const std::string stem =
        dot == std::string::npos || dot == 0 ? place.name : place.name.substr(0, dot);
    const std::string ext = stem.size() == place.name.size() ? "" : place.name.substr(dot);
    const size_t max = NameMax(place.folder);
    for (int n = 1; n < 1000 && taken.empty() && err == EEXIST; ++n) {
      const std::string tail =
          (n == 1 ? std::string(" (incomplete)") : " (incomplete " + std::to_string(n) + ")") + ext;
      const std::string name = place.prefix + Fit(stem, tail, max) + tail;
      if (TakeIfFree(t.path, name, err)) taken = name;
    }
  }
  if (taken.empty()) {
    DropTemp(t);
    Fail(err);
  }
  Forget(t.path);
  SyncToDiskLater(taken);
  return taken;
}

void DropTemp(const TempFile& t) {
  ::unlink(t.path.c_str());
  Forget(t.path);
}

namespace {

// An open for reading that failed with `err`: the code as EInOutError::CodeFromErrno gives it; a
// file that is not there names the path looked for.
[[noreturn]] void ReadOpenFailed(const std::string& path, int err) {
  if (err == ENOTDIR)
    if (const std::string blocking = NoFolderOnTheWay(Split(path).folder); !blocking.empty())
      throw EInOutError(PathText(blocking) + kNotAFolder, 3);
  const int code = EInOutError::CodeFromErrno(err, false);
  if (code == 2) throw EInOutError(EInOutError::MessageFor(code) + ": " + PathText(path), code);
  throw EInOutError(code);
}

}  // namespace

void RequireRegularFile(const std::string& requested) {
  const std::string path = MapPath(requested);
  struct stat st {};
  if (!path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    NotRegular(path, st.st_mode);
}

int OpenToRead(const std::string& path, std::optional<uintmax_t> maxBytes) {
  // Refused before the open where it can be (opening a device may act on it), and looked at again
  // once open (it may have changed).
  RequireRegularFile(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ReadOpenFailed(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    throw EInOutError(5);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    NotRegular(path, st.st_mode);
  }
  if (maxBytes && static_cast<uintmax_t>(st.st_size) > *maxBytes) {
    ::close(fd);
    throw EFileTooLarge();
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}
