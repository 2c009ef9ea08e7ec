#include "DemoSession.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <unistd.h>

#include <cstdlib>

namespace moxlyr::demo {

using namespace vcl;

namespace {

const char* const NewName = "Cordless drill 18 V";
constexpr int64_t NewQuantity = 40;
constexpr double NewPrice = 119.90;
constexpr double NewWeightGrams = 1450;
constexpr double NewDiscount = 0.125;

// SQLite's "CHECK constraint failed: ...", a server's "... violates check
// constraint ...".
bool IsCheckRefusal(const String& Message) { return Pos("CHECK CONSTRAINT", UpperCase(Message)) > 0; }

bool Near(double A, double B) { return std::abs(A - B) < 1e-9 * std::max(1.0, std::abs(B)); }

std::string Utf8(const String& Text) { return AnsiToUtf8(Text); }

const char* DialogKind(TMsgDlgType Type)
{
    switch (Type) {
    case mtError: return "error";
    case mtWarning: return "warning";
    case mtInformation: return "information";
    case mtConfirmation: return "question";
    default: return "message";
    }
}

}  // namespace

void CheckSnapshotPath(const std::filesystem::path& Snapshot, const std::filesystem::path& Database)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const bool exists = fs::exists(Snapshot, error);
    const bool sameFile = exists && fs::exists(Database, error) ? fs::equivalent(Snapshot, Database, error)
                                                                : fs::weakly_canonical(Snapshot, error)
                                                                      == fs::weakly_canonical(Database, error);
    if (sameFile)
        throw EDemoInput("the snapshot " + Snapshot.string() + " is the database; give the picture another path");
    if (exists && !testing::IsSnapshotFile(Utf8ToAnsi(Snapshot.string())))
        throw EDemoInput("the snapshot " + Snapshot.string()
                         + " exists and is not a picture of this demo; it is left as it is");
}

TDemoSession::TDemoSession(TInventoryForm& Form, const TInventoryDatabase& Database, std::ostream& Out)
    : FForm(Form)
    , FDatabase(Database)
    , FOut(Out)
{
}

bool TDemoSession::Run(const std::filesystem::path& Snapshot)
{
    FSeenDialogs = ShownDialogs().size();
    OpenAndMove();
    CheckTheRecordToEdit();
    TypeNewValues();
    TypeDiscountAboveBound();
    PostRefusedByDatabase();
    CorrectAndPost();
    TypeAndCancel();
    ComputeStatistics();
    TakeSnapshot(Snapshot);
    FOut << '\n'
         << (FFailures == 0 ? "Every step did what it should."
                            : std::to_string(FFailures) + " check(s) failed.")
         << '\n';
    return FFailures == 0;
}

// ---------------------------------------------------------------- the steps

void TDemoSession::OpenAndMove()
{
    Step("Open the inventory");
    PrintShownRecord();

    Step("Click Next twice");
    testing::Click(*FForm.GetNavigator()->GetButton(TDemoNavigator::nbNext));
    testing::Click(*FForm.GetNavigator()->GetButton(TDemoNavigator::nbNext));
    PrintShownRecord();
}

void TDemoSession::CheckTheRecordToEdit()
{
    TDataSet* products = FForm.GetProducts();
    const int32_t count = products->GetRecordCount();
    if (count < 3)
        throw EDemoInput("the products table holds " + std::to_string(count)
                         + " product(s); the visit edits the third one, so it changes nothing here");
    TField* id = products->FieldByName("id");
    if (products->GetRecNo() != 3 || id->GetIsNull())
        throw EDemoInput("the third product has no id; the visit changes nothing here");
    FRecordId = id->GetAsVariant().AsInt64();
    FBefore = PrintStoredRecord();
    if (!FBefore)
        throw EDemoInput("product " + std::to_string(FRecordId)
                         + " is not in the " + FDatabase.Noun() + "; the visit changes nothing here");
    FOut << "  ok: the visit edits product " << FRecordId << ", the third of " << count << '\n';
}

void TDemoSession::TypeNewValues()
{
    Step("Type a new name, a negative quantity, a price and a weight in kilograms");
    Replace(*FForm.GetNameEdit(), NewName);
    Replace(*FForm.GetQuantityEdit(), "-5");
    Replace(*FForm.GetPriceEdit(), "119.90");
    Replace(*FForm.GetWeightEdit(), "1.45");
    testing::Tab();
    PrintShownRecord();
    Expect(NoNewMessages(), "typing shows no message");
    Expect(FForm.GetProducts()->GetState() == dsEdit, "the record is being edited");
}

void TDemoSession::TypeDiscountAboveBound()
{
    Step("Type a discount of 75 % (the edit allows 0 to 50) and press Tab");
    Replace(*FForm.GetDiscountEdit(), "75");
    testing::Tab();
    const std::vector<TShownDialog> messages = NewMessages();
    Expect(messages.size() == 1 && Pos("greater than 50", messages[0].Text) > 0,
           "the edit names the upper bound");
    Expect(FForm.GetActiveControl() == FForm.GetDiscountEdit(), "the focus stays on the discount");

    Step("Type 12.5 instead and press Tab");
    Replace(*FForm.GetDiscountEdit(), "12.5");
    testing::Tab();
    Expect(NoNewMessages(), "12.5 is accepted");
    Expect(FForm.GetActiveControl() != FForm.GetDiscountEdit(), "the focus moves on");
}

void TDemoSession::PostRefusedByDatabase()
{
    Step("Click Post: the database refuses a negative quantity");
    testing::Click(*FForm.GetNavigator()->GetButton(TDemoNavigator::nbPost));
    const std::vector<TShownDialog> messages = NewMessages();
    Expect(messages.size() == 1 && IsCheckRefusal(messages[0].Text), "the database's refusal is shown");
    Expect(FForm.GetProducts()->GetState() == dsEdit, "the typed values are kept for correction");
    const std::optional<TProductRow> stored = PrintStoredRecord();
    Expect(stored && FBefore && stored->Name == FBefore->Name && stored->Quantity == FBefore->Quantity,
           std::string("the ") + FDatabase.Noun() + " still holds the old record");
}

void TDemoSession::CorrectAndPost()
{
    Step("Type a quantity of 40 and click Post");
    Replace(*FForm.GetQuantityEdit(), IntToStr(NewQuantity));
    testing::Click(*FForm.GetNavigator()->GetButton(TDemoNavigator::nbPost));
    Expect(NoNewMessages(), "the post succeeds without a message");
    Expect(FForm.GetProducts()->GetState() == dsBrowse, "the record is posted");
    PrintShownRecord();
    const std::optional<TProductRow> stored = PrintStoredRecord();
    Expect(stored && stored->Name == NewName && stored->Quantity == NewQuantity && Near(stored->UnitPrice, NewPrice)
               && Near(stored->WeightGrams, NewWeightGrams) && Near(stored->Discount, NewDiscount),
           std::string("the ") + FDatabase.Noun() + " holds the new values (weight in grams, discount as a fraction)");
}

void TDemoSession::TypeAndCancel()
{
    Step("Type a new category and click Cancel");
    const String category = FForm.GetCategoryEdit()->GetText();
    Replace(*FForm.GetCategoryEdit(), "Garden");
    PrintShownRecord();
    testing::Click(*FForm.GetNavigator()->GetButton(TDemoNavigator::nbCancel));
    PrintShownRecord();
    Expect(FForm.GetProducts()->GetState() == dsBrowse && FForm.GetCategoryEdit()->GetText() == category,
           "the form shows the stored category again");
    const std::optional<TProductRow> stored = PrintStoredRecord();
    Expect(stored && stored->Category == Utf8(category), std::string("the ") + FDatabase.Noun() + " keeps the category");
}

void TDemoSession::ComputeStatistics()
{
    Step("Choose unit_price, a regression of unit_price on weight_g, a test of mean 20, and click Compute");
    TStatsPanel& panel = *FForm.GetStatsPanel();
    Choose(*panel.GetFieldCombo(), "unit_price");
    Choose(*panel.GetXCombo(), "weight_g");
    Choose(*panel.GetYCombo(), "unit_price");
    Replace(*panel.GetMeanEdit(), "20");
    testing::Click(*panel.GetComputeButton());
    Expect(NoNewMessages(), "the statistics are computed without a message");
    const TStrings* report = panel.GetReport()->GetLines();
    const String count = " " + IntToStr(FForm.GetProducts()->GetRecordCount());
    int32_t countLines = 0;
    for (int32_t i = 0; i < report->GetCount(); ++i) {
        const String line = report->GetStrings(i);
        FOut << "  | " << Utf8(line) << '\n';
        if (Pos("Number of values ", line) == 1 && line.ends_with(count))
            ++countLines;
    }
    Expect(countLines == 3, "the three reports cover every record");
    Expect(FForm.GetProducts()->GetRecNo() == 3, "the form still shows the third record");
}

void TDemoSession::TakeSnapshot(const std::filesystem::path& Snapshot)
{
    Step("Take a picture of the form");
    testing::Focus(*FForm.GetNameEdit());
    // Written beside its place and renamed into it: a rename replaces a
    // link rather than writing through it, and nobody sees half a picture.
    CheckSnapshotPath(Snapshot, FDatabase.File());
    const std::filesystem::path folder = Snapshot.has_parent_path() ? Snapshot.parent_path() : ".";
    std::string pattern = (folder / ".snapshot-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw EDemoInput("cannot create a file in " + folder.string());
    close(fd);
    const std::filesystem::path scratch = pattern;
    try {
        testing::Snapshot(&FForm, Utf8ToAnsi(scratch.string()));
        std::filesystem::rename(scratch, Snapshot);
    } catch (...) {
        std::error_code error;
        std::filesystem::remove(scratch, error);
        throw;
    }
    FOut << "  snapshot: " << Snapshot.string() << '\n';
    Expect(testing::IsSnapshotFile(Utf8ToAnsi(Snapshot.string())), "the picture is written");
}

// ---------------------------------------------------------------- helpers

void TDemoSession::Step(const std::string& Title) { FOut << '\n' << "* " << Title << '\n'; }

void TDemoSession::Expect(bool Ok, const std::string& What)
{
    FOut << (Ok ? "  ok: " : "  FAILED: ") << What << '\n';
    if (!Ok)
        ++FFailures;
}

std::vector<TShownDialog> TDemoSession::NewMessages()
{
    const std::vector<TShownDialog>& all = ShownDialogs();
    std::vector<TShownDialog> fresh(all.begin() + static_cast<std::ptrdiff_t>(FSeenDialogs), all.end());
    FSeenDialogs = all.size();
    for (const TShownDialog& dialog : fresh)
        FOut << "  the user sees a" << (dialog.Type == mtError || dialog.Type == mtInformation ? "n " : " ")
             << DialogKind(dialog.Type) << ": \"" << Utf8(dialog.Text) << "\"\n";
    return fresh;
}

bool TDemoSession::NoNewMessages() { return NewMessages().empty(); }

void TDemoSession::PrintShownRecord()
{
    FOut << "  form: " << Utf8(FForm.GetNavigator()->GetStatus()) << " | ID " << Utf8(FForm.GetIdEdit()->GetText())
         << " | Name \"" << Utf8(FForm.GetNameEdit()->GetText()) << "\" | Category "
         << Utf8(FForm.GetCategoryEdit()->GetText()) << " | Quantity " << Utf8(FForm.GetQuantityEdit()->GetText())
         << " | Unit price " << Utf8(FForm.GetPriceEdit()->GetText()) << " | Weight (kg) "
         << Utf8(FForm.GetWeightEdit()->GetText()) << " | Discount (%) "
         << Utf8(FForm.GetDiscountEdit()->GetText()) << '\n';
}

std::optional<TProductRow> TDemoSession::PrintStoredRecord()
{
    std::optional<TProductRow> row = FDatabase.ReadProduct(FRecordId);
    FOut << "  " << FDatabase.Noun() << ": " << (row ? DescribeRow(*row) : "no product " + std::to_string(FRecordId))
         << '\n';
    return row;
}

void TDemoSession::Replace(TWinControl& Edit, const String& Text)
{
    testing::Focus(Edit);
    testing::Press(VK_HOME);
    testing::Press(VK_END, {ssShift});
    testing::Type(Text);
}

void TDemoSession::Choose(TComboBox& Combo, const String& Item)
{
    const int32_t wanted = Combo.GetItems()->IndexOf(Item);
    testing::Focus(Combo);
    testing::Press(VK_HOME);
    for (int32_t i = 0; i < wanted; ++i)
        testing::Press(VK_DOWN);
    Expect(wanted >= 0 && Combo.GetItemIndex() == wanted, "\"" + Utf8(Item) + "\" is chosen");
}

}  // namespace moxlyr::demo
