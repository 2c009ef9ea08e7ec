// Launchers that open an address with the system's handler for its scheme,
// one per URL scheme.
//
// Each takes the address with or without its scheme: "www.example.com" is
// opened as "http://www.example.com" by ExeHTTP, "someone@example.com" as
// "mailto:someone@example.com" by ExeMailTo. ExeFileURL turns a local path
// into a file URL: made absolute and percent-encoded, "/tmp/a b.txt" opens
// as "file:///tmp/a%20b.txt". An address that carries another scheme
// ("ftp://..." given to ExeHTTP, "javascript:...") is refused, as is an
// empty one or one with control characters.
//
// The handler is the program named by the environment variable
// MOXLYR_URL_HANDLER, else "xdg-open". It is started directly (no shell is
// involved) with the address, in UTF-8, as its single argument, and waited
// for; xdg-open returns once it has handed the address on. Each launcher
// returns true when the handler ran and reported success, false when the
// address was refused or the handler could not be started or failed.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/rtl/System.h"

namespace moxlyr {

bool ExeHTTP(const vcl::String& Address);
bool ExeHTTPS(const vcl::String& Address);
bool ExeMailTo(const vcl::String& Address);
bool ExeFTP(const vcl::String& Address);
bool ExeNews(const vcl::String& Address);
bool ExeNNTP(const vcl::String& Address);
bool ExeTelnet(const vcl::String& Address);
bool ExeGopher(const vcl::String& Address);
bool ExeWAIS(const vcl::String& Address);
bool ExeFileURL(const vcl::String& Address);
bool ExeProspero(const vcl::String& Address);

// The launcher of the scheme Type names (ExeHTTP for utHTTP ...), as the URL
// labels choose it; an ordinal beyond the enumeration is refused.
bool ExeUrl(TMoxUrlType Type, const vcl::String& Address);

}  // namespace moxlyr
