#include "db/MoxLyrDbComplexEdit.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbComplexEdit>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TPart

// A data-aware float edit of the panel, which hands its field reading and
// writing to the panel in polar display.
class TMoxDbComplexEdit::TPart : public TMoxComplexPartOf<TMoxDbFloatEdit> {
public:
    using inherited = TMoxComplexPartOf<TMoxDbFloatEdit>;

    explicit TPart(TMoxDbComplexEdit& Panel) : inherited(&Panel), FPanel(Panel) {}

    // Shown as the field's value is: no edit mode, no modified link.
    void ShowValue(Extended Value) override
    {
        const LifetimeWatch alive(this);
        const ScopedValue reading(FInDataChange, true, alive);
        SetFloatValue(Value);
    }

    bool IsModified() const { return FDataLink->GetModified(); }
    // Reads the record again, as a scroll would.
    void Reread() { FDataLink->Reset(); }

protected:
    ~TPart() override = default;

    // In polar display the part shows its component of the record's
    // number, read in place of its field's value (showing the field's value
    // first would rewrite the text, and lose the selection, whenever the
    // record enters edit mode).
    void DataChange(TObject* Sender) override
    {
        if (!FPanel.StoresPolar()) {
            inherited::DataChange(Sender);
            return;
        }
        const LifetimeWatch alive(this);
        ReadField(&TMoxDbBaseEdit::IsFloatField, rsFloatOnly, [this](const TField* field) {
            FNumeric.FloatValue = field ? FPanel.PolarComponent(*this, FPanel.RecordComplex()) : 0;
        });
        if (alive)
            FPanel.PartDataChanged(*this);
    }

    void UpdateData(TObject* Sender) override
    {
        if (FPanel.StoresPolar())
            FPanel.WritePolar(*this);
        else
            inherited::UpdateData(Sender);
    }

private:
    TMoxDbComplexEdit& FPanel;
};

// ---------------------------------------------------------------- TMoxDbComplexEdit

TMoxDbComplexEdit::TMoxDbComplexEdit(TComponent* AOwner) : TMoxCustomPanel(AOwner), TMoxComplexCore(static_cast<TMoxCustomPanel&>(*this))
{
    AutoInitialize([this]() -> TMoxComplexPart& { return *(FFirstEdit = new TPart(*this)); },
                   [this]() -> TMoxComplexPart& { return *(FSecondEdit = new TPart(*this)); });
}

void TMoxDbComplexEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbComplexEdit>& c)
{
    PublishComplexHead(c);
    c.Property("DataFieldReal", &TMoxDbComplexEdit::GetDataFieldReal, &TMoxDbComplexEdit::SetDataFieldReal);
    c.Property("DataFieldImaginary", &TMoxDbComplexEdit::GetDataFieldImaginary,
               &TMoxDbComplexEdit::SetDataFieldImaginary);
    c.Property("DataSource", &TMoxDbComplexEdit::GetDataSource, &TMoxDbComplexEdit::SetDataSource);
    PublishComplexRest(c);
}

String TMoxDbComplexEdit::GetDataFieldReal() const { return FFirstEdit->GetDataField(); }
String TMoxDbComplexEdit::GetDataFieldImaginary() const { return FSecondEdit->GetDataField(); }
TDataSource* TMoxDbComplexEdit::GetDataSource() const { return FFirstEdit->GetDataSource(); }

void TMoxDbComplexEdit::SetDataSource(TDataSource* Value)
{
    FFirstEdit->SetDataSource(Value);
    FSecondEdit->SetDataSource(Value);
}

TField* TMoxDbComplexEdit::GetRealField() const { return FFirstEdit->GetField(); }
TField* TMoxDbComplexEdit::GetImaginaryField() const { return FSecondEdit->GetField(); }
TMoxDbFloatEdit* TMoxDbComplexEdit::GetFirstEdit() const { return FFirstEdit; }
TMoxDbFloatEdit* TMoxDbComplexEdit::GetSecondEdit() const { return FSecondEdit; }

void TMoxDbComplexEdit::SetRealDataField(const String& Value) { FFirstEdit->SetDataField(Value); }
void TMoxDbComplexEdit::SetImaginaryDataField(const String& Value) { FSecondEdit->SetDataField(Value); }
bool TMoxDbComplexEdit::ExecuteActionReal(TBasicAction* Action) { return FFirstEdit->ExecuteAction(Action); }
bool TMoxDbComplexEdit::UpdateActionReal(TBasicAction* Action) { return FFirstEdit->UpdateAction(Action); }
bool TMoxDbComplexEdit::ExecuteActionImaginary(TBasicAction* Action) { return FSecondEdit->ExecuteAction(Action); }
bool TMoxDbComplexEdit::UpdateActionImaginary(TBasicAction* Action) { return FSecondEdit->UpdateAction(Action); }

void TMoxDbComplexEdit::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TMoxDbComplexEdit::BeforeDestruction()
{
    DetachParts();
    inherited::BeforeDestruction();
}

void TMoxDbComplexEdit::Loaded()
{
    inherited::Loaded();
    Resize();
}

void TMoxDbComplexEdit::Resize()
{
    Layout();
    inherited::Resize();
}

void TMoxDbComplexEdit::DisplayChanged()
{
    if (!GetRealField() && !GetImaginaryField()) {
        UpdateEditFields();
        return;
    }
    FFirstEdit->Reread();
    FSecondEdit->Reread();
}

// ---- polar display

bool TMoxDbComplexEdit::StoresPolar() const
{
    return GetComplexDisplay() == cxPolar && (GetRealField() || GetImaginaryField());
}

TMoxComplex TMoxDbComplexEdit::RecordComplex() const
{
    const auto read = [](const TField* f) -> Extended { return f && !f->GetIsNull() ? f->GetAsFloat() : 0; };
    return {read(GetRealField()), read(GetImaginaryField())};
}

void TMoxDbComplexEdit::PartDataChanged(TPart& Part)
{
    NoteShownPart(Part, RecordComplex());
    if (FWriting || FRefreshing)
        return;
    const LifetimeWatch alive(this);
    // The other part's component depends on this part's field too.
    const ScopedValue refreshing(FRefreshing, true, alive);
    TPart& other = &Part == FFirstEdit ? *FSecondEdit : *FFirstEdit;
    if (!other.IsModified())
        other.Reread();
}

void TMoxDbComplexEdit::WritePolar(TPart& Part)
{
    // A keyboard null cleared the part's field when it was asked for, as in
    // a float edit of its own: nothing is written over it.
    if (Part.GetIsNull())
        return;
    const TMoxComplex value = TypedComplex();
    const LifetimeWatch alive(this);
    {
        const ScopedValue writing(FWriting, true, alive);
        if (TField* real = GetRealField())
            real->SetAsFloat(static_cast<double>(value.Real));
        if (!alive)
            return;
        if (TField* imaginary = GetImaginaryField())
            imaginary->SetAsFloat(static_cast<double>(value.Imaginary));
        if (!alive)
            return;
    }
    // The writing part's link takes no notice of the fields it writes; the
    // other one reads the record again (which also forgets that it was
    // marked for writing).
    ShowPolarPart(Part, RecordComplex());
    if (!alive)
        return;
    const ScopedValue refreshing(FRefreshing, true, alive);
    (&Part == FFirstEdit ? FSecondEdit : FFirstEdit)->Reread();
}

}  // namespace moxlyr
