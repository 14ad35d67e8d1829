// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "janela/janela.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// One goalkeeper step toward the ball (painted, with its trail), then the save test.
// Returns true when the goalkeeper saves.
bool MoveGoleiro(TJanela& janela, TArquivoDados& dados);

// Whether a goalkeeper standing on its cell stops a ball that is about to enter its
// next cell: it stands on that cell, or close to the ball's line of flight and not
// right beside the ball's next cell.
bool GoleiroDefende(const TBola& bola, const TGoleiro& goleiro);

}  // namespace tardomil
