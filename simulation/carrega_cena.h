// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "janela/janela.h"
#include "world/arquivo_dados.h"
#include "world/leitor_configuracao.h"

namespace tardomil {

// Clears the field and reads the configuration into a fresh scenario record, painting
// each entity as it is read, and decides from the goalkeeper's line and "Ativar
// Goleiro" whether a goalkeeper takes part (the window's GoleiroAtivo). A text that
// fails half-way leaves painted what it read before. Tells what the first line gave.
TLeituraDaConfiguracao CarregaCena(TJanela& janela, const std::vector<std::string>& linhas, TArquivoDados& dados);

}  // namespace tardomil
