// The unit converters: known conversions of every quantity at full double
// precision, the reciprocal units both ways, the change event, the units'
// symbols, and the converters in a form file.
#include "sibling/MoxConvertors.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>

using namespace vcl;
using namespace moxlyr;

namespace {

const char* const kConvertorClasses[] = {
    "TMoxTempConvertor", "TMoxDistConvertor", "TMoxMassConvertor", "TMoxVolConvertor",
    "TMoxAreaConvertor", "TMoxPressureConvertor", "TMoxVelocityConvertor", "TMoxAccelConvertor",
    "TMoxForceConvertor", "TMoxEnergyConvertor", "TMoxPowerConvertor", "TMoxFuelConvertor",
    "TMoxFlowConvertor", "TMoxFlowMassConvertor", "TMoxTorqueConvertor", "TMoxRActiveConvertor",
    "TMoxAngleConvertor", "TMoxTimeConvertor",
};

class MoxConvertorsTest : public ::testing::Test {
protected:
    // A converter made by class name, as the form reader makes it.
    TMoxBaseConvertor* Make(const String& ClassName)
    {
        return dynamic_cast<TMoxBaseConvertor*>(FindClass(ClassName).CreateComponent(root.get()));
    }

    Owned<TComponent> root{new TComponent(nullptr)};
};

struct Conversion {
    const char* Class;
    const char* From;
    const char* To;
    long double Value;
    double Expected;  // the exact result rounded to double (worked out in rationals)
};

// Every factor below is exact except where a row says otherwise; the result
// must be the double nearest the exact value, bit for bit.
const Conversion kConversions[] = {
    {"TMoxTempConvertor", "tmpCelsius", "tmpFahrenheit", 100, 212},
    {"TMoxTempConvertor", "tmpCelsius", "tmpKelvin", 100, 373.15},
    {"TMoxTempConvertor", "tmpFahrenheit", "tmpKelvin", 212, 373.15},
    {"TMoxTempConvertor", "tmpFahrenheit", "tmpCelsius", 32, 0},
    {"TMoxTempConvertor", "tmpCelsius", "tmpFahrenheit", -40, -40},
    {"TMoxTempConvertor", "tmpKelvin", "tmpCelsius", 0, -273.15},
    {"TMoxTempConvertor", "tmpRankine", "tmpFahrenheit", 0, -459.67},
    {"TMoxTempConvertor", "tmpCelsius", "tmpReaumur", 100, 80},
    {"TMoxTempConvertor", "tmpCelsius", "tmpCelsius", 1e-300L, 1e-300},  // no trip through kelvin
    {"TMoxDistConvertor", "dstMile", "dstMetre", 1, 1609.344},
    {"TMoxDistConvertor", "dstMile", "dstKilometre", 1, 1.609344},
    {"TMoxDistConvertor", "dstInch", "dstFoot", 12, 1},
    {"TMoxDistConvertor", "dstYard", "dstInch", 1, 36},
    {"TMoxDistConvertor", "dstFathom", "dstFoot", 1, 6},
    {"TMoxDistConvertor", "dstNauticalMile", "dstMetre", 1, 1852},
    {"TMoxDistConvertor", "dstMicrometre", "dstMetre", 1e6L, 1},
    {"TMoxMassConvertor", "msPound", "msKilogram", 1, 0.45359237},
    {"TMoxMassConvertor", "msPound", "msOunce", 1, 16},
    {"TMoxMassConvertor", "msStone", "msKilogram", 1, 6.35029318},
    {"TMoxMassConvertor", "msTroyOunce", "msGrain", 1, 480},
    {"TMoxMassConvertor", "msLongTon", "msKilogram", 1, 1016.0469088},
    {"TMoxMassConvertor", "msShortTon", "msPound", 1, 2000},
    {"TMoxMassConvertor", "msCarat", "msGram", 5, 1},
    {"TMoxVolConvertor", "volUSGallon", "volLitre", 1, 3.785411784},
    {"TMoxVolConvertor", "volUSGallon", "volCubicInch", 1, 231},
    {"TMoxVolConvertor", "volUSGallon", "volUSFluidOunce", 1, 128},
    {"TMoxVolConvertor", "volImpGallon", "volLitre", 1, 4.54609},
    {"TMoxVolConvertor", "volImpGallon", "volUSGallon", 1, 1.200949925504855},
    {"TMoxVolConvertor", "volImpGallon", "volImpFluidOunce", 1, 160},
    {"TMoxVolConvertor", "volBarrel", "volUSGallon", 1, 42},
    {"TMoxVolConvertor", "volCubicFoot", "volLitre", 1, 28.316846592},
    {"TMoxAreaConvertor", "arAcre", "arSqMetre", 1, 4046.8564224},
    {"TMoxAreaConvertor", "arAcre", "arSqFoot", 1, 43560},
    {"TMoxAreaConvertor", "arSqMile", "arAcre", 1, 640},
    {"TMoxAreaConvertor", "arSqMile", "arSqKilometre", 1, 2.589988110336},
    {"TMoxAreaConvertor", "arHectare", "arSqMetre", 1, 10000},
    {"TMoxPressureConvertor", "prAtmosphere", "prPascal", 1, 101325},
    {"TMoxPressureConvertor", "prAtmosphere", "prTorr", 1, 760},
    {"TMoxPressureConvertor", "prPsi", "prPascal", 1, 6894.757293168362},
    {"TMoxPressureConvertor", "prAtmosphere", "prPsi", 1, 14.695948775513449},
    {"TMoxPressureConvertor", "prBar", "prKilopascal", 1, 100},
    {"TMoxPressureConvertor", "prTechAtmosphere", "prPascal", 1, 98066.5},
    {"TMoxPressureConvertor", "prInHg", "prMmHg", 1, 25.4},
    {"TMoxPressureConvertor", "prInHg", "prPascal", 1, 3386.388640341},
    {"TMoxVelocityConvertor", "velMilePerHour", "velKmPerHour", 60, 96.56064},
    {"TMoxVelocityConvertor", "velKnot", "velKmPerHour", 1, 1.852},
    {"TMoxVelocityConvertor", "velKmPerHour", "velMetrePerSec", 36, 10},
    {"TMoxVelocityConvertor", "velMilePerHour", "velFootPerSec", 15, 22},
    {"TMoxAccelConvertor", "accStandardGravity", "accMetrePerSecSq", 1, 9.80665},
    {"TMoxAccelConvertor", "accStandardGravity", "accFootPerSecSq", 1, 32.17404855643045},
    {"TMoxAccelConvertor", "accGal", "accMetrePerSecSq", 100, 1},
    {"TMoxAccelConvertor", "accInchPerSecSq", "accFootPerSecSq", 12, 1},
    {"TMoxForceConvertor", "frcPoundForce", "frcNewton", 1, 4.4482216152605},
    {"TMoxForceConvertor", "frcKilogramForce", "frcNewton", 1, 9.80665},
    {"TMoxForceConvertor", "frcKip", "frcPoundForce", 1, 1000},
    {"TMoxForceConvertor", "frcOunceForce", "frcPoundForce", 16, 1},
    {"TMoxForceConvertor", "frcNewton", "frcDyne", 1, 1e5},
    {"TMoxForceConvertor", "frcPoundal", "frcNewton", 1, 0.138254954376},
    {"TMoxEnergyConvertor", "enKilocalorie", "enKilojoule", 1, 4.1868},
    {"TMoxEnergyConvertor", "enKilowattHour", "enMegajoule", 1, 3.6},
    {"TMoxEnergyConvertor", "enBTU", "enJoule", 1, 1055.05585262},
    {"TMoxEnergyConvertor", "enKilowattHour", "enBTU", 1, 3412.141633127942},
    {"TMoxEnergyConvertor", "enThermoCalorie", "enJoule", 1, 4.184},
    {"TMoxEnergyConvertor", "enElectronvolt", "enJoule", 1, 1.602176634e-19},
    {"TMoxEnergyConvertor", "enFootPoundForce", "enJoule", 1, 1.3558179483314003},
    {"TMoxPowerConvertor", "pwHorsepower", "pwWatt", 1, 745.6998715822702},
    {"TMoxPowerConvertor", "pwMetricHorsepower", "pwWatt", 1, 735.49875},
    {"TMoxPowerConvertor", "pwElectricHorsepower", "pwWatt", 1, 746},
    {"TMoxPowerConvertor", "pwTonOfRefrigeration", "pwBTUPerHour", 1, 12000},
    {"TMoxPowerConvertor", "pwTonOfRefrigeration", "pwWatt", 1, 3516.8528420666667},
    {"TMoxPowerConvertor", "pwKilocaloriePerHour", "pwWatt", 1, 1.163},
    {"TMoxFuelConvertor", "fuLitresPer100Km", "fuMilesPerUSGallon", 10, 23.52145833333333},
    {"TMoxFuelConvertor", "fuMilesPerUSGallon", "fuLitresPer100Km", 30, 7.840486111111111},
    {"TMoxFuelConvertor", "fuLitresPer100Km", "fuKmPerLitre", 5, 20},
    {"TMoxFuelConvertor", "fuKmPerLitre", "fuLitresPer100Km", 20, 5},
    {"TMoxFuelConvertor", "fuMilesPerUSGallon", "fuMilesPerImpGallon", 1, 1.200949925504855},
    {"TMoxFuelConvertor", "fuUSGallonsPer100Miles", "fuLitresPer100Km", 1, 2.352145833333333},
    {"TMoxFuelConvertor", "fuUSGallonsPer100Miles", "fuMilesPerUSGallon", 4, 25},
    {"TMoxFlowConvertor", "flUSGallonPerMin", "flLitrePerMin", 1, 3.785411784},
    {"TMoxFlowConvertor", "flLitrePerMin", "flLitrePerSec", 60, 1},
    {"TMoxFlowConvertor", "flCubicMetrePerHour", "flLitrePerHour", 1, 1000},
    {"TMoxFlowConvertor", "flCubicFootPerSec", "flCubicFootPerMin", 1, 60},
    {"TMoxFlowConvertor", "flBarrelPerDay", "flCubicMetrePerSec", 1, 1.8401307283333333e-06},
    {"TMoxFlowMassConvertor", "mfPoundPerHour", "mfKgPerHour", 1, 0.45359237},
    {"TMoxFlowMassConvertor", "mfTonnePerHour", "mfKgPerSec", 36, 10},
    {"TMoxFlowMassConvertor", "mfPoundPerSec", "mfPoundPerMin", 1, 60},
    {"TMoxFlowMassConvertor", "mfShortTonPerHour", "mfPoundPerHour", 1, 2000},
    {"TMoxTorqueConvertor", "tqPoundForceFoot", "tqNewtonMetre", 1, 1.3558179483314003},
    {"TMoxTorqueConvertor", "tqPoundForceFoot", "tqPoundForceInch", 1, 12},
    {"TMoxTorqueConvertor", "tqKilogramForceMetre", "tqNewtonMetre", 1, 9.80665},
    {"TMoxTorqueConvertor", "tqOunceForceInch", "tqNewtonMetre", 1, 0.0070615518142260435},
    {"TMoxTorqueConvertor", "tqNewtonCentimetre", "tqNewtonMetre", 100, 1},
    {"TMoxTorqueConvertor", "tqNewtonMetre", "tqDyneCentimetre", 1, 1e7},
    {"TMoxRActiveConvertor", "raKilovar", "raVar", 1, 1000},
    {"TMoxRActiveConvertor", "raMegavar", "raKilovar", 2.5L, 2500},
    {"TMoxRActiveConvertor", "raGigavar", "raMegavar", 1, 1000},
    {"TMoxAngleConvertor", "angDegree", "angRadian", 180, std::numbers::pi},  // π rounded, not exact
    {"TMoxAngleConvertor", "angDegree", "angGradian", 90, 100},
    {"TMoxAngleConvertor", "angDegree", "angArcSecond", 1, 3600},
    {"TMoxAngleConvertor", "angArcMinute", "angDegree", 30, 0.5},
    {"TMoxAngleConvertor", "angTurn", "angDegree", 1, 360},
    {"TMoxAngleConvertor", "angNatoMil", "angTurn", 6400, 1},
    {"TMoxAngleConvertor", "angMilliradian", "angRadian", 1000, 1},
    {"TMoxTimeConvertor", "timDay", "timHour", 1, 24},
    {"TMoxTimeConvertor", "timWeek", "timSecond", 1, 604800},
    {"TMoxTimeConvertor", "timJulianYear", "timDay", 1, 365.25},
    {"TMoxTimeConvertor", "timYear", "timDay", 1, 365},
    {"TMoxTimeConvertor", "timMinute", "timHour", 90, 1.5},
    {"TMoxTimeConvertor", "timSecond", "timMicrosecond", 1, 1e6},
};

TEST_F(MoxConvertorsTest, KnownConversionsOfEveryQuantityAreExactToTheDouble)
{
    for (const Conversion& c : kConversions) {
        SCOPED_TRACE(String(c.From) + " to " + c.To);
        TMoxBaseConvertor* convertor = Make(c.Class);
        TypInfo::SetEnumProp(convertor, "FromUnit", c.From);
        TypInfo::SetEnumProp(convertor, "ToUnit", c.To);
        convertor->SetValue(c.Value);
        EXPECT_EQ(static_cast<double>(convertor->GetResult()), c.Expected)
            << std::setprecision(21) << convertor->GetResult();
    }
}

TEST_F(MoxConvertorsTest, ReciprocalUnitsOfZeroAndInfinityGiveTheOtherEnd)
{
    TMoxFuelConvertor* fuel = new TMoxFuelConvertor(root.get());
    fuel->SetFromUnit(fuLitresPer100Km);
    fuel->SetToUnit(fuMilesPerUSGallon);
    fuel->SetValue(0);
    EXPECT_EQ(fuel->GetResult(), std::numeric_limits<Extended>::infinity());
    fuel->SetValue(std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(fuel->GetResult(), 0);
    fuel->SetFromUnit(fuKmPerLitre);
    fuel->SetValue(-0.0L);
    EXPECT_EQ(fuel->GetResult(), 0);  // linear to linear: no reciprocal taken
    fuel->SetToUnit(fuLitresPer100Km);
    EXPECT_EQ(fuel->GetResult(), std::numeric_limits<Extended>::infinity());
}

TEST_F(MoxConvertorsTest, ChangeFiresOncePerChangeOfValueOrUnit)
{
    TMoxTempConvertor* temp = new TMoxTempConvertor(root.get());
    EXPECT_EQ(temp->GetFromUnit(), tmpCelsius);
    EXPECT_EQ(temp->GetToUnit(), tmpFahrenheit);
    EXPECT_EQ(temp->GetResult(), 32);  // 0 °C from the start
    vcl::testing::EventLog events;
    temp->SetOnChange(TNotifyEvent([&](TObject*) { events.Add(FloatToStr(double(temp->GetResult()))); }));
    temp->SetValue(100);
    temp->SetValue(100);
    temp->SetToUnit(tmpKelvin);
    temp->SetToUnit(tmpKelvin);
    temp->SetFromUnit(tmpKelvin);
    EXPECT_EQ(events, (std::vector<String>{"212", "373.15", "100"}));
    EXPECT_EQ(temp->Convert(0), 0);
    EXPECT_EQ(temp->GetValue(), 100);  // Convert leaves the component alone
}

TEST_F(MoxConvertorsTest, EveryConvertorNamesItsUnitsAndPublishesThemAsItsEnumeration)
{
    for (const char* name : kConvertorClasses) {
        SCOPED_TRACE(name);
        TMoxBaseConvertor* convertor = Make(name);
        ASSERT_NE(convertor, nullptr);
        const TypInfo::TTypeInfo* units = TypInfo::GetPropInfo(convertor, "FromUnit")->GetPropType();
        ASSERT_EQ(convertor->GetUnitCount(), units->MaxValue + 1);
        for (Integer i = 0; i < convertor->GetUnitCount(); ++i)
            EXPECT_FALSE(convertor->GetUnitSymbol(i).empty()) << units->EnumNames[size_t(i)];
        EXPECT_EQ(convertor->GetUnitSymbol(convertor->GetUnitCount()), "");
        EXPECT_NE(convertor->GetFromSymbol(), convertor->GetToSymbol());
        EXPECT_EQ(TypInfo::GetStrProp(convertor, "Version"), "2.2");
    }
    TMoxTempConvertor* temp = new TMoxTempConvertor(root.get());
    EXPECT_EQ(temp->GetFromSymbol(), "\xB0" "C");
    EXPECT_EQ(temp->GetToSymbol(), "\xB0" "F");
}

TEST_F(MoxConvertorsTest, FormFileHoldsValueAndUnitsAndTheResultFollowsOnLoad)
{
    TMoxTorqueConvertor* fresh = new TMoxTorqueConvertor(root.get());
    fresh->SetName("Torque1");
    EXPECT_EQ(WriteComponentText(fresh), "object Torque1: TMoxTorqueConvertor\r\nend\r\n");

    const String text = "object Torque2: TMoxTorqueConvertor\r\n  Value = 2.5\r\n  FromUnit = tqPoundForceFoot\r\n"
                        "  ToUnit = tqPoundForceInch\r\nend\r\n";
    Owned<TComponent> read(ReadComponentText(text, nullptr));
    auto* torque = dynamic_cast<TMoxTorqueConvertor*>(read.get());
    ASSERT_NE(torque, nullptr);
    EXPECT_EQ(torque->GetResult(), 30);
    EXPECT_EQ(WriteComponentText(torque), text);  // the result is shown, never stored
    try {
        TypInfo::SetEnumProp(torque, "FromUnit", "tmpCelsius");
        ADD_FAILURE() << "another quantity's unit was taken";
    } catch (const EPropertyError&) {
    }
    EXPECT_EQ(torque->GetFromUnit(), tqPoundForceFoot);
}

}  // namespace
