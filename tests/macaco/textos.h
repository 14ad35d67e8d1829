// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "sorteio.h"

namespace tardomil {

// What a person may type in the window: scenarios that play, scenarios broken in
// the ways people break them, and the values of the single-line controls.
QString ConfiguracaoValida(TSorteio& sorteio);
QString ConfiguracaoQuebrada(TSorteio& sorteio);
QString TextoDeTimeout(TSorteio& sorteio);
QString TextoDeArea(TSorteio& sorteio);

}  // namespace tardomil
