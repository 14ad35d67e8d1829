#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "janela/cores.h"
#include "memoria/ouvinte_janela.h"

namespace tardomil {

// Where a command stops until the page lets it go on.
struct EsperaWeb {
    enum class TTipo { Pausa, Eventos, Mensagem, Erro };
    TTipo Tipo;
    uint32_t Milissegundos = 0;
    std::string Texto;
};

// One paint of the field, or the whole field cleared when Limpa.
struct PinturaWeb {
    bool Limpa = false;
    int32_t X = 0;
    int32_t Y = 0;
    TColor Cor = clGreen;
};

// What a command shows between two waits: its paints, then the wait (none at its end).
struct TrechoWeb {
    std::vector<PinturaWeb> Pinturas;
    std::optional<EsperaWeb> Espera;
};

// Cuts what a command run straight through on a window without a screen shows into
// the stretches between its waits, so that the page can show them at the pace of the
// waits; tells everything on to the next listener as well.
class TGravadorEsperas : public TOuvinteJanela {
public:
    explicit TGravadorEsperas(TOuvinteJanela* seguinte) : seguinte_(seguinte) {}

    // The stretches so far, the last one still open.
    std::deque<TrechoWeb> Trechos{TrechoWeb{}};

    void CampoLimpo() override;
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override;
    void MensagemMostrada(const std::string& texto) override;
    void ErroMostrado(const std::string& texto) override;
    void EventosProcessados() override;
    void Pausou(uint32_t milissegundos) override;

private:
    void Fecha(EsperaWeb espera);

    TOuvinteJanela* seguinte_;
};

}  // namespace tardomil
