// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's player on a recorded search of several hundred picks: each move
// lands on the pick and layer it means and tells what it changed, and the field it
// shows is the one a fresh model shows when sent straight to that pick.
#include "inspecao/reprodutor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "inspecao/modelo_inspetor.h"
#include "partida_registrada.h"

using namespace tardomil;

namespace {

// Drives the model by keys, commands and ticks over one recorded search and checks where a move
// landed, which changes it reported, and that the field equals that of a new model sent to the
// same place. The scene's only kick cell is occupied, so the search runs to Limite, which makes
// Limite - 1 the last pick. Changes pile up in the model until TomaMudancas takes them, so a
// report covers just what happened since the last time it was taken.
constexpr int32_t Limite = 500;

class Reprodutor : public testing::Test {
protected:
    Reprodutor() {
        JogaRegistrando(registro, Cenas::ChuteBloqueado, "1", Limite);
        modelo.RegistroMudou();
        modelo.EscolheBusca(0);
        // Setup itself reports changes; taking them here leaves the first move's report with its
        // own only.
        modelo.TomaMudancas();
    }

    const std::vector<TEscolhaRegistrada>& Escolhas() const { return registro.Buscas()[0].Busca.Escolhas; }
    int32_t G(int32_t escolha) const { return static_cast<int32_t>(Escolhas()[static_cast<size_t>(escolha)].Noh.G); }

    // A fresh model, sent straight to the pick and layer this one stands at.
    void MostraOQueUmModeloNovoMostra() const {
        const TReprodutor& aqui = modelo.Reprodutor();
        TModeloInspetor novo(registro);
        novo.EscolheBusca(0);
        // The fixed flag goes first and the layer last: choosing a pick moves a free layer to that
        // pick's G, which would undo a layer set earlier, such as G + 1 after the up arrow.
        novo.FixaCamada(aqui.CamadaFixa());
        novo.EscolhePasso(aqui.Escolha());
        novo.EscolheTempo(aqui.Tempo());
        ASSERT_EQ(novo.Reprodutor().Escolha(), aqui.Escolha());
        ASSERT_EQ(novo.Reprodutor().Tempo(), aqui.Tempo());
        ASSERT_EQ(novo.Margem(), modelo.Margem());
        EXPECT_EQ(modelo.NosNaCamada(), novo.NosNaCamada());
        EXPECT_EQ(modelo.CalorMaximo(), novo.CalorMaximo());
        EXPECT_EQ(modelo.Caminho(), novo.Caminho());
        EXPECT_EQ(modelo.Rota(), novo.Rota());
        const int32_t m = modelo.Margem();
        // The margin is walked too: with m = 1, x runs from -1 to Colunas, one column beyond each
        // side.
        for (int32_t x = -m; x < TJanela::Colunas + m; ++x)
            for (int32_t y = -m; y < TJanela::Linhas + m; ++y)
                ASSERT_TRUE(modelo.Vista(x, y) == novo.Vista(x, y)) << "célula (" << x << ", " << y << ")";
    }

    TRegistroPartida registro;
    TModeloInspetor modelo{registro};
};

// Walking forward adds each pick to the marks of the one before; every pick must show
// what the marks taken from the first pick show.
TEST_F(Reprodutor, AndarParaFrenteMarcaComoIrDiretoAEscolha) {
    ASSERT_EQ(modelo.NumEscolhas(), Limite);
    ASSERT_GE(modelo.Margem(), 1) << "the search leaves the field, and its nodes fill the margin";
    modelo.Tecla("Home");
    for (int32_t k = 0; k < Limite; ++k) {
        SCOPED_TRACE("escolha " + std::to_string(k));
        ASSERT_EQ(modelo.Reprodutor().Escolha(), k);
        MostraOQueUmModeloNovoMostra();
        // A fatal failure in the helper returns only from the helper; without this check the walk
        // would go on and could fail again at each later pick.
        if (HasFatalFailure()) return;
        modelo.Tecla("ArrowRight");
    }
}

// One move and the state expected after it. Moves share one model, so each starts where the
// previous one left off and the entries depend on their order.
struct Lance {
    std::string nome;
    std::function<void(TModeloInspetor&)> faz;
    int32_t escolha;
    int32_t tempo;
    bool reproduzindo;
    TMudancas mudancas;
};

// The field is drawn anew whenever the pick or the layer changes.
TMudancas Muda(bool escolha, bool camada, bool reproducao) {
    return {.Escolha = escolha, .Camada = camada, .Marcas = escolha || camada, .Reproducao = reproducao};
}

// From the last pick, where choosing the search leaves the player.
TEST_F(Reprodutor, CadaLanceVaiAondeDizEContaOQueMudou) {
    const int32_t ultima = Limite - 1;
    auto recusou = [](const TCandidatoRegistrado& c) { return EhRecusa(c.Destino); };
    // Starts at 1 because the command is issued from pick 0, so a refusal at pick 0 itself does
    // not count.
    int32_t recusa = 1;
    while (std::none_of(Escolhas()[static_cast<size_t>(recusa)].Candidatos.begin(),
                        Escolhas()[static_cast<size_t>(recusa)].Candidatos.end(), recusou))
        ++recusa;
    const int32_t pai = Escolhas()[static_cast<size_t>(recusa)].Pai;
    // The next layer is the first pick after pai whose G is above every G seen up to pai, not just
    // above pai's own: after 0, 1, 2, 1, a G of 2 is passed over and 3 is taken.
    int32_t alcancada = 0;
    for (int32_t i = 0; i <= pai; ++i) alcancada = std::max(alcancada, G(i));
    int32_t novaCamada = pai + 1;
    while (G(novaCamada) <= alcancada) ++novaCamada;
    auto tecla = [](const char* nome) { return [nome](TModeloInspetor& m) { EXPECT_TRUE(m.Tecla(nome)); }; };
    auto comando = [](ComandoDoReprodutor c) { return [c](TModeloInspetor& m) { m.Executa(c); }; };
    auto tique = [](TModeloInspetor& m) { m.Tique(); };

    // Playback at a normal speed stops one tick late: from pick 498 a tick shows 499 still
    // playing, and the next one stops without moving. Space on the last pick then starts over from
    // 0. In the final entry the player is stopped both before and after, yet Reproducao is still
    // expected in the report.
    const std::vector<Lance> lances = {
        {"Home", tecla("Home"), 0, 0, false, Muda(true, G(ultima) != 0, false)},
        {"→", tecla("ArrowRight"), 1, G(1), false, Muda(true, true, false)},
        {"→ outra vez", tecla("ArrowRight"), 2, G(2), false, Muda(true, G(2) != G(1), false)},
        {"←", tecla("ArrowLeft"), 1, G(1), false, Muda(true, G(2) != G(1), false)},
        {"↑", tecla("ArrowUp"), 1, G(1) + 1, false, Muda(false, true, false)},
        {"→ volta à camada da escolha", tecla("ArrowRight"), 2, G(2), false, Muda(true, G(2) != G(1) + 1, false)},
        {"↓", tecla("ArrowDown"), 2, G(2) - 1, false, Muda(false, true, false)},
        {"Home e ↓: não há camada abaixo de 0", [](TModeloInspetor& m) { m.Tecla("Home"), m.Tecla("ArrowDown"); }, 0, 0,
         false, Muda(true, G(2) - 1 != 0, false)},
        {"← na primeira", tecla("ArrowLeft"), 0, 0, false, Muda(false, false, false)},
        {"Próxima recusa", comando(ComandoDoReprodutor::ProximaRecusa), recusa, G(recusa), false,
         Muda(true, G(recusa) != 0, false)},
        {"Pai", comando(ComandoDoReprodutor::Pai), pai, G(pai), false, Muda(true, true, false)},
        {"Próxima camada", comando(ComandoDoReprodutor::ProximaCamada), novaCamada, G(novaCamada), false,
         Muda(true, true, false)},
        {"fixar a camada 3", [](TModeloInspetor& m) { m.EscolheTempo(3), m.FixaCamada(true); }, novaCamada, 3, false,
         Muda(false, true, false)},
        {"→ com a camada fixa", tecla("ArrowRight"), novaCamada + 1, 3, false, Muda(true, false, false)},
        {"End com a camada fixa", tecla("End"), ultima, 3, false, Muda(true, false, false)},
        {"soltar a camada e ←", [](TModeloInspetor& m) { m.FixaCamada(false), m.Tecla("ArrowLeft"); }, ultima - 1,
         G(ultima - 1), false, Muda(true, true, false)},
        {"uma tecla sem sentido", [](TModeloInspetor& m) { EXPECT_FALSE(m.Tecla("x")); }, ultima - 1, G(ultima - 1),
         false, Muda(false, false, false)},
        {"espaço toca dali", tecla(" "), ultima - 1, G(ultima - 1), true, Muda(false, false, true)},
        {"um tique", tique, ultima, G(ultima), true, Muda(true, G(ultima) != G(ultima - 1), false)},
        {"o tique na última para", tique, ultima, G(ultima), false, Muda(false, false, true)},
        {"um tique parado não anda", tique, ultima, G(ultima), false, Muda(false, false, false)},
        {"espaço na última toca da primeira", tecla(" "), 0, 0, true, Muda(true, true, true)},
        {"espaço pausa", tecla(" "), 0, 0, false, Muda(false, false, true)},
        {"até o fim: espaço vai à última de uma vez",
         [](TModeloInspetor& m) { m.PoeVelocidade(TReprodutor::AteOFim), m.Tecla(" "); }, ultima, G(ultima), false,
         Muda(true, true, true)},
    };
    for (const Lance& lance : lances) {
        SCOPED_TRACE(lance.nome);
        lance.faz(modelo);
        // Taken right after the move, as it also empties the report: the idle tick expects all
        // false just after one that reported a change.
        EXPECT_EQ(modelo.TomaMudancas(), lance.mudancas);
        EXPECT_EQ(modelo.Reprodutor().Escolha(), lance.escolha);
        EXPECT_EQ(modelo.Reprodutor().Tempo(), lance.tempo);
        EXPECT_EQ(modelo.Reprodutor().Reproduzindo(), lance.reproduzindo);
        MostraOQueUmModeloNovoMostra();
    }
}

// The speed is read at every tick: changing it while playing changes the next wait.
TEST_F(Reprodutor, AVelocidadeDizQuantoEsperarAteOProximoTique) {
    struct Velocidade {
        int32_t pedida;
        int32_t velocidade;
        int32_t intervalo;
        const char* rotulo;
    };
    // The wait is 1000 / speed in milliseconds, as 1000 / 8 = 125. Requests are held between 1 and
    // 51, so 0 becomes 1 and 99 becomes 51; 51 means no wait and runs to the end.
    const Velocidade velocidades[] = {
        {8, 8, 125, "8 escolhas/s"}, {1, 1, 1000, "1 escolha/s"}, {50, 50, 20, "50 escolhas/s"},
        {0, 1, 1000, "1 escolha/s"}, {51, 51, 0, "até o fim"},    {99, 51, 0, "até o fim"},
    };
    modelo.Tecla("Home");
    modelo.Tecla(" ");
    for (const Velocidade& v : velocidades) {
        SCOPED_TRACE(v.pedida);
        modelo.PoeVelocidade(v.pedida);
        EXPECT_EQ(modelo.Reprodutor().Velocidade(), v.velocidade);
        EXPECT_EQ(modelo.Reprodutor().Intervalo(), v.intervalo);
        EXPECT_EQ(modelo.Reprodutor().RotuloDaVelocidade(), v.rotulo);
        EXPECT_TRUE(modelo.Reprodutor().Reproduzindo());
        EXPECT_EQ(modelo.Reprodutor().Escolha(), 0) << "a speed moves no pick";
    }
    // The last entry left the speed at 51. Here one tick both reaches the last pick and stops,
    // unlike the normal speeds, which need a further tick to stop.
    modelo.Tique();
    EXPECT_EQ(modelo.Reprodutor().Escolha(), Limite - 1) << "at \"até o fim\", the tick goes to the last pick";
    EXPECT_FALSE(modelo.Reprodutor().Reproduzindo());
}

}  // namespace

namespace tardomil {

// GoogleTest finds PrintTo through the argument's namespace, so it must sit in tardomil and not in
// the unnamed namespace above; failed comparisons then show the field names.
void PrintTo(const TMudancas& m, std::ostream* saida) {
    *saida << "{Buscas " << m.Buscas << ", Busca " << m.Busca << ", Escolha " << m.Escolha << ", Camada " << m.Camada
           << ", Marcas " << m.Marcas << ", Reproducao " << m.Reproducao << "}";
}

}  // namespace tardomil
