#pragma once
// A fresh folder per test under the build tree (ctest points VUMA_DRIVE_C there), with the few
// file helpers the file tests share.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/BoundSocket.h"

// A socket bound at `path`, left there when its descriptor closes; false when it cannot be made.
inline bool MakeSocket(const std::string& path) {
  const int fd = BindSocket(path);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

class FileFolderTest : public ::testing::Test {
 protected:
  explicit FileFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    namespace fs = std::filesystem;
    const char* root = std::getenv("VUMA_DRIVE_C");
    const fs::path base = root && *root ? fs::path(root) : fs::current_path() / "rtl_tmp";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = base / (prefix_ + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    // A test may have write-protected its folder.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.insert(e.path().filename().string());
    return names;
  }
  size_t EntryCount() const { return Names().size(); }

  std::filesystem::path dir_;

 private:
  std::string prefix_;
};
