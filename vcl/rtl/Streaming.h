// Form files in the VCL's text format: a component, its published
// properties and the components its root owns, written and read through the
// published-property tables of TypInfo.
//
//     object Form1: TForm1
//       Caption = 'It'#39's mine'
//       object Edit1: TEdit
//         Width = 121
//         Font.Style = [fsBold]
//         OnChange = Edit1Change
//         Items.Strings = (
//           'one'
//           'two')
//       end
//     end
#pragma once

#include "vcl/rtl/Classes.h"

#include <functional>

namespace vcl {

// Writes Root and, nested as GetChildren lists them, the components Root
// owns. A property is left out when its stored rule says no or it holds its
// default; a component reference is written by name, an event by the name
// of Root's published method it is bound to. csWriting is set on each
// component while it is written.
String WriteComponentText(TComponent* Root);

// How deep a form text may nest: object blocks (`object`, `inherited`,
// `inline`) and the parentheses of list values count together, so a text
// of any size is read with a bounded stack. Deeper texts raise EReadError
// "Nesting deeper than 256 levels on line <n>". Sets hold names only, and
// binary data and collections are refused, so they never nest.
constexpr int MaxFormTextNesting = 256;

// Creates the component the text describes (its class from the header,
// registered with RegisterClass), owned by Owner, with all the components
// nested in it owned by it. Properties are applied in file order, each
// component with csLoading and, while its properties are read, csReading;
// references to components are resolved once the whole text is read; then
// Loaded runs on every component read, in reading order.
//
// A malformed text raises EReadError "<what> on line <n>"; an unknown class
// EClassNotFound "Class %s not found"; an exception raised by a property's
// setter passes with "Error reading <component>.<property>: " put before its
// message. In every case nothing that was created stays behind.
TComponent* ReadComponentText(const String& Text, TComponent* Owner);

// Reads the text into an existing root (a form whose constructor runs the
// reader): the header's class must be Root's class. The root's name is
// taken from the header. A child written `inherited Name: TClass` is the
// root's existing component of that name (EReadError "Ancestor for '%s' not
// found" when there is none); `object` children are created. On failure the
// components created so far are freed; properties already applied to
// existing components stay.
void ReadComponentTextInto(TComponent* Root, const String& Text);

// Symbolic names of an integer-typed property type (TColor's clWindow), as
// the VCL's RegisterIntegerConsts: the writer writes a value IntToIdent knows
// as its name, the reader accepts the names IdentToInt knows. TypeName is the
// property's type name.
using TIdentToInt = std::function<bool(const String& Ident, int32_t& Value)>;
using TIntToIdent = std::function<bool(int32_t Value, String& Ident)>;
void RegisterIntegerConsts(const String& TypeName, TIdentToInt IdentToInt, TIntToIdent IntToIdent);

}  // namespace vcl
