#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "planner/busca_a.h"

namespace tardomil {

// What one run of tardomil-sim does. Each option mirrors a control of the main
// window and starts at that control's default.
struct OpcoesSimulador {
    std::string Arquivo;  // "-" is standard input
    std::string Timeout = "30";
    int32_t Forca = 2;
    int32_t Area = 4;
    bool Goleiro = true;
    bool Replanejamento = true;
    bool Aleatorio = false;
    bool Protetor = false;
    bool Ataque = false;
    bool RastroRobo = false;
    bool RastroAdversario = false;
    bool RastroBola = false;
    bool RastroGoleiro = false;
    bool MostrarRota = false;
    bool PassoAPasso = false;
    // Start of the virtual clock; without it, the time of day in milliseconds.
    std::optional<uint32_t> Semente;
    int32_t LimiteBusca = TBuscaA::LimiteBuscaPadrao;
    bool Atualizar = false;
    // The processing of pending events during which "Fim de Jogo" is clicked.
    std::optional<int64_t> PararApos;
    bool Eventos = false;
};

struct PedidoDeAjuda {};

// A command line that cannot run, with the reason in Portuguese.
struct ErroDeUso {
    std::string Mensagem;
};

using LinhaDeComando = std::variant<OpcoesSimulador, PedidoDeAjuda, ErroDeUso>;

// Reads the arguments that follow the program's name.
LinhaDeComando AnalisaArgumentos(const std::vector<std::string>& argumentos);

// The text --ajuda prints.
std::string TextoDeAjuda();

}  // namespace tardomil
