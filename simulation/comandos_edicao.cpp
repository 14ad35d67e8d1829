#include "simulation/comandos_edicao.h"

#include "janela/comando.h"
#include "world/arquivo_dados.h"
#include "world/leitor_configuracao.h"

namespace tardomil {

void AtualizarCampo(TJanela& janela) {
    TArquivoDados dados;
    LeConfiguracao(janela.LinhasConfiguracao(), dados, janela);
    dados.GeraAlvos();
    if (dados.Alvos.Count() == 0) janela.Mensagem("Configuração Inválida.");
}

void BtnSalvarClick(TJanela& janela) {
    if (janela.LinhasConfiguracao().empty()) return;
    ExecutaComando(janela, [&] { AtualizarCampo(janela); });
}

}  // namespace tardomil
