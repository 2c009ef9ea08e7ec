// The plain complex edit, twin of TMoxDbComplexEdit: a panel of three
// labels and two plain float edits showing a complex value it holds itself,
// in rectangular or polar form (sibling/MoxComplexCore.h).
#pragma once

#include "sibling/MoxComplexCore.h"
#include "sibling/MoxNumEdit.h"

namespace moxlyr {

class TMoxComplexEdit : public TMoxCustomPanel, public TMoxComplexCore {
public:
    using inherited = TMoxCustomPanel;
    using TPart = TMoxComplexPartOf<TMoxFloatEdit>;

    explicit TMoxComplexEdit(vcl::TComponent* AOwner);

    // The names the panel's ancestors use too are the complex edit's.
    using TMoxComplexCore::GetAlignment;
    using TMoxComplexCore::SetAlignment;
    using TMoxComplexCore::GetTabStop;
    using TMoxComplexCore::SetTabStop;
    using TMoxComplexCore::GetOnKeyDown;
    using TMoxComplexCore::SetOnKeyDown;
    using TMoxComplexCore::GetOnKeyUp;
    using TMoxComplexCore::SetOnKeyUp;
    using TMoxComplexCore::GetOnKeyPress;
    using TMoxComplexCore::SetOnKeyPress;
    using TMoxComplexCore::GetOnClick;
    using TMoxComplexCore::SetOnClick;
    using TMoxComplexCore::GetOnDblClick;
    using TMoxComplexCore::SetOnDblClick;
    using TMoxComplexCore::GetOnMouseDown;
    using TMoxComplexCore::SetOnMouseDown;
    using TMoxComplexCore::GetOnMouseMove;
    using TMoxComplexCore::SetOnMouseMove;
    using TMoxComplexCore::GetOnMouseUp;
    using TMoxComplexCore::SetOnMouseUp;

    // The edits' Enabled and Color_Defaults.
    bool GetEnabled() const override { return GetPartsEnabled(); }
    void SetEnabled(bool Value) override { SetPartsEnabled(Value); }
    bool GetColor_Defaults() const override { return GetPartsColorDefaults(); }
    void SetColor_Defaults(bool Value) override { SetPartsColorDefaults(Value); }

    // The two edits.
    TMoxFloatEdit* GetFirstEdit() const { return FFirstEdit; }
    TMoxFloatEdit* GetSecondEdit() const { return FSecondEdit; }

    // The parts come from the constructor, not from the form file.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxComplexEdit>& c);

protected:
    ~TMoxComplexEdit() override = default;

    void BeforeDestruction() override;
    void Loaded() override;
    void Resize() override;

private:
    TPart* FFirstEdit = nullptr;
    TPart* FSecondEdit = nullptr;
};

}  // namespace moxlyr
