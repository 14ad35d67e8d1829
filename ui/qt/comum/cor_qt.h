// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

#include "janela/cores.h"

namespace tardomil {

// Takes the three channels apart; the result is fully opaque.
inline QColor CorQt(TColor cor) { return QColor(Vermelho(cor), Verde(cor), Azul(cor)); }

}  // namespace tardomil
