// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace tardomil {

// SHA-256 (FIPS 180-4) of the bytes, as 64 lowercase hexadecimal digits: what
// sha256sum prints and Python's hashlib.sha256(...).hexdigest() returns, so that a
// teacher's script can compute the same digest.
std::string Sha256(std::string_view bytes);

}  // namespace tardomil
