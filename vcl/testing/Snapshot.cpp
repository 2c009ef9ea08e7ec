#include "vcl/testing/Snapshot.h"

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/WinApi.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vcl::testing {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void CannotCreate(const String& fileName)
{
    throw EFCreateError("Cannot create file " + fileName);
}

// Whether a top-level window hangs off root: root owns it, directly or
// through other owned windows.
bool OwnedBy(HWND window, HWND root)
{
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER))
        if (owner == root)
            return true;
    return false;
}

// The root's picture with the visible windows it owns (drop-down lists,
// pop-ups) painted over it where they lie, the lowest first, as the screen
// shows them.
std::vector<uint32_t> ComposeOwnedPopups(HWND root, const TSurfaceView& base)
{
    std::vector<uint32_t> pixels(base.Pixels, base.Pixels + size_t(base.Width) * size_t(base.Height));
    std::vector<HWND> popups;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w != root && IsWindowVisible(w) && OwnedBy(w, root))
            popups.push_back(w);
    TRect rootRect;
    GetWindowRect(root, &rootRect);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        PaintWindowTree(*it);
        const TSurfaceView popup = GdiWindowSurface(*it);
        TRect r;
        GetWindowRect(*it, &r);
        for (int32_t y = 0; y < popup.Height; ++y) {
            const int32_t ty = r.Top - rootRect.Top + y;
            if (ty < 0 || ty >= base.Height)
                continue;
            for (int32_t x = 0; x < popup.Width; ++x) {
                const int32_t tx = r.Left - rootRect.Left + x;
                if (tx >= 0 && tx < base.Width)
                    pixels[size_t(ty) * size_t(base.Width) + size_t(tx)] = popup.Pixels[size_t(y) * size_t(popup.Width) + size_t(x)];
            }
        }
    }
    return pixels;
}

// Every picture names its writer in a tEXt chunk before the image data, so
// that a program can tell its own pictures from other files.
char kSoftwareKey[] = "Software";
char kSoftwareText[] = "Moxlyr snapshot";

uint32_t BigEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

void WritePng(const TSurfaceView& surface, const TRect& area, const String& fileName)
{
    TRect r{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, surface.Width),
            std::min(area.Bottom, surface.Height)};
    if (r.Left >= r.Right || r.Top >= r.Bottom || !surface.Pixels)
        throw EInvalidOperation("Nothing to write: the area is empty");
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(AnsiToUtf8(fileName).c_str(), "wb"));
    if (!file)
        CannotCreate(fileName);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw EOutOfResources("Out of system resources");
    }
    const auto width = png_uint_32(r.Width()), height = png_uint_32(r.Height());
    std::vector<png_byte> row(size_t(width) * 3);
    // libpng reports errors by longjmp; nothing with a destructor lives
    // between here and the end of the writing except the buffers above.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        CannotCreate(fileName);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_text software{};
    software.compression = PNG_TEXT_COMPRESSION_NONE;
    software.key = kSoftwareKey;
    software.text = kSoftwareText;
    png_set_text(png, info, &software, 1);
    png_write_info(png, info);
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        const uint32_t* src = surface.Pixels + size_t(y) * size_t(surface.Width);
        for (int32_t x = r.Left; x < r.Right; ++x) {
            const uint32_t p = src[x];
            png_byte* d = row.data() + size_t(x - r.Left) * 3;
            d[0] = png_byte(p >> 16);
            d[1] = png_byte(p >> 8);
            d[2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

COLORREF ClientPixel(TControl* control, TPoint clientPoint)
{
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed)
        windowed = control->GetParent();
    if (!windowed)
        throw EInvalidOperation("Control has no parent window");
    HWND top = GetAncestor(windowed->GetHandle(), GA_ROOT);
    const TPoint p = control->ClientToScreen(clientPoint);
    TRect rect;
    GetWindowRect(top, &rect);
    const TSurfaceView v = GdiWindowSurface(top);
    if (p.X < rect.Left || p.Y < rect.Top || p.X - rect.Left >= v.Width || p.Y - rect.Top >= v.Height)
        throw EInvalidOperation("The point lies outside the window's picture");
    const uint32_t px = v.Pixels[size_t(p.Y - rect.Top) * size_t(v.Width) + size_t(p.X - rect.Left)];
    return RGB(uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px));
}

bool IsSnapshotFile(const String& fileName)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(AnsiToUtf8(fileName).c_str(), "rb"));
    if (!file)
        return false;
    unsigned char signature[8];
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return false;
    // The chunks before the image data: length, type, data, CRC each.
    const std::string wanted = std::string(kSoftwareKey) + '\0' + kSoftwareText;
    unsigned char head[8];
    while (std::fread(head, 1, 8, file.get()) == 8) {
        const uint32_t length = BigEndian32(head);
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        if (type == "IDAT" || type == "IEND" || length > (1u << 20))
            return false;
        std::string data(length, '\0');
        if (std::fread(data.data(), 1, length, file.get()) != length || std::fseek(file.get(), 4, SEEK_CUR) != 0)
            return false;
        if (type == "tEXt" && data == wanted)
            return true;
    }
    return false;
}

void Snapshot(HWND window, const String& fileName)
{
    HWND root = IsWindow(window) ? GetAncestor(window, GA_ROOT) : nullptr;
    if (!root)
        throw EInvalidOperation("Snapshot needs a window");
    // A hidden window paints nothing; its picture would only show black.
    if (!IsWindowVisible(window))
        throw EInvalidOperation("Cannot take a snapshot of a hidden window");
    PaintWindowTree(root);
    TRect w, r;
    GetWindowRect(window, &w);
    GetWindowRect(root, &r);
    const TSurfaceView surface = GdiWindowSurface(root);
    const std::vector<uint32_t> composed = ComposeOwnedPopups(root, surface);
    WritePng(TSurfaceView{surface.Width, surface.Height, composed.data()},
             {w.Left - r.Left, w.Top - r.Top, w.Right - r.Left, w.Bottom - r.Top}, fileName);
}

void Snapshot(TWinControl* control, const String& fileName)
{
    if (!control)
        throw EInvalidOperation("Snapshot needs a control");
    Snapshot(control->GetHandle(), fileName);
}

}  // namespace vcl::testing
