#pragma once
// A Unix socket bound at a path in a test's folder, however deep the folder lies: a socket's
// address holds about a hundred bytes, so a longer path is reached through the folder's open
// descriptor (/proc/self/fd/N/name), and the socket still ends up at the path itself.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// The bound socket's descriptor, or -1 when it cannot be made.
inline int BindSocket(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string address = path;
  int folder = -1;
  if (address.size() >= sizeof addr.sun_path) {
    const std::filesystem::path p(path);
    folder = ::open(p.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    address = "/proc/self/fd/" + std::to_string(folder) + "/" + p.filename().string();
  }
  int fd = address.size() < sizeof addr.sun_path ? ::socket(AF_UNIX, SOCK_STREAM, 0) : -1;
  if (fd >= 0) {
    address.copy(addr.sun_path, address.size());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  if (folder >= 0) ::close(folder);
  return fd;
}
