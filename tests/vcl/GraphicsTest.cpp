#include "vcl/Graphics.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(GraphicsColors, SystemColoursResolveThroughTheScheme)
{
    EXPECT_EQ(uint32_t(clBtnFace), 0x8000000Fu);
    EXPECT_EQ(uint32_t(clInfoBk), 0x80000018u);
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clWindowText), RGB(0, 0, 0));
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    // The markers pass through unchanged, as in the VCL.
    EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
    EXPECT_EQ(ColorToRGB(clDefault), 0x20000000u);

    const int element = COLOR_BTNFACE;
    const COLORREF value = RGB(1, 2, 3);
    SetSysColors(1, &element, &value);
    EXPECT_EQ(ColorToRGB(clBtnFace), value);
    GdiResetSysColors();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(192, 192, 192));
}

TEST(GraphicsColors, NamesRoundTripAndNumbersParse)
{
    struct Case { const char* Text; TColor Color; const char* Written; };
    const Case cases[] = {
        {"clBtnFace", clBtnFace, "clBtnFace"},
        {"CLRED", clRed, "clRed"},
        {"clNone", clNone, "clNone"},
        {"$00123456", TColor(0x123456), "$00123456"},
        {"255", clRed, "clRed"},
        {"-2147483633", clBtnFace, "clBtnFace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringToColor(c.Text), c.Color);
        EXPECT_EQ(ColorToString(c.Color), c.Written);
    }
    EXPECT_THROW(StringToColor("clPink"), EConvertError);
    EXPECT_THROW(StringToColor("$"), EConvertError);
}
