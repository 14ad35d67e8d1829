// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "relatos/filme_campo.h"

namespace tardomil {

// The pictures of a match as an animated GIF that plays once through and again, of
// the main field's pictures' size (relatos/imagem_campo.h), each picture held as long
// as the match held it, to the hundredth of a second. After the first, each picture
// holds only the cells that changed. Nothing for no picture.
std::string GifDoFilme(const std::vector<TQuadroDoFilme>& quadros);

}  // namespace tardomil
