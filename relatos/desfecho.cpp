// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/desfecho.h"

#include "idioma/idioma.h"

namespace tardomil {

namespace {

// Gives each result of a run a fixed word and a sentence, chosen together in Descreve so that the
// two cannot disagree. The word goes out as it stands, while the sentence goes through Tr into the
// current language.
struct Descricao {
    std::string_view palavra;
    std::string_view frase;
};

Descricao Descreve(Desfecho desfecho) {
    if (!desfecho) return {"campo", "campo atualizado."};
    switch (*desfecho) {
        case ResultadoPartida::Vazia: return {"vazia", "texto de configuração vazio, nada a fazer."};
        case ResultadoPartida::Invalida: return {"invalida", "configuração inválida, sem posição de chute."};
        case ResultadoPartida::Gol: return {"gol", "gol!"};
        case ResultadoPartida::Defesa: return {"defesa", "o goleiro defendeu."};
        case ResultadoPartida::Tempo: return {"tempo", "tempo esgotado."};
        case ResultadoPartida::Parada: return {"parada", "partida interrompida (Fim de Jogo)."};
        // Leaves the switch for the return below, which also answers a value outside the
        // enumeration. With no default, a compiler can warn of a result without a case.
        case ResultadoPartida::Erro: break;
    }
    return {"erro", "uma caixa de erro encerrou o comando."};
}

}  // namespace

std::string_view PalavraDoDesfecho(Desfecho desfecho) { return Descreve(desfecho).palavra; }

std::string_view FraseDoDesfecho(Desfecho desfecho) { return Tr(Descreve(desfecho).frase); }

std::string_view PalavraDoFimDaBusca(FimDaBusca fim) {
    switch (fim) {
        case FimDaBusca::Rota: return "rota";
        case FimDaBusca::Limite: return "limite";
        case FimDaBusca::Esgotada: break;
    }
    return "esgotada";
}

}  // namespace tardomil
