#include "sibling/MoxConvertors.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

namespace moxlyr {

using vcl::Extended;
using vcl::Integer;
using vcl::TypInfo::RegisterEnum;

// ---------------------------------------------------------------- the units
//
// Factors are the base unit's multiples, written exactly where the unit is
// defined exactly. Sources: NIST Special Publication 811 (2008), Appendix B
// ("Conversion factors", where an exact factor is marked E), and the SI
// Brochure, 9th edition (2019), Table 8 (the non-SI units accepted with the
// SI: litre, tonne, hectare, minute, hour, day, degree, arcminute,
// arcsecond, electronvolt). The inch-pound units rest on the international
// yard and pound of 1959 (yard 0.9144 m, pound 0.453 592 37 kg), the
// imperial gallon on the UK Weights and Measures Act 1985 (4.546 09 l),
// standard gravity on the 3rd CGPM (9.806 65 m/s², which makes the
// kilogram-force 9.806 65 N), the IT calorie on 4.1868 J and the
// thermochemical one on 4.184 J; a factor shown as a product or a quotient
// follows from those exactly.

namespace {

constexpr Extended kInch = 0.0254L;                  // m
constexpr Extended kFoot = 0.3048L;                  // m
constexpr Extended kMile = 1609.344L;                // m
constexpr Extended kPound = 0.45359237L;             // kg
constexpr Extended kGravity = 9.80665L;              // m/s²
constexpr Extended kPoundForce = 4.4482216152605L;   // N: pound × standard gravity
constexpr Extended kFootPound = 1.3558179483314004L; // J, N·m: foot × pound-force
constexpr Extended kCubicFoot = 0.028316846592L;     // m³
constexpr Extended kUSGallon = 0.003785411784L;      // m³: 231 cubic inches
constexpr Extended kImpGallon = 0.00454609L;         // m³
constexpr Extended kBarrel = 0.158987294928L;        // m³: 42 US gallons
constexpr Extended kBtu = 1055.05585262L;            // J: IT calorie × pound in grams × 5/9
constexpr Extended kMmHg = 133.322387415L;           // Pa: 13 595.1 kg/m³ × standard gravity × 1 mm
constexpr Extended kPi = std::numbers::pi_v<Extended>;

// Temperatures are affine. The base is a ninth of a hundredth of a kelvin
// (kelvin × 900), in which every scale's factor and zero point are whole
// numbers, so that a value on a whole degree converts without rounding
// (32 °F is exactly 0 °C, 100 °C exactly 212 °F): Celsius adds 273.15 K,
// Fahrenheit is 5/9 K from 459.67 °F below its zero, Réaumur 5/4 K.
constexpr TMoxUnit kTempUnits[] = {
    {"\xB0" "C", 900, 245835},
    {"\xB0" "F", 500, 229835},
    {"K", 900},
    {"\xB0" "R", 500},
    {"\xB0" "R\xE9", 1125, 245835},
};

constexpr TMoxUnit kDistUnits[] = {  // metre
    {"\xB5" "m", 1e-6L}, {"mm", 1e-3L}, {"cm", 1e-2L}, {"m", 1}, {"km", 1e3L}, {"in", kInch}, {"ft", kFoot},
    {"yd", 0.9144L}, {"ftm", 1.8288L}, {"mi", kMile}, {"nmi", 1852},
};

constexpr TMoxUnit kMassUnits[] = {  // kilogram
    {"mg", 1e-6L}, {"g", 1e-3L}, {"kg", 1}, {"t", 1e3L}, {"gr", 64.79891e-6L}, {"oz", 28.349523125e-3L},
    {"lb", kPound}, {"st", 6.35029318L}, {"ton (US)", 907.18474L}, {"ton (UK)", 1016.0469088L},
    {"oz t", 31.1034768e-3L}, {"ct", 0.2e-3L},
};

constexpr TMoxUnit kVolUnits[] = {  // cubic metre
    {"ml", 1e-6L}, {"l", 1e-3L}, {"m\xB3", 1}, {"in\xB3", 16.387064e-6L}, {"ft\xB3", kCubicFoot},
    {"yd\xB3", 0.764554857984L}, {"fl oz (US)", kUSGallon / 128}, {"pt (US)", kUSGallon / 8},
    {"qt (US)", kUSGallon / 4}, {"gal (US)", kUSGallon}, {"fl oz (UK)", kImpGallon / 160},
    {"pt (UK)", kImpGallon / 8}, {"qt (UK)", kImpGallon / 4}, {"gal (UK)", kImpGallon}, {"bbl", kBarrel},
};

// The acre is the international one, 43 560 square feet; NIST's table still
// gives the acre of the US survey foot, which was retired at the end of 2022.
constexpr TMoxUnit kAreaUnits[] = {  // square metre
    {"mm\xB2", 1e-6L}, {"cm\xB2", 1e-4L}, {"m\xB2", 1}, {"ha", 1e4L}, {"km\xB2", 1e6L},
    {"in\xB2", 6.4516e-4L}, {"ft\xB2", 0.09290304L}, {"yd\xB2", 0.83612736L}, {"ac", 4046.8564224L},
    {"mi\xB2", 2589988.110336L},
};

constexpr TMoxUnit kPressureUnits[] = {  // pascal
    {"Pa", 1}, {"hPa", 1e2L}, {"kPa", 1e3L}, {"MPa", 1e6L}, {"bar", 1e5L}, {"mbar", 1e2L},
    {"atm", 101325}, {"at", 98066.5L}, {"Torr", 101325.0L / 760}, {"mmHg", kMmHg}, {"inHg", kMmHg * 25.4L},
    {"psi", kPoundForce / (kInch * kInch)},
};

constexpr TMoxUnit kVelocityUnits[] = {  // metre per second
    {"m/s", 1}, {"km/h", 1000.0L / 3600}, {"mph", kMile / 3600}, {"kn", 1852.0L / 3600}, {"ft/s", kFoot},
};

constexpr TMoxUnit kAccelUnits[] = {  // metre per second squared
    {"m/s\xB2", 1}, {"g", kGravity}, {"ft/s\xB2", kFoot}, {"in/s\xB2", kInch}, {"Gal", 1e-2L},
};

constexpr TMoxUnit kForceUnits[] = {  // newton
    {"N", 1}, {"kN", 1e3L}, {"dyn", 1e-5L}, {"kgf", kGravity}, {"lbf", kPoundForce},
    {"ozf", kPoundForce / 16}, {"pdl", kPound * kFoot}, {"kip", kPoundForce * 1000},
};

constexpr TMoxUnit kEnergyUnits[] = {  // joule
    {"J", 1}, {"kJ", 1e3L}, {"MJ", 1e6L}, {"Wh", 3600}, {"kWh", 3.6e6L}, {"cal", 4.1868L},
    {"kcal", 4186.8L}, {"cal (th)", 4.184L}, {"Btu", kBtu}, {"thm (US)", 1.054804e8L},
    {"eV", 1.602176634e-19L}, {"erg", 1e-7L}, {"ft\xB7lbf", kFootPound},
};

constexpr TMoxUnit kPowerUnits[] = {  // watt
    {"W", 1}, {"kW", 1e3L}, {"MW", 1e6L}, {"hp", kFootPound * 550}, {"PS", kGravity * 75}, {"hp (E)", 746},
    {"Btu/h", kBtu / 3600}, {"kcal/h", 4186.8L / 3600}, {"TR", kBtu * 12000 / 3600},
};

// Fuel consumption against distance per volume: litres per 100 km and
// gallons per 100 miles are reciprocals of kilometres per litre.
constexpr TMoxUnit kFuelUnits[] = {  // kilometre per litre
    {"l/100 km", 100, 0, true},
    {"km/l", 1},
    {"mpg (US)", (kMile / 1000) / (kUSGallon * 1000)},
    {"mpg (UK)", (kMile / 1000) / (kImpGallon * 1000)},
    {"gal (US)/100 mi", (kMile / 10) / (kUSGallon * 1000), 0, true},
};

constexpr TMoxUnit kFlowUnits[] = {  // cubic metre per second
    {"m\xB3/s", 1}, {"m\xB3/h", 1.0L / 3600}, {"l/s", 1e-3L}, {"l/min", 1e-3L / 60}, {"l/h", 1e-3L / 3600},
    {"ft\xB3/s", kCubicFoot}, {"ft\xB3/min", kCubicFoot / 60}, {"gal (US)/min", kUSGallon / 60},
    {"gal (US)/h", kUSGallon / 3600}, {"gal (UK)/min", kImpGallon / 60}, {"bbl/d", kBarrel / 86400},
};

constexpr TMoxUnit kFlowMassUnits[] = {  // kilogram per second
    {"kg/s", 1}, {"kg/min", 1.0L / 60}, {"kg/h", 1.0L / 3600}, {"g/s", 1e-3L}, {"t/h", 1000.0L / 3600},
    {"lb/s", kPound}, {"lb/min", kPound / 60}, {"lb/h", kPound / 3600}, {"ton (US)/h", kPound * 2000 / 3600},
};

constexpr TMoxUnit kTorqueUnits[] = {  // newton metre
    {"N\xB7m", 1}, {"kN\xB7m", 1e3L}, {"N\xB7" "cm", 1e-2L}, {"kgf\xB7m", kGravity},
    {"kgf\xB7" "cm", kGravity / 100}, {"lbf\xB7" "ft", kFootPound}, {"lbf\xB7in", kPoundForce * kInch},
    {"ozf\xB7in", kPoundForce / 16 * kInch}, {"dyn\xB7" "cm", 1e-7L},
};

constexpr TMoxUnit kRActiveUnits[] = {  // volt-ampere reactive
    {"var", 1}, {"kvar", 1e3L}, {"Mvar", 1e6L}, {"Gvar", 1e9L},
};

constexpr TMoxUnit kAngleUnits[] = {  // radian
    {"rad", 1}, {"\xB0", kPi / 180}, {"'", kPi / 10800}, {"\"", kPi / 648000}, {"gon", kPi / 200},
    {"rev", 2 * kPi}, {"mrad", 1e-3L}, {"mil", kPi / 3200},
};

// The year of 365 days and the Julian year of 365.25 (the astronomers').
constexpr TMoxUnit kTimeUnits[] = {  // second
    {"\xB5s", 1e-6L}, {"ms", 1e-3L}, {"s", 1}, {"min", 60}, {"h", 3600}, {"d", 86400}, {"wk", 604800},
    {"a", 31536000}, {"a (Julian)", 31557600},
};

// Each table has a row per enumerator.
static_assert(std::size(kTempUnits) == tmpReaumur + 1);
static_assert(std::size(kDistUnits) == dstNauticalMile + 1);
static_assert(std::size(kMassUnits) == msCarat + 1);
static_assert(std::size(kVolUnits) == volBarrel + 1);
static_assert(std::size(kAreaUnits) == arSqMile + 1);
static_assert(std::size(kPressureUnits) == prPsi + 1);
static_assert(std::size(kVelocityUnits) == velFootPerSec + 1);
static_assert(std::size(kAccelUnits) == accGal + 1);
static_assert(std::size(kForceUnits) == frcKip + 1);
static_assert(std::size(kEnergyUnits) == enFootPoundForce + 1);
static_assert(std::size(kPowerUnits) == pwTonOfRefrigeration + 1);
static_assert(std::size(kFuelUnits) == fuUSGallonsPer100Miles + 1);
static_assert(std::size(kFlowUnits) == flBarrelPerDay + 1);
static_assert(std::size(kFlowMassUnits) == mfShortTonPerHour + 1);
static_assert(std::size(kTorqueUnits) == tqDyneCentimetre + 1);
static_assert(std::size(kRActiveUnits) == raGigavar + 1);
static_assert(std::size(kAngleUnits) == angNatoMil + 1);
static_assert(std::size(kTimeUnits) == timJulianYear + 1);

// The value names form files and the object inspector show.
const auto& kTempUnit =
    RegisterEnum<TMoxTempUnit>("TMoxTempUnit", {"tmpCelsius", "tmpFahrenheit", "tmpKelvin", "tmpRankine", "tmpReaumur"});
const auto& kDistUnit = RegisterEnum<TMoxDistUnit>(
    "TMoxDistUnit", {"dstMicrometre", "dstMillimetre", "dstCentimetre", "dstMetre", "dstKilometre", "dstInch",
                     "dstFoot", "dstYard", "dstFathom", "dstMile", "dstNauticalMile"});
const auto& kMassUnit = RegisterEnum<TMoxMassUnit>(
    "TMoxMassUnit", {"msMilligram", "msGram", "msKilogram", "msTonne", "msGrain", "msOunce", "msPound", "msStone",
                     "msShortTon", "msLongTon", "msTroyOunce", "msCarat"});
const auto& kVolUnit = RegisterEnum<TMoxVolUnit>(
    "TMoxVolUnit", {"volMillilitre", "volLitre", "volCubicMetre", "volCubicInch", "volCubicFoot", "volCubicYard",
                    "volUSFluidOunce", "volUSPint", "volUSQuart", "volUSGallon", "volImpFluidOunce", "volImpPint",
                    "volImpQuart", "volImpGallon", "volBarrel"});
const auto& kAreaUnit = RegisterEnum<TMoxAreaUnit>(
    "TMoxAreaUnit", {"arSqMillimetre", "arSqCentimetre", "arSqMetre", "arHectare", "arSqKilometre", "arSqInch",
                     "arSqFoot", "arSqYard", "arAcre", "arSqMile"});
const auto& kPressureUnit = RegisterEnum<TMoxPressureUnit>(
    "TMoxPressureUnit", {"prPascal", "prHectopascal", "prKilopascal", "prMegapascal", "prBar", "prMillibar",
                         "prAtmosphere", "prTechAtmosphere", "prTorr", "prMmHg", "prInHg", "prPsi"});
const auto& kVelocityUnit = RegisterEnum<TMoxVelocityUnit>(
    "TMoxVelocityUnit", {"velMetrePerSec", "velKmPerHour", "velMilePerHour", "velKnot", "velFootPerSec"});
const auto& kAccelUnit = RegisterEnum<TMoxAccelUnit>(
    "TMoxAccelUnit", {"accMetrePerSecSq", "accStandardGravity", "accFootPerSecSq", "accInchPerSecSq", "accGal"});
const auto& kForceUnit = RegisterEnum<TMoxForceUnit>(
    "TMoxForceUnit", {"frcNewton", "frcKilonewton", "frcDyne", "frcKilogramForce", "frcPoundForce",
                      "frcOunceForce", "frcPoundal", "frcKip"});
const auto& kEnergyUnit = RegisterEnum<TMoxEnergyUnit>(
    "TMoxEnergyUnit", {"enJoule", "enKilojoule", "enMegajoule", "enWattHour", "enKilowattHour", "enCalorie",
                       "enKilocalorie", "enThermoCalorie", "enBTU", "enTherm", "enElectronvolt", "enErg",
                       "enFootPoundForce"});
const auto& kPowerUnit = RegisterEnum<TMoxPowerUnit>(
    "TMoxPowerUnit", {"pwWatt", "pwKilowatt", "pwMegawatt", "pwHorsepower", "pwMetricHorsepower",
                      "pwElectricHorsepower", "pwBTUPerHour", "pwKilocaloriePerHour", "pwTonOfRefrigeration"});
const auto& kFuelUnit = RegisterEnum<TMoxFuelUnit>(
    "TMoxFuelUnit", {"fuLitresPer100Km", "fuKmPerLitre", "fuMilesPerUSGallon", "fuMilesPerImpGallon",
                     "fuUSGallonsPer100Miles"});
const auto& kFlowUnit = RegisterEnum<TMoxFlowUnit>(
    "TMoxFlowUnit", {"flCubicMetrePerSec", "flCubicMetrePerHour", "flLitrePerSec", "flLitrePerMin",
                     "flLitrePerHour", "flCubicFootPerSec", "flCubicFootPerMin", "flUSGallonPerMin",
                     "flUSGallonPerHour", "flImpGallonPerMin", "flBarrelPerDay"});
const auto& kFlowMassUnit = RegisterEnum<TMoxFlowMassUnit>(
    "TMoxFlowMassUnit", {"mfKgPerSec", "mfKgPerMin", "mfKgPerHour", "mfGramPerSec", "mfTonnePerHour",
                         "mfPoundPerSec", "mfPoundPerMin", "mfPoundPerHour", "mfShortTonPerHour"});
const auto& kTorqueUnit = RegisterEnum<TMoxTorqueUnit>(
    "TMoxTorqueUnit", {"tqNewtonMetre", "tqKilonewtonMetre", "tqNewtonCentimetre", "tqKilogramForceMetre",
                       "tqKilogramForceCentimetre", "tqPoundForceFoot", "tqPoundForceInch", "tqOunceForceInch",
                       "tqDyneCentimetre"});
const auto& kRActiveUnit =
    RegisterEnum<TMoxRActiveUnit>("TMoxRActiveUnit", {"raVar", "raKilovar", "raMegavar", "raGigavar"});
const auto& kAngleUnit = RegisterEnum<TMoxAngleUnit>(
    "TMoxAngleUnit", {"angRadian", "angDegree", "angArcMinute", "angArcSecond", "angGradian", "angTurn",
                      "angMilliradian", "angNatoMil"});
const auto& kTimeUnit = RegisterEnum<TMoxTimeUnit>(
    "TMoxTimeUnit", {"timMicrosecond", "timMillisecond", "timSecond", "timMinute", "timHour", "timDay",
                     "timWeek", "timYear", "timJulianYear"});

Extended Reciprocal(Extended Factor, Extended Value)
{
    // 1/+0 and 1/-0 alike: nothing consumed is endless range either way.
    if (Value == 0)
        return std::numeric_limits<Extended>::infinity();
    return Factor / Value;
}

}  // namespace

template <> std::span<const TMoxUnit> UnitTable<TMoxTempUnit>() { return kTempUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxDistUnit>() { return kDistUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxMassUnit>() { return kMassUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxVolUnit>() { return kVolUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxAreaUnit>() { return kAreaUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxPressureUnit>() { return kPressureUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxVelocityUnit>() { return kVelocityUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxAccelUnit>() { return kAccelUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxForceUnit>() { return kForceUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxEnergyUnit>() { return kEnergyUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxPowerUnit>() { return kPowerUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxFuelUnit>() { return kFuelUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxFlowUnit>() { return kFlowUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxFlowMassUnit>() { return kFlowMassUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxTorqueUnit>() { return kTorqueUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxRActiveUnit>() { return kRActiveUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxAngleUnit>() { return kAngleUnits; }
template <> std::span<const TMoxUnit> UnitTable<TMoxTimeUnit>() { return kTimeUnits; }

Extended ConvertUnit(Extended Value, const TMoxUnit& From, const TMoxUnit& To)
{
    // The value itself, not a trip through the base, where a temperature
    // far below the zero points' magnitude (1e-300 °C) would round away.
    if (&From == &To)
        return Value;
    const Extended base = From.Reciprocal ? Reciprocal(From.Factor, Value) : Value * From.Factor + From.Offset;
    return To.Reciprocal ? Reciprocal(To.Factor, base) : (base - To.Offset) / To.Factor;
}

// ---------------------------------------------------------------- TMoxBaseConvertor

TMoxBaseConvertor::TMoxBaseConvertor(vcl::TComponent* AOwner, std::span<const TMoxUnit> Units, Integer From,
                                     Integer To)
    : TComponent(AOwner), FUnits(Units), FFrom(From), FTo(To), FResult(Convert(FValue))
{
}

void TMoxBaseConvertor::SetValue(Extended Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    Recalculate();
}

void TMoxBaseConvertor::SetFromOrdinal(Integer Value)
{
    if (Value == FFrom)
        return;
    FFrom = Value;
    Recalculate();
}

void TMoxBaseConvertor::SetToOrdinal(Integer Value)
{
    if (Value == FTo)
        return;
    FTo = Value;
    Recalculate();
}

Extended TMoxBaseConvertor::Convert(Extended AValue) const
{
    return ConvertUnit(AValue, FUnits[size_t(FFrom)], FUnits[size_t(FTo)]);
}

vcl::String TMoxBaseConvertor::GetUnitSymbol(Integer Ordinal) const
{
    if (Ordinal < 0 || Ordinal >= GetUnitCount())
        return vcl::String();
    return FUnits[size_t(Ordinal)].Symbol;
}

void TMoxBaseConvertor::Recalculate()
{
    FResult = Convert(FValue);
    Change();
}

void TMoxBaseConvertor::Change()
{
    if (FOnChange)
        FOnChange(this);
}

void TMoxBaseConvertor::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBaseConvertor>&) {}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    vcl::RegisterClass<TMoxTempConvertor>();
    vcl::RegisterClass<TMoxDistConvertor>();
    vcl::RegisterClass<TMoxMassConvertor>();
    vcl::RegisterClass<TMoxVolConvertor>();
    vcl::RegisterClass<TMoxAreaConvertor>();
    vcl::RegisterClass<TMoxPressureConvertor>();
    vcl::RegisterClass<TMoxVelocityConvertor>();
    vcl::RegisterClass<TMoxAccelConvertor>();
    vcl::RegisterClass<TMoxForceConvertor>();
    vcl::RegisterClass<TMoxEnergyConvertor>();
    vcl::RegisterClass<TMoxPowerConvertor>();
    vcl::RegisterClass<TMoxFuelConvertor>();
    vcl::RegisterClass<TMoxFlowConvertor>();
    vcl::RegisterClass<TMoxFlowMassConvertor>();
    vcl::RegisterClass<TMoxTorqueConvertor>();
    vcl::RegisterClass<TMoxRActiveConvertor>();
    vcl::RegisterClass<TMoxAngleConvertor>();
    vcl::RegisterClass<TMoxTimeConvertor>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
