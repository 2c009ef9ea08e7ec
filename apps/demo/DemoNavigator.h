// The demo's record navigator: First, Prior, Next, Last, Post and Cancel
// buttons over a data source, and a line saying which record is shown.
#pragma once

#include "vcl/data/DB.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"

#include <array>

namespace moxlyr::demo {

class TDemoNavigator : public vcl::TCustomPanel {
public:
    using inherited = vcl::TCustomPanel;
    enum TNavButton { nbFirst, nbPrior, nbNext, nbLast, nbPost, nbCancel };
    static constexpr int32_t ButtonCount = 6;

    explicit TDemoNavigator(vcl::TComponent* AOwner);

    vcl::TDataSource* GetDataSource() const;
    void SetDataSource(vcl::TDataSource* Value);
    vcl::TButton* GetButton(TNavButton Which) const { return FButtons[Which]; }
    // "Record 3 of 36", "Editing record 3 of 36", or "No records".
    vcl::String GetStatus() const { return FStatus->GetCaption(); }

    // Enables what makes sense in the dataset's state: moving while
    // browsing away from the edge, Post and Cancel while editing.
    void UpdateButtons();

protected:
    ~TDemoNavigator() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    void ButtonClick(vcl::TObject* Sender);

    class TNavLink;
    TNavLink* FLink;
    std::array<vcl::TButton*, ButtonCount> FButtons{};
    vcl::TLabel* FStatus;
};

}  // namespace moxlyr::demo
