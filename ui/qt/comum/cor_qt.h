// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

#include "janela/cores.h"

namespace tardomil {

inline QColor CorQt(const TCorRgb& cor) { return QColor(cor.R, cor.G, cor.B); }
inline QColor CorQt(TColor cor) { return CorQt(CorRgb(cor)); }

}  // namespace tardomil
