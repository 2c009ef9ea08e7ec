#include "vcl/rtl/Registry.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace vcl;
namespace fs = std::filesystem;

namespace {

// Each test gets its own hive file in a fresh folder, and the warnings the
// emulation gives.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = fs::temp_directory_path()
            / ("moxlyr-registry-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
        FHive = FFolder / "config" / "user.reg";
        ::setenv("MOXLYR_REGISTRY_FILE", FHive.c_str(), 1);
        FPrevious = SetRegistryWarningHandler([this](const String& m) { FWarnings.push_back(m); });
    }

    void TearDown() override
    {
        SetRegistryWarningHandler(FPrevious);
        ::unsetenv("MOXLYR_REGISTRY_FILE");
        fs::remove_all(FFolder);
    }

    std::string HiveText() const
    {
        std::ifstream in(FHive, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteHive(const std::string& text) const
    {
        fs::create_directories(FHive.parent_path());
        std::ofstream(FHive, std::ios::binary) << text;
    }

    Owned<TRegistryIniFile> Settings() { return Owned<TRegistryIniFile>(new TRegistryIniFile("\\Software\\Moxworks")); }

    fs::path FFolder;
    fs::path FHive;
    std::vector<String> FWarnings;
    TRegistryWarningHandler FPrevious;
};

constexpr const char* Header = "WINE REGISTRY Version 2\n";

TEST_F(RegistryTest, DesignSettingsFollowTheWorkedExample)
{
    auto ini = Settings();
    // Opening the file creates its key, and a read creates nothing more.
    EXPECT_FALSE(ini->ReadBool("MoxLyr", "ThousSep", false));
    EXPECT_EQ(HiveText(), std::string(Header) + ";; The current user's registry hive of the Moxlyr platform.\n"
                                                "\n[Software\\\\Moxworks]\n");
    ini->WriteBool("MoxLyr", "ThousSep", true);
    EXPECT_NE(HiveText().find("[Software\\\\Moxworks\\\\MoxLyr]\n\"ThousSep\"=\"1\"\n"), std::string::npos);
    EXPECT_TRUE(ini->ReadBool("MoxLyr", "ThousSep", false));
    EXPECT_TRUE(FWarnings.empty());
}

TEST_F(RegistryTest, ReadBoolTakesTextAndNumbersAsTheVclDoes)
{
    struct Case {
        const char* Name;
        const char* Stored;
        bool Default;
        bool Expected;
    };
    const Case cases[] = {
        {"TextOne", "\"1\"", false, true},       {"TextMinusOne", "\"-1\"", false, true},
        {"TextSevenWithBlank", "\" 7\"", false, true}, {"TextZero", "\"0\"", true, false},
        {"WordTrueIsNoNumber", "\"True\"", false, false}, {"WordYesKeepsDefault", "\"yes\"", true, true},
        {"DwordZero", "dword:00000000", true, false},   {"DwordFive", "dword:00000005", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteHive(std::string(Header) + "[Software\\\\Moxworks\\\\MoxLyr]\n\"V\"=" + c.Stored + "\n");
        EXPECT_EQ(Settings()->ReadBool("MoxLyr", "V", c.Default), c.Expected);
    }
    WriteHive(std::string(Header) + "[Software\\\\Moxworks\\\\MoxLyr]\n\"V\"=hex:01\n");
    EXPECT_THROW(Settings()->ReadBool("MoxLyr", "V", false), ERegistryException);
    EXPECT_TRUE(Settings()->ReadBool("MoxLyr", "Missing", true));
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    Owned<TRegistry> reg(new TRegistry);
    ASSERT_TRUE(reg->OpenKey("\\Software\\Moxworks", true));
    reg->WriteString("Greeting", "Hello");
    Owned<TRegistry> other(new TRegistry);
    ASSERT_TRUE(other->OpenKey("SOFTWARE\\moxworks", false));
    EXPECT_EQ(other->GetCurrentPath(), "Software\\Moxworks");
    EXPECT_EQ(other->ReadString("GREETING"), "Hello");
    other->WriteString("greeting", "Bye");
    Owned<TStringList> names(new TStringList);
    reg->GetValueNames(names.get());
    EXPECT_EQ(names->GetText(), "Greeting\r\n");
    EXPECT_EQ(reg->ReadString("Greeting"), "Bye");
    // Reads never create keys; OpenKey without CanCreate does not either.
    EXPECT_FALSE(reg->OpenKey("\\Software\\Nowhere", false));
    EXPECT_FALSE(reg->KeyExists("\\Software\\Nowhere"));
}

TEST_F(RegistryTest, EachWriteIsSeenAtOnceByOtherObjects)
{
    auto writer = Settings();
    auto reader = Settings();
    EXPECT_TRUE(reader->ReadBool("MoxLyr", "CurrSymbol", true));
    writer->WriteBool("MoxLyr", "CurrSymbol", false);
    EXPECT_FALSE(reader->ReadBool("MoxLyr", "CurrSymbol", true));
    // Nothing but the hive and its lock file is left in the folder.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(FHive.parent_path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"user.reg", "user.reg.lock"}));
}

TEST_F(RegistryTest, TextsSurviveTheFileWhateverTheyHold)
{
    const String tricky = "a \"quoted\" C:\\path\r\nline two\ttab ] \xE9t\xE9 \x80";
    {
        auto ini = Settings();
        ini->WriteString("Odd \"Section\"", "Name with = and \\", tricky);
    }
    auto ini = Settings();
    EXPECT_EQ(ini->ReadString("Odd \"Section\"", "Name with = and \\", ""), tricky);
    // The file itself is UTF-8 text with escapes, one value per line.
    const std::string text = HiveText();
    EXPECT_NE(text.find("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);  // header, comment, blank, key, value
}

TEST_F(RegistryTest, DamagedFileReadsAsDefaultsAndIsKeptAsideOnTheNextWrite)
{
    const std::string damaged = "this is not a hive\n\x01\x02garbage";
    WriteHive(damaged);
    auto ini = Settings();
    EXPECT_TRUE(ini->ReadBool("MoxLyr", "CurrSymbol", true));
    EXPECT_FALSE(ini->ReadBool("MoxLyr", "ThousSep", false));
    ASSERT_FALSE(FWarnings.empty());
    EXPECT_NE(FWarnings.front().find("is damaged (line 1: not a registry file"), String::npos);
    // The constructor's key creation was the first change: the damaged file
    // went aside unchanged and a fresh hive took its place.
    std::ifstream kept(FHive.string() + ".damaged", std::ios::binary);
    std::stringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_EQ(keptText.str(), damaged);
    ini->WriteBool("MoxLyr", "ThousSep", true);
    EXPECT_TRUE(Settings()->ReadBool("MoxLyr", "ThousSep", false));
    EXPECT_EQ(HiveText().rfind(Header, 0), 0u);
}

TEST_F(RegistryTest, DamageInsideTheFileIsReportedWithItsLine)
{
    const char* bad[] = {
        "[Software\\\\Moxworks\n",                  // no closing bracket
        "\"Orphan\"=\"value before any key\"\n",       // value without key
        "[K]\n\"V\"=dword:123456789\n",                 // nine hex digits
        "[K]\n\"V\"=\"unterminated\n",                  // open quote
        "[K]\n\"V\"=sz:\"unknown kind\"\n",             // unknown type
        "[K]\n\"V\"=\"bad \\q escape\"\n",              // unknown escape
    };
    for (const char* body : bad) {
        SCOPED_TRACE(body);
        FWarnings.clear();
        WriteHive(std::string(Header) + body);
        Owned<TRegistry> reg(new TRegistry);
        EXPECT_FALSE(reg->KeyExists("\\K"));
        ASSERT_EQ(FWarnings.size(), 1u);
        EXPECT_NE(FWarnings[0].find("(line "), String::npos);
    }
}

TEST_F(RegistryTest, WineLayoutIsRead)
{
    WriteHive(std::string(Header) + ";; a comment\n#arch=win32\n\n"
              "[Software\\\\Wine\\\\Fonts] 1700000000\n"
              "@=\"default\"\n"
              "\"Path\"=str(2):\"%HOME%\\\\fonts\"\n"
              "\"Size\"=dword:0000000c\n"
              "\"Blob\"=hex:01,02,\\\n  03,ff\n"
              "[Software\\\\Empty]\n");
    Owned<TRegistry> reg(new TRegistry);
    ASSERT_TRUE(reg->OpenKey("\\Software\\Wine\\Fonts", false));
    EXPECT_EQ(reg->ReadString(""), "default");
    EXPECT_EQ(reg->GetDataType("Path"), rdExpandString);
    EXPECT_EQ(reg->ReadString("Path"), "%HOME%\\fonts");
    EXPECT_EQ(reg->ReadInteger("Size"), 12);
    unsigned char blob[8] = {};
    EXPECT_EQ(reg->ReadBinaryData("Blob", blob, sizeof blob), 4);
    EXPECT_EQ(blob[3], 0xff);
    EXPECT_TRUE(reg->KeyExists("\\Software\\Empty"));
    EXPECT_TRUE(FWarnings.empty());
}

TEST_F(RegistryTest, TypedValuesKeepTheirTypes)
{
    Owned<TRegistry> reg(new TRegistry);
    ASSERT_TRUE(reg->OpenKey("\\Software\\Moxworks\\Types", true));
    reg->WriteInteger("Count", 42);
    reg->WriteFloat("Ratio", 0.25);
    reg->WriteCurrency("Money", Currency::FromScaled(123456));
    EXPECT_EQ(reg->GetDataType("Count"), rdInteger);
    EXPECT_EQ(reg->GetDataSize("Count"), 4);
    EXPECT_EQ(reg->ReadFloat("Ratio"), 0.25);
    EXPECT_EQ(reg->ReadCurrency("Money").Scaled(), 123456);
    EXPECT_TRUE(vcl::testing::ThrowsWithMessage<ERegistryException>([&] { reg->ReadString("Count"); },
                                                               "Invalid data type for 'Count'"));
    EXPECT_THROW(reg->ReadInteger("Missing"), ERegistryException);
    EXPECT_EQ(reg->ReadString("Missing"), "");

    auto ini = Settings();
    EXPECT_EQ(ini->ReadInteger("Types", "Count", 0), 42);
    ini->WriteString("Types", "AsText", "7");
    ini->WriteInteger("Types", "AsText", 8);  // a text value stays text
    EXPECT_EQ(reg->GetDataType("AsText"), rdString);
    EXPECT_EQ(ini->ReadInteger("Types", "AsText", 0), 8);
    EXPECT_EQ(ini->ReadFloat("Types", "Ratio", 0), 0.25L);

    // TRegIniFile stores integers as text and reads text only.
    Owned<TRegIniFile> regIni(new TRegIniFile("\\Software\\Moxworks"));
    regIni->WriteInteger("Types", "Text", 5);
    EXPECT_EQ(reg->GetDataType("Text"), rdString);
    EXPECT_THROW(regIni->ReadInteger("Types", "Count", 0), ERegistryException);
}

TEST_F(RegistryTest, SectionsAreSubkeysAndIdentsTheirValues)
{
    auto ini = Settings();
    ini->WriteString("B", "x", "1");
    ini->WriteString("A", "y", "2");
    ini->WriteString("A", "z", "3");
    Owned<TStringList> list(new TStringList);
    ini->ReadSections(list.get());
    EXPECT_EQ(list->GetCommaText(), "A,B");
    ini->ReadSectionValues("A", list.get());
    EXPECT_EQ(list->GetCommaText(), "y=2,z=3");
    EXPECT_TRUE(ini->SectionExists("a"));
    EXPECT_TRUE(ini->ValueExists("A", "Z"));
    ini->DeleteKey("A", "y");
    ini->ReadSection("A", list.get());
    EXPECT_EQ(list->GetCommaText(), "z");
    ini->EraseSection("A");
    EXPECT_FALSE(ini->SectionExists("A"));
    EXPECT_EQ(ini->ReadString("A", "z", "gone"), "gone");
}

TEST_F(RegistryTest, UnwritableLocationFailsWithTheVclMessages)
{
    // A regular file where the hive's folder should be: nothing can be made.
    std::ofstream(FFolder / "blocker") << "x";
    ::setenv("MOXLYR_REGISTRY_FILE", (FFolder / "blocker" / "user.reg").c_str(), 1);
    auto ini = Settings();  // the failed open is not reported
    EXPECT_TRUE(ini->ReadBool("MoxLyr", "CurrSymbol", true));
    EXPECT_TRUE(vcl::testing::ThrowsWithMessage<ERegistryException>([&] { ini->WriteBool("MoxLyr", "CurrSymbol", false); },
                                                               "Failed to create key MoxLyr"));
    Owned<TRegistry> reg(new TRegistry);
    EXPECT_FALSE(reg->OpenKey("\\Software", true));
    EXPECT_TRUE(vcl::testing::ThrowsWithMessage<ERegistryException>([&] { reg->WriteString("V", "x"); },
                                                               "Failed to set data for 'V'"));
}

TEST_F(RegistryTest, HiveFileFollowsTheXdgRules)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("MOXLYR_REGISTRY_FILE");
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(RegistryHiveFileName(), "/tmp/xdg-test/moxlyr/user.reg");
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(RegistryHiveFileName(), "/home/someone/.config/moxlyr/user.reg");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
