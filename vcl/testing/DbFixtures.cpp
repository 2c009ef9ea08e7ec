#include "vcl/testing/DbFixtures.h"

#include "vcl/SysUtils.h"

namespace vcl::testing {

void DbFormFixture::SetUp()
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

void DbFormFixture::Place(TControl& Control)
{
    Control.SetParent(&GetForm());
    Control.SetBounds(8, FNextTop, 121, 21);
    FNextTop += 28;
}

}  // namespace vcl::testing
