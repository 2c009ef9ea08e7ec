// The euro-area currency combo box: the euro and the national currencies it
// replaced (MoxEMUCurrencyList), alphabetically by what the combo shows of
// them; the value is the chosen currency's ISO code, and the combo converts
// amounts of it to and from the euro at its fixed rate.
#pragma once

#include "sibling/MoxComboBox.h"
#include "sibling/MoxEuro.h"

namespace moxlyr {

class TMoxEMUComboBox : public TMoxCustomComboBox {
public:
    using inherited = TMoxCustomComboBox;
    static constexpr TMoxEMUDisplay DefaultDisplayFormat = emuCodeName;
    static constexpr bool DefaultIncludeEuro = true;
    static constexpr vcl::Integer DefaultWidth = 200;

    explicit TMoxEMUComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxEMUComboBox>& c);

    // Published.
    // The chosen currency's code ("DEM"): the value. A code the list does
    // not hold (or the euro's, while it is left out) chooses none.
    vcl::String GetCurrencyCode() const;
    void SetCurrencyCode(const vcl::String& Value);
    // What the items and the caption show of a currency.
    TMoxEMUDisplay GetDisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(TMoxEMUDisplay Value);
    // Whether the euro itself is listed beside the currencies it replaced.
    bool GetIncludeEuro() const { return FIncludeEuro; }
    void SetIncludeEuro(bool Value);

    // Public.
    // The chosen currency's name and rate (units to one euro); empty and 0
    // for none.
    vcl::String GetCurrencyName() const;
    vcl::Extended GetRate() const;
    // A copy of the chosen currency's entry; an empty entry for none.
    TMoxEMUCurrency GetCurrency() const;
    // Amounts of the chosen currency in euros and back, unrounded; with no
    // currency chosen they raise EConvertError.
    vcl::Extended ToEuro(vcl::Extended Amount) const;
    vcl::Extended FromEuro(vcl::Extended Amount) const;

protected:
    ~TMoxEMUComboBox() override = default;
    void LoadItems() override;
    void Change() override;
    vcl::String ValueKey() override { return GetCurrencyCode(); }
    void ShowValueKey(const vcl::String& Key) override { SetCurrencyCode(Key); }

private:
    const TMoxEMUCurrency* Current() const;
    bool Listed(vcl::Integer Position) const;
    vcl::String Caption(const TMoxEMUCurrency& Currency) const;
    // Chooses the currency at Position (-1 for none) and reports the change.
    void Choose(vcl::Integer Position);

    TMoxTableChoice FCurrencyChoice{FCore};
    TMoxEMUDisplay FDisplayFormat = DefaultDisplayFormat;
    bool FIncludeEuro = DefaultIncludeEuro;
};

}  // namespace moxlyr
