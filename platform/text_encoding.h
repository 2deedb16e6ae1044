#pragma once
// Game text is 8-bit Windows-1252 as stored in its files; SDL takes UTF-8. The conversion
// happens only inside the kit.
#include <string>
#include <string_view>

namespace kit {

std::string Cp1252ToUtf8(std::string_view s);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view s);

// Text from the file system (a path, a system error) as the game's 8-bit text, for messages:
// what is UTF-8 is converted as Utf8ToCp1252 does, and bytes that are not UTF-8 are kept as they
// are (they are 8-bit text already), so game text passed through comes out unchanged as long as
// it does not happen to spell UTF-8.
std::string FileSystemText(std::string_view s);

}  // namespace kit
