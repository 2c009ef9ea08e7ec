// Runs the form reader's and the BMP loader's fuzz targets
// (fuzz/PlatformFuzzTargets.h) over a fixed, seeded stream of mutated
// inputs, so every test run repeats the same fuzzing under the sanitizers.
#include "fuzz/PlatformFuzzTargets.h"
#include "fuzz/SeededMutator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vcl;

namespace {

template <class Target>
void Fuzz(uint32_t seed, int inputs, const std::string& interesting, std::vector<std::string> seeds, Target target)
{
    moxlyr::fuzz::SeededMutator mutator(seed, interesting, std::move(seeds));
    for (int i = 0; i < inputs; ++i) {
        const std::string input = mutator.Next();
        target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
}

// A form of the platform's controls as the writer writes it.
std::string WrittenForm()
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Seed");
    form->SetCaption("It's a seed");
    auto* panel = new TPanel(form.get());
    panel->SetName("Panel1");
    panel->SetParent(form.get());
    panel->SetAlign(alTop);
    panel->GetFont()->SetStyle({fsBold, fsItalic});
    auto* edit = new TEdit(form.get());
    edit->SetName("Edit1");
    edit->SetParent(panel);
    edit->SetText(String(70, 'x'));
    edit->SetTabOrder(0);
    auto* memo = new TMemo(form.get());
    memo->SetName("Memo1");
    memo->SetParent(form.get());
    memo->GetLines()->SetText("one\r\n'two'\r\n\tthree\r\n");
    auto* combo = new TComboBox(form.get());
    combo->SetName("Combo1");
    combo->SetParent(form.get());
    combo->GetItems()->Add("a");
    auto* menu = new TPopupMenu(form.get());
    menu->SetName("Menu1");
    auto* item = new TMenuItem(form.get());
    item->SetName("Item1");
    item->SetCaption("&Copy");
    menu->GetItems()->Add(item);
    memo->SetPopupMenu(menu);
    auto* timer = new TTimer(form.get());
    timer->SetName("Timer1");
    timer->SetEnabled(false);
    return WriteComponentText(form.get());
}

std::vector<std::string> FormSeeds()
{
    return {
        WrittenForm(),
        "object F: TForm\n  Tag = -$8000000000000000\n  object P: TPanel\n    Left = $FFFFFFFF\n  end\nend\n",
        "object F: TForm\n  object T: TTimer\n    object E: TEdit\n      TabOrder = 2\n    end\n  end\nend\n",
        "object F: TForm\n  object M: TMemo\n    Lines.Strings = (\n      'a' + #13#10 +\n      ((('b'))))\n  end\nend\n",
        "inherited F: TForm\n  inherited E: TEdit\n  end\n  object L: TLabel\n    Caption = #$41'b'\n  end\nend\n",
        "object F: TForm\n  HelpContext = 1E30c\n  Hint = 'x'\n  object B: TButton\n    Anchors = [akLeft, akTop]\n  end\nend\n",
        // Once a crash: a component under a control that is no form.
        "object dF:TButton  object T: TTimer\nend\nend\n",
    };
}

// BMP files the writer writes in each format, and hand-made RLE files.
std::vector<std::string> BitmapSeeds()
{
    std::vector<std::string> seeds;
    for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
        Owned<TBitmap> bitmap(new TBitmap);
        bitmap->SetSize(5, 3);
        bitmap->SetPixelFormat(format);
        bitmap->SetPixel(1, 1, RGB(255, 0, 0));
        bitmap->SetPixel(4, 2, RGB(0, 0, 255));
        seeds.push_back(moxlyr::fuzz::Saved(bitmap.get()));
    }
    const std::string header("BM\0\0\0\0\0\0\0\0\x3E\0\0\0(\0\0\0\x04\0\0\0\x02\0\0\0\x01\0\x08\0\x01\0\0\0"
                             "\0\0\0\0\0\0\0\0\0\0\0\0\x02\0\0\0\0\0\0\0\0\0\xFF\0\xFF\0\0\0",
                             62);
    seeds.push_back(header + std::string("\x02\0\x02\x01\0\0\0\x04\x01\0\x01\0\0\x01", 14));  // runs, absolute
    seeds.push_back(header + std::string("\x01\x01\0\x02\x05\x01\xFF\x00\0\0\0\x01", 12));     // delta past the edge
    std::string rle4 = header;
    rle4[28] = 4;
    rle4[30] = 2;
    seeds.push_back(rle4 + std::string("\x07\x12\0\0\0\x03\x12\x30\0\x01", 10));
    return seeds;
}

}  // namespace

TEST(PlatformFuzzTest, FormReaderKeepsItsRulesOnMutatedInput)
{
    Fuzz(41, 20000, "objectendinherited=()[]<>{}'#$-+.,:0123456789EcsdTFormEdit \r\n\t", FormSeeds(),
         moxlyr::fuzz::FuzzFormText);
}

TEST(PlatformFuzzTest, BitmapLoaderKeepsItsRulesOnMutatedInput)
{
    Fuzz(42, 20000, std::string("\0\x01\x02\x03\x04\x08\x10\x18\x20\x28\x7F\x80\xFE\xFF", 14), BitmapSeeds(),
         moxlyr::fuzz::FuzzBitmap);
}
