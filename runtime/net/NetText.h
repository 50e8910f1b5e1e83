// Text helpers of URL loading: form coding, address escaping and making untrusted bytes safe to keep.
#pragma once

#include <string>
#include <string_view>

namespace rt::net {

// Every byte sequence that is not well-formed UTF-8 becomes U+FFFD, so text from the network is always valid.
std::string validUtf8(std::string_view s);

// application/x-www-form-urlencoded coding of one name or value. Encoding keeps A-Z a-z 0-9 - _ . ~ and
// writes every other byte as %XX (a blank too, so "+" is never ambiguous). Decoding reads "+" as a blank,
// decodes %XX and keeps a malformed "%" sequence literally; the result is valid UTF-8.
std::string formEncode(std::string_view s);
std::string formDecode(std::string_view s);

// An address as the transfer library accepts it: blanks, control characters, non-ASCII bytes and a few
// characters that are never valid in an address are percent-encoded; existing escapes stay as they are.
std::string escapeUrl(std::string_view url);

// For trace lines: control characters and DEL shown as \xNN so a hostile address cannot drive the terminal.
std::string printable(std::string_view s);

// The lower-cased scheme of an absolute address ("http", "file", "javascript"), or "" for a relative one.
std::string urlScheme(std::string_view url);

}  // namespace rt::net
