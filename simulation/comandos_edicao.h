#pragma once
#include "janela/janela.h"

namespace tardomil {

// The field update: loads the configuration into a scenario record of its own,
// draws it, and tells the user when it has no kick position. Errors propagate.
void AtualizarCampo(TJanela& janela);

// The "Atualizar Campo" button: the field update, unless the text is empty.
// Shows its own errors.
void BtnSalvarClick(TJanela& janela);

}  // namespace tardomil
