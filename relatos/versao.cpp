// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/versao.h"

namespace tardomil {

std::string_view VersaoDoPrograma() { return TARDOMIL_VERSAO; }

}  // namespace tardomil
