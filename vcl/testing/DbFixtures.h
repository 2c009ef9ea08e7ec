// The shared fixture of the data-aware control tests: the shown form of
// FormFixture with an open in-memory table and a data source on it. A test
// adds its control with AddControl and drives it with vcl::testing input.
// Defined in the header, like FormFixture, so that the testing library does
// not depend on GoogleTest.
#pragma once

#include "vcl/data/DB.h"
#include "vcl/data/MemDS.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"

#include <initializer_list>

namespace vcl::testing {

// The table "Table1" of DbFormFixture, current record first:
//   Name  ftString(20)  "Alice"   "Bob"
//   City  ftString(30)  "Paris"   null
//   Qty   ftInteger     3         null
//   Price ftFloat       2.5       null
//   Day   ftDate        2024-01-15 null
class DbFormFixture : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        FNextTop = 8;
        FDataSet = new TMemDataSet(&GetForm());
        FDataSet->SetName("Table1");
        TFieldDefs* defs = FDataSet->GetFieldDefs();
        defs->Add("Name", ftString, 20);
        defs->Add("City", ftString, 30);
        defs->Add("Qty", ftInteger);
        defs->Add("Price", ftFloat);
        defs->Add("Day", ftDate);
        FDataSet->CreateDataSet();
        FDataSet->Append();
        GetField("Name").SetAsString("Alice");
        GetField("City").SetAsString("Paris");
        GetField("Qty").SetAsInteger(3);
        GetField("Price").SetAsFloat(2.5);
        GetField("Day").SetAsDateTime(EncodeDate(2024, 1, 15));
        FDataSet->Post();
        FDataSet->Append();
        GetField("Name").SetAsString("Bob");
        FDataSet->Post();
        FDataSet->First();
        FDataSource = new TDataSource(&GetForm());
        FDataSource->SetName("DataSource1");
        FDataSource->SetDataSet(FDataSet);
    }

    // One field of a table made with AddTable.
    struct FieldSpec {
        const char* Name;
        TFieldType Type;
        int32_t Size = 0;
        bool Required = false;
    };
    // Another open, empty in-memory table on the form, for a test that
    // needs fields of its own, with its data source (Name + "Source").
    TDataSource& AddTable(const String& Name, std::initializer_list<FieldSpec> Fields)
    {
        auto* dataSet = new TMemDataSet(&GetForm());
        dataSet->SetName(Name);
        for (const FieldSpec& f : Fields)
            dataSet->GetFieldDefs()->Add(f.Name, f.Type, f.Size, f.Required);
        dataSet->CreateDataSet();
        auto* source = new TDataSource(&GetForm());
        source->SetName(Name + "Source");
        source->SetDataSet(dataSet);
        return *source;
    }

    TMemDataSet& GetDataSet() { return *FDataSet; }
    TDataSource& GetDataSource() { return *FDataSource; }
    TField& GetField(const String& FieldName) { return *FDataSet->FieldByName(FieldName); }

    // A control of class T on the form, one row below the previous one, bound
    // to DataField of the fixture's data source when it has a data link.
    template <class T>
    T& AddControl(const String& Name, const String& DataField = String())
    {
        auto* control = new T(&GetForm());
        control->SetName(Name);
        Place(*control);
        if constexpr (requires { control->SetDataSource(FDataSource); }) {
            control->SetDataSource(FDataSource);
            if (!DataField.empty())
                control->SetDataField(DataField);
        }
        return *control;
    }
    // The same, bound to DataField of another data source.
    template <class T>
    T& AddControl(const String& Name, TDataSource& Source, const String& DataField)
    {
        T& control = AddControl<T>(Name);
        control.SetDataSource(&Source);
        control.SetDataField(DataField);
        return control;
    }
    // A plain edit to move the focus to.
    TEdit& AddEdit(const String& Name) { return AddControl<TEdit>(Name); }

private:
    void Place(TControl& Control)
    {
        Control.SetParent(&GetForm());
        Control.SetBounds(8, FNextTop, 121, 21);
        FNextTop += 28;
    }

    TMemDataSet* FDataSet = nullptr;
    TDataSource* FDataSource = nullptr;
    int32_t FNextTop = 8;
};

}  // namespace vcl::testing
