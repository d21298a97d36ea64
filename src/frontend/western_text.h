#pragma once
// Profile files hold 8-bit Western European text (Windows-1252); the rest of
// the program holds UTF-8. These convert between the two.
#include <optional>
#include <string>

namespace orch {

// The UTF-8 text of 8-bit Western text. Every byte has a character: the five
// bytes the code page leaves unassigned become the control characters of the
// same number, as the desktop of old did.
std::string WesternToUtf8(const std::string& bytes);

// The 8-bit Western bytes of a UTF-8 text, or nothing when the text is not
// valid UTF-8 or holds a character the code page cannot carry.
std::optional<std::string> Utf8ToWestern(const std::string& text);

}  // namespace orch
