/*
 * Feeds FileTypeOf headers built byte by byte and expects the opening words of file(1)'s
 * description, with sizes read from each format's header fields. An empty result means no type.
 * The cases cover images, archives, a database, media, executables and text that only starts like
 * a signature.
 */
#include "guess/bytes/file_types.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// Each int becomes one byte, so values up to 255 and embedded zeros can be written in order.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// The start of real files (written by ImageMagick, gzip, bzip2, xz, Python's zipfile and
// sqlite3), in the words file(1) begins its answer with.
TEST(FileTypesTest, NamesTheWellKnownTypesByTheirStart) {
  struct Case {
    std::string bytes;
    const char* type;
  };
  // The explicit length 16 keeps the zeros of the signature and the chunk length. The IHDR width
  // 0,0,0,3 and height 0,0,0,2 are big-endian, which gives 3 x 2.
  const std::string png_header = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) +
                                 Bytes({0, 0, 0, 3, 0, 0, 0, 2, 1, 3, 0, 0, 0});
  // The FF C0 frame header at offset 22 holds precision 8, then height 2 and width 3, both
  // big-endian. The substr(0, 20) case stops before that marker.
  const std::string jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0,
                                  1,    1,    0,    0,    1,    0,    1,    0,    0,    0xFF, 0xFF,
                                  0xC0, 0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x03, 0x03, 0x01});
  for (const Case& c : {
           Case{png_header, "PNG image data, 3 x 2"},
           Case{jpeg, "JPEG image data, 3 x 2"},
           Case{jpeg.substr(0, 20), "JPEG image data"},  // no frame header yet: no size
           Case{"GIF89a" + Bytes({3, 0, 2, 0, 0xF0}), "GIF image data, 3 x 2"},
           Case{"BM" + Bytes({0xA2, 0, 0, 0, 0, 0, 0, 0, 0x8A, 0, 0, 0,
                              0x7C, 0, 0, 0, 3, 0, 0, 0, 2,    0, 0, 0}),
                "PC bitmap, 3 x 2"},
           Case{Bytes({0, 0, 1, 0, 1, 0, 3, 2, 0, 0, 1, 0, 0x20, 0, 0x48, 0, 0, 0, 0x16, 0, 0, 0}),
                "MS Windows icon resource, 1 icon"},
           Case{Bytes({'I', 'I', 0x2A, 0, 0x2C, 0, 0, 0}), "TIFF image data, little-endian"},
           Case{"%PDF-1.7\n", "PDF document"},
           Case{Bytes({'P', 'K', 3, 4, 0x14, 0, 0, 0}), "Zip archive data"},
           Case{Bytes({0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3}), "gzip compressed data"},
           Case{"BZh91AY&SY", "bzip2 compressed data"},
           Case{Bytes({0xFD, '7', 'z', 'X', 'Z', 0, 0, 4}), "XZ compressed data"},
           Case{std::string("SQLite format 3\0\x10\0", 18), "SQLite 3.x database"},
           Case{"RIFF" + Bytes({0x24, 0, 0, 0}) + "WAVEfmt ",
                "RIFF (little-endian) data, WAVE audio"},
           Case{"RIFF" + Bytes({0x24, 0, 0, 0}) + "WEBPVP8 ",
                "RIFF (little-endian) data, Web/P image"},
           Case{"ID3" + Bytes({3, 0, 0, 0, 0, 0, 0}), "Audio file with ID3 version 2.3"},
           Case{Bytes({0x7F, 'E', 'L', 'F', 2, 1, 1, 0}), "ELF 64-bit"},
           Case{Bytes({0, 'a', 's', 'm', 1, 0, 0, 0}), "WebAssembly (wasm) binary module"},
           Case{Bytes({0, 0, 0, 0x18}) + "ftypmp42" + Bytes({0, 0, 0, 0}), "ISO Media"},
       }) {
    EXPECT_EQ(FileTypeOf(c.bytes), c.type) << c.type;
  }
}

TEST(FileTypesTest, APortableExecutableIsNamedByTheHeaderItsStubPointsAt) {
  // The 26 bytes past 0x80 hold the four-byte PE signature, the 20-byte file header and the
  // two-byte optional-header magic at 0x80 + 24.
  std::string pe(0x80 + 26, '\0');
  pe[0] = 'M';
  pe[1] = 'Z';
  // Offset 60 holds the little-endian offset of the PE header; with bytes 61 to 63 zero, it reads
  // 0x80.
  pe[60] = static_cast<char>(0x80);
  pe.replace(0x80, 4, std::string("PE\0\0", 4));
  // Read little-endian, the magic bytes 0B 02 give 0x20B, and 0B 01 below gives 0x10B.
  pe[0x80 + 24] = 0x0B;
  pe[0x80 + 25] = 0x02;
  EXPECT_EQ(FileTypeOf(pe), "PE32+ executable");
  pe[0x80 + 24] = 0x0B;
  pe[0x80 + 25] = 0x01;
  EXPECT_EQ(FileTypeOf(pe), "PE32 executable");
  // Offset 0x7F holds a zero byte, not the PE signature.
  pe[60] = 0x7F;  // the header is not where the stub says
  EXPECT_EQ(FileTypeOf(pe), "");
  // Offset 0xFFF0 lies far past the end of the 154-byte buffer.
  pe[60] = static_cast<char>(0xF0);  // nor inside the bytes at all
  pe[61] = static_cast<char>(0xFF);
  EXPECT_EQ(FileTypeOf(pe), "");
}

// Text and cut files that begin as a signature does are no file.
TEST(FileTypesTest, TextThatBeginsLikeASignatureIsNoFile) {
  // The cases include the empty string, the bare eight-byte PNG signature with no IHDR chunk, and
  // an "MZ" stub whose header offset at byte 60 is made of 'x' bytes.
  for (const std::string& text :
       {std::string("BMW is a car, and so on."), std::string("ID3 tag of the song"),
        std::string("RIFFRAFF is a word here"), std::string("MZ") + std::string(100, 'x'),
        std::string("OTTO von Bismarck"), std::string("%PDF-x"), std::string("BZh9 and more"),
        std::string("OggS is a name here, not a page of Ogg"), std::string("GIF89"),
        std::string("\x89PNG\r\n\x1A\n", 8), std::string(), std::string("plain text"),
        Bytes({0, 0, 1, 0, 0, 0}), Bytes({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}) {
    EXPECT_EQ(FileTypeOf(text), "") << text;
  }
}

}  // namespace
}  // namespace quillet
