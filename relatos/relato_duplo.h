// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "relatos/relato.h"

namespace tardomil {

// Tells one run to two reports at once, each event to the first and then the second:
// a run shown as its readable report while its event log is digested for the trace.
class TRelatoDuplo : public TRelato {
public:
    TRelatoDuplo(TRelato& primeiro, TRelato& segundo) : primeiro_(primeiro), segundo_(segundo) {}

    void Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) override;
    void CampoLimpo() override;
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override;
    void MensagemMostrada(const std::string& texto) override;
    void ErroMostrado(const std::string& texto) override;
    void EventosProcessados() override;
    void Pausou(uint32_t milissegundos) override;
    void CenaCarregada() override;
    void BuscaFeita(const TBuscaA& busca) override;
    void Colidiu(const TColisao& colisao) override;
    void CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) override;
    void Terminou(Desfecho desfecho) override;

private:
    TRelato& primeiro_;
    TRelato& segundo_;
};

}  // namespace tardomil
