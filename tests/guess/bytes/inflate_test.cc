#include "guess/bytes/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace quillet {
namespace {

TEST(InflateTest, CompressedBytesAreBoundedWhateverTheyHold) {
  const std::string gzip(
      "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x7B\xB2\x63\xED\xB3\x69\xED"
      "\x4F\xC0\x24\x00\xA0\x3D\x11\x8F\x0C\x00\x00\x00",
      29);
  const std::optional<Inflated> text = Inflate(gzip, 100);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->format, "gzip");
  EXPECT_EQ(text->bytes, "中文中文");
  EXPECT_FALSE(Inflate(gzip, 11));                 // past the bound: nothing
  EXPECT_FALSE(Inflate(gzip.substr(0, 20), 100));  // cut short
  EXPECT_FALSE(Inflate("plain text", 100));
  EXPECT_FALSE(Inflate("", 100));
  // A bomb: 64 MiB of zeros in some 64 KiB gives nothing, and no more than its bound is made.
  const std::string zeros(64 << 20, '\0');
  uLongf size = compressBound(zeros.size());
  std::string bomb(size, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(bomb.data()), &size,
                      reinterpret_cast<const Bytef*>(zeros.data()), zeros.size(), 9),
            Z_OK);
  bomb.resize(size);
  EXPECT_FALSE(Inflate(bomb, 1 << 20));
  EXPECT_EQ(Inflate(bomb, 64 << 20)->bytes.size(), zeros.size());
}

}  // namespace
}  // namespace quillet
