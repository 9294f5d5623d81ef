/*
 * Replaces a file by writing its new content to a temporary neighbour, flushing that, optionally
 * keeping the old file under another name, and renaming the neighbour into place. A failed step
 * leaves its reason in a per-thread string and skips the later ones, and the temporary file is
 * then removed. A test hook, shared by all threads, is called before each numbered step.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace plat {

namespace {

ReplaceStepHook g_hook = nullptr;
thread_local std::string g_lastError;

// Reads errno, so it must run straight after the failing call, before anything else can change it.
// Returning false lets callers chain it with ||.
bool Fail(const std::string& what) {
  g_lastError = what + ": " + std::strerror(errno);
  return false;
}

class Steps {
 public:
  // With two pieces and a keep name the numbers are 0 create, 1 and 2 write, 3 flush, 4 keep, 5
  // rename, 6 folder sync; without a keep name the later ones move down by one.
  void Next() {
    if (g_hook) g_hook(step_);
    ++step_;
  }

 private:
  int step_ = 0;
};

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal before any byte was written is no failure; a short write simply continues from
    // `done`.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

std::string FolderOf(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// The rename is durable only once the folder's entry is on the disk too.
void SyncFolder(const std::string& hostPath) {
  const int fd = ::open(FolderOf(hostPath).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool KeepExisting(const std::string& hostPath, const std::string& keepAs) {
  if (HostPathKind(hostPath) == PathKind::Missing) return true;
  // link() refuses an existing name, so an earlier kept file has to go first.
  if (HostPathKind(keepAs) == PathKind::RegularFile) ::unlink(keepAs.c_str());
  if (::link(hostPath.c_str(), keepAs.c_str()) == 0) return true;
  // No hard links here (or a folder in the way): move it aside instead.
  return ::rename(hostPath.c_str(), keepAs.c_str()) == 0;
}

}  // namespace

PathKind HostPathKind(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) {
    const int error = errno;
    const bool absent = error == ENOENT || error == ENOTDIR;
    // A dangling link or a name we may not look at still stands in the way.
    return absent && ::lstat(hostPath.c_str(), &st) != 0 ? PathKind::Missing : PathKind::Other;
  }
  return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

bool MakeHostDirectories(const std::string& hostPath) {
  std::error_code ec;
  std::filesystem::create_directories(hostPath, ec);
  // The folder's presence decides, since create_directories also reports false when there was
  // nothing to create.
  return std::filesystem::is_directory(hostPath, ec);
}

bool ReplaceFileAtomically(const std::string& hostPath, const std::vector<std::vector<uint8_t>>& pieces,
                           const std::string& keepExistingAs) {
  Steps steps;
  g_lastError.clear();
  // A file its owner made read-only is not replaced behind their back, although
  // the folder would allow the rename.
  struct stat st {};
  // The mode bits are tested apart from access(), which lets root write even a file of mode 0444.
  const bool readOnly = ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(hostPath.c_str(), W_OK) != 0);
  if (readOnly) {
    errno = EACCES;
    return Fail("the file is read-only");
  }
  const std::string temp = hostPath + ".tmp";
  steps.Next();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail("cannot create " + temp);
  bool ok = true;
  for (const std::vector<uint8_t>& piece : pieces) {
    steps.Next();
    if (!(ok = WriteAll(fd, piece))) {
      Fail("cannot write " + temp);
      break;
    }
  }
  if (ok) {
    steps.Next();
    ok = ::fsync(fd) == 0 || Fail("cannot flush " + temp);
  }
  // close() stands first so that the descriptor is released even after a failed write.
  ok = (::close(fd) == 0 || Fail("cannot close " + temp)) && ok;
  if (ok && !keepExistingAs.empty()) {
    steps.Next();
    ok = KeepExisting(hostPath, keepExistingAs) || Fail("cannot keep the old file as " + keepExistingAs);
  }
  if (ok) {
    steps.Next();
    ok = ::rename(temp.c_str(), hostPath.c_str()) == 0 || Fail("cannot rename " + temp + " into place");
  }
  if (!ok) {
    // unlink() may change errno, so the failing step's value is put back for the caller.
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
  }
  steps.Next();
  SyncFolder(hostPath);
  return true;
}

const std::string& LastReplaceError() { return g_lastError; }

void SetReplaceStepHookForTesting(ReplaceStepHook hook) { g_hook = hook; }

}  // namespace plat
