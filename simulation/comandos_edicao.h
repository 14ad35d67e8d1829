// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "janela/janela.h"
#include "simulation/tarefa.h"

namespace tardomil {

class TRegistroPartida;

// How a field update ended.
enum class ResultadoAtualizacao {
    Vazia,     // the configuration text is empty: nothing was done
    Valida,    // drawn, with a kick position
    Invalida,  // drawn, and "Configuração Inválida." shown: no kick position
    Erro,      // an error ended it (shown in an error box)
};

// The field update: loads the configuration into a scenario record of its own, draws
// it, and tells the user when it has no kick position. An error is shown in an error
// box. With a record, the scene it loaded is kept there. Runs also for an empty text,
// as it does after a file is opened.
TComando<ResultadoAtualizacao> AtualizarCampo(TJanela& janela, TRegistroPartida* registro = nullptr);

// The "Atualizar Campo" button: the field update, unless the text is empty.
TComando<ResultadoAtualizacao> BtnSalvarClick(TJanela& janela, TRegistroPartida* registro = nullptr);

}  // namespace tardomil
