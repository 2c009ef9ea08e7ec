// The Win32 rich edit interface (richedit.h) of the Rich Edit 1.0 class the
// VCL creates: the class name, its messages, notifications, styles and the
// CHARFORMAT, PARAFORMAT and EDITSTREAM records. Values are Win32's.
#pragma once

#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdi.h"

namespace vcl {

constexpr const char* RICHEDIT_CLASS10A = "RICHEDIT";

// Registers the RICHEDIT class (as loading RICHED32.DLL does). Idempotent.
void RegisterRichEditClass();

// ---------------------------------------------------------------- messages

constexpr UINT EM_CANPASTE = WM_USER + 50;
constexpr UINT EM_EXGETSEL = WM_USER + 52;
constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;
constexpr UINT EM_EXLINEFROMCHAR = WM_USER + 54;
constexpr UINT EM_EXSETSEL = WM_USER + 55;
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
constexpr UINT EM_GETSELTEXT = WM_USER + 62;
constexpr UINT EM_HIDESELECTION = WM_USER + 63;
constexpr UINT EM_REQUESTRESIZE = WM_USER + 65;
constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
constexpr UINT EM_STREAMIN = WM_USER + 73;
constexpr UINT EM_STREAMOUT = WM_USER + 74;
constexpr UINT EM_GETTEXTRANGE = WM_USER + 75;

// Notifications: EN_CHANGE comes as WM_COMMAND, these as WM_NOTIFY.
constexpr UINT EN_REQUESTRESIZE = 0x0701;
constexpr UINT EN_SELCHANGE = 0x0702;
constexpr UINT EN_PROTECTED = 0x0704;
constexpr UINT EN_SAVECLIPBOARD = 0x0708;

// EM_SETEVENTMASK bits.
constexpr DWORD ENM_NONE = 0;
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_UPDATE = 0x00000002;
constexpr DWORD ENM_REQUESTRESIZE = 0x00040000;
constexpr DWORD ENM_SELCHANGE = 0x00080000;
constexpr DWORD ENM_PROTECTED = 0x00200000;

// Styles only a rich edit knows: show disabled bars instead of hiding them.
constexpr DWORD ES_DISABLENOSCROLL = 0x00002000;

// ---------------------------------------------------------------- character format

constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_PROTECTED = 0x00000010;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_OFFSET = 0x10000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFM_EFFECTS = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_COLOR;
constexpr DWORD CFM_ALL = CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;

constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_UNDERLINE = 0x00000004;
constexpr DWORD CFE_STRIKEOUT = 0x00000008;
constexpr DWORD CFE_PROTECTED = 0x00000010;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

// EM_SETCHARFORMAT's wParam.
constexpr WPARAM SCF_DEFAULT = 0;
constexpr WPARAM SCF_SELECTION = 1;

// The largest character height a rich edit takes, in twips (1638 points).
constexpr int32_t yHeightCharPtsMost = 1638;

struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    int32_t yHeight = 0;  // twips
    int32_t yOffset = 0;
    COLORREF crTextColor = 0;
    uint8_t bCharSet = 0;
    uint8_t bPitchAndFamily = 0;
    char szFaceName[LF_FACESIZE] = {};
};

// ---------------------------------------------------------------- paragraph format

constexpr DWORD PFM_STARTINDENT = 0x00000001;
constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
constexpr DWORD PFM_OFFSET = 0x00000004;
constexpr DWORD PFM_ALIGNMENT = 0x00000008;
constexpr DWORD PFM_TABSTOPS = 0x00000010;
constexpr DWORD PFM_NUMBERING = 0x00000020;
constexpr DWORD PFM_ALL = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;

constexpr uint16_t PFN_BULLET = 1;

constexpr uint16_t PFA_LEFT = 1;
constexpr uint16_t PFA_RIGHT = 2;
constexpr uint16_t PFA_CENTER = 3;
constexpr uint16_t PFA_JUSTIFY = 4;

constexpr int MAX_TAB_STOPS = 32;

struct PARAFORMAT {
    UINT cbSize = sizeof(PARAFORMAT);
    DWORD dwMask = 0;
    uint16_t wNumbering = 0;
    uint16_t wReserved = 0;
    int32_t dxStartIndent = 0;  // twips, all of them
    int32_t dxRightIndent = 0;
    int32_t dxOffset = 0;
    uint16_t wAlignment = PFA_LEFT;
    int16_t cTabCount = 0;
    int32_t rgxTabs[MAX_TAB_STOPS] = {};
};

// ---------------------------------------------------------------- selection, streams, notifications

struct CHARRANGE {
    int32_t cpMin = 0;
    int32_t cpMax = 0;
};

struct TEXTRANGE {
    CHARRANGE chrg;
    char* lpstrText = nullptr;  // room for the range and a NUL
};

constexpr UINT SF_TEXT = 0x0001;
constexpr UINT SF_RTF = 0x0002;
constexpr UINT SF_RTFNOOBJS = 0x0003;
constexpr UINT SF_TEXTIZED = 0x0004;
constexpr UINT SFF_SELECTION = 0x8000;

// Reads (EM_STREAMIN) or takes (EM_STREAMOUT) up to cb bytes; *pcb tells how
// many. A non-zero result stops the stream and becomes dwError.
using EDITSTREAMCALLBACK = DWORD (*)(uintptr_t dwCookie, uint8_t* pbBuff, int32_t cb, int32_t* pcb);

struct EDITSTREAM {
    uintptr_t dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

constexpr uint16_t SEL_EMPTY = 0x0000;
constexpr uint16_t SEL_TEXT = 0x0001;

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    uint16_t seltyp = SEL_EMPTY;
};

// EN_PROTECTED: the message that would change protected text; a non-zero
// answer refuses it.
struct ENPROTECTED {
    NMHDR nmhdr;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CHARRANGE chrg;
};

struct REQRESIZE {
    NMHDR nmhdr;
    RECT rc;
};

}  // namespace vcl
