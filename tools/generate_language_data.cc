// Writes the guess's language data file from Rime's word list and Hunspell's English words.
//
//   generate_language_data ESSAY WORDS OUT
//
// ESSAY: Rime's essay.txt ("word<TAB>weight" lines in UTF-8); WORDS: English words one to a line
// (Hunspell's en_US dictionary expanded to its word forms by unmunch); OUT: the data file.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "language_data_writer.h"

namespace {

bool ReadFile(const char* path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream contents;
  contents << file.rdbuf();
  text = contents.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: generate_language_data ESSAY WORDS OUT\n");
    return 2;
  }
  std::string essay, words;
  if (!ReadFile(argv[1], essay) || !ReadFile(argv[2], words)) {
    std::fprintf(stderr, "generate_language_data: cannot read %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  std::string data;
  try {
    data = quillet::BuildLanguageData({essay, words});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "generate_language_data: %s\n", error.what());
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!out) {
    std::fprintf(stderr, "generate_language_data: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
