// Unit converters: one non-visual component per quantity, holding a value,
// the unit it is in and the unit it is wanted in, and the converted result.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/TypInfo.h"

#include <span>

namespace moxlyr {

// The units of each quantity, in the order their converter publishes them.
enum TMoxTempUnit { tmpCelsius, tmpFahrenheit, tmpKelvin, tmpRankine, tmpReaumur };
enum TMoxDistUnit {
    dstMicrometre, dstMillimetre, dstCentimetre, dstMetre, dstKilometre, dstInch, dstFoot, dstYard, dstFathom,
    dstMile, dstNauticalMile
};
enum TMoxMassUnit {
    msMilligram, msGram, msKilogram, msTonne, msGrain, msOunce, msPound, msStone, msShortTon, msLongTon,
    msTroyOunce, msCarat
};
enum TMoxVolUnit {
    volMillilitre, volLitre, volCubicMetre, volCubicInch, volCubicFoot, volCubicYard, volUSFluidOunce, volUSPint,
    volUSQuart, volUSGallon, volImpFluidOunce, volImpPint, volImpQuart, volImpGallon, volBarrel
};
enum TMoxAreaUnit {
    arSqMillimetre, arSqCentimetre, arSqMetre, arHectare, arSqKilometre, arSqInch, arSqFoot, arSqYard, arAcre,
    arSqMile
};
enum TMoxPressureUnit {
    prPascal, prHectopascal, prKilopascal, prMegapascal, prBar, prMillibar, prAtmosphere, prTechAtmosphere,
    prTorr, prMmHg, prInHg, prPsi
};
enum TMoxVelocityUnit { velMetrePerSec, velKmPerHour, velMilePerHour, velKnot, velFootPerSec };
enum TMoxAccelUnit { accMetrePerSecSq, accStandardGravity, accFootPerSecSq, accInchPerSecSq, accGal };
enum TMoxForceUnit {
    frcNewton, frcKilonewton, frcDyne, frcKilogramForce, frcPoundForce, frcOunceForce, frcPoundal, frcKip
};
enum TMoxEnergyUnit {
    enJoule, enKilojoule, enMegajoule, enWattHour, enKilowattHour, enCalorie, enKilocalorie, enThermoCalorie,
    enBTU, enTherm, enElectronvolt, enErg, enFootPoundForce
};
enum TMoxPowerUnit {
    pwWatt, pwKilowatt, pwMegawatt, pwHorsepower, pwMetricHorsepower, pwElectricHorsepower, pwBTUPerHour,
    pwKilocaloriePerHour, pwTonOfRefrigeration
};
enum TMoxFuelUnit {
    fuLitresPer100Km, fuKmPerLitre, fuMilesPerUSGallon, fuMilesPerImpGallon, fuUSGallonsPer100Miles
};
enum TMoxFlowUnit {
    flCubicMetrePerSec, flCubicMetrePerHour, flLitrePerSec, flLitrePerMin, flLitrePerHour, flCubicFootPerSec,
    flCubicFootPerMin, flUSGallonPerMin, flUSGallonPerHour, flImpGallonPerMin, flBarrelPerDay
};
enum TMoxFlowMassUnit {
    mfKgPerSec, mfKgPerMin, mfKgPerHour, mfGramPerSec, mfTonnePerHour, mfPoundPerSec, mfPoundPerMin,
    mfPoundPerHour, mfShortTonPerHour
};
enum TMoxTorqueUnit {
    tqNewtonMetre, tqKilonewtonMetre, tqNewtonCentimetre, tqKilogramForceMetre, tqKilogramForceCentimetre,
    tqPoundForceFoot, tqPoundForceInch, tqOunceForceInch, tqDyneCentimetre
};
enum TMoxRActiveUnit { raVar, raKilovar, raMegavar, raGigavar };
enum TMoxAngleUnit {
    angRadian, angDegree, angArcMinute, angArcSecond, angGradian, angTurn, angMilliradian, angNatoMil
};
enum TMoxTimeUnit {
    timMicrosecond, timMillisecond, timSecond, timMinute, timHour, timDay, timWeek, timYear, timJulianYear
};

// A unit of a quantity. A value v of a linear or affine unit is
// v·Factor + Offset of the quantity's base unit; a value of a reciprocal
// unit (litres per 100 km against km per litre) is Factor / v of it.
struct TMoxUnit {
    const char* Symbol;  // Windows-1252, as the unit is written ("°C", "mi")
    vcl::Extended Factor;
    vcl::Extended Offset = 0;
    bool Reciprocal = false;
};

// Value in From expressed in To, two units of one quantity, in extended
// precision. The reciprocal of 0 is +INF (no consumption is endless
// economy), of INF 0.
vcl::Extended ConvertUnit(vcl::Extended Value, const TMoxUnit& From, const TMoxUnit& To);

// What every converter shares: the value, the two units as ordinals of the
// quantity's table, the result kept up to date, and the change event that
// fires whenever the result was recomputed because one of them changed.
class TMoxBaseConvertor : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;

    vcl::Extended GetValue() const { return FValue; }
    void SetValue(vcl::Extended Value);
    // Value converted from FromUnit to ToUnit.
    vcl::Extended GetResult() const { return FResult; }
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

    // Any value converted with the current units; the component's own Value
    // and Result stay as they are.
    vcl::Extended Convert(vcl::Extended AValue) const;
    // The quantity's units in ordinal order, for a list to choose from.
    vcl::Integer GetUnitCount() const { return static_cast<vcl::Integer>(FUnits.size()); }
    // "" for an ordinal outside the table.
    vcl::String GetUnitSymbol(vcl::Integer Ordinal) const;
    vcl::String GetFromSymbol() const { return GetUnitSymbol(FFrom); }
    vcl::String GetToSymbol() const { return GetUnitSymbol(FTo); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBaseConvertor>& c);

protected:
    TMoxBaseConvertor(vcl::TComponent* AOwner, std::span<const TMoxUnit> Units, vcl::Integer From,
                      vcl::Integer To);
    ~TMoxBaseConvertor() override = default;

    vcl::Integer GetFromOrdinal() const { return FFrom; }
    void SetFromOrdinal(vcl::Integer Value);
    vcl::Integer GetToOrdinal() const { return FTo; }
    void SetToOrdinal(vcl::Integer Value);
    // Fires OnChange.
    virtual void Change();

private:
    void Recalculate();

    std::span<const TMoxUnit> FUnits;
    vcl::Integer FFrom;
    vcl::Integer FTo;
    vcl::Extended FValue = 0;
    vcl::Extended FResult;  // of the default value, from the start
    vcl::TNotifyEvent FOnChange;
};

// The units of a quantity's enumeration (the table lives with the
// converters).
template <class TUnit>
std::span<const TMoxUnit> UnitTable();

// A converter over the units of TUnit, publishing them typed, with the
// quantity's usual pair as the default units.
template <class TUnit, TUnit DefaultFrom, TUnit DefaultTo>
class TMoxUnitConvertor : public TMoxBaseConvertor {
public:
    using inherited = TMoxBaseConvertor;
    static constexpr vcl::Extended DefaultValue = 0;
    static constexpr TUnit DefaultFromUnit = DefaultFrom;
    static constexpr TUnit DefaultToUnit = DefaultTo;

    TUnit GetFromUnit() const { return static_cast<TUnit>(GetFromOrdinal()); }
    void SetFromUnit(TUnit Value) { SetFromOrdinal(Value); }
    TUnit GetToUnit() const { return static_cast<TUnit>(GetToOrdinal()); }
    void SetToUnit(TUnit Value) { SetToOrdinal(Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxUnitConvertor>& c)
    {
        using T = TMoxUnitConvertor;
        c.Property("Value", &T::GetValue, &T::SetValue, DefaultValue);
        c.Property("FromUnit", &T::GetFromUnit, &T::SetFromUnit, DefaultFromUnit);
        c.Property("ToUnit", &T::GetToUnit, &T::SetToUnit, DefaultToUnit);
        c.Property("Result", &T::GetResult);
        c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
        c.Version(MoxVersion);
    }

protected:
    // Only the named converters are made (and streamed): the form file
    // names those.
    explicit TMoxUnitConvertor(vcl::TComponent* AOwner)
        : TMoxBaseConvertor(AOwner, UnitTable<TUnit>(), DefaultFrom, DefaultTo)
    {
    }
    ~TMoxUnitConvertor() override = default;
};

// The eighteen converters, each a class of its own so that a form file and
// the palette can name it.

class TMoxTempConvertor : public TMoxUnitConvertor<TMoxTempUnit, tmpCelsius, tmpFahrenheit> {
public:
    using inherited = TMoxUnitConvertor<TMoxTempUnit, tmpCelsius, tmpFahrenheit>;
    explicit TMoxTempConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTempConvertor>&) {}

protected:
    ~TMoxTempConvertor() override = default;
};

class TMoxDistConvertor : public TMoxUnitConvertor<TMoxDistUnit, dstKilometre, dstMile> {
public:
    using inherited = TMoxUnitConvertor<TMoxDistUnit, dstKilometre, dstMile>;
    explicit TMoxDistConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDistConvertor>&) {}

protected:
    ~TMoxDistConvertor() override = default;
};

class TMoxMassConvertor : public TMoxUnitConvertor<TMoxMassUnit, msKilogram, msPound> {
public:
    using inherited = TMoxUnitConvertor<TMoxMassUnit, msKilogram, msPound>;
    explicit TMoxMassConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMassConvertor>&) {}

protected:
    ~TMoxMassConvertor() override = default;
};

class TMoxVolConvertor : public TMoxUnitConvertor<TMoxVolUnit, volLitre, volUSGallon> {
public:
    using inherited = TMoxUnitConvertor<TMoxVolUnit, volLitre, volUSGallon>;
    explicit TMoxVolConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxVolConvertor>&) {}

protected:
    ~TMoxVolConvertor() override = default;
};

class TMoxAreaConvertor : public TMoxUnitConvertor<TMoxAreaUnit, arSqMetre, arSqFoot> {
public:
    using inherited = TMoxUnitConvertor<TMoxAreaUnit, arSqMetre, arSqFoot>;
    explicit TMoxAreaConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxAreaConvertor>&) {}

protected:
    ~TMoxAreaConvertor() override = default;
};

class TMoxPressureConvertor : public TMoxUnitConvertor<TMoxPressureUnit, prKilopascal, prPsi> {
public:
    using inherited = TMoxUnitConvertor<TMoxPressureUnit, prKilopascal, prPsi>;
    explicit TMoxPressureConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPressureConvertor>&) {}

protected:
    ~TMoxPressureConvertor() override = default;
};

class TMoxVelocityConvertor : public TMoxUnitConvertor<TMoxVelocityUnit, velKmPerHour, velMilePerHour> {
public:
    using inherited = TMoxUnitConvertor<TMoxVelocityUnit, velKmPerHour, velMilePerHour>;
    explicit TMoxVelocityConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxVelocityConvertor>&) {}

protected:
    ~TMoxVelocityConvertor() override = default;
};

class TMoxAccelConvertor : public TMoxUnitConvertor<TMoxAccelUnit, accMetrePerSecSq, accStandardGravity> {
public:
    using inherited = TMoxUnitConvertor<TMoxAccelUnit, accMetrePerSecSq, accStandardGravity>;
    explicit TMoxAccelConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxAccelConvertor>&) {}

protected:
    ~TMoxAccelConvertor() override = default;
};

class TMoxForceConvertor : public TMoxUnitConvertor<TMoxForceUnit, frcNewton, frcPoundForce> {
public:
    using inherited = TMoxUnitConvertor<TMoxForceUnit, frcNewton, frcPoundForce>;
    explicit TMoxForceConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxForceConvertor>&) {}

protected:
    ~TMoxForceConvertor() override = default;
};

class TMoxEnergyConvertor : public TMoxUnitConvertor<TMoxEnergyUnit, enKilocalorie, enKilojoule> {
public:
    using inherited = TMoxUnitConvertor<TMoxEnergyUnit, enKilocalorie, enKilojoule>;
    explicit TMoxEnergyConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxEnergyConvertor>&) {}

protected:
    ~TMoxEnergyConvertor() override = default;
};

class TMoxPowerConvertor : public TMoxUnitConvertor<TMoxPowerUnit, pwKilowatt, pwHorsepower> {
public:
    using inherited = TMoxUnitConvertor<TMoxPowerUnit, pwKilowatt, pwHorsepower>;
    explicit TMoxPowerConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPowerConvertor>&) {}

protected:
    ~TMoxPowerConvertor() override = default;
};

class TMoxFuelConvertor : public TMoxUnitConvertor<TMoxFuelUnit, fuLitresPer100Km, fuMilesPerUSGallon> {
public:
    using inherited = TMoxUnitConvertor<TMoxFuelUnit, fuLitresPer100Km, fuMilesPerUSGallon>;
    explicit TMoxFuelConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFuelConvertor>&) {}

protected:
    ~TMoxFuelConvertor() override = default;
};

class TMoxFlowConvertor : public TMoxUnitConvertor<TMoxFlowUnit, flLitrePerMin, flUSGallonPerMin> {
public:
    using inherited = TMoxUnitConvertor<TMoxFlowUnit, flLitrePerMin, flUSGallonPerMin>;
    explicit TMoxFlowConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFlowConvertor>&) {}

protected:
    ~TMoxFlowConvertor() override = default;
};

class TMoxFlowMassConvertor : public TMoxUnitConvertor<TMoxFlowMassUnit, mfKgPerHour, mfPoundPerHour> {
public:
    using inherited = TMoxUnitConvertor<TMoxFlowMassUnit, mfKgPerHour, mfPoundPerHour>;
    explicit TMoxFlowMassConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFlowMassConvertor>&) {}

protected:
    ~TMoxFlowMassConvertor() override = default;
};

class TMoxTorqueConvertor : public TMoxUnitConvertor<TMoxTorqueUnit, tqNewtonMetre, tqPoundForceFoot> {
public:
    using inherited = TMoxUnitConvertor<TMoxTorqueUnit, tqNewtonMetre, tqPoundForceFoot>;
    explicit TMoxTorqueConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTorqueConvertor>&) {}

protected:
    ~TMoxTorqueConvertor() override = default;
};

class TMoxRActiveConvertor : public TMoxUnitConvertor<TMoxRActiveUnit, raKilovar, raVar> {
public:
    using inherited = TMoxUnitConvertor<TMoxRActiveUnit, raKilovar, raVar>;
    explicit TMoxRActiveConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxRActiveConvertor>&) {}

protected:
    ~TMoxRActiveConvertor() override = default;
};

class TMoxAngleConvertor : public TMoxUnitConvertor<TMoxAngleUnit, angDegree, angRadian> {
public:
    using inherited = TMoxUnitConvertor<TMoxAngleUnit, angDegree, angRadian>;
    explicit TMoxAngleConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxAngleConvertor>&) {}

protected:
    ~TMoxAngleConvertor() override = default;
};

class TMoxTimeConvertor : public TMoxUnitConvertor<TMoxTimeUnit, timDay, timHour> {
public:
    using inherited = TMoxUnitConvertor<TMoxTimeUnit, timDay, timHour>;
    explicit TMoxTimeConvertor(vcl::TComponent* AOwner) : inherited(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTimeConvertor>&) {}

protected:
    ~TMoxTimeConvertor() override = default;
};

}  // namespace moxlyr
