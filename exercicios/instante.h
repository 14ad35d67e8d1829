// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

namespace tardomil {

// A moment the front end reads from its own clock, in milliseconds since
// 1970-01-01T00:00:00Z, written as ISO 8601 in UTC: "2025-05-02T13:45:10.250Z".
// The exercises never read a clock themselves. Moments outside the years 1970 to
// 9999 are brought to the nearer end.
inline constexpr int64_t kUltimoInstante = 253'402'300'799'999;  // 9999-12-31T23:59:59.999Z
std::string TextoDoInstante(int64_t milissegundos);

}  // namespace tardomil
