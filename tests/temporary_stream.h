#pragma once

// Bytes for a test to read as a stream, from a file in the system's temporary folder that goes
// when the stream does. std::tmpfile would do on Linux, but Windows' makes its files in the root
// of the drive, which a user may not write to, under names that two test processes can share.

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillet {

class TemporaryStream {
 public:
  explicit TemporaryStream(std::string_view bytes)
      : path_(std::filesystem::temp_directory_path() /
              ("quillet-test-" + std::to_string(std::random_device()()) + "-" +
               std::to_string(std::random_device()()))) {
    file_ = std::fopen(path_.string().c_str(), "w+b");
    if (file_ == nullptr) throw std::runtime_error("cannot make " + path_.string());
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::rewind(file_);
  }
  ~TemporaryStream() {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TemporaryStream(const TemporaryStream&) = delete;
  TemporaryStream& operator=(const TemporaryStream&) = delete;

  std::FILE* File() const { return file_; }

 private:
  std::filesystem::path path_;
  std::FILE* file_;
};

}  // namespace quillet
