#include "engine/core/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace duel {

namespace {
std::string errnoText() { return std::strerror(errno); }

// The reason a file of this kind is refused; empty for a regular file.
std::string kindProblem(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISLNK(mode)) return "is a symbolic link";
  if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  return "is not a regular file";
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens with O_NONBLOCK so neither a FIFO nor a terminal can stall the open,
// then keeps only regular files, which never block anyway.
int openRegular(const std::string& path, int flags, std::string& why) {
  if (path.empty()) {
    why = "is not a file name";
    return -1;
  }
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    // A FIFO without a reader, a folder or (when not followed) a link
    // cannot even be opened for writing.
    if (errno == ENXIO)
      why = "is a FIFO, not a regular file";
    else if (errno == EISDIR)
      why = "is a directory";
    else if (errno == ELOOP && (flags & O_NOFOLLOW))
      why = "is a symbolic link";
    else
      why = "cannot be opened: " + errnoText();
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISREG(st.st_mode) ? "cannot be opened: " + errnoText() : kindProblem(st.st_mode);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}
}  // namespace

std::string PlainFile::outputProblem(const std::string& path) {
  if (path.empty()) return "is not a file name";
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (std::string kind = kindProblem(st.st_mode); !kind.empty()) return kind;
  } else if (errno != ENOENT) {
    return "cannot be used: " + errnoText();
  } else if (path.back() == '/') {
    return "names a folder, not a file";
  }
  // The new file is made and renamed in the same folder.
  std::string folder = folderOf(path);
  if (::stat(folder.c_str(), &st) != 0) return "is in a folder that does not exist";
  if (!S_ISDIR(st.st_mode)) return "is in something that is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "is in a folder that cannot be written";
  return "";
}

int PlainFile::openForReading(const std::string& path, std::string& why) { return openRegular(path, O_RDONLY, why); }

int PlainFile::openForAppending(const std::string& path, std::string& why) {
  // A file we write is never reached through a link.
  return openRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, why);
}

bool PlainFile::readAll(int fd, std::size_t limit, std::string& text, std::string& why) {
  text.clear();
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = "cannot be read: " + errnoText();
      return false;
    }
    if (n == 0) return true;
    if (text.size() + static_cast<std::size_t>(n) > limit) {
      why = "is too large";
      return false;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
}

bool PlainFile::writeAll(int fd, const std::string& bytes, std::string& why) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = n < 0 ? errnoText() : "nothing was written";
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool PlainFile::replace(const std::string& path, const std::function<bool(int, std::string&)>& write,
                        std::string& why) {
  why = outputProblem(path);
  if (!why.empty()) return false;
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  std::string temp = folderOf(path) + "/." + name + ".XXXXXX";
  int fd = ::mkstemp(temp.data());  // O_EXCL: never an existing file, never through a link
  if (fd < 0) {
    why = "cannot be written: " + errnoText();
    return false;
  }
  auto discard = [&](std::string reason) {
    ::close(fd);
    ::unlink(temp.c_str());
    why = std::move(reason);
    return false;
  };
  // mkstemp makes the file private; give it the mode a new file would get,
  // or that of the file it replaces.
  struct stat st {};
  mode_t mode;
  if (::lstat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  std::string writeWhy;
  if (!write(fd, writeWhy)) return discard("cannot be written: " + writeWhy);
  if (::fsync(fd) != 0 && errno != EINVAL) return discard("cannot be written: " + errnoText());
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    why = "cannot be written: " + errnoText();
    return false;
  }
  // Something may have been put at the name while we wrote: look again.
  std::string now = outputProblem(path);
  if (!now.empty() || ::rename(temp.c_str(), path.c_str()) != 0) {
    if (now.empty()) now = "cannot be written: " + errnoText();
    ::unlink(temp.c_str());
    why = now;
    return false;
  }
  return true;
}

}  // namespace duel
