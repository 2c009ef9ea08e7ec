// The subject of bench/key-instructions.py: keys typed into a float edit
// that regroups thousands while typing, bound to a field of an in-memory
// dataset on a shown form, each key the full path a user's key takes (key
// down, character, key up through the message loop; filtering, conversion,
// regrouping, repainting).
//
//     TypedKey KEYS
//
// The keys are typed in MoxlyrBenchTypeKeys, so that callgrind's
// --toggle-collect can count their instructions alone. The program prints
// what the edit shows at the end, for the script to check.
#include "db/MoxLyrDbNumEdit.h"
#include "vcl/controls/Forms.h"
#include "vcl/data/MemDS.h"
#include "vcl/win32/WinApi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kRound[] = "-1234567.8";

void PressKey(char Ch)
{
    const vcl::HWND target = vcl::GetFocus();
    const auto vk = static_cast<vcl::WPARAM>(vcl::VkKeyScan(Ch) & 0xFF);
    vcl::PostMessage(target, vcl::WM_KEYDOWN, vk, 1);
    vcl::Application->ProcessMessages();
    vcl::PostMessage(target, vcl::WM_KEYUP, vk, vcl::LPARAM(0xC0000001));
    vcl::Application->ProcessMessages();
}

}  // namespace

// Rounds of ten keys over the selected text: the minus starts a new number.
extern "C" __attribute__((noinline)) void MoxlyrBenchTypeKeys(moxlyr::TMoxDbFloatEdit* Edit, int Rounds)
{
    for (int round = 0; round < Rounds; ++round) {
        Edit->SelectAll();
        for (const char* key = kRound; *key; ++key)
            PressKey(*key);
    }
}

int main(int argc, char** argv)
{
    const int keys = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int roundLength = static_cast<int>(std::strlen(kRound));
    vcl::Owned<vcl::TForm> form(new vcl::TForm(nullptr));
    auto* dataSet = new vcl::TMemDataSet(form.get());
    dataSet->GetFieldDefs()->Add("Amount", vcl::ftFloat);
    dataSet->CreateDataSet();
    dataSet->AppendRecord({0.0});
    auto* source = new vcl::TDataSource(form.get());
    source->SetDataSet(dataSet);
    auto* edit = new moxlyr::TMoxDbFloatEdit(form.get());
    edit->SetParent(form.get());
    edit->SetThousandSeparators(moxlyr::sepLive);
    edit->SetDecimalPlaces(1);
    edit->SetDataSource(source);
    edit->SetDataField("Amount");
    form->Show();
    edit->SetFocus();
    vcl::Application->ProcessMessages();
    // One round first, so that the count leaves out what happens once
    // (fonts opened, glyphs rendered the first time).
    MoxlyrBenchTypeKeys(edit, 1);
    const int rounds = std::max(1, keys / roundLength);
    MoxlyrBenchTypeKeys(edit, rounds);
    std::printf("keys %d shown %s\n", rounds * roundLength, edit->GetText().c_str());
    return 0;
}
