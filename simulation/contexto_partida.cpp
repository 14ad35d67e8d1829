// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/contexto_partida.h"

namespace tardomil {

// Carries one match's scenario and search through its phases, telling the optional record first
// and then the optional front-end callback. Each step has to be bracketed: AntesDoPasso saves the
// cells, the robot and opponents move in Dados, and ConfereColisoes then compares the two.
TContextoPartida::TContextoPartida(TJanela& janela, const OpcoesPartida& opcoes)
    : Janela(janela), Opcoes(opcoes), Gravacao(opcoes.Registro, opcoes.Variante) {
    Busca.LimiteBusca = opcoes.LimiteBusca;
    Busca.Variante = opcoes.Variante;
}

void TContextoPartida::Carregou(const TLeituraDaConfiguracao& leitura) {
    if (Opcoes.Registro) Opcoes.Registro->Carregou(Dados, Janela.GoleiroAtivo, leitura);
    if (Opcoes.AposCarregar) Opcoes.AposCarregar(Dados);
}

void TContextoPartida::Planeja(MomentoDaBusca momento) {
    if (TRegistroPartida* registro = Opcoes.Registro) {
        Busca.Registro = &registro->VaiBuscar(Dados, momento == MomentoDaBusca::Voo, Janela.GoleiroAtivo);
        Busca.Busca(Dados);
        // The record's entry is lent for this search alone; the next recorded search gets its own
        // from VaiBuscar.
        Busca.Registro = nullptr;
        registro->Buscou();
    } else {
        Busca.Busca(Dados);
    }
    if (Opcoes.AposBusca) Opcoes.AposBusca(Busca);
}

void TContextoPartida::AntesDoPasso() {
    // Copies are needed here, since the step overwrites the positions in Dados.
    roboAntes_ = Dados.Robo;
    adversariosAntes_ = CelulasDosAdversarios(Dados);
}

void TContextoPartida::ConfereColisoes(PassoDaColisao passo) {
    for (const TColisao& colisao :
         ColisoesDoPasso(roboAntes_, Dados.Robo, adversariosAntes_, CelulasDosAdversarios(Dados), passo)) {
        if (Opcoes.Registro) Opcoes.Registro->Colidiu(colisao);
        if (Opcoes.AoColidir) Opcoes.AoColidir(colisao);
    }
}

void TContextoPartida::TerminaCiclo(int32_t ciclo) {
    if (Opcoes.Registro) Opcoes.Registro->CicloTerminou(Dados.Robo);
    if (Opcoes.AposCiclo) Opcoes.AposCiclo(Dados, ciclo);
}

}  // namespace tardomil
