// Fuzz targets for the platform's two file readers: the form text reader
// and the BMP loader. Each takes arbitrary bytes and checks what must hold
// for every input: the reader either refuses with a vcl::Exception and
// leaves nothing behind, or what it read writes a text that reads back to
// the same text; the loader either refuses with EInvalidGraphic and keeps
// the bitmap empty, or loads a picture within its limits whose saved file
// loads and saves again byte for byte. A broken rule aborts, which both libFuzzer and
// the test driver report.
#pragma once

#include "fuzz/FuzzRule.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/Graphics.h"
#include "vcl/controls/Menus.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/Streaming.h"

#include <cstdint>
#include <string>

namespace moxlyr::fuzz {

// The windows of a form and of the controls on it; other controls have no
// window to live in (the VCL refuses to make one without a parent).
inline void MakeWindows(vcl::TComponent* root)
{
    auto* form = dynamic_cast<vcl::TCustomForm*>(root);
    if (!form)
        return;
    form->HandleNeeded();
    for (int32_t i = 0; i < form->GetComponentCount(); ++i)
        if (auto* control = dynamic_cast<vcl::TWinControl*>(form->GetComponents(i));
            control && vcl::GetParentForm(control) == form)
            control->HandleNeeded();
}

inline int FuzzFormText(const uint8_t* data, size_t size)
{
    // The form class is not registered by its unit: a program registers
    // the forms it reads.
    static const bool registered = (vcl::RegisterClass<vcl::TForm>(), true);
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    vcl::Owned<vcl::TComponent> owner(new vcl::TComponent(nullptr));
    vcl::Owned<vcl::TComponent> root;
    try {
        root.reset(vcl::ReadComponentText(text, owner.get()));
    } catch (const vcl::Exception&) {
        if (owner->GetComponentCount() != 0)
            Fail("a refused text leaves nothing behind", text);
        return 0;
    } catch (...) {
        Fail("only a vcl::Exception escapes the reader", text);
    }
    // What was read gets its windows, as a program showing the form makes
    // them (an edit takes the height of its font then), is written and read
    // again; the second reading must write the same text, or a round trip
    // would change a saved form.
    MakeWindows(root.get());
    const vcl::String written = vcl::WriteComponentText(root.get());
    root.reset();
    vcl::Owned<vcl::TComponent> again;
    try {
        again.reset(vcl::ReadComponentText(written, owner.get()));
    } catch (const vcl::Exception&) {
        Fail("what the writer wrote reads back", text);
    }
    MakeWindows(again.get());
    if (vcl::WriteComponentText(again.get()) != written)
        Fail("a second round trip writes the same text", text);
    return 0;
}

inline std::string Saved(vcl::TBitmap* bitmap)
{
    vcl::Owned<vcl::TMemoryStream> stream(new vcl::TMemoryStream);
    bitmap->SaveToStream(stream.get());
    return std::string(static_cast<const char*>(stream->GetMemory()), size_t(stream->GetSize()));
}

inline int FuzzBitmap(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto load = [](vcl::TBitmap* bitmap, const void* from, size_t count) {
        vcl::Owned<vcl::TMemoryStream> stream(new vcl::TMemoryStream);
        if (count)
            stream->WriteBuffer(from, int32_t(count));
        stream->SetPosition(0);
        bitmap->LoadFromStream(stream.get());
    };
    vcl::Owned<vcl::TBitmap> bitmap(new vcl::TBitmap);
    try {
        load(bitmap.get(), data, size);
    } catch (const vcl::EInvalidGraphic&) {
        if (!bitmap->GetEmpty())
            Fail("a refused file leaves the bitmap as it was", bytes);
        return 0;
    } catch (...) {
        Fail("only EInvalidGraphic escapes the loader", bytes);
    }
    const int32_t w = bitmap->GetWidth(), h = bitmap->GetHeight();
    if (size == 0 ? !bitmap->GetEmpty()
                  : w <= 0 || h <= 0 || w > vcl::TBitmap::MaxFileSide || h > vcl::TBitmap::MaxFileSide
                        || int64_t(w) * h > vcl::TBitmap::MaxFilePixels)
        Fail("a loaded picture is within the limits", bytes);
    if (int64_t(w) * h > 65536)
        return 0;  // saving a large picture twice costs more than it finds
    // Saving may round (a palette, 5-bit channels); what was saved once
    // must load and save again unchanged.
    const std::string once = Saved(bitmap.get());
    vcl::Owned<vcl::TBitmap> back(new vcl::TBitmap);
    try {
        load(back.get(), once.data(), once.size());
    } catch (const vcl::EInvalidGraphic&) {
        Fail("a saved picture loads", bytes);
    }
    if (back->GetWidth() != w || back->GetHeight() != h || Saved(back.get()) != once)
        Fail("a saved picture loads and saves unchanged", bytes);
    return 0;
}

}  // namespace moxlyr::fuzz
