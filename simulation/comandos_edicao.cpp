// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/comandos_edicao.h"

#include "simulation/aguarda.h"
#include "simulation/carrega_cena.h"
#include "simulation/executa_comando.h"
#include "simulation/registro_partida.h"
#include "world/arquivo_dados.h"

namespace tardomil {

namespace {

// Reloads the field from the window's configuration text and reports how that ended. Both commands
// go through AtualizaOuMostraErro, which runs Atualiza under ExecutaComando so that an error
// becomes an error box and the value Erro; the button first turns away an empty text. Atualiza
// fills a local scenario, derives the kick positions before telling the record, and calls the
// scene valid when at least one exists.
TTarefa<ResultadoAtualizacao> Atualiza(TJanela& janela, TRegistroPartida* registro) {
    const TGravacao gravacao(registro);
    TArquivoDados dados;
    const TLeituraDaConfiguracao leitura = CarregaCena(janela, janela.LinhasConfiguracao(), dados);
    dados.GeraAlvos();
    if (registro) registro->Carregou(dados, janela.GoleiroAtivo, leitura);
    if (dados.Alvos.Count() > 0) co_return ResultadoAtualizacao::Valida;
    co_await Mensagem("Configuração Inválida.");
    co_return ResultadoAtualizacao::Invalida;
}

TTarefa<ResultadoAtualizacao> AtualizaOuMostraErro(TJanela& janela, TRegistroPartida* registro) {
    const auto resultado = co_await ExecutaComando(Atualiza(janela, registro), registro);
    // No value comes back only when an error ended the body.
    co_return resultado.value_or(ResultadoAtualizacao::Erro);
}

}  // namespace

TComando<ResultadoAtualizacao> AtualizarCampo(TJanela& janela, TRegistroPartida* registro) {
    co_return co_await AtualizaOuMostraErro(janela, registro);
}

TComando<ResultadoAtualizacao> BtnSalvarClick(TJanela& janela, TRegistroPartida* registro) {
    if (janela.LinhasConfiguracao().empty()) co_return ResultadoAtualizacao::Vazia;
    co_return co_await AtualizaOuMostraErro(janela, registro);
}

}  // namespace tardomil
