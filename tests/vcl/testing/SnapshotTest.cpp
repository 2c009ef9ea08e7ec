#include "vcl/testing/Snapshot.h"
#include "vcl/controls/Buttons.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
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

class SnapshotTest : public FormFixture {
protected:
    template <class T>
    T* Make(TWinControl* parent, TRect bounds, const String& caption = String())
    {
        T* c = new T(&GetForm());
        c->SetParent(parent);
        c->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        if (!caption.empty())
            c->SetCaption(caption);
        return c;
    }
};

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

TEST_F(SnapshotTest, AnOpenDropDownListShowsOverTheForm)
{
    TForm& form = GetForm();
    auto* combo = Make<TComboBox>(&form, {8, 8, 160, 30});
    combo->SetStyle(csDropDownList);
    for (const char* s : {"one", "two", "three"})
        combo->GetItems()->Add(s);
    combo->SetItemIndex(1);
    combo->SetDroppedDown(true);
    const String file = String(MOXLYR_BINARY_DIR) + "/SnapshotTest_DroppedCombo.png";
    Snapshot(&form, file);
    const Picture pic = ReadPng(file);
    ASSERT_EQ(pic.Width, uint32_t(form.GetWidth()));
    // The selected item, the second row of the list below the box.
    const TPoint below = combo->ClientToScreen({20, combo->GetHeight() + combo->GetItemHeight() + 4});
    EXPECT_EQ(pic.At(uint32_t(below.X - form.GetLeft()), uint32_t(below.Y - form.GetTop())), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(SnapshotTest, ItsOwnPicturesAreToldFromOtherFiles)
{
    const String dir = String(MOXLYR_BINARY_DIR) + "/";
    const String ours = dir + "SnapshotTest_Ours.png";
    Snapshot(&GetForm(), ours);
    EXPECT_TRUE(IsSnapshotFile(ours));

    // Our own picture with its writer's name changed is someone else's.
    std::string bytes;
    {
        std::ifstream in(ours.c_str(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t tag = bytes.find("Moxlyr snapshot");
    ASSERT_NE(tag, std::string::npos);
    std::string renamed = bytes;
    renamed[tag] = 'N';
    const struct {
        const char* Name;
        std::string Bytes;
    } others[] = {
        {"text", "not a picture\n"},
        {"PNG signature alone", bytes.substr(0, 8)},
        {"another writer's PNG", renamed},
        {"empty", ""},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.Name);
        const String path = dir + "SnapshotTest_Other.bin";
        std::ofstream(path.c_str(), std::ios::binary) << other.Bytes;
        EXPECT_FALSE(IsSnapshotFile(path));
    }
    EXPECT_FALSE(IsSnapshotFile(dir + "SnapshotTest_Missing.png"));
}

TEST_F(SnapshotTest, AFileThatCannotBeCreatedRaises)
{
    EXPECT_THROW(Snapshot(&GetForm(), "/nonexistent-folder/form.png"), EFCreateError);
    EXPECT_THROW(Snapshot(static_cast<TWinControl*>(nullptr), "x.png"), EInvalidOperation);
    GetForm().Hide();
    EXPECT_THROW(Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/hidden.png"), EInvalidOperation);
}

TEST_F(SnapshotTest, FormWithTheStandardControlsIsAReadablePicture)
{
    TForm& form = GetForm();
    form.SetCaption("Order entry");
    auto* header = Make<TPanel>(&form, {8, 8, 384, 40}, "Customer");
    header->SetBevelInner(bvLowered);
    Make<TLabel>(&form, {16, 56, 80, 72}, "&Name:");
    auto* edit = Make<TEdit>(&form, {88, 52, 280, 73});
    edit->SetText("Ada Lovelace");
    auto* check = Make<TCheckBox>(&form, {88, 84, 280, 101}, "Regular customer");
    check->SetChecked(true);
    auto* tools = Make<TPanel>(&form, {8, 112, 384, 146});
    tools->SetBevelOuter(bvLowered);
    auto* find = Make<TSpeedButton>(tools, {4, 5, 27, 27});
    find->SetCaption("?");
    auto* flat = Make<TSpeedButton>(tools, {30, 5, 90, 27}, "Flat");
    flat->SetFlat(true);
    Make<TButton>(&form, {150, 230, 225, 255}, "Apply");
    auto* ok = Make<TBitBtn>(&form, {230, 230, 305, 255});
    ok->SetKind(bkOK);
    auto* cancel = Make<TBitBtn>(&form, {310, 230, 385, 255});
    cancel->SetKind(bkCancel);

    const String file = String(MOXLYR_BINARY_DIR) + "/SnapshotTest_OrderEntry.png";
    Snapshot(&form, file);
    const Picture pic = ReadPng(file);
    ASSERT_EQ(pic.Width, uint32_t(form.GetWidth()));
    // The edit's sunken client edge: the outer ring is the button shadow.
    const TPoint e = edit->ClientToScreen({0, 0});
    TRect w;
    GetWindowRect(edit->GetHandle(), &w);
    EXPECT_EQ(pic.At(uint32_t(w.Left - form.GetLeft()), uint32_t(w.Top - form.GetTop())), ColorToRGB(clBtnShadow));
    EXPECT_EQ(pic.At(uint32_t(e.X - form.GetLeft()), uint32_t(e.Y - form.GetTop())), ColorToRGB(clWindow));
}
