// The fuzz targets as plain programs, for the tests: each seed file in a folder, then inputs
// made from them and from random bytes, through the target's LLVMFuzzerTestOneInput. What the
// target asserts (it traps when a property fails) is checked on every test run.
//   FUZZ_TARGET_replay SEED_FOLDER_OR_FILE [GENERATED_INPUTS]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// A seed changed the ways a fuzzer changes one: bytes flipped, inserted, cut, or two seeds
// joined; or random bytes.
std::string Generated(std::mt19937& random, const std::vector<std::string>& seeds) {
  std::uniform_int_distribution<int> byte(0, 255);
  const auto below = [&random](std::size_t n) { return n == 0 ? 0 : random() % n; };
  if (seeds.empty() || random() % 4 == 0) {
    std::string bytes(below(257), '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    return bytes;
  }
  std::string input = seeds[below(seeds.size())];
  for (int changes = 1 + static_cast<int>(below(4)); changes > 0; --changes) {
    switch (random() % 4) {
      case 0:
        if (!input.empty()) input[below(input.size())] = static_cast<char>(byte(random));
        break;
      case 1:
        input.insert(below(input.size() + 1), 1, static_cast<char>(byte(random)));
        break;
      case 2:
        input.resize(below(input.size() + 1));
        break;
      default:
        input += seeds[below(seeds.size())];
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEED_FOLDER_OR_FILE [GENERATED_INPUTS]\n", argv[0]);
    return 2;
  }
  std::vector<std::string> seeds;
  const auto read = [&seeds](const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  std::error_code error;
  if (std::filesystem::is_directory(argv[1], error)) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error))
      read(entry.path());
  } else if (std::filesystem::is_regular_file(argv[1], error)) {
    read(argv[1]);  // one input, such as a crash file that libFuzzer wrote
  } else {
    std::fprintf(stderr, "%s: no seed folder or file %s\n", argv[0], argv[1]);
    return 2;
  }
  for (const std::string& seed : seeds) Run(seed);
  const long generated = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
  std::mt19937 random(20261211);
  for (long n = 0; n < generated; ++n) Run(Generated(random, seeds));
  std::printf("%zu seeds and %ld generated inputs: every property held\n", seeds.size(), generated);
  return 0;
}
