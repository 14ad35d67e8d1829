// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <string_view>
#include <vector>

#include "relatos/contagem_colisoes.h"
#include "relatos/desenho_campo.h"
#include "relatos/relato.h"

namespace tardomil {

// The readable report: a short account of every cycle (robot, route, ball,
// opponents, goalkeeper) with the field drawn after it, the messages as they come,
// and the outcome.
class TRelatoLegivel : public TRelato {
public:
    // With cores, the field is drawn in the window's colours (for a terminal).
    TRelatoLegivel(std::ostream& saida, bool cores);

    void Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) override;
    void CampoLimpo() override;
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override;
    void MensagemMostrada(const std::string& texto) override;
    void ErroMostrado(const std::string& texto) override;
    void BuscaFeita(const TBuscaA& busca) override;
    void Colidiu(const TColisao& colisao) override;
    void CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) override;
    void Terminou(Desfecho desfecho) override;

private:
    void MostraCampo(std::string_view titulo);

    std::ostream& saida_;
    bool cores_;
    GradeDoCampo grade_;
    bool campoAlterado_ = false;
    int32_t buscas_ = 0;
    // The route of the latest search, in steps (-1: none found), and its picks.
    int32_t passosDaRota_ = -1;
    int32_t escolhas_ = 0;
    // The collisions of the cycle under way, and of the whole match.
    std::vector<TColisao> colisoesDoCiclo_;
    TContagemColisoes colisoes_;
    bool partida_ = false;
};

}  // namespace tardomil
