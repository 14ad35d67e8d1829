// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/relato_eventos.h"

#include "simulation/rota.h"

namespace tardomil {

// Writes each event as one line when it arrives, its word first and its values after, and
// remembers nothing between calls. The start of the run, the loaded scene, collisions and the end
// of a cycle write no line.
void TRelatoEventos::CampoLimpo() { saida_ << "limpa\n"; }

void TRelatoEventos::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    saida_ << "pinta " << X << ' ' << Y << ' ' << NomeDaCor(cor) << '\n';
}

void TRelatoEventos::MensagemMostrada(const std::string& texto) { saida_ << "mensagem " << texto << '\n'; }

void TRelatoEventos::ErroMostrado(const std::string& texto) { saida_ << "erro " << texto << '\n'; }

void TRelatoEventos::BuscaFeita(const TBuscaA& busca) {
    saida_ << "busca " << busca.Escolhas();
    const auto rota = CelulasDaRota(busca);
    // An empty route prints as "busca 12 nenhuma"; a route prints its cells in order, as in "busca
    // 12 3,4 3,5".
    if (rota.empty()) saida_ << " nenhuma";
    for (const TEstado& celula : rota) saida_ << ' ' << celula.X << ',' << celula.Y;
    saida_ << '\n';
}

// endl also flushes, so the last line does not wait in the stream's buffer.
void TRelatoEventos::Terminou(Desfecho desfecho) { saida_ << "fim " << PalavraDoDesfecho(desfecho) << std::endl; }

}  // namespace tardomil
