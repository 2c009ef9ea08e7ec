// The VCL's common controls the suite uses: the rich edit over the RICHEDIT
// class, with its text and paragraph attributes, and the page control with
// its tab sheets.
#pragma once

#include "vcl/controls/StdCtrls.h"
#include "vcl/win32/RichEdit.h"

namespace vcl {

class TCustomRichEdit;

// The attributes a selection has throughout (EM_GETCHARFORMAT's mask).
enum TConsistentAttribute { caBold, caColor, caFace, caItalic, caSize, caStrikeOut, caUnderline, caProtected };
using TConsistentAttributes = Set<TConsistentAttribute>;

enum TAttributeType { atSelected, atDefaultText };
enum TNumberingStyle { nsNone, nsBullet };

// The character format of the selection (SelAttributes) or the default one
// (DefAttributes). Each write is one EM_SETCHARFORMAT with only its own mask
// bits, so the other attributes of a mixed selection survive.
class TTextAttributes : public TPersistent {
public:
    using inherited = TPersistent;

    TTextAttributes(TCustomRichEdit* AOwner, TAttributeType AType);

    TFontCharset GetCharset() const;
    void SetCharset(TFontCharset Value);
    // clWindowText stands for the automatic colour, both ways.
    TColor GetColor() const;
    void SetColor(TColor Value);
    TConsistentAttributes GetConsistentAttributes() const;
    // Pixels at the screen's 96 pixels per inch.
    int32_t GetHeight() const;
    void SetHeight(int32_t Value);
    String GetName() const;
    void SetName(const String& Value);
    TFontPitch GetPitch() const;
    void SetPitch(TFontPitch Value);
    bool GetProtected() const;
    void SetProtected(bool Value);
    // Points.
    int32_t GetSize() const;
    void SetSize(int32_t Value);
    TFontStyles GetStyle() const;
    void SetStyle(TFontStyles Value);

    // From a TFont or another TTextAttributes: colour, name, charset, style,
    // size and pitch.
    void Assign(TPersistent* Source) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TTextAttributes>& c);

protected:
    ~TTextAttributes() override = default;
    void AssignTo(TPersistent* Dest) override;

private:
    CHARFORMAT Get() const;
    void Set(CHARFORMAT& Format);

    TCustomRichEdit* FRichEdit;
    TAttributeType FType;
};

// The paragraph format of the paragraphs the selection touches. Indents and
// tab stops are points (twips div 20); FirstIndent is the first line's
// indent, LeftIndent the later lines' relative to it.
class TParaAttributes : public TPersistent {
public:
    using inherited = TPersistent;

    explicit TParaAttributes(TCustomRichEdit* AOwner);

    TAlignment GetAlignment() const;
    void SetAlignment(TAlignment Value);
    int32_t GetFirstIndent() const;
    void SetFirstIndent(int32_t Value);
    int32_t GetLeftIndent() const;
    void SetLeftIndent(int32_t Value);
    TNumberingStyle GetNumbering() const;
    // nsBullet raises LeftIndent to 10 when it is smaller; nsNone sets it 0.
    void SetNumbering(TNumberingStyle Value);
    int32_t GetRightIndent() const;
    void SetRightIndent(int32_t Value);
    int32_t GetTab(uint8_t Index) const;
    void SetTab(uint8_t Index, int32_t Value);
    int32_t GetTabCount() const;
    void SetTabCount(int32_t Value);

    void Assign(TPersistent* Source) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TParaAttributes>& c);

protected:
    ~TParaAttributes() override = default;

private:
    PARAFORMAT Get() const;
    void Set(PARAFORMAT& Format);

    TCustomRichEdit* FRichEdit;
};

using TRichEditResizeEvent = Event<void(TObject* Sender, TRect Rect)>;
using TRichEditProtectChange = Event<void(TObject* Sender, int32_t StartPos, int32_t EndPos, bool& AllowChange)>;
using TRichEditSaveClipboard = Event<void(TObject* Sender, int32_t NumObjects, int32_t NumChars, bool& SaveClipboard)>;
// These two have the same parameters, so their properties name them.
inline constexpr TypInfo::TypeAlias<TRichEditProtectChange> RichEditProtectChangeType{"TRichEditProtectChange"};
inline constexpr TypInfo::TypeAlias<TRichEditSaveClipboard> RichEditSaveClipboardType{"TRichEditSaveClipboard"};

// A memo of formatted text. Lines streams RTF (plain text with PlainText);
// the content survives RecreateWnd as RTF.
class TCustomRichEdit : public TCustomMemo {
public:
    using inherited = TCustomMemo;

    static constexpr bool DefaultHideScrollBars = true;
    static constexpr bool DefaultPlainText = false;

    explicit TCustomRichEdit(TComponent* AOwner);

    TTextAttributes* GetDefAttributes() const { return FDefAttributes; }
    void SetDefAttributes(TTextAttributes* Value) { FDefAttributes->Assign(Value); }
    TTextAttributes* GetSelAttributes() const { return FSelAttributes; }
    void SetSelAttributes(TTextAttributes* Value) { FSelAttributes->Assign(Value); }
    TParaAttributes* GetParagraph() const { return FParagraph; }
    bool GetHideScrollBars() const { return FHideScrollBars; }
    void SetHideScrollBars(bool Value);
    // Only what Lines streams: plain text instead of RTF.
    bool GetPlainText() const { return FPlainText; }
    void SetPlainText(bool Value) { FPlainText = Value; }

    const TRichEditProtectChange& GetOnProtectChange() const { return FOnProtectChange; }
    void SetOnProtectChange(const TRichEditProtectChange& Value) { FOnProtectChange = Value; }
    const TRichEditResizeEvent& GetOnResizeRequest() const { return FOnResizeRequest; }
    void SetOnResizeRequest(const TRichEditResizeEvent& Value) { FOnResizeRequest = Value; }
    const TRichEditSaveClipboard& GetOnSaveClipboard() const { return FOnSaveClipboard; }
    void SetOnSaveClipboard(const TRichEditSaveClipboard& Value) { FOnSaveClipboard = Value; }
    const TNotifyEvent& GetOnSelectionChange() const { return FOnSelectionChange; }
    void SetOnSelectionChange(const TNotifyEvent& Value) { FOnSelectionChange = Value; }

    // EM_STREAMIN of the stream from its position (SF_RTF unless PlainText;
    // when that fails the stream is read again from the same place in the
    // other format; a second failure raises EOutOfResources "Failed to Load
    // Stream"), and EM_STREAMOUT into it ("Failed to Save Stream").
    void LoadLines(TStream* Stream) override;
    void SaveLines(TStream* Stream) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomRichEdit>& c);

protected:
    ~TCustomRichEdit() override;

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void CMColorChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CNNotify(TMessage& Message) override;
    void DoSetMaxLength(int32_t Value) override;

    virtual void SelectionChange();
    virtual void RequestSize(const TRect& Rect);
    virtual bool ProtectChange(int32_t StartPos, int32_t EndPos);
    virtual bool SaveClipboard(int32_t NumObj, int32_t NumChars);

private:
    // Streams the stream's bytes in as `format`; false when the control
    // reports an error.
    bool StreamIn(TStream* Stream, UINT Format);

    TTextAttributes* FDefAttributes;
    TTextAttributes* FSelAttributes;
    TParaAttributes* FParagraph;
    bool FHideScrollBars = DefaultHideScrollBars;
    bool FPlainText = DefaultPlainText;
    // The content across RecreateWnd, as RTF.
    String FSavedRtf;
    bool FSaved = false;
    TRichEditProtectChange FOnProtectChange;
    TRichEditResizeEvent FOnResizeRequest;
    TRichEditSaveClipboard FOnSaveClipboard;
    TNotifyEvent FOnSelectionChange;
};

// The published TCustomRichEdit.
class TRichEdit : public TCustomRichEdit {
public:
    using inherited = TCustomRichEdit;
    explicit TRichEdit(TComponent* AOwner) : TCustomRichEdit(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TRichEdit>& c);

protected:
    ~TRichEdit() override = default;
};

// ---------------------------------------------------------------- page control

class TPageControl;

// Asked before the page changes; AllowChange false keeps the page.
using TTabChangingEvent = Event<void(TObject* Sender, bool& AllowChange)>;
// Its parameters are a close query's, so the name goes with each property.
inline constexpr TypInfo::TypeAlias<TTabChangingEvent> TabChangingEventType{"TTabChangingEvent"};

// One page of a page control: a container that fills the page control's
// display area while it is the active page and is hidden otherwise. Placing
// it in a page control (as a form file's nesting does) makes it a page.
class TTabSheet : public TWinControl {
public:
    using inherited = TWinControl;
    static constexpr bool DefaultTabVisible = true;

    explicit TTabSheet(TComponent* AOwner);

    TPageControl* GetPageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    // The page's place among its page control's pages; -1 outside one.
    int32_t GetPageIndex() const;
    void SetPageIndex(int32_t Value);
    // The place of its tab among the visible tabs; -1 when hidden.
    int32_t GetTabIndex() const;
    bool GetTabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);

    void SetParent(TWinControl* AParent) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TTabSheet>& c);

protected:
    ~TTabSheet() override = default;
    void CMTextChanged(TMessage& Message) override;

private:
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = DefaultTabVisible;
};

// Pages behind a row of tabs: a click on a tab, or Ctrl+Tab and
// Ctrl+Shift+Tab while the focus is inside, shows another page after
// OnChanging allowed it, then fires OnChange. Setting ActivePage from code
// fires neither, as in the VCL. The tabs are drawn by the control itself.
class TPageControl : public TCustomControl {
public:
    using inherited = TCustomControl;
    static constexpr int32_t DefaultWidth = 289;
    static constexpr int32_t DefaultHeight = 193;

    explicit TPageControl(TComponent* AOwner);

    TTabSheet* GetActivePage() const { return FActivePage; }
    // Raises EInvalidOperation for a sheet of another page control.
    void SetActivePage(TTabSheet* Page);
    int32_t GetActivePageIndex() const;
    void SetActivePageIndex(int32_t Value);
    int32_t GetPageCount() const { return static_cast<int32_t>(FPages.size()); }
    // Raises EListError for a bad index.
    TTabSheet* GetPages(int32_t Index) const;
    const TTabChangingEvent& GetOnChanging() const { return FOnChanging; }
    void SetOnChanging(const TTabChangingEvent& Value) { FOnChanging = Value; }
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

    // The page after (or before) CurPage, wrapping; only pages with a
    // visible tab when CheckTabVisible.
    TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
    // What the user's Ctrl+Tab does: the next page, when OnChanging allows.
    void SelectNextPage(bool GoForward);
    // The area the pages fill, and a visible tab's rectangle, in client
    // coordinates; the tab index at a point (-1 when none).
    TRect GetDisplayRect();
    TRect TabRect(int32_t TabIndex);
    int32_t IndexOfTabAt(int32_t X, int32_t Y);

    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TPageControl>& c);

protected:
    ~TPageControl() override = default;

    virtual bool CanChange();
    virtual void Change();
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void CMDialogKey(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void Paint() override;

private:
    friend class TTabSheet;

    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void MovePage(TTabSheet* Page, int32_t Index);
    void ChangeActivePage(TTabSheet* Page);
    // A page the user picks: shown when OnChanging allows, then OnChange.
    void UserSelects(TTabSheet* Page);
    std::vector<TTabSheet*> VisibleTabs() const;
    int32_t TabHeight();

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    TTabChangingEvent FOnChanging;
    TNotifyEvent FOnChange;
};

}  // namespace vcl
