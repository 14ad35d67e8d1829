#pragma once
#include <string>
#include <vector>

#include "janela/janela.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// Reads the configuration lines into a fresh scenario record, painting the field
// as it reads and setting the window's GoleiroAtivo. A line with the wrong number
// of values is skipped; a value that does not convert raises the conversion error.
void LeConfiguracao(const std::vector<std::string>& linhas, TArquivoDados& dados, TJanela& janela);

}  // namespace tardomil
