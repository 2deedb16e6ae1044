#pragma once
// Game text is 8-bit Windows-1252 as stored in its files; SDL takes UTF-8. The conversion
// happens only inside the kit.
#include <string>
#include <string_view>

namespace kit {

std::string Cp1252ToUtf8(std::string_view s);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view s);

}  // namespace kit
