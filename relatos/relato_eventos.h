// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>

#include "relatos/relato.h"

namespace tardomil {

// The event log: one event a line, in order, nothing else; meant to be compared
// line by line with another run.
//   limpa | pinta X Y COR | mensagem TEXTO | erro TEXTO | busca N ROTA | fim RESULTADO
class TRelatoEventos : public TRelato {
public:
    explicit TRelatoEventos(std::ostream& saida) : saida_(saida) {}

    void Comecou(const TOpcoesEscolhidas&, uint32_t) override {}
    void CampoLimpo() override;
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override;
    void MensagemMostrada(const std::string& texto) override;
    void ErroMostrado(const std::string& texto) override;
    void BuscaFeita(const TBuscaA& busca) override;
    void CicloTerminado(const TArquivoDados&, int32_t, bool) override {}
    void Terminou(Desfecho desfecho) override;

private:
    std::ostream& saida_;
};

}  // namespace tardomil
