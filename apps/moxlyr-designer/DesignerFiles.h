// The files the designer reads and writes: form files (Windows-1252 text)
// and pictures. Names are the script's Windows-1252 text.
#pragma once

#include "vcl/rtl/SysUtils.h"

namespace moxlyr::designer {

// The file's bytes; EFOpenError "Cannot open file %s" when it cannot be
// read.
vcl::String ReadTextFile(const vcl::String& FileName);
// Writes a temporary file beside FileName and renames it over it, so an
// earlier file is either kept whole or replaced whole; EFCreateError
// "Cannot create file %s" when that fails.
void ReplaceTextFile(const vcl::String& FileName, const vcl::String& Text);
// A picture may replace only an earlier picture of ours, never some other
// file: EFCreateError "Refusing to replace %s, which is not a picture
// written by this program" otherwise.
void CheckPictureTarget(const vcl::String& FileName);

}  // namespace moxlyr::designer
