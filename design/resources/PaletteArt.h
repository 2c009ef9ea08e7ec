// The pictures the design package carries, drawn by code: one 24 x 24
// palette bitmap for each registered class and the package icon, in the
// sixteen colours of the standard Windows palette, and their encoding as
// uncompressed 4-bit BMP files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace moxlyr::art {

// Indices into the sixteen-colour table.
enum Colour : uint8_t {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
    Gray, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // colour indices, rows top to bottom
};

struct NamedPicture {
    std::string ClassName;  // "TMoxCurrEdit"
    Picture Image;
};

// The 84 palette pictures, one per registered class. The bottom-left pixel
// is the transparent colour, as the IDE reads palette bitmaps.
std::vector<NamedPicture> DrawPaletteBitmaps();
// The package's 32 x 32 icon.
Picture DrawPackageIcon();

// A BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER (4 bits per pixel, no
// compression, 16 colours used), the colour table, then the rows bottom up,
// each padded to four bytes.
std::vector<uint8_t> EncodeBmp4(const Picture& Image);

}  // namespace moxlyr::art
