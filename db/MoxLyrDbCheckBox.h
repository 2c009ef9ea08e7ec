// The data-aware check box: a three-state box bound to a Boolean field, or
// to a field whose text is matched against lists of checked and unchecked
// values; grayed stands for null.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxCheckCtrls.h"

namespace moxlyr {

class TMoxDbCheckBox : public TMoxCustomCheckBox {
public:
    using inherited = TMoxCustomCheckBox;

    explicit TMoxDbCheckBox(vcl::TComponent* AOwner);

    // Published (the lists have no default: they are always stored).
    // Texts meaning checked, and unchecked, separated by ";"; a field that
    // is not Boolean is written the first entry of the list of its state.
    const vcl::String& GetValueChecked() const { return FValueChecked; }
    void SetValueChecked(const vcl::String& Value);
    const vcl::String& GetValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const vcl::String& Value);

    // Public.
    vcl::TField* GetField() const { return FBinding.GetField(); }
    // Kept in the data link.
    bool GetReadOnly() const override { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value) override;
    // Grayed becomes unchecked on a required field. A change puts the
    // dataset into edit mode and marks the link modified (unless
    // read-only) before the box shows it.
    void SetState(vcl::TCheckBoxState Value) override;
    void Toggle() override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCheckBox>& c);

    // Virtual methods introduced here, in slot order.
    virtual vcl::String GetDataField() const { return FBinding.GetDataField(); }
    virtual void SetDataField(const vcl::String& Value) { FBinding.SetDataField(Value); }
    virtual vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    virtual void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }

protected:
    virtual void DataChange(vcl::TObject* Sender);
    virtual void EditingChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);

    ~TMoxDbCheckBox() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void CMExit(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;
    void KeyProcess(char& Key) override;
    // A bound box changes only once its dataset is in edit mode.
    bool CanToggle() override;
    // Not on a required field, which has no null to stand for.
    bool GrayedAllowed() const override;

private:
    bool IsFieldRequired() const;

    TMoxFieldBinding FBinding{this, {.DataChange = vcl::TNotifyEvent(this, &TMoxDbCheckBox::DataChange),
                                     .EditingChange = vcl::TNotifyEvent(this, &TMoxDbCheckBox::EditingChange),
                                     .UpdateData = vcl::TNotifyEvent(this, &TMoxDbCheckBox::UpdateData),
                                     .ActiveChange = {}}};
    vcl::String FValueChecked;
    vcl::String FValueUnchecked;
};

}  // namespace moxlyr
