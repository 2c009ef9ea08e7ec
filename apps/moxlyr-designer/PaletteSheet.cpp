#include "PaletteSheet.h"

#include "vcl/controls/Graphics.h"
#include "vcl/win32/Snapshot.h"

#include <algorithm>

namespace moxlyr::designer {

namespace {

constexpr int32_t Margin = 10;
constexpr int32_t Scale = 2;
constexpr int32_t IconSide = 24 * Scale;
constexpr int32_t CellWidth = 140;
constexpr int32_t CellHeight = IconSide + 22;
constexpr int32_t Columns = 6;
constexpr int32_t HeadingHeight = 24;

int32_t RowsOf(const vcl::design::TPalettePage& Page)
{
    return (static_cast<int32_t>(Page.Classes.size()) + Columns - 1) / Columns;
}

// The bitmap resource of a class, or nullptr when the package has none or
// it does not read as a bitmap.
vcl::Owned<vcl::TBitmap> PaletteBitmap(const vcl::PackageInfo& Package, const vcl::String& ClassName)
{
    const vcl::PackageResource* resource = vcl::FindPackageResource(Package, "BITMAP", vcl::UpperCase(ClassName));
    if (!resource)
        return nullptr;
    vcl::Owned<vcl::TMemoryStream> stream(new vcl::TMemoryStream);
    stream->WriteBuffer(resource->Data.data(), static_cast<int32_t>(resource->Data.size()));
    stream->SetPosition(0);
    vcl::Owned<vcl::TBitmap> bitmap(new vcl::TBitmap);
    try {
        bitmap->LoadFromStream(stream.get());
    } catch (const vcl::EInvalidGraphic&) {
        return nullptr;
    }
    return bitmap;
}

void DrawIcon(vcl::TCanvas& Canvas, vcl::TBitmap& Icon, int32_t X, int32_t Y)
{
    const vcl::COLORREF transparent = Icon.GetPixel(0, Icon.GetHeight() - 1);
    for (int32_t y = 0; y < Icon.GetHeight(); ++y)
        for (int32_t x = 0; x < Icon.GetWidth(); ++x) {
            const vcl::COLORREF pixel = Icon.GetPixel(x, y);
            if (pixel == transparent)
                continue;
            Canvas.GetBrush()->SetColor(static_cast<vcl::TColor>(pixel));
            Canvas.FillRect(vcl::Rect(X + x * Scale, Y + y * Scale, X + (x + 1) * Scale, Y + (y + 1) * Scale));
        }
}

}  // namespace

std::vector<vcl::String> WritePaletteSheet(const std::vector<vcl::design::TPalettePage>& Pages,
                                           const vcl::PackageInfo& Package, const vcl::String& FileName)
{
    int32_t height = Margin;
    for (const auto& page : Pages)
        height += HeadingHeight + RowsOf(page) * CellHeight;
    vcl::Owned<vcl::TBitmap> sheet(new vcl::TBitmap);
    sheet->SetSize(2 * Margin + Columns * CellWidth, std::max(height + Margin, 2 * Margin));
    vcl::TCanvas& canvas = *sheet->GetCanvas();
    canvas.GetBrush()->SetColor(vcl::clBtnFace);
    canvas.FillRect(vcl::Rect(0, 0, sheet->GetWidth(), sheet->GetHeight()));
    canvas.GetFont()->SetHeight(-12);

    std::vector<vcl::String> missing;
    int32_t top = Margin;
    for (const auto& page : Pages) {
        canvas.GetBrush()->SetColor(vcl::clBtnFace);
        canvas.GetFont()->SetStyle({vcl::fsBold});
        canvas.TextOut(Margin, top + 4,
                       page.Name + " (" + vcl::IntToStr(static_cast<int32_t>(page.Classes.size())) + ")");
        canvas.GetFont()->SetStyle({});
        top += HeadingHeight;
        for (size_t i = 0; i < page.Classes.size(); ++i) {
            const vcl::String name = page.Classes[i]->GetClassName();
            const int32_t x = Margin + static_cast<int32_t>(i % Columns) * CellWidth;
            const int32_t y = top + static_cast<int32_t>(i / Columns) * CellHeight;
            const int32_t iconX = x + (CellWidth - IconSide) / 2;
            if (auto icon = PaletteBitmap(Package, name)) {
                DrawIcon(canvas, *icon, iconX, y);
            } else {
                missing.push_back(name);
                canvas.GetBrush()->SetColor(vcl::clRed);
                canvas.FrameRect(vcl::Rect(iconX, y, iconX + IconSide, y + IconSide));
            }
            canvas.GetBrush()->SetColor(vcl::clBtnFace);
            canvas.TextOut(x + std::max(0, (CellWidth - canvas.TextWidth(name)) / 2), y + IconSide + 3, name);
        }
        top += RowsOf(page) * CellHeight;
    }
    vcl::WritePng(vcl::GdiBitmapSurface(sheet->GetHandle()), vcl::Rect(0, 0, sheet->GetWidth(), sheet->GetHeight()),
                           FileName);
    return missing;
}

}  // namespace moxlyr::designer
