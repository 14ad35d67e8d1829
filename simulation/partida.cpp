#include "simulation/partida.h"

#include <optional>

#include "janela/comando.h"
#include "simulation/adversarios.h"
#include "simulation/animacao.h"
#include "simulation/chute.h"
#include "simulation/contexto_partida.h"
#include "simulation/rota.h"
#include "world/aritmetica32.h"
#include "world/leitor_configuracao.h"
#include "world/tokens.h"

namespace tardomil {

namespace {

// The robot's advance, the opponent phase and, when the route leads onto the ball
// next, the kick with its flight. Without a step to take the robot waits; on a kick
// position beside the ball it kicks from where it stands.
std::optional<FimDoVoo> AvancaEChuta(TContextoPartida& partida, const TRota& rota) {
    TArquivoDados& dados = partida.Dados;
    switch (rota.Tipo()) {
        case TipoDeRota::SemPasso: MoveAdversarios(partida.Janela, dados, dados.Robo); return std::nullopt;
        case TipoDeRota::UmPasso: {
            const TNOH& nohBola = *rota.Final();
            MoveAdversarios(partida.Janela, dados, *nohBola.Estado);
            return ChutaBola(partida, nohBola);
        }
        case TipoDeRota::VariosPassos: break;
    }
    const TNOH& seguinte = *AvancaRobo(rota, dados)->Proximo;
    MoveAdversarios(partida.Janela, dados, *seguinte.Estado);
    if (*seguinte.Estado != dados.Objetivo) return std::nullopt;
    return ChutaBola(partida, seguinte);
}

bool TempoEsgotado(TJanela& janela, int32_t ciclosCompletos) {
    return StrToInt(janela.TextoTimeout()) <= ciclosCompletos;
}

ResultadoPartida Joga(TContextoPartida& partida, const std::vector<std::string>& linhas) {
    TJanela& janela = partida.Janela;
    TArquivoDados& dados = partida.Dados;

    LeConfiguracao(linhas, dados, janela);
    dados.GeraAlvos();
    partida.Carregou();
    if (dados.Alvos.Count() == 0) {
        janela.Mensagem("Configuração Inválida");
        return ResultadoPartida::Invalida;
    }

    for (int32_t ciclo = 1;; ciclo = Soma32(ciclo, 1)) {
        if (janela.FimDeJogo) return ResultadoPartida::Parada;
        partida.Planeja(MomentoDaBusca::Ciclo);
        const TRota rota(partida.Busca);
        mostraResultado(janela, rota, dados,
                        rota.Tipo() == TipoDeRota::VariosPassos ? PassoDoRobo::SegueARota : PassoDoRobo::Parado);
        if (janela.FimDeJogo) return ResultadoPartida::Parada;

        const std::optional<FimDoVoo> voo = AvancaEChuta(partida, rota);
        partida.TerminaCiclo(ciclo);
        if (voo == FimDoVoo::Defesa) return ResultadoPartida::Defesa;

        if (TempoEsgotado(janela, ciclo)) {
            janela.Mensagem("Fim de Jogo (Tempo Esgotado)");
            return ResultadoPartida::Tempo;
        }
        dados.GeraAlvos();
        if (voo == FimDoVoo::Gol) return ResultadoPartida::Gol;
    }
}

}  // namespace

ResultadoPartida BStartClick(TJanela& janela, const OpcoesPartida& opcoes) {
    janela.FimDeJogo = false;
    const std::vector<std::string> linhas = janela.LinhasConfiguracao();
    if (linhas.empty()) return ResultadoPartida::Vazia;

    ResultadoPartida resultado = ResultadoPartida::Erro;
    ExecutaComando(janela, [&] {
        TContextoPartida partida(janela, opcoes);
        resultado = Joga(partida, linhas);
    });
    return resultado;
}

}  // namespace tardomil
