// The country combo box: the countries of the sibling's country table,
// listed alphabetically; the field holds the chosen country's ISO two-letter
// code or, with StoreName, its name.
#pragma once

#include "db/MoxLyrDbComboBox.h"
#include "sibling/MoxCountry.h"

namespace moxlyr {

class TMoxDbCountryComboBox : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;
    static constexpr bool DefaultStoreName = false;
    static constexpr vcl::Integer DefaultWidth = 200;

    explicit TMoxDbCountryComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCountryComboBox>& c);

    // Published.
    bool GetStoreName() const { return FStoreName; }
    void SetStoreName(bool Value) { FStoreName = Value; }

    // Public. The chosen country by name or code; one the table does not
    // hold chooses none.
    vcl::String GetDisplayName() const;
    void SetDisplayName(const vcl::String& Value);
    vcl::String GetISOA2() const;
    void SetISOA2(const vcl::String& Value);
    // A copy of the chosen country's entry; an empty entry for none.
    TMoxCountry GetCurrCountry() const;
    // Only string fields; another type raises EInvalidFieldType.
    void SetDataField(const vcl::String& Value) override;

protected:
    ~TMoxDbCountryComboBox() override = default;
    void LoadItems() override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    virtual void ActiveChange(vcl::TObject* Sender);
    void Change() override;

private:
    void DisplayText();
    const TMoxCountry* Current() const;
    // The position becomes the selected item's (-1 for none).
    void TakeSelectedPosition();

    // The chosen entry's place in MoxCountryList; -1 for none.
    vcl::Integer FPosition = -1;
    bool FStoreName = DefaultStoreName;
};

}  // namespace moxlyr
