// The data-aware choice groups: a radio group that stores the chosen
// button's value or its index, and a check group that stores its checked
// boxes as an integer.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxCheckCtrls.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbRadioGroup

class TMoxDbRadioGroup : public TMoxCustomRadioGroup {
public:
    using inherited = TMoxCustomRadioGroup;

    static constexpr bool DefaultDataIsIndex = false;

    explicit TMoxDbRadioGroup(vcl::TComponent* AOwner);

    // Published. DataIsIndex: the field holds ItemIndex (-1 for no choice)
    // instead of Value.
    bool GetDataIsIndex() const { return FDataIsIndex; }
    void SetDataField(const vcl::String& Value) { FBinding.SetDataField(Value); }

    // Public.
    bool GetReadOnly() const override { return FBinding.GetReadOnly(); }
    // Read-only buttons refuse the user and leave the tab order; with
    // MoxNoTabStopOnReadOnly the group's own TabStop follows.
    void SetReadOnly(bool Value) override;
    // A change by program (not one read from the field) puts the dataset
    // into edit mode and marks the link modified first.
    void SetItemIndex(vcl::Integer Value) override;
    // Items and Values show the field again at once.
    void SetItems(vcl::TStrings* Value) override;
    void SetValues(vcl::TStrings* Value) override;
    // Not on a required field; a null choice clears the field.
    void SetNull(bool Value) override;
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbRadioGroup>& c);

    // Virtual methods introduced here, in slot order.
protected:
    virtual void DataChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);

public:
    virtual vcl::String GetDataField() const { return FBinding.GetDataField(); }
    virtual vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    virtual vcl::TField* GetField() const { return FBinding.GetField(); }
    virtual void SetDataSource(vcl::TDataSource* Value);
    virtual void SetDataIsIndex(bool Value) { FDataIsIndex = Value; }

protected:
    ~TMoxDbRadioGroup() override = default;

    // The user's choice needs the dataset in edit mode.
    bool CanModify() override;
    void Click() override;
    void KeyPress(char& Key) override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void CMExit(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;

private:
    TMoxFieldBinding FBinding{this, {.DataChange = vcl::TNotifyEvent(this, &TMoxDbRadioGroup::DataChange),
                                     .EditingChange = {},
                                     .UpdateData = vcl::TNotifyEvent(this, &TMoxDbRadioGroup::UpdateData),
                                     .ActiveChange = {}}};
    bool FDataIsIndex = DefaultDataIsIndex;
    // Until the first DataChange has run, and during each: a choice made
    // now shows the field and writes nothing.
    bool FUpdatingFromData = true;
};

// ---------------------------------------------------------------- TMoxDbCheckGroup

class TMoxDbCheckGroup : public TMoxCustomCheckGroup {
public:
    using inherited = TMoxCustomCheckGroup;

    explicit TMoxDbCheckGroup(vcl::TComponent* AOwner);

    // Published.
    void SetDataField(const vcl::String& Value) { FBinding.SetDataField(Value); }

    // Public.
    bool GetReadOnly() const override { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value) override;
    // A value by program (not one read from the field) puts the dataset
    // into edit mode and marks the link modified.
    void SetValue(vcl::Cardinal Value) override;
    // Not on a required field; a null group clears the field.
    void SetNull(bool Value) override;
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCheckGroup>& c);

    // Virtual methods introduced here, in slot order.
protected:
    virtual void DataChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);

public:
    virtual vcl::String GetDataField() const { return FBinding.GetDataField(); }
    virtual vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    virtual vcl::TField* GetField() const { return FBinding.GetField(); }
    virtual void SetDataSource(vcl::TDataSource* Value);

protected:
    ~TMoxDbCheckGroup() override = default;

    // The user's change needs the dataset in edit mode.
    bool CanModify() override;
    void Click() override;
    void KeyPress(char& Key) override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void CMExit(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;

private:
    TMoxFieldBinding FBinding{this, {.DataChange = vcl::TNotifyEvent(this, &TMoxDbCheckGroup::DataChange),
                                     .EditingChange = {},
                                     .UpdateData = vcl::TNotifyEvent(this, &TMoxDbCheckGroup::UpdateData),
                                     .ActiveChange = {}}};
    bool FUpdatingFromData = false;
};

}  // namespace moxlyr
