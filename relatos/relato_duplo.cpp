// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/relato_duplo.h"

namespace tardomil {

// Passes each event of a run on to two reports with the same arguments, the second being called
// once the first has returned. It keeps no state of its own, so both reports see the events in the
// order the run makes them. Neither report is owned: both must outlive this object. If the first
// throws, the second does not get that event.
void TRelatoDuplo::Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) {
    primeiro_.Comecou(opcoes, relogioInicial);
    segundo_.Comecou(opcoes, relogioInicial);
}

// TRelato gives this event an empty body, so without this override it would stop here and reach
// neither report, with no error from the compiler.
void TRelatoDuplo::CenaCarregada() {
    primeiro_.CenaCarregada();
    segundo_.CenaCarregada();
}

void TRelatoDuplo::CampoLimpo() {
    primeiro_.CampoLimpo();
    segundo_.CampoLimpo();
}

void TRelatoDuplo::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    primeiro_.CelulaPintada(X, Y, cor);
    segundo_.CelulaPintada(X, Y, cor);
}

void TRelatoDuplo::MensagemMostrada(const std::string& texto) {
    primeiro_.MensagemMostrada(texto);
    segundo_.MensagemMostrada(texto);
}

void TRelatoDuplo::ErroMostrado(const std::string& texto) {
    primeiro_.ErroMostrado(texto);
    segundo_.ErroMostrado(texto);
}

void TRelatoDuplo::EventosProcessados() {
    primeiro_.EventosProcessados();
    segundo_.EventosProcessados();
}

void TRelatoDuplo::Pausou(uint32_t milissegundos) {
    primeiro_.Pausou(milissegundos);
    segundo_.Pausou(milissegundos);
}

void TRelatoDuplo::BuscaFeita(const TBuscaA& busca) {
    primeiro_.BuscaFeita(busca);
    segundo_.BuscaFeita(busca);
}

// Needs its override for the same reason as CenaCarregada: the inherited body drops the collision.
void TRelatoDuplo::Colidiu(const TColisao& colisao) {
    primeiro_.Colidiu(colisao);
    segundo_.Colidiu(colisao);
}

void TRelatoDuplo::CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) {
    primeiro_.CicloTerminado(dados, ciclo, goleiroAtivo);
    segundo_.CicloTerminado(dados, ciclo, goleiroAtivo);
}

void TRelatoDuplo::Terminou(Desfecho desfecho) {
    primeiro_.Terminou(desfecho);
    segundo_.Terminou(desfecho);
}

}  // namespace tardomil
