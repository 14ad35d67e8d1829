#include "simulation/comandos_edicao.h"

#include "janela/comando.h"
#include "simulation/registro_partida.h"
#include "world/arquivo_dados.h"
#include "world/leitor_configuracao.h"

namespace tardomil {

void AtualizarCampo(TJanela& janela, TRegistroPartida* registro) {
    const TGravacao gravacao(registro);
    TArquivoDados dados;
    LeConfiguracao(janela.LinhasConfiguracao(), dados, janela);
    dados.GeraAlvos();
    if (registro) registro->Carregou(dados, janela.GoleiroAtivo);
    if (dados.Alvos.Count() == 0) janela.Mensagem("Configuração Inválida.");
}

void BtnSalvarClick(TJanela& janela, TRegistroPartida* registro) {
    if (janela.LinhasConfiguracao().empty()) return;
    ExecutaComando(janela, [&] { AtualizarCampo(janela, registro); });
}

}  // namespace tardomil
