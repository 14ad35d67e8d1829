/*
 * Writes each event of a match as one line of text: a word for its kind, then its values separated
 * by spaces. Lines come out in the order of the calls, and the outcome closes the log.
 */
#include "runner/relato_eventos.h"

#include "runner/celulas_da_rota.h"

namespace tardomil {

void TRelatoEventos::CampoLimpo() { saida_ << "limpa\n"; }

void TRelatoEventos::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    saida_ << "pinta " << X << ' ' << Y << ' ' << NomeDaCor(cor) << '\n';
}

void TRelatoEventos::MensagemMostrada(const std::string& texto) { saida_ << "mensagem " << texto << '\n'; }

void TRelatoEventos::ErroMostrado(const std::string& texto) { saida_ << "erro " << texto << '\n'; }

void TRelatoEventos::BuscaFeita(const TBuscaA& busca) {
    // A search of 17 choices with a route through two cells reads "busca 17 2,3 2,4"; without a
    // route it reads "busca 17 nenhuma".
    saida_ << "busca " << busca.Escolhas();
    const auto rota = CelulasDaRota(busca);
    if (rota.empty()) saida_ << " nenhuma";
    for (const TEstado& celula : rota) saida_ << ' ' << celula.X << ',' << celula.Y;
    saida_ << '\n';
}

// std::endl also flushes, so the log is handed on as soon as the match ends.
void TRelatoEventos::Terminou(Desfecho desfecho) { saida_ << "fim " << PalavraDoDesfecho(desfecho) << std::endl; }

std::string_view PalavraDoDesfecho(Desfecho desfecho) {
    // An empty outcome has its own word and must be tested before the dereference below.
    if (!desfecho) return "campo";
    switch (*desfecho) {
        case ResultadoPartida::Vazia: return "vazia";
        case ResultadoPartida::Invalida: return "invalida";
        case ResultadoPartida::Gol: return "gol";
        case ResultadoPartida::Defesa: return "defesa";
        case ResultadoPartida::Tempo: return "tempo";
        case ResultadoPartida::Parada: return "parada";
        case ResultadoPartida::Erro: return "erro";
    }
    return "erro";
}

}  // namespace tardomil
