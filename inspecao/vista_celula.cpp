// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/vista_celula.h"

#include <algorithm>

#include "inspecao/caminho.h"

namespace tardomil {

// Keeps one view per grid cell and layers marks on it from a scene, a route and a path. Limpa has
// to run first, as it sizes the cells to the grid and blanks them, while the marking methods only
// add and never erase. They reach cells through Em, whose null for a place off the grid makes them
// skip it.
void TVistasDaGrade::Limpa(const TGradeInspetor& grade) {
    Grade = grade;
    Celulas.assign(Grade.Celulas(), TVistaCelula{});
}

TVistaCelula* TVistasDaGrade::Em(int64_t x, int64_t y) {
    return Grade.Contem(x, y) ? &Celulas[Grade.Indice(x, y)] : nullptr;
}

const TVistaCelula* TVistasDaGrade::Em(int64_t x, int64_t y) const {
    return Grade.Contem(x, y) ? &Celulas[Grade.Indice(x, y)] : nullptr;
}

void TVistasDaGrade::MarcaCena(const TCenaRegistrada& cena, int32_t tempo) {
    auto marca = [this](int64_t x, int64_t y, bool TVistaCelula::*campo) {
        if (TVistaCelula* vista = Em(x, y)) vista->*campo = true;
    };
    // Cutting the goal's rows to the field keeps the loop short however far the goal extends: a
    // GolY1 of -3 starts at row 0.
    for (int64_t y = std::max<int64_t>(cena.GolY1, 0); y <= std::min<int64_t>(cena.GolY2, TJanela::Linhas - 1); ++y)
        marca(cena.GolX, y, &TVistaCelula::Gol);
    for (const TEstado& alvo : cena.Alvos) marca(alvo.X, alvo.Y, &TVistaCelula::Alvo);
    for (const TAdversario& adversario : cena.Adversarios) {
        const TCelulaExata prevista = adversario.CelulaPrevista(tempo);
        marca(prevista.X, prevista.Y, &TVistaCelula::Adversario);
    }
    if (cena.Goleiro) marca(cena.Goleiro->X, cena.Goleiro->Y, &TVistaCelula::Goleiro);
    marca(cena.Bola.X, cena.Bola.Y, &TVistaCelula::Bola);
    marca(cena.Robo.X, cena.Robo.Y, &TVistaCelula::Robo);
    if (cena.Objetivo.X != cena.Bola.X || cena.Objetivo.Y != cena.Bola.Y)
        marca(cena.Objetivo.X, cena.Objetivo.Y, &TVistaCelula::Objetivo);
}

void TVistasDaGrade::MarcaRota(const std::vector<TEstado>& rota) {
    for (const TEstado& celula : rota)
        if (TVistaCelula* vista = Em(celula.X, celula.Y)) vista->Rota = true;
}

void TVistasDaGrade::MarcaEsperas(const std::vector<TEstado>& caminho) {
    // Waits add up, so stops of 2 and 3 steps on the same cell give 5, and marking the same path
    // twice without Limpa would double them.
    for (const TParadaNoCaminho& espera : EsperasDe(caminho))
        if (TVistaCelula* vista = Em(espera.Celula.X, espera.Celula.Y)) vista->Esperas += espera.Passos;
}

}  // namespace tardomil
