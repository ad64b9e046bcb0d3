/*
 * Turns failures of the system's file calls into EInOutError's numbered I/O codes and their
 * messages, and lets an error name the file it concerns. CodeFromErrno gives a code, MessageFor
 * words it, and NameFile appends the file's shown path.
 */
#include "platform/rtl/Exceptions.h"

#include <cerrno>

#include "platform/rtl/Codepage.h"

std::string EInOutError::MessageFor(int code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(code);
  }
}

int EInOutError::CodeFromErrno(int err, bool writing) {
  switch (err) {
    case ENOENT:
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
      return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 101;
    default:
      return writing ? 29 : 30;  // write fault / read fault
  }
}

void EInOutError::NameFile(const std::string& path) {
  if (path.empty()) return;
  const std::string shown = PathText(path);
  if (message_.find(shown) != std::string::npos) return;
  const size_t slash = shown.rfind('/');
  // The folder part counts too, so "/d/x is not a folder" for "/d/x/f.txt" stays as it is; slash >
  // 0 keeps a lone leading slash from matching any message.
  if (slash != std::string::npos && slash > 0 &&
      message_.find(shown.substr(0, slash)) != std::string::npos)
    return;
  message_ += ": " + shown;
}
