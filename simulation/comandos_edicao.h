#pragma once
#include "janela/janela.h"

namespace tardomil {

class TRegistroPartida;

// The field update: loads the configuration into a scenario record of its own,
// draws it, and tells the user when it has no kick position. Errors propagate.
// With a record, the scene it loaded is kept there.
void AtualizarCampo(TJanela& janela, TRegistroPartida* registro = nullptr);

// The "Atualizar Campo" button: the field update, unless the text is empty.
// Shows its own errors.
void BtnSalvarClick(TJanela& janela, TRegistroPartida* registro = nullptr);

}  // namespace tardomil
