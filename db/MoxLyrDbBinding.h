// The field binding that every data-aware control of the suite composes:
// one owned TFieldDataLink wired to the control's handlers, and the rules
// around it that the controls share (the data source fixed while loading,
// the free notification, the CM_GETDATALINK answer, the read-only flag kept
// in the link, the field-type tests, the record write on focus exit).
#pragma once

#include "vcl/data/DBCtrls.h"

#include <functional>

namespace moxlyr {

class TMoxFieldBinding {
public:
    // The control's handlers of the link's four events (each takes the
    // sender); an empty one is not called. Bind the control's virtual
    // methods, so that a descendant's override is the one the link calls.
    struct THandlers {
        vcl::TNotifyEvent DataChange;
        vcl::TNotifyEvent EditingChange;
        vcl::TNotifyEvent UpdateData;
        vcl::TNotifyEvent ActiveChange;
    };

    // Whether a failed write on focus exit is tried once more after Edit.
    enum TExitRetry { RetryOnce, NoRetry };

    // Creates the link with Control as its control (the prefix of its
    // field-not-found error) and wires the handlers.
    explicit TMoxFieldBinding(vcl::TComponent* Control, const THandlers& Handlers = {});
    ~TMoxFieldBinding();
    TMoxFieldBinding(const TMoxFieldBinding&) = delete;
    TMoxFieldBinding& operator=(const TMoxFieldBinding&) = delete;

    vcl::TFieldDataLink* GetDataLink() const { return FDataLink; }
    vcl::TDataSource* GetDataSource() const { return FDataLink->GetDataSource(); }
    // Unless the link's DataSourceFixed is set while the control loads, the
    // link takes Value; a Value that is not nil is then asked for a free
    // notification, which Notification answers.
    void SetDataSource(vcl::TDataSource* Value);
    const vcl::String& GetDataField() const { return FDataLink->GetFieldName(); }
    void SetDataField(const vcl::String& Value) { FDataLink->SetFieldName(Value); }
    // The bound field; nil when unbound or inactive.
    vcl::TField* GetField() const { return FDataLink->GetField(); }
    // The link's dataset; nil without a data source or dataset.
    vcl::TDataSet* GetDataSet() const { return FDataLink->GetDataSet(); }

    // The control's ReadOnly property, kept in the link. SetReadOnly
    // returns whether the flag changed; the control then applies it to its
    // window, colours and tab stop as its own rules say.
    bool GetReadOnly() const { return FDataLink->GetReadOnly(); }
    bool SetReadOnly(bool Value);

    // Call from the control's Notification (after the inherited one): drops
    // the data source when it is the component being removed.
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation);
    // The control's CM_GETDATALINK handler: the link in the message result.
    void AnswerGetDataLink(vcl::TMessage& Message) const;
    // The link as the action's target (after the control's own answer).
    bool ExecuteAction(vcl::TBasicAction* Action) const { return FDataLink->ExecuteAction(Action); }
    bool UpdateAction(vcl::TBasicAction* Action) const { return FDataLink->UpdateAction(Action); }

    // Writes the record when the focus leaves: the link's UpdateRecord;
    // when it raises, with RetryOnce, the link's Edit and UpdateRecord once
    // more (the first write may have failed only because the dataset had
    // left edit mode). When the last attempt raises, Refocus runs (select
    // the text, take the focus back) unless the control died meanwhile, and
    // the exception propagates.
    void UpdateRecordOnExit(const std::function<void()>& Refocus, TExitRetry Retry = RetryOnce);

    // The keys of a choice control (check box, radio or check group), from
    // its key press: Backspace and Space, which are about to change it, put
    // the dataset into edit mode; Esc shows the field again.
    void HandleChoiceKey(char Key);
    // A choice control's SetNull: Show shows the null state (True) or ends
    // it. A null request on a required field becomes not null. A null over
    // a field that is not null clears the field, with the dataset put into
    // edit mode first; when it cannot be, nothing changes.
    void SetNull(bool Value, const std::function<void(bool)>& Show);

    // Whether the field named FieldName has a type Test accepts. False
    // without a name or an active dataset; a name the dataset lacks raises
    // its field-not-found error.
    bool FieldTypeIs(const vcl::String& FieldName, bool (*Test)(vcl::TFieldType)) const;
    // The suite's field-type tests, each over the platform's classification.
    bool IsIntegerField(const vcl::String& FieldName) const;      // ftSmallint, ftInteger, ftWord, ftLargeint
    bool IsFloatField(const vcl::String& FieldName) const;        // ftFloat, ftCurrency, ftBCD
    bool IsCurrencyField(const vcl::String& FieldName) const;     // as IsFloatField
    bool IsMoxCurrencyField(const vcl::String& FieldName) const;  // ftInteger: the suite's fixed-point currency
    bool IsStringField(const vcl::String& FieldName) const;       // ftString, ftFixedChar, ftWideString
    bool IsDateField(const vcl::String& FieldName) const;         // ftDate, ftDateTime
    bool IsTimeField(const vcl::String& FieldName) const;         // ftTime, ftDateTime
    bool IsDateTimeField(const vcl::String& FieldName) const;     // ftDateTime

private:
    vcl::TComponent* FControl;
    vcl::TFieldDataLink* FDataLink;
};

}  // namespace moxlyr
