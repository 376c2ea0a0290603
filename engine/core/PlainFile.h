#pragma once
#include <functional>
#include <string>

namespace duel {

// Files named from outside (command-line options) are used only when they
// are plain regular files: a FIFO, a device, a folder or a symbolic link in
// their place is refused with a reason instead of blocking, being replaced or
// being written through. Every reason reads after the quoted name, e.g.
// "'x' is a directory".
class PlainFile {
 public:
  // What is wrong with writing a new file at `path` or replacing the regular
  // file there; empty when nothing is. Looks only, creates nothing.
  static std::string outputProblem(const std::string& path);

  // Opens `path` for reading without ever blocking (a FIFO has no writer to
  // wait for); returns the descriptor, or -1 with `why` set, for anything
  // that is not a regular file.
  static int openForReading(const std::string& path, std::string& why);
  // Opens or creates `path` for appending, on the same terms; a symbolic
  // link at `path` is refused too.
  static int openForAppending(const std::string& path, std::string& why);
  // Reads a whole descriptor of at most `limit` bytes; false with `why` set
  // when it fails or holds more.
  static bool readAll(int fd, std::size_t limit, std::string& text, std::string& why);
  // Writes all of `bytes`; false with `why` set (e.g. "No space left on device").
  static bool writeAll(int fd, const std::string& bytes, std::string& why);

  // Writes `path` through `write`, which fills the descriptor it is given and
  // returns false with `why` set when it cannot. The bytes go into a new file
  // created exclusively next to `path` and renamed over it only when
  // complete, so a failure leaves the old file as it was, and nothing is
  // written through a link or into a device planted at either name.
  static bool replace(const std::string& path, const std::function<bool(int fd, std::string& why)>& write,
                      std::string& why);
};

}  // namespace duel
