#pragma once
// How the file operations name the file an I/O error concerns (EInOutError::NameFile).
#include <string>

#include "platform/rtl/Exceptions.h"

// Runs a file operation on `path`: an I/O error on its way out names the file.
template <class Op>
auto NamingFile(const std::string& path, Op&& op) {
  try {
    return op();
  } catch (EInOutError& e) {
    e.NameFile(path);
    throw;
  }
}

// Raises the I/O error of `code` (EInOutError's numbers) for `path`, the file named.
[[noreturn]] inline void RaiseFor(const std::string& path, int code) {
  EInOutError e(code);
  e.NameFile(path);
  throw e;
}
