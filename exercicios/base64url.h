// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tardomil {

// Base64 with the URL's alphabet (RFC 4648, section 5: A-Z a-z 0-9 - _), without
// padding: every character it writes may stand in a link's query as it is.
std::string CodificaBase64Url(std::string_view bytes);

// The bytes back; none for a character outside the alphabet or a length no encoding
// has. Trailing "=" padding is accepted.
std::optional<std::string> DecodificaBase64Url(std::string_view texto);

}  // namespace tardomil
