#include "vcl/testing/Snapshot.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

struct Picture {
    uint32_t Width = 0, Height = 0;
    std::vector<std::vector<uint8_t>> Rows;  // RGB
    COLORREF At(uint32_t x, uint32_t y) const
    {
        const uint8_t* p = Rows[y].data() + x * 3;
        return RGB(p[0], p[1], p[2]);
    }
};

Picture ReadPng(const String& file)
{
    Picture pic;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f)
        return pic;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Picture{};
    }
    png_init_io(png, f.get());
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    pic.Width = png_get_image_width(png, info);
    pic.Height = png_get_image_height(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (uint32_t y = 0; y < pic.Height; ++y)
        pic.Rows.emplace_back(rows[y], rows[y] + pic.Width * 3);
    png_destroy_read_struct(&png, &info, nullptr);
    return pic;
}

class SnapshotTest : public FormFixture {};

}  // namespace

TEST_F(SnapshotTest, WritesTheFormAsItIsPainted)
{
    TForm& form = GetForm();
    form.SetCaption("Snapshot");
    form.SetColor(clRed);
    const String file = String(MOXLYR_BINARY_DIR) + "/SnapshotTest_Form.png";
    Snapshot(&form, file);
    const Picture pic = ReadPng(file);
    ASSERT_EQ(pic.Width, uint32_t(form.GetWidth()));
    ASSERT_EQ(pic.Height, uint32_t(form.GetHeight()));
    const TPoint client = form.ClientToScreen({5, 5});
    EXPECT_EQ(pic.At(uint32_t(client.X - form.GetLeft()), uint32_t(client.Y - form.GetTop())), RGB(255, 0, 0));
}

TEST_F(SnapshotTest, AFileThatCannotBeCreatedRaises)
{
    EXPECT_THROW(Snapshot(&GetForm(), "/nonexistent-folder/form.png"), EFCreateError);
    EXPECT_THROW(Snapshot(static_cast<TWinControl*>(nullptr), "x.png"), EInvalidOperation);
}
