// What the design package's tests share: a hive file of their own, a
// component with a published property of each type the package's editors
// serve, and a designer whose editors the tests create as the object
// inspector would.
#pragma once

#include "design/MoxLyrDesignIde.h"
#include "sibling/MoxCurrency.h"
#include "vcl/design/Designer.h"
#include "vcl/rtl/Registry.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace moxlyr::design_testing {

class TSample : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    using TComponent::TComponent;

    TMoxCurrency GetAmount() const { return FAmount; }
    void SetAmount(TMoxCurrency V) { FAmount = V; }
    TMoxLongCurrency GetBigAmount() const { return FBigAmount; }
    void SetBigAmount(TMoxLongCurrency V) { FBigAmount = V; }
    vcl::Currency GetMoney() const { return FMoney; }
    void SetMoney(vcl::Currency V) { FMoney = V; }
    vcl::Extended GetExtended() const { return FExtended; }
    void SetExtended(vcl::Extended V) { FExtended = V; }
    double GetDouble() const { return FDouble; }
    void SetDouble(double V) { FDouble = V; }
    float GetSingle() const { return FSingle; }
    void SetSingle(float V) { FSingle = V; }
    double GetWhen() const { return FWhen; }
    void SetWhen(double V) { FWhen = V; }
    const vcl::String& GetGMTStr() const { return FGMTStr; }
    void SetGMTStr(const vcl::String& V) { FGMTStr = V; }
    const vcl::String& GetKeyName() const { return FKeyName; }
    void SetKeyName(const vcl::String& V) { FKeyName = V; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TSample>& c)
    {
        c.Property("Amount", &TSample::GetAmount, &TSample::SetAmount);
        c.Property("BigAmount", &TSample::GetBigAmount, &TSample::SetBigAmount);
        c.Property("Money", &TSample::GetMoney, &TSample::SetMoney);
        c.Property("Extended", &TSample::GetExtended, &TSample::SetExtended);
        c.Property("Double", &TSample::GetDouble, &TSample::SetDouble);
        c.Property("Single", &TSample::GetSingle, &TSample::SetSingle);
        c.Property("When", &TSample::GetWhen, &TSample::SetWhen).TypeName(vcl::TypInfo::DateTimeType);
        c.Property("GMTStr", &TSample::GetGMTStr, &TSample::SetGMTStr);
        c.Property("KeyName", &TSample::GetKeyName, &TSample::SetKeyName);
    }

private:
    TMoxCurrency FAmount;
    TMoxLongCurrency FBigAmount;
    vcl::Currency FMoney;
    vcl::Extended FExtended = 0;
    double FDouble = 0;
    float FSingle = 0;
    double FWhen = 0;
    vcl::String FGMTStr = "GMT";
    vcl::String FKeyName;
};

inline const bool kSampleKnown = (vcl::RegisterClass<TSample>(), true);

// A shown test form (for pop-ups), a hive file in a fresh folder, and a
// designer over a root of its own holding the samples.
class DesignFixture : public vcl::testing::FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        FFolder = std::filesystem::temp_directory_path()
            / ("moxlyr-design-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        ::setenv("MOXLYR_REGISTRY_FILE", (FFolder / "user.reg").c_str(), 1);
        FPreviousWarning = vcl::SetRegistryWarningHandler([this](const vcl::String& m) { FWarnings.push_back(m); });
        FRoot.reset(new vcl::TComponent(nullptr));
        FRoot->SetName("Root1");
        FDesigner = std::make_unique<vcl::design::TFormDesigner>(FRoot.get(), MOXLYR_IDE);
    }

    void TearDown() override
    {
        FDesigner.reset();
        FRoot.reset();
        vcl::SetRegistryWarningHandler(FPreviousWarning);
        ::unsetenv("MOXLYR_REGISTRY_FILE");
        std::filesystem::remove_all(FFolder);
        FormFixture::TearDown();
    }

    TSample* AddSample(const vcl::String& Name)
    {
        auto* sample = new TSample(FRoot.get());
        sample->SetName(Name);
        return sample;
    }

    // The editor of class E for the property of the selected components,
    // made and filled as the object inspector does.
    template <class E>
    vcl::Owned<vcl::design::TPropertyEditorBase> Editor(std::vector<vcl::TPersistent*> Selection,
                                                        const vcl::String& Property)
    {
        vcl::Owned<vcl::design::TPropertyEditorBase> editor(
            ide::PropertyEditorClass<E>()->Create(*FDesigner, static_cast<int32_t>(Selection.size())));
        for (size_t i = 0; i < Selection.size(); ++i)
            editor->SetPropEntry(static_cast<int32_t>(i), Selection[i],
                                 vcl::TypInfo::GetPropInfo(Selection[i], Property));
        editor->Initialize();
        return editor;
    }

    std::filesystem::path RegistryFile() const { return FFolder / "user.reg"; }

    std::filesystem::path FFolder;
    std::vector<vcl::String> FWarnings;
    vcl::TRegistryWarningHandler FPreviousWarning;
    vcl::Owned<vcl::TComponent> FRoot;
    std::unique_ptr<vcl::design::TFormDesigner> FDesigner;
};

}  // namespace moxlyr::design_testing
