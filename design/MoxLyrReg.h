// The package's registration: the palette pages with their classes, the
// property editors and the component editor, as the IDE's Register call
// makes them. The tables are the data Register works through.
#pragma once

#include "design/MoxLyrDesignIde.h"

#include <span>
#include <vector>

namespace moxlyr {

// One palette page: its name and its classes, by name, in palette order.
struct TPaletteTable {
    const char* Page;
    std::span<const char* const> ClassNames;
};

// One property-editor registration: the property type, the component class
// by name (nullptr: any class), the property name ("": any property), and
// the editor class.
struct TPropertyEditorTable {
    const vcl::TypInfo::TTypeInfo& (*PropertyType)();
    const char* ComponentClass;
    const char* PropertyName;
    ide::TPropertyEditorClass (*EditorClass)();
};

std::span<const TPaletteTable> PalettePages();
std::span<const TPropertyEditorTable> PropertyEditorRegistrations();
// The classes the about editor is registered for, in registration order.
std::span<const char* const> AboutEditorClasses();

// The classes the tables name that the form reader's class registry does
// not know (the run-time package lacks them), in table order.
std::vector<vcl::String> MissingRegisteredClasses();

// Puts the 84 classes on their six palette pages, then registers the
// property editors (the calculator for float properties only while
// DesignCalcInFloats is set, read as the package loads), then the about
// editor for the suite's base classes. Classes are found by name in the
// form reader's class registry; when some are missing, everything else is
// registered and then EClassNotFound "Classes not found: A, B" names them.
void Register();

}  // namespace moxlyr
