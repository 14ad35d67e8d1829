// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/campos_dos_ciclos.h"

#include <algorithm>
#include <iterator>

namespace tardomil {

// Follows a run from its events: each painted cell goes into one live grid, and once the scene is
// loaded and at each cycle's end that grid is copied under the cycle's number, one byte a cell.
// Campo turns a copy back into colours. A new run drops the copies and the last cycle but keeps
// the choice of cycles made by SoEstes.
void TCamposDosCiclos::Comecou(const TOpcoesEscolhidas&, uint32_t) {
    for (auto& coluna : campo_) coluna.fill(clGreen);
    guardados_.clear();
    ultimo_ = -1;
}

void TCamposDosCiclos::CampoLimpo() {
    for (auto& coluna : campo_) coluna.fill(clGreen);
}

void TCamposDosCiclos::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
}

void TCamposDosCiclos::CenaCarregada() { Guarda(0); }

void TCamposDosCiclos::CicloTerminado(const TArquivoDados&, int32_t ciclo, bool) { Guarda(ciclo); }

void TCamposDosCiclos::Guarda(int32_t ciclo) {
    ultimo_ = ciclo;
    // The cycle is noted as reached before this return, so UltimoCiclo also counts cycles that are
    // not kept. Named cycles escape the bound: cycle 12000 is kept when named and dropped when
    // none is.
    if (pedidos_ ? !pedidos_->contains(ciclo) : ciclo > CiclosGuardados) return;
    TCampoCompacto& guardado = guardados_[ciclo];
    for (size_t x = 0; x < TJanela::Colunas; ++x)
        for (size_t y = 0; y < TJanela::Linhas; ++y) {
            // Each painted colour must be in kCoresDoCampo: its place there is the byte stored,
            // and Campo indexes the table with it unchecked.
            const auto cor = std::find(std::begin(kCoresDoCampo), std::end(kCoresDoCampo), campo_[x][y]);
            guardado[x * TJanela::Linhas + y] = static_cast<uint8_t>(cor - std::begin(kCoresDoCampo));
        }
}

std::optional<GradeDoCampo> TCamposDosCiclos::Campo(int32_t ciclo) const {
    const auto guardado = guardados_.find(ciclo);
    if (guardado == guardados_.end()) return std::nullopt;
    GradeDoCampo grade;
    for (size_t x = 0; x < TJanela::Colunas; ++x)
        for (size_t y = 0; y < TJanela::Linhas; ++y) grade[x][y] = kCoresDoCampo[guardado->second[x * TJanela::Linhas + y]];
    return grade;
}

}  // namespace tardomil
