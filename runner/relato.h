#pragma once
#include <cstdint>
#include <string>

#include "planner/busca_a.h"
#include "runner/desfecho.h"
#include "runner/opcoes_simulador.h"
#include "ui/cores.h"
#include "world/arquivo_dados.h"

namespace tardomil {

// What a run shows, in the order it happens. The event log and the readable report
// each tell it in their own way.
class TRelato {
public:
    virtual ~TRelato() = default;

    // Before anything is shown, with the clock's first reading.
    virtual void Comecou(const OpcoesSimulador& opcoes, uint32_t relogioInicial) = 0;

    // Every cell of the field painted clGreen at once.
    virtual void CampoLimpo() = 0;
    // One cell inside the field painted, also when its colour does not change.
    virtual void CelulaPintada(int32_t X, int32_t Y, TColor cor) = 0;
    virtual void MensagemMostrada(const std::string& texto) = 0;
    // The text as the error box shows it.
    virtual void ErroMostrado(const std::string& texto) = 0;
    virtual void BuscaFeita(const TBuscaA& busca) = 0;
    virtual void CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) = 0;
    virtual void Terminou(Desfecho desfecho) = 0;
};

}  // namespace tardomil
