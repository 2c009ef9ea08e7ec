// The data-aware complex edit: TMoxDbComplexEdit edits a complex number
// kept in two float fields of one record, the real and the imaginary part,
// as a panel of three labels and two data-aware float edits bound to them.
// What it shares with its plain twin TMoxComplexEdit is in
// sibling/MoxComplexCore.h; this class adds the binding, and keeps the
// fields in rectangular form while the edits show the polar one.
#pragma once

#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxComplexCore.h"

namespace moxlyr {

class TMoxDbComplexEdit : public TMoxCustomPanel, public TMoxComplexCore {
public:
    using inherited = TMoxCustomPanel;

    explicit TMoxDbComplexEdit(vcl::TComponent* AOwner);

    // The names the panel's ancestors use too are the complex edit's.
    using TMoxComplexCore::GetAlignment;
    using TMoxComplexCore::SetAlignment;
    using TMoxComplexCore::GetTabStop;
    using TMoxComplexCore::SetTabStop;
    using TMoxComplexCore::GetOnKeyDown;
    using TMoxComplexCore::SetOnKeyDown;
    using TMoxComplexCore::GetOnKeyUp;
    using TMoxComplexCore::SetOnKeyUp;
    using TMoxComplexCore::GetOnKeyPress;
    using TMoxComplexCore::SetOnKeyPress;
    using TMoxComplexCore::GetOnClick;
    using TMoxComplexCore::SetOnClick;
    using TMoxComplexCore::GetOnDblClick;
    using TMoxComplexCore::SetOnDblClick;
    using TMoxComplexCore::GetOnMouseDown;
    using TMoxComplexCore::SetOnMouseDown;
    using TMoxComplexCore::GetOnMouseMove;
    using TMoxComplexCore::SetOnMouseMove;
    using TMoxComplexCore::GetOnMouseUp;
    using TMoxComplexCore::SetOnMouseUp;

    // Published.
    vcl::String GetDataFieldReal() const;
    void SetDataFieldReal(const vcl::String& Value) { SetRealDataField(Value); }
    vcl::String GetDataFieldImaginary() const;
    void SetDataFieldImaginary(const vcl::String& Value) { SetImaginaryDataField(Value); }
    vcl::TDataSource* GetDataSource() const;
    void SetDataSource(vcl::TDataSource* Value);
    // The edits' Enabled and Color_Defaults.
    bool GetEnabled() const override { return GetPartsEnabled(); }
    void SetEnabled(bool Value) override { SetPartsEnabled(Value); }
    bool GetColor_Defaults() const override { return GetPartsColorDefaults(); }
    void SetColor_Defaults(bool Value) override { SetPartsColorDefaults(Value); }

    // Public.
    vcl::TField* GetRealField() const;
    vcl::TField* GetImaginaryField() const;
    // The two edits, bound to the real and the imaginary field.
    TMoxDbFloatEdit* GetFirstEdit() const;
    TMoxDbFloatEdit* GetSecondEdit() const;

    // The parts come from the constructor, not from the form file.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbComplexEdit>& c);

    // Virtual methods introduced here, in slot order.
    virtual void SetRealDataField(const vcl::String& Value);
    virtual void SetImaginaryDataField(const vcl::String& Value);
    virtual bool ExecuteActionReal(vcl::TBasicAction* Action);
    virtual bool UpdateActionReal(vcl::TBasicAction* Action);
    virtual bool ExecuteActionImaginary(vcl::TBasicAction* Action);
    virtual bool UpdateActionImaginary(vcl::TBasicAction* Action);

protected:
    ~TMoxDbComplexEdit() override = default;

    void BeforeDestruction() override;
    void Loaded() override;
    void Resize() override;
    // Bound, the edits read the record again in the new form; unbound, they
    // show the value.
    void DisplayChanged() override;

private:
    class TPart;

    // The polar display of a bound panel: the edits show the modulus and
    // the amplitude of the record's number, and what is typed there is
    // written back as its real and imaginary parts.
    bool StoresPolar() const;
    TMoxComplex RecordComplex() const;
    // A part has read its component of the record; the other part reads
    // the record again, unless the user is changing it.
    void PartDataChanged(TPart& Part);
    // A part's UpdateData in polar display: both fields take the typed
    // number, and both parts show what the record now holds.
    void WritePolar(TPart& Part);

    TPart* FFirstEdit = nullptr;
    TPart* FSecondEdit = nullptr;
    // Set while the fields are written, and while one part has the other
    // read again.
    bool FWriting = false;
    bool FRefreshing = false;
};

}  // namespace moxlyr
