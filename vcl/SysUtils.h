// The run-time library's utilities: the exception hierarchy, the locale's
// format settings, string, number and date routines, and the code-page
// conversions used at the edges.
#pragma once

#include "vcl/System.h"

#include <exception>

namespace vcl {

// ---------------------------------------------------------------- exceptions

// The root of the platform's exceptions. Message() is the Windows-1252 text a
// user sees; what() is the same text in UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(String message);
    const String& Message() const { return FMessage; }
    void SetMessage(String message);
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    String FMessage;
    std::string FUtf8;
};

#define VCL_DECLARE_EXCEPTION(Name, Base)              \
    class Name : public Base {                         \
    public:                                            \
        explicit Name(String message) : Base(std::move(message)) {} \
    }

// Raised by Abort; the application's exception handler ignores it.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    explicit EAbort(String message) : Exception(std::move(message)) {}
};

VCL_DECLARE_EXCEPTION(EConvertError, Exception);
VCL_DECLARE_EXCEPTION(EMathError, Exception);
VCL_DECLARE_EXCEPTION(EInvalidOp, EMathError);
VCL_DECLARE_EXCEPTION(EZeroDivide, EMathError);
VCL_DECLARE_EXCEPTION(EOverflow, EMathError);
VCL_DECLARE_EXCEPTION(EUnderflow, EMathError);
VCL_DECLARE_EXCEPTION(EIntError, Exception);
VCL_DECLARE_EXCEPTION(EDivByZero, EIntError);
VCL_DECLARE_EXCEPTION(ERangeError, EIntError);
VCL_DECLARE_EXCEPTION(EIntOverflow, EIntError);
VCL_DECLARE_EXCEPTION(EInvalidCast, Exception);
VCL_DECLARE_EXCEPTION(EInvalidPointer, Exception);
VCL_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception);
VCL_DECLARE_EXCEPTION(EVariantError, Exception);
VCL_DECLARE_EXCEPTION(EDatabaseError, Exception);
VCL_DECLARE_EXCEPTION(EListError, Exception);
VCL_DECLARE_EXCEPTION(EStringListError, EListError);
VCL_DECLARE_EXCEPTION(EComponentError, Exception);
VCL_DECLARE_EXCEPTION(EFilerError, Exception);
VCL_DECLARE_EXCEPTION(EReadError, EFilerError);
VCL_DECLARE_EXCEPTION(EWriteError, EFilerError);
VCL_DECLARE_EXCEPTION(EClassNotFound, EFilerError);
VCL_DECLARE_EXCEPTION(EStreamError, Exception);
VCL_DECLARE_EXCEPTION(EFCreateError, EStreamError);
VCL_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VCL_DECLARE_EXCEPTION(EPropertyError, Exception);
VCL_DECLARE_EXCEPTION(ERegistryException, Exception);

#undef VCL_DECLARE_EXCEPTION

// Raises the silent EAbort.
[[noreturn]] void Abort();

// ---------------------------------------------------------------- code pages

// Windows-1252 <-> UTF-8. Characters 1252 cannot hold become '?'.
std::string AnsiToUtf8(const String& text);
String Utf8ToAnsi(const std::string& utf8);

}  // namespace vcl
