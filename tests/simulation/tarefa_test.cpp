// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/tarefa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "simulation/aguarda.h"

using namespace tardomil;

namespace {

// How many of these exist: a command that is released whole brings it back to zero.
struct TVivo {
    static inline int Vivos = 0;
    TVivo() { ++Vivos; }
    TVivo(const TVivo&) = delete;
    ~TVivo() { --Vivos; }
};

// Where the native stack stands for whoever calls this: the frame of a plain
// function, which, unlike a coroutine's locals, lives on that stack.
[[gnu::noinline]] uintptr_t TopoDaPilha() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

TTarefa<int> SemEspera(int valor) { co_return valor * 2; }

TComando<int> TerminaSemEsperar() { co_return co_await SemEspera(co_await SemEspera(10)); }

TEST(Tarefa, ComandoQueNaoEsperaTerminaNoPrimeiroContinua) {
    TComando<int> comando = TerminaSemEsperar();
    EXPECT_FALSE(comando.Terminou()) << "nada corre antes do primeiro Continua";
    EXPECT_EQ(comando.Continua(), nullptr);
    ASSERT_TRUE(comando.Terminou());
    EXPECT_EQ(comando.Resultado(), 40);
    EXPECT_EQ(comando.Continua(), nullptr) << "um comando terminado não corre de novo";
}

TTarefa<> FalhaDepoisDeEsperar() {
    co_await Sleep(5);
    throw std::runtime_error("quebrou depois da pausa");
}

TTarefa<> Intermediario() {
    TVivo vivo;
    co_await FalhaDepoisDeEsperar();
}

TComando<void> ComandoQueFalha() { co_await Intermediario(); }

TEST(Tarefa, ErroDepoisDeUmaEsperaChegaAFrenteQueRetoma) {
    TComando<void> comando = ComandoQueFalha();
    const TEspera* espera = comando.Continua();
    ASSERT_NE(espera, nullptr);
    EXPECT_EQ(espera->Tipo, TEspera::TTipo::Pausa);
    EXPECT_EQ(espera->Milissegundos, 5u);
    try {
        comando.Continua();
        FAIL() << "o erro não chegou a quem retomou";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "quebrou depois da pausa");
    }
    EXPECT_TRUE(comando.Terminou());
    EXPECT_EQ(TVivo::Vivos, 0) << "os passos que o erro atravessou foram liberados";
}

// Three levels deep, each holding a live object and a buffer on the heap, the
// innermost waiting for an answer.
TTarefa<std::string> Folha(int n) {
    TVivo vivo;
    std::vector<int> peso(1000, n);
    co_await Mensagem("folha " + std::to_string(n));
    co_return std::to_string(peso.back());
}

TTarefa<std::string> Galho(int n) {
    TVivo vivo;
    std::string junto = co_await Folha(n);
    junto += co_await Folha(n + 1);
    co_return junto;
}

TComando<std::string> Arvore() {
    TVivo vivo;
    std::string tudo;
    for (int n = 0; n < 4; n += 2) tudo += co_await Galho(n);
    co_return tudo;
}

TEST(Tarefa, ComandoDestruidoEnquantoEsperaLiberaTudo) {
    // Stopped at each wait in turn: the first, one deep in the second step, the last.
    for (int esperas : {1, 3, 4}) {
        {
            TComando<std::string> comando = Arvore();
            for (int i = 0; i < esperas; ++i) ASSERT_NE(comando.Continua(), nullptr);
            EXPECT_EQ(TVivo::Vivos, 3) << esperas << " esperas: o comando, um galho e uma folha";
        }
        EXPECT_EQ(TVivo::Vivos, 0) << "destruído depois de " << esperas << " esperas";
    }
    // The same tree driven to its end, so that the count above counts what it should.
    TComando<std::string> comando = Arvore();
    std::vector<std::string> textos;
    while (const TEspera* espera = comando.Continua()) textos.push_back(espera->Texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"folha 0", "folha 1", "folha 2", "folha 3"}));
    EXPECT_EQ(comando.Resultado(), "0123");
    EXPECT_EQ(TVivo::Vivos, 0);
}

constexpr int Voltas = 100000;

struct TPilhas {
    uintptr_t Primeira = 0;
    uintptr_t Ultima = 0;
};

TTarefa<> Passo(int volta, bool espera, TPilhas& pilhas) {
    if (espera) co_await ProcessaEventos();
    (volta == 0 ? pilhas.Primeira : pilhas.Ultima) = TopoDaPilha();
}

TTarefa<> Meio(int volta, bool espera, TPilhas& pilhas) { co_await Passo(volta, espera, pilhas); }

// 'esperaACada' 0: no step waits; 1: every step waits; n: every n-th step waits.
TComando<void> Laco(int esperaACada, TPilhas& pilhas) {
    for (int volta = 0; volta < Voltas; ++volta)
        co_await Meio(volta, esperaACada > 0 && volta % esperaACada == 0, pilhas);
}

TEST(Tarefa, CemMilEsperasNumLacoNaoCrescemAPilha) {
    for (int esperaACada : {0, 1, 3}) {
        TPilhas pilhas;
        TComando<void> comando = Laco(esperaACada, pilhas);
        int esperas = 0;
        while (comando.Continua()) ++esperas;
        EXPECT_EQ(esperas, esperaACada == 0 ? 0 : (Voltas + esperaACada - 1) / esperaACada);
        ASSERT_NE(pilhas.Primeira, 0u);
        ASSERT_NE(pilhas.Ultima, 0u);
        // The first step starts from the command's start and a later one from a
        // resumption, a few frames apart; a stack that grew with each await would stand
        // megabytes away after a hundred thousand.
        const uintptr_t distancia =
            pilhas.Primeira > pilhas.Ultima ? pilhas.Primeira - pilhas.Ultima : pilhas.Ultima - pilhas.Primeira;
        EXPECT_LT(distancia, 4096u) << "espera a cada " << esperaACada;
    }
}

// Each way of misusing a task, and the message it stops with.
struct TMauUso {
    const char* nome;
    void (*usa)();
    const char* mensagem;
};

TComando<int> AguardaMovido() {
    TTarefa<int> passo = SemEspera(1);
    TTarefa<int> outro = std::move(passo);
    co_await std::move(outro);
    co_return co_await std::move(passo);  // NOLINT(bugprone-use-after-move): the misuse under test
}

TComando<int> AguardaDuasVezes() {
    TTarefa<int> passo = SemEspera(1);
    const int primeira = co_await passo;
    co_return primeira + co_await passo;
}

TComando<void> UmaEspera() { co_await ProcessaEventos(); }

const TMauUso MausUsos[] = {
    {"PassoMovido", [] { AguardaMovido().Continua(); }, "tardomil: passo aguardado depois de movido"},
    {"PassoDuasVezes", [] { AguardaDuasVezes().Continua(); }, "tardomil: passo aguardado pela segunda vez"},
    {"ComandoMovido",
     [] {
         TComando<void> comando = UmaEspera();
         TComando<void> outro = std::move(comando);
         comando.Continua();  // NOLINT(bugprone-use-after-move): the misuse under test
     },
     "tardomil: comando usado depois de movido"},
    {"ResultadoAntesDoFim",
     [] {
         TComando<void> comando = UmaEspera();
         comando.Continua();
         comando.Resultado();
     },
     "tardomil: resultado pedido a um comando que não terminou"},
};

class TarefaMalUsada : public testing::TestWithParam<TMauUso> {};

TEST_P(TarefaMalUsada, ParaComUmaMensagemClara) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GetParam().usa(), GetParam().mensagem);
}

INSTANTIATE_TEST_SUITE_P(Tarefa, TarefaMalUsada, testing::ValuesIn(MausUsos),
                         [](const testing::TestParamInfo<TMauUso>& caso) { return std::string(caso.param.nome); });

}  // namespace
