// The scripted visit the demo runs without a display: a user's visit to
// the inventory form, driven through vcl::testing input, with every step's
// outcome checked and printed.
#pragma once

#include "InventoryDatabase.h"
#include "InventoryForm.h"

#include "vcl/controls/Dialogs.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace moxlyr::demo {

// Refuses with EDemoInput a snapshot path that names the database file (the
// same file under any name: a symbolic or a hard link too; Database is
// empty for a server) and an existing file that is not a picture of the
// demo's own, so a run overwrites nothing but its earlier picture.
void CheckSnapshotPath(const std::filesystem::path& Snapshot, const std::filesystem::path& Database);

class TDemoSession {
public:
    TDemoSession(TInventoryForm& Form, const TInventoryDatabase& Database, std::ostream& Out);

    // Runs every step and writes the snapshot; true when each step did what
    // it should. A table that is not the inventory the visit edits raises
    // EDemoInput before anything is written.
    bool Run(const std::filesystem::path& Snapshot);

private:
    void OpenAndMove();
    // The visit edits the third product: refuse a table without one before
    // the first keystroke changes anything.
    void CheckTheRecordToEdit();
    void TypeNewValues();
    void TypeDiscountAboveBound();
    void PostRefusedByDatabase();
    void CorrectAndPost();
    void TypeAndCancel();
    void ComputeStatistics();
    void TakeSnapshot(const std::filesystem::path& Snapshot);

    void Step(const std::string& Title);
    void Expect(bool Ok, const std::string& What);
    // The dialogs shown since the last call, each printed as the user saw it.
    std::vector<vcl::TShownDialog> NewMessages();
    bool NoNewMessages();
    void PrintShownRecord();
    std::optional<TProductRow> PrintStoredRecord();
    // Focuses the edit, selects its whole text and types over it.
    void Replace(vcl::TWinControl& Edit, const vcl::String& Text);
    void Choose(vcl::TComboBox& Combo, const vcl::String& Item);

    TInventoryForm& FForm;
    const TInventoryDatabase& FDatabase;
    std::ostream& FOut;
    size_t FSeenDialogs = 0;
    int32_t FFailures = 0;
    int64_t FRecordId = 0;
    std::optional<TProductRow> FBefore;
};

}  // namespace moxlyr::demo
