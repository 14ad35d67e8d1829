// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "relatos/desenho_campo.h"
#include "relatos/relato.h"

namespace tardomil {

// The main field at the end of each cycle of a run, as its pictures show it: cycle 0
// is the scene loaded and painted before the first search (the field a field update
// drew), cycle N the field once the robot, the opponents and any kicked ball have
// moved in cycle N, flight included. A cycle the run stopped in the middle of was not
// reached.
class TCamposDosCiclos : public TRelato {
public:
    // Cycles kept at most when none is named: some 400 bytes each.
    static constexpr int32_t CiclosGuardados = 10000;

    // Keeps only these cycles; with none named, every one up to CiclosGuardados.
    void SoEstes(std::set<int32_t> ciclos) { pedidos_ = std::move(ciclos); }

    // The field at the end of that cycle; none for a cycle not reached or not kept.
    std::optional<GradeDoCampo> Campo(int32_t ciclo) const;
    // The last cycle reached; -1 when not even the scene was loaded.
    int32_t UltimoCiclo() const { return ultimo_; }

    void Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) override;
    void CampoLimpo() override;
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override;
    void CenaCarregada() override;
    void BuscaFeita(const TBuscaA&) override {}
    void CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) override;
    void Terminou(Desfecho) override {}

private:
    // One colour of the eleven a cell, by its place in the field's colours.
    using TCampoCompacto = std::array<uint8_t, TJanela::Colunas * TJanela::Linhas>;

    void Guarda(int32_t ciclo);

    GradeDoCampo campo_{};
    std::optional<std::set<int32_t>> pedidos_;
    std::map<int32_t, TCampoCompacto> guardados_;
    int32_t ultimo_ = -1;
};

}  // namespace tardomil
