// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "memoria/ouvinte_janela.h"
#include "relatos/desenho_campo.h"

namespace tardomil {

// One picture of the main field as a match showed it, and how long it stayed.
struct TQuadroDoFilme {
    GradeDoCampo Grade;
    uint32_t Milissegundos = 0;
};

// The main field as a match shows it, picture by picture, for an animation of the
// match. A picture is what the field shows when the match stops after painting: at
// each frame's pause, and at a message, which holds it while it is up. It stays until
// the next picture, for the pauses in between (an opponent's behaviour pauses too,
// with nothing painted). Nothing is shown for a pause before anything was painted.
class TFilmeDoCampo : public TOuvinteJanela {
public:
    // The time a picture held by a message stays in the animation: the user answers a
    // message whenever they like, an animation plays by itself.
    static constexpr uint32_t MensagemMs = 1000;
    // Pictures kept at most, some 1.5 KB each: past them the animation ends there.
    static constexpr size_t QuadrosMaximos = 10000;

    // A new match begins on the field as it stands.
    void Comeca(const GradeDoCampo& campo);

    // Every picture shown so far, and what was painted since the last one as a
    // picture of its own held for MensagemMs.
    std::vector<TQuadroDoFilme> Quadros() const;
    bool Vazio() const { return quadros_.empty() && !pintado_; }
    // Past QuadrosMaximos: the rest of the match is not in the animation.
    bool Cortado() const { return cortado_; }

    void CampoLimpo() override;
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override;
    void MensagemMostrada(const std::string& texto) override;
    void ErroMostrado(const std::string& texto) override;
    void Pausou(uint32_t milissegundos) override;

private:
    void Parou(uint32_t milissegundos);

    GradeDoCampo campo_{};
    bool pintado_ = false;
    bool cortado_ = false;
    std::vector<TQuadroDoFilme> quadros_;
};

}  // namespace tardomil
