// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>

namespace tardomil {

// One text of the program and its English, as the build takes them out of the English
// catalog's contexts that hold the core's texts.
struct TTraducao {
    std::string_view Fonte;
    std::string_view Ingles;
};

// Sorted by Fonte, each source once.
extern const TTraducao kCatalogoIngles[];
extern const std::size_t kTamanhoCatalogoIngles;

}  // namespace tardomil
