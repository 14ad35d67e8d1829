// SPDX-License-Identifier: GPL-3.0-or-later
// tardomil-sim as scripts use it: arguments in, standard output, standard error
// and the exit status out.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "apoio/colunas_de_tabela.h"
#include "memoria/janela_memoria.h"
#include "simulation/partida.h"
#include "world/texto_configuracao.h"

namespace {

// What one run of the program leaves behind. RodaComRedirecoes fills it through a shell, Roda adds
// a file as standard input, and the tests below compare its three parts. The status stays -1 when
// the shell could not be started or the run did not end by exiting, so it matches none of the exit
// codes the tests expect.
struct Resultado {
    std::string saida;
    std::string erros;
    int status = -1;

    // Splits the output again at every call and returns a new vector. A test that takes iterators
    // or indexes several lines must keep the result in a local first, since iterators from two
    // calls belong to different vectors.
    std::vector<std::string> Linhas() const { return tardomil::DivideLinhas(saida); }
};

// Quotes a text as one word for a POSIX shell, so blanks, parentheses and asterisks in an argument
// such as 2 * max(adx, ady) reach the program unchanged. An empty text becomes '' and still counts
// as an argument.
std::string Aspas(const std::string& texto) {
    std::string citado = "'";
    // A shell knows no escape inside single quotes, so a quote closes the word, adds an escaped
    // quote and opens it again: a'b becomes 'a'\''b'. Both branches are built as std::string
    // because the conditional needs one common type.
    for (char c : texto) citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return citado + "'";
}

// Reads byte for byte, without translating line ends. A file that cannot be opened gives an empty
// string and not an error, so a test that compares with non-empty contents fails there.
std::string Conteudo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// Runs tardomil-sim with these arguments and these shell redirections of its
// standard input and output (standard output is read back unless redirected).
Resultado RodaComRedirecoes(const std::vector<std::string>& argumentos, const std::string& redirecoes) {
    // popen hands back a single stream, so standard error goes through a file. The process id
    // keeps test processes running side by side apart; within one process the name is reused, so
    // two runs must not overlap.
    const std::string erros = testing::TempDir() + "tardomil_sim_" + std::to_string(::getpid()) + ".erros";
    std::string comando = Aspas(TARDOMIL_SIM);
    for (const auto& argumento : argumentos) {
        comando += ' ';
        comando += Aspas(argumento);
    }
    // The redirections go in unquoted for the shell to interpret, which leaves quoting any path in
    // them to the caller, as EntradaDe does. Standard error is always sent to the file, whatever
    // the caller redirects.
    comando += ' ' + redirecoes + " 2>" + Aspas(erros);

    Resultado r;
    FILE* processo = ::popen(comando.c_str(), "r");
    if (!processo) return r;
    char bloco[4096];
    // Reads up to the end of the stream before pclose, so a program with more output than the pipe
    // holds is not cut off while writing. Appending with the length keeps zero bytes too.
    for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, processo)) > 0;) r.saida.append(bloco, n);
    // pclose waits for the end and gives a wait status, not the exit code: on Linux an exit with 2
    // arrives as 512. Only after it returns is the file of errors complete, so it is read below
    // this line and then removed.
    const int estado = ::pclose(processo);
    r.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    r.erros = Conteudo(erros);
    std::remove(erros.c_str());
    return r;
}

// The redirection of standard input from this file.
std::string EntradaDe(const std::string& caminho) {
    std::string redirecao = "<";
    return redirecao += Aspas(caminho);
}

// Runs tardomil-sim with these arguments, feeding it this standard input.
Resultado Roda(const std::vector<std::string>& argumentos, const std::string& entrada = "") {
    const std::string arquivo = testing::TempDir() + "tardomil_sim_" + std::to_string(::getpid()) + ".entrada";
    // The unnamed stream is destroyed at the semicolon, which flushes and closes the file before
    // the program opens it. Binary mode keeps lone carriage returns and Latin-1 bytes as the test
    // wrote them. With no input given the file is empty, so the program never waits on the
    // terminal of whoever runs the tests.
    std::ofstream(arquivo, std::ios::binary) << entrada;
    Resultado r = RodaComRedirecoes(argumentos, EntradaDe(arquivo));
    std::remove(arquivo.c_str());
    return r;
}

// The folder comes from a macro set by the build. Several tests also compare this exact path with
// the file name the program prints, so the path passed and the path expected must both come from
// here.
std::string Exemplo(const std::string& nome) { return std::string(TARDOMIL_EXEMPLOS) + "/" + nome; }

struct UsoErrado {
    std::vector<std::string> argumentos;
    // The text that must come right after "tardomil-sim: " in the errors, so it has to be the
    // beginning of a message and not a piece from its middle.
    std::string trecho;

    // googletest finds this friend by argument-dependent lookup and uses it to print the
    // parameter; without it a failing case would be shown as raw bytes.
    friend void PrintTo(const UsoErrado& uso, std::ostream* saida) {
        for (const auto& argumento : uso.argumentos) *saida << argumento << ' ';
    }
};

class UsoErradoDoSimulador : public testing::TestWithParam<UsoErrado> {};

// A command line that cannot be obeyed exits with 2, leaves standard output empty for the script
// that reads it, and points to --ajuda. The message is searched for anywhere in the errors, so
// other text may surround it.
TEST_P(UsoErradoDoSimulador, SaiComDoisEExplicaNoErroPadrao) {
    const Resultado r = Roda(GetParam().argumentos);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_NE(r.erros.find("tardomil-sim: " + GetParam().trecho), std::string::npos) << r.erros;
    EXPECT_NE(r.erros.find("--ajuda"), std::string::npos);
}

// Each row breaks one rule, and a lone - names standard input, which Roda leaves empty here. For
// --imagem the value is a cycle, a colon and a file: 3x.svg lacks the colon, -1:x.svg has a
// negative cycle and 3:campo.png the wrong extension. The a.svg rows name one file for two
// outputs, be it two pictures or a trace and a picture.
INSTANTIATE_TEST_SUITE_P(
    Executavel, UsoErradoDoSimulador,
    testing::Values(UsoErrado{{}, "falta o arquivo"}, UsoErrado{{"--rapido", "-"}, "opção desconhecida"},
                    UsoErrado{{"--forca", "9", "-"}, "valor inválido para --forca"},
                    UsoErrado{{"--eventos", "/nao/existe.txt"}, "não foi possível ler o arquivo '/nao/existe.txt'"},
                    UsoErrado{{"/"}, "não foi possível ler o arquivo '/'"},
                    UsoErrado{{"--partidas", "5", "--eventos", "-"}, "--partidas não combina com --eventos"},
                    UsoErrado{{"--partidas", "5", "--traco", "-"}, "--partidas não combina com --traco"},
                    UsoErrado{{"-", "-", "--partidas", "0"}, "valor inválido para --partidas"},
                    UsoErrado{{"--heuristica", "max(adx,", "-"}, "valor inválido para --heuristica: 'max(adx,'"},

                    UsoErrado{{"-", "--traco"}, "a opção --traco precisa de um valor"},
                    UsoErrado{{"--traco", "-", "--eventos", "-"}, "--eventos e --traco - escreveriam ambos"},
                    UsoErrado{{"--traco", "/nao/existe/traco.json", "-"},
                              "não foi possível criar o arquivo '/nao/existe/traco.json'"},
                    UsoErrado{{"--imagem", "3x.svg", "-"}, "valor inválido para --imagem: '3x.svg'"},
                    UsoErrado{{"--imagem", "-1:x.svg", "-"}, "valor inválido para --imagem"},
                    UsoErrado{{"--imagem", "3:campo.png", "-"}, "--imagem grava SVG"},
                    UsoErrado{{"--imagem", "3:a.svg", "--imagem", "5:a.svg", "-"}, "duas saídas iriam para 'a.svg'"},
                    UsoErrado{{"--traco", "a.svg", "--imagem", "5:a.svg", "-"}, "duas saídas iriam para 'a.svg'"},
                    UsoErrado{{"--partidas", "2", "--imagem", "3:a.svg", "-"}, "--partidas não combina com --imagem"},
                    UsoErrado{{"--imagem", "3:/nao/existe/a.svg", "-"},
                              "não foi possível criar o arquivo '/nao/existe/a.svg'"}));

TEST(Executavel, AjudaVaiParaASaidaPadrao) {
    const Resultado r = Roda({"--ajuda"});
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // output begins with this text. The tests below use the same form for prefixes.
    EXPECT_EQ(r.saida.rfind("Uso: tardomil-sim [OPÇÕES] ARQUIVO\n", 0), 0u);
    EXPECT_EQ(r.erros, "");
}

TEST(Executavel, VersaoEhADoProjeto) {
    const Resultado r = Roda({"--versao"});
    EXPECT_EQ(r.status, 0);
    // The version macro is a string literal joined to its neighbours at compile time, so the test
    // and the program must be built with the same project version.
    EXPECT_EQ(r.saida, "tardomil-sim " TARDOMIL_VERSAO_DO_PROJETO "\n");
    EXPECT_EQ(r.erros, "");
}

TEST(Executavel, EntradaPadraoComCrSozinhoEBytesLatin1) {
    // Every line here ends in a lone carriage return, and \xE9 is é in Latin-1; the blank after it
    // also ends the hexadecimal escape. The log must give the letter back in UTF-8. An error box
    // is an outcome of the match, not a failure of the program, so the status stays 0.
    const Resultado r = Roda({"--eventos", "-"}, "1\r3 7\r\xE9 7\r");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.Linhas(), (std::vector<std::string>{"limpa", "pinta 3 7 clBlue",
                                                    "erro 'é' is not a valid integer value.", "fim erro"}));
}

TEST(Executavel, TracoNaSaidaPadraoVaiSozinhoEEmArquivoAoLadoDosEventos) {
    // Both runs use seed 3, because the trace in the file is later compared byte for byte with the
    // one printed here. A different seed in either run could play a different match.
    const Resultado sozinho = Roda({"--traco", "-", "--semente", "3", Exemplo("exemplo_dois_adversarios.txt")});
    EXPECT_EQ(sozinho.status, 0);
    EXPECT_EQ(sozinho.saida.rfind("{\"ciclos\":[", 0), 0u) << sozinho.saida.substr(0, 200);
    // The 13 characters are the length of the expected ending, its line feed included, so nothing
    // may follow the closing brace.
    EXPECT_EQ(sozinho.saida.substr(sozinho.saida.size() - 13), "\"fim\":\"gol\"}\n");

    const std::string arquivo = testing::TempDir() + "traco_executavel.json";
    const Resultado junto =
        Roda({"--eventos", "--traco", arquivo, "--semente", "3", Exemplo("exemplo_dois_adversarios.txt")});
    EXPECT_EQ(junto.status, 0);
    // With the trace in a file, standard output is free for the events, and their last line names
    // the same outcome as the trace.
    EXPECT_EQ(junto.Linhas().back(), "fim gol");
    EXPECT_EQ(Conteudo(arquivo), sozinho.saida);
    std::remove(arquivo.c_str());
}

// An output whose writes fail (a full disk) exits with 1 and says which it was.
struct SaidaQueFalha {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the other cases.
    std::string nome;
    std::vector<std::string> argumentos;
    std::string mensagem;

    friend void PrintTo(const SaidaQueFalha& caso, std::ostream* saida) { *saida << caso.nome; }
};

class SaidaQueNaoPodeSerGravada : public testing::TestWithParam<SaidaQueFalha> {};

// The whole of standard error is compared, so the message must be the only line there. Status 1
// sets a write that failed apart from a command line that was refused, which gives 2.
TEST_P(SaidaQueNaoPodeSerGravada, SaiComUmEDizQualFoi) {
    const Resultado r = Roda(GetParam().argumentos);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erros, "tardomil-sim: " + GetParam().mensagem + "\n");
}

// On Linux /dev/full opens like any file and refuses every write for lack of space. The program
// therefore gets past creating the output and fails only when writing it.
INSTANTIATE_TEST_SUITE_P(
    Executavel, SaidaQueNaoPodeSerGravada,
    testing::Values(SaidaQueFalha{"traco",
                                  {"--traco", "/dev/full", Exemplo("exemplo_dois_adversarios.txt")},
                                  "não foi possível gravar o traço em '/dev/full'"},
                    SaidaQueFalha{"csv",
                                  {"--partidas", "2", "--csv", "/dev/full", Exemplo("exemplo_dois_adversarios.txt")},
                                  "não foi possível gravar o CSV em '/dev/full'"},
                    SaidaQueFalha{
                        "por_busca",
                        {"--partidas", "2", "--por-busca", "/dev/full", Exemplo("exemplo_dois_adversarios.txt")},
                        "não foi possível gravar as buscas em '/dev/full'"}),
    [](const testing::TestParamInfo<SaidaQueFalha>& caso) { return caso.param.nome; });

// A folder of its own for a test, empty, removed with it.
class PastaDoTeste {
public:
    // Takes its name from the running test, so an object must be created while a test runs: in its
    // body or as a member of its fixture, never as a global, where there is no current test.
    PastaDoTeste()
        : caminho_(testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                   std::to_string(::getpid())) {
        // The name of a parameterised test holds a slash, as in SaiComUm/traco, which would ask
        // for a folder inside one that does not exist. The replacement starts after the temporary
        // folder's own path, whose slashes must stay.
        std::replace(caminho_.begin() + static_cast<std::ptrdiff_t>(testing::TempDir().size()), caminho_.end(), '/',
                     '_');
        // Clears what an interrupted run with the same process id may have left, since tests count
        // the files in here. Removing a folder that does not exist is no error.
        std::filesystem::remove_all(caminho_);
        std::filesystem::create_directory(caminho_);
    }
    ~PastaDoTeste() { std::filesystem::remove_all(caminho_); }
    // A copy would share the path, and the first of the two to be destroyed would delete the
    // folder under the other.
    PastaDoTeste(const PastaDoTeste&) = delete;
    PastaDoTeste& operator=(const PastaDoTeste&) = delete;

    // An empty name gives the folder itself with a slash at the end, which is how the tests that
    // count files pass it to directory_iterator.
    std::string operator/(const std::string& nome) const { return caminho_ + "/" + nome; }

private:
    std::string caminho_;
};

// The worked example's field at the end of its cycles, as the in-memory window held it.
std::map<int32_t, std::map<std::pair<int32_t, int32_t>, tardomil::TColor>> CamposDoExemplo() {
    using namespace tardomil;
    // Keyed by cycle and then by the cell's column and row, the same pair that CelulasDoSvg uses,
    // so the two can be compared cell by cell.
    std::map<int32_t, std::map<std::pair<int32_t, int32_t>, TColor>> campos;
    TJanelaMemoria janela;
    janela.Configuracao = DivideLinhas(Conteudo(Exemplo("exemplo_dois_adversarios.txt")));
    // Copies every cell, because the window holds only the present state and later cycles paint
    // over it. Each call fills the entry of its cycle.
    const auto guarda = [&](int32_t ciclo) {
        for (int32_t x = 0; x < TJanela::Colunas; ++x)
            for (int32_t y = 0; y < TJanela::Linhas; ++y) campos[ciclo][{x, y}] = janela.Cor(x, y);
    };
    OpcoesPartida opcoes;
    // The state after loading counts as cycle 0, before any step. Both hooks hold references to
    // janela and campos, so the match has to be driven to its end before this function returns.
    // The options otherwise keep their defaults, as the runs it is compared with pass nothing but
    // --imagem.
    opcoes.AposCarregar = [&](const TArquivoDados&) { guarda(0); };
    opcoes.AposCiclo = [&](const TArquivoDados&, int32_t ciclo) { guarda(ciclo); };
    Conduz(janela, BStartClick(janela, opcoes));
    return campos;
}

// The field of an SVG picture read back, cell by cell from its squares' places.
std::map<std::pair<int32_t, int32_t>, std::string> CelulasDoSvg(const std::string& svg) {
    std::map<std::pair<int32_t, int32_t>, std::string> celulas;
    // Matches only squares of exactly 24 by 24 with a lower-case colour, so other shapes in the
    // picture are passed over. A change in the size, the order of attributes or the case of the
    // digits would leave the map empty.
    const std::regex quadrado(R"re(<rect x="(\d+)" y="(\d+)" width="24" height="24" fill="(#[0-9a-f]{6})"/>)re");
    for (auto r = std::sregex_iterator(svg.begin(), svg.end(), quadrado); r != std::sregex_iterator(); ++r) {
        const int x = std::stoi((*r)[1]), y = std::stoi((*r)[2]);
        // Neither remainder can be negative, so the sum is zero only when both are: the square
        // lies exactly on the grid. A square at x 72, y 168 is cell (3, 7).
        EXPECT_EQ(x % 24 + y % 24, 0) << r->str();
        // emplace reports false when the cell is already there, so a picture that draws one cell
        // twice fails here and does not lose a colour silently.
        EXPECT_TRUE(celulas.emplace(std::pair{x / 24, y / 24}, (*r)[3]).second) << "duas vezes: " << r->str();
    }
    return celulas;
}

std::string Hexa(tardomil::TColor cor) {
    // Eight characters: the sign, six digits and the terminating zero. The channels are taken by
    // name, so the order in which TColor stores them does not matter here; red 255 with the others
    // at 0 gives #ff0000, in the lower case that CelulasDoSvg reads.
    char texto[8];
    std::snprintf(texto, sizeof texto, "#%02x%02x%02x", tardomil::Vermelho(cor), tardomil::Verde(cor),
                  tardomil::Azul(cor));
    return texto;
}

// Each cell of the picture of cycle N is the in-memory window's cell at the end of that
// cycle: before the first step, the robot on its way, and the goal at the last cycle.
TEST(Executavel, ImagemDoCicloEhOCampoDaJanelaNoFimDoCiclo) {
    const auto campos = CamposDoExemplo();
    // The field after loading and six cycles, numbered 0 to 6. The loop below relies on 6 being
    // the last.
    ASSERT_EQ(campos.size(), 7u);
    const PastaDoTeste pasta;
    for (const int32_t ciclo : {0, 3, 6}) {
        const std::string arquivo = pasta / ("ciclo" + std::to_string(ciclo) + ".svg");
        ASSERT_EQ(Roda({"--imagem", std::to_string(ciclo) + ":" + arquivo, Exemplo("exemplo_dois_adversarios.txt")}).status, 0);
        const std::string svg = Conteudo(arquivo);
        EXPECT_NE(svg.find("width=\"600\" height=\"360\" viewBox=\"0 0 600 360\""), std::string::npos);
        const auto celulas = CelulasDoSvg(svg);
        // A picture of 600 by 360 in squares of 24 has 25 columns and 15 rows, which makes 375
        // cells. The test stops here if some are missing, because the lookups below would throw.
        ASSERT_EQ(celulas.size(), 375u) << ciclo;
        for (const auto& [celula, cor] : campos.at(ciclo))
            EXPECT_EQ(celulas.at(celula), Hexa(cor)) << "ciclo " << ciclo << ", célula " << celula.first << ", " << celula.second;
    }
    // Fixed cells keep the comparison above from passing on two fields that are wrong in the same
    // way: the robot's blue goes from (3, 7) to (6, 7) in three cycles, and its starting cell is
    // then green.
    EXPECT_EQ(campos.at(0).at({3, 7}), tardomil::clBlue);
    EXPECT_EQ(campos.at(3).at({6, 7}), tardomil::clBlue);
    EXPECT_EQ(campos.at(3).at({15, 6}), tardomil::clRed);
    EXPECT_EQ(campos.at(3).at({3, 7}), tardomil::clGreen);
}

// Pictures of the cycles a match reached are written; one of a cycle it never reached
// is refused with 2 after the match, and a file of that name stays as it was.
TEST(Executavel, ImagemDeUmCicloNaoAlcancadoNaoEGravada) {
    const PastaDoTeste pasta;
    const std::string antes = pasta / "antes.svg", depois = pasta / "depois.svg", alem = pasta / "alem.svg";
    // Puts something under the name the refused picture would take, so that an overwritten or
    // emptied file shows.
    std::ofstream(alem, std::ios::binary) << "a imagem de antes\n";
    const Resultado r = Roda({"--eventos", "--imagem", "0:" + antes, "--imagem", "6:" + depois, "--imagem",
                              "7:" + alem, Exemplo("exemplo_dois_adversarios.txt")});
    EXPECT_EQ(r.status, 2);
    // The last cycle is known only once the match has been played, so the events are complete in
    // spite of the status 2.
    EXPECT_EQ(r.Linhas().back(), "fim gol");
    EXPECT_NE(r.erros.find("a partida não chegou ao ciclo 7 (o último foi o ciclo 6); '" + alem + "' não foi gravado"),
              std::string::npos)
        << r.erros;
    EXPECT_EQ(Conteudo(alem), "a imagem de antes\n");
    EXPECT_EQ(Conteudo(antes).rfind("<?xml", 0), 0u);
    EXPECT_EQ(Conteudo(depois).rfind("<?xml", 0), 0u);
    EXPECT_NE(Conteudo(antes), Conteudo(depois));
    // Exactly the two pictures written and the old file: nothing temporary remains in the folder.
    // The empty braces make the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta / ""), {}), 3) << "nada ficou ao lado";

    // The field update has its cycle 0 alone; a configuration that fails to load, not even that.
    const Resultado atualizacao = Roda({"--atualizar", "--imagem", "1:" + depois, Exemplo("exemplo_dois_adversarios.txt")});
    EXPECT_EQ(atualizacao.status, 2);
    EXPECT_NE(atualizacao.erros.find("a atualização do campo não chegou ao ciclo 1 (o último foi o ciclo 0)"),
              std::string::npos)
        << atualizacao.erros;
    // The third line has a letter O where a zero should be, so loading stops at it. With no scene
    // there is no cycle 0 either, and the message says so and names no last cycle.
    const Resultado falha = Roda({"--imagem", "0:" + depois, "-"}, "1\n3 7\n1O 7\n");
    EXPECT_EQ(falha.status, 2);
    EXPECT_NE(falha.erros.find("a partida não chegou ao ciclo 0 (nem a cena foi carregada)"), std::string::npos)
        << falha.erros;
}

// A trace written beside its file and renamed at the end: a write that fails halfway
// (here a file size limit, as a full disk would) leaves the old trace whole.
TEST(Executavel, TracoExistenteSobreviveAUmaGravacaoQueFalha) {
    const PastaDoTeste pasta;
    const std::string traco = pasta / "traco.json";
    std::ofstream(traco, std::ios::binary) << "o traço de antes\n";
    // The limit counts blocks of 512 bytes; the blocked example's trace takes megabytes.
    const std::string comando = "trap '' XFSZ; ulimit -f 8; exec " + Aspas(TARDOMIL_SIM) + " --traco " + Aspas(traco) +
                                " " + Aspas(Exemplo("chute_bloqueado.txt")) + " >/dev/null 2>&1";
    // The command already holds quoted words and is quoted again as a whole, so the outer shell
    // passes it to the inner one as a single argument. The limit of 8 blocks is 4096 bytes.
    // Ignoring XFSZ survives the exec, so a write beyond the limit returns an error to the
    // program; otherwise the signal would kill it before it could clean up.
    const int estado = std::system(("sh -c " + Aspas(comando)).c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    // Exiting with 1 shows that the program noticed the failed write and ended by itself, as it
    // does for /dev/full.
    EXPECT_EQ(WEXITSTATUS(estado), 1);
    EXPECT_EQ(Conteudo(traco), "o traço de antes\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta / ""), std::filesystem::directory_iterator()), 1)
        << "the file beside it is gone";
}

// A trace plays its match again alone: the same events give 0; a trace whose options
// were edited gives 1 and names the first difference, a search or the event log.
class Repeticao : public testing::Test {
protected:
    // googletest builds the fixture anew for each test, so each records its own trace in its own
    // folder. The check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    Repeticao() {
        const Resultado gravado =
            Roda({"--ataque", "--semente", "1000", "--traco", traco_, Exemplo("adversarios_atacantes.txt")});
        EXPECT_EQ(gravado.status, 0) << gravado.erros;
    }

    // The trace with its options replaced, in a file of its own.
    std::string ComOpcoes(const nlohmann::json& opcoes) const {
        // The ordered kind keeps the keys as the trace wrote them, where plain json would sort
        // them. Only the options change: the searches and the digest of the events remain those of
        // the recorded match, and that is what the replay is compared with.
        nlohmann::ordered_json editado = nlohmann::ordered_json::parse(Conteudo(traco_));
        editado["cena"]["opcoes"] = opcoes;
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the caller receives its path.
        std::ofstream(editado_, std::ios::binary) << editado.dump();
        return editado_;
    }

    // Must stay the first member. Members are built in the order they are declared, and the two
    // paths below are made from this folder; the constructor's body then records into it.
    const PastaDoTeste pasta_;
    const std::string traco_ = pasta_ / "traco.json";
    const std::string editado_ = pasta_ / "editado.json";
};

TEST_F(Repeticao, OMesmoTracoDaOsMesmosEventos) {
    const Resultado r = Roda({"--repetir", traco_});
    EXPECT_EQ(r.status, 0) << r.erros;
    // Only the beginning is compared, since the digest itself follows. The 16 searches and the
    // goal belong to this scenario with seed 1000 and --ataque.
    EXPECT_EQ(r.saida.rfind("A repetição deu os mesmos eventos: 16 buscas, fim gol, eventos com SHA-256 ", 0), 0u)
        << r.saida;
    EXPECT_EQ(r.erros, "");
}

TEST_F(Repeticao, OpcaoEditadaDaOutraPartidaENomeiaADiferenca) {
    // The braces become a JSON array of strings, the form the options have in the trace. A
    // different --forca leaves the first 12 searches as they were, and the first difference is a
    // single coordinate of the objective in search 13.
    const Resultado forca = Roda({"--repetir", ComOpcoes({"--ataque", "--forca", "3"})});
    EXPECT_EQ(forca.status, 1);
    EXPECT_EQ(
        forca.saida,
        "A repetição difere do traço na busca 13 (ciclo 12, voo), em objetivo[0]: 14 no traço, 15 na repetição.\n");
    // With a limit of 5 the replay ends before cycle 6, so search 6 exists in the trace alone. The
    // missing search is reported as such and not as a difference in a field.
    const Resultado curta = Roda({"--repetir", ComOpcoes({"--ataque", "--timeout", "5"})});
    EXPECT_EQ(curta.status, 1);
    EXPECT_EQ(curta.saida, "A repetição difere do traço na busca 6 (ciclo 6): a busca no traço, nada na repetição.\n");
    // The same searches, but the trail paints more cells: the event log tells.
    const Resultado rastro = Roda({"--repetir", ComOpcoes({"--ataque", "--rastro-robo"})});
    EXPECT_EQ(rastro.status, 1);
    EXPECT_EQ(rastro.saida.rfind("A repetição difere do traço na cena, em eventos_sha256: ", 0), 0u) << rastro.saida;
}

TEST_F(Repeticao, TracoQueNaoSeJogaSaiComDois) {
    // Three refusals, all with status 2: a trace with an option that belongs to batches, a file
    // that is a scenario and no trace, and --repetir together with another option. Only the first
    // compares the whole message; the other two look for a phrase in it.
    const Resultado partidas = Roda({"--repetir", ComOpcoes({"--partidas", "3"})});
    EXPECT_EQ(partidas.status, 2);
    EXPECT_EQ(partidas.erros, "tardomil-sim: o traço traz a opção --partidas, que não decide uma partida\n");
    const Resultado cenario = Roda({"--repetir", Exemplo("chute_bloqueado.txt")});
    EXPECT_EQ(cenario.status, 2);
    EXPECT_NE(cenario.erros.find("não é um traço do tardomil-sim"), std::string::npos) << cenario.erros;
    const Resultado junto = Roda({"--repetir", traco_, "--ataque"});
    EXPECT_EQ(junto.status, 2);
    EXPECT_NE(junto.erros.find("--repetir não combina com outras opções"), std::string::npos) << junto.erros;
}

// No output overwrites a scenario, whichever name reaches the scenario's file.
struct SaidaSobreOCenario {
    std::string nome;
    std::vector<std::string> opcoes;  // the output option comes last, its file follows
    std::string via;                  // caminho, entrada, simbolico, fisico
    std::string antesDoArquivo = "";  // what the option's value holds before the file
    std::string extensao = ".txt";    // of every name, the scenario's too

    friend void PrintTo(const SaidaSobreOCenario& caso, std::ostream* saida) { *saida << caso.nome; }
};

class SaidaQueSeriaOCenario : public testing::TestWithParam<SaidaSobreOCenario> {};

TEST_P(SaidaQueSeriaOCenario, ERecusadaEOCenarioFicaComoEra) {
    const PastaDoTeste pasta;
    const std::string& extensao = GetParam().extensao;
    const std::string cenario = pasta / ("cena" + extensao);
    // The carriage returns are deliberate: the file must keep its exact bytes, and a rewrite with
    // other line ends would show.
    const std::string conteudo = "0\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5\r\n";
    std::ofstream(cenario, std::ios::binary) << conteudo;
    const std::string& via = GetParam().via;
    std::string saida = cenario;
    // The assignment inside the call both names the link and makes it the output's path. The
    // link's target is relative and is resolved from the folder that holds the link, where the
    // scenario lies.
    if (via == "simbolico") std::filesystem::create_symlink("cena" + extensao, saida = pasta / ("ligacao" + extensao));
    // A hard link is a second name for the same file with nothing to follow, so comparing resolved
    // paths would not reveal it.
    if (via == "fisico") std::filesystem::create_hard_link(cenario, saida = pasta / ("outro_nome" + extensao));
    std::vector<std::string> argumentos = GetParam().opcoes;
    // The output's file follows its option directly and the scenario comes last. The case
    // imagem_caminho thus ends in --imagem, 3: joined to the path of cena.svg, and that path
    // again. For entrada the scenario is a lone -, and its name appears only as the output.
    argumentos.insert(argumentos.end(), {GetParam().antesDoArquivo + saida, via == "entrada" ? "-" : cenario});
    // Standard input is the scenario in every case, but only the entrada cases read it as the
    // scenario; there the file must be recognised from the open stream, as the program is given no
    // path for it.
    const Resultado r = RodaComRedirecoes(argumentos, EntradaDe(cenario));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erros.find("que é um dos cenários; escolha outro nome"), std::string::npos) << r.erros;
    EXPECT_EQ(Conteudo(cenario), conteudo);
}

// Covers each kind of output with several ways of reaching the file. The picture cases call the
// scenario cena.svg, because --imagem takes only that extension and would otherwise be refused for
// another reason.
INSTANTIATE_TEST_SUITE_P(
    Executavel, SaidaQueSeriaOCenario,
    testing::Values(SaidaSobreOCenario{"traco_caminho", {"--traco"}, "caminho"},
                    SaidaSobreOCenario{"traco_entrada", {"--traco"}, "entrada"},
                    SaidaSobreOCenario{"traco_simbolico", {"--traco"}, "simbolico"},
                    SaidaSobreOCenario{"traco_fisico", {"--eventos", "--traco"}, "fisico"},
                    SaidaSobreOCenario{"csv_caminho", {"--partidas", "2", "--csv"}, "caminho"},
                    SaidaSobreOCenario{"csv_entrada", {"--partidas", "2", "--csv"}, "entrada"},
                    SaidaSobreOCenario{"csv_simbolico", {"--partidas", "2", "--csv"}, "simbolico"},
                    SaidaSobreOCenario{"csv_fisico", {"--partidas", "2", "--csv"}, "fisico"},
                    SaidaSobreOCenario{"por_busca_entrada", {"--partidas", "2", "--por-busca"}, "entrada"},
                    SaidaSobreOCenario{"por_busca_simbolico", {"--partidas", "2", "--por-busca"}, "simbolico"},
                    SaidaSobreOCenario{"imagem_caminho", {"--imagem"}, "caminho", "3:", ".svg"},
                    SaidaSobreOCenario{"imagem_entrada", {"--imagem"}, "entrada", "0:", ".svg"},
                    SaidaSobreOCenario{"imagem_fisico", {"--eventos", "--imagem"}, "fisico", "3:", ".svg"}),
    [](const testing::TestParamInfo<SaidaSobreOCenario>& caso) { return caso.param.nome; });

// Whatever standard output carries, a write to it that fails is an error, also when
// the whole output fits in a buffer that only the exit would flush.
struct ModoDeSaida {
    std::string nome;
    std::vector<std::string> argumentos;

    friend void PrintTo(const ModoDeSaida& modo, std::ostream* saida) { *saida << modo.nome; }
};

class SaidaPadraoCheia : public testing::TestWithParam<ModoDeSaida> {};

// Opening /dev/full succeeds and each write to it fails. Standard input is empty, so
// eventos_curtos has just the 10 bytes of "fim vazia" and its line feed to write, few enough to
// wait in a buffer until the end.
TEST_P(SaidaPadraoCheia, SaiComUmEExplicaNoErroPadrao) {
    const Resultado r = RodaComRedirecoes(GetParam().argumentos, "</dev/null >/dev/full");
    EXPECT_EQ(r.status, 1);
    const std::string mensagem = "tardomil-sim: não foi possível escrever na saída padrão\n";
    // Guards the subtraction below, which would wrap around if the errors were shorter than the
    // message.
    ASSERT_GE(r.erros.size(), mensagem.size()) << r.erros;
    // Only the end is compared, because a batch with its CSV on standard output writes its summary
    // to standard error first.
    EXPECT_EQ(r.erros.substr(r.erros.size() - mensagem.size()), mensagem);
}

INSTANTIATE_TEST_SUITE_P(
    Executavel, SaidaPadraoCheia,
    testing::Values(ModoDeSaida{"relato", {"--semente", "1", Exemplo("exemplo_dois_adversarios.txt")}},
                    ModoDeSaida{"eventos_curtos", {"--eventos", "-"}},
                    ModoDeSaida{"eventos", {"--eventos", "--semente", "1", Exemplo("exemplo_dois_adversarios.txt")}},
                    ModoDeSaida{"traco", {"--traco", "-", Exemplo("exemplo_dois_adversarios.txt")}},
                    ModoDeSaida{"resumo", {"--partidas", "2", Exemplo("exemplo_dois_adversarios.txt")}},
                    ModoDeSaida{"csv", {"--partidas", "2", "--csv", "-", Exemplo("exemplo_dois_adversarios.txt")}},
                    ModoDeSaida{"ajuda", {"--ajuda"}}),
    [](const testing::TestParamInfo<ModoDeSaida>& modo) { return modo.param.nome; });

TEST(Executavel, AtualizarQueTerminaNumaCaixaDeErroTerminaComFimErro) {
    // The third line begins with 1 and the letter O, so the update paints the robot's cell and
    // then stops at an error box. The status is still 0: the box is part of what the user would
    // have seen.
    const Resultado r = Roda({"--atualizar", "--eventos", "-"}, "1\n3 7\n1O 7\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.Linhas(), (std::vector<std::string>{"limpa", "pinta 3 7 clBlue",
                                                    "erro '1O' is not a valid integer value.", "fim erro"}));
    // An update that ended in a box must not be reported as done, and one without trouble ends in
    // "fim campo".
    EXPECT_EQ(Roda({"--atualizar", "-"}, "1O").saida.find("Resultado: campo atualizado."), std::string::npos);
    EXPECT_EQ(Roda({"--atualizar", "--eventos", "-"}, "0\n3 7\n").Linhas().back(), "fim campo");
}

TEST(Executavel, TimeoutEmLatin1VoltaEmUtf8NaCaixaDeErro) {
    // The argument is a single Latin-1 byte. It is reported only when the scene is loaded and the
    // value is needed, so it shows up in the event log as an error box and not as a wrong command
    // line.
    const Resultado r = Roda({"--eventos", "--timeout", "\xE9", "-"}, "0\n3 7\n10 7\n0 0\n20 5 5\n");
    EXPECT_EQ(r.status, 0);
    const auto linhas = r.Linhas();
    // The line before the last is read by index, so at least two are needed.
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[linhas.size() - 2], "erro '\xC3\xA9' is not a valid integer value.");
    EXPECT_EQ(linhas.back(), "fim erro");
}

TEST(Executavel, ArquivoVazioNaoFazNada) {
    const Resultado r = Roda({"--eventos", "-"});
    EXPECT_EQ(r.status, 0);
    // The whole output is this one line: for an empty file no clearing of the field is logged
    // before it.
    EXPECT_EQ(r.saida, "fim vazia\n");
}

TEST(Executavel, RelatoLegivelMostraCampoEResultado) {
    // A limit of 1 leaves a single cycle, so the robot takes one step from (6, 7) and the report
    // can be checked without following a whole match.
    const Resultado r = Roda({"--semente", "5", "--timeout", "1", "-"}, "0\n6 7\n10 7\n0 0\n20 5 5\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.saida.find("--semente 5"), std::string::npos);
    EXPECT_NE(r.saida.find("=== Ciclo 1 ===\nRobô em (7, "), std::string::npos) << r.saida;
    // The row's number comes first, then its cells from column 0: seven dots put R in column 7,
    // and two more put the o in column 10, as the second line of coordinates says.
    EXPECT_NE(r.saida.find("  7  · · · · · · · R · · o"), std::string::npos) << "the robot's first step, drawn";
    EXPECT_EQ(r.saida.find("=== Ciclo 2"), std::string::npos);
    EXPECT_NE(r.saida.find("» Fim de Jogo (Tempo Esgotado)\nResultado: tempo esgotado.\n"), std::string::npos);
    EXPECT_EQ(r.saida.find('\x1b'), std::string::npos) << "no colours when the output is no terminal";
}

// Each example scenario, with the options it is meant for, ends as its name says.
struct CasoDeExemplo {
    std::string arquivo;
    std::vector<std::string> opcoes;
    // The word that the last line of the event log carries after "fim ".
    std::string fim;
    std::string linhaEsperada;  // another line the log must hold; empty for none

    friend void PrintTo(const CasoDeExemplo& caso, std::ostream* saida) { *saida << caso.arquivo; }
};

class Exemplos : public testing::TestWithParam<CasoDeExemplo> {};

// The options of the case go first and the common ones after them. Seed 1 is fixed so that the
// same match is played each time and its outcome can be named.
TEST_P(Exemplos, TerminaComoONomeDiz) {
    std::vector<std::string> argumentos = GetParam().opcoes;
    argumentos.insert(argumentos.end(), {"--eventos", "--semente", "1", Exemplo(GetParam().arquivo)});
    const Resultado r = Roda(argumentos);
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto linhas = r.Linhas();
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back(), "fim " + GetParam().fim);
    if (!GetParam().linhaEsperada.empty()) {
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), GetParam().linhaEsperada), linhas.end());
    }
}

// The name of a case: the file's stem and its options, as letters and underscores.
std::string NomeDoCaso(const testing::TestParamInfo<CasoDeExemplo>& caso) {
    // googletest accepts only letters, digits and underscores in a name and wants each one once.
    // The options tell apart two cases of the same file: defesa_do_goleiro.txt with --sem-goleiro
    // becomes defesa_do_goleiro_sem_goleiro.
    std::string nome = caso.param.arquivo.substr(0, caso.param.arquivo.find('.'));
    for (const auto& opcao : caso.param.opcoes) {
        nome += '_';
        // Drops the leading dashes; those inside an option become underscores below.
        nome += opcao.substr(opcao.find_first_not_of('-'));
    }
    std::replace(nome.begin(), nome.end(), '-', '_');
    return nome;
}

// Two files appear twice, with and without the option they are about, to show that the option
// alone changes the outcome: the goalkeeper's defence becomes a goal without him, and the
// protectors run out the time only with --protetor.
INSTANTIATE_TEST_SUITE_P(
    Executavel, Exemplos,
    testing::Values(CasoDeExemplo{"exemplo_dois_adversarios.txt", {}, "gol", "mensagem GOOOOOOOOOOOLLLLLLLLLLL!"},
                    CasoDeExemplo{"defesa_do_goleiro.txt", {}, "defesa", "mensagem Goleiro Defendeu"},
                    CasoDeExemplo{"defesa_do_goleiro.txt", {"--sem-goleiro"}, "gol", ""},
                    CasoDeExemplo{"adversarios_protetores.txt", {"--protetor"}, "tempo", ""},
                    CasoDeExemplo{"adversarios_protetores.txt", {}, "gol", ""},
                    CasoDeExemplo{"adversarios_atacantes.txt", {"--ataque"}, "gol", ""},
                    CasoDeExemplo{"chute_bloqueado.txt", {}, "tempo", "busca 2000 nenhuma"},
                    CasoDeExemplo{"configuracao_invalida.txt", {}, "invalida", "mensagem Configuração Inválida"}),
    NomeDoCaso);

// The textbook's tie-break on the scene planner/ORDEM.md works by hand: least F, then
// least H, then first in, walks row 6 in 8 picks where the program's order takes 17.
TEST(Executavel, DesempateDoLivroEscolheComoAMao) {
    const std::string cena = "0\n2 7\n10 7\n0 0\n12 5 5\n";
    // Takes the arguments by value because it adds its own to them. It gives the first search line
    // of the log, or an empty string when there is none, which then fails the comparison.
    auto primeiraBusca = [&cena](std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.end(), {"--eventos", "--semente", "1", "-"});
        const Resultado r = Roda(argumentos, cena);
        const auto linhas = r.Linhas();
        const auto busca = std::find_if(linhas.begin(), linhas.end(),
                                        [](const std::string& linha) { return linha.starts_with("busca "); });
        return busca == linhas.end() ? std::string() : *busca;
    };
    // The line holds the number of picks and then the cells of the route. Both routes have nine
    // cells, so eight steps: the tie-break changes the work done and the way taken, not the
    // length.
    EXPECT_EQ(primeiraBusca({"--desempate", "livro"}), "busca 8 2,7 3,6 4,6 5,6 6,6 7,6 8,6 9,6 10,7");
    EXPECT_EQ(primeiraBusca({"--desempate", "programa"}), "busca 17 2,7 3,6 4,6 5,7 6,8 7,8 8,8 9,7 10,7");
}

// --verificar-heuristica on the worked example: every search with its cycle, its
// findings and its summary, and exit 1 exactly when some search has findings.
struct CasoDeVerificacao {
    std::string heuristica;
    int status;
    // A sentence of the first search's findings, or its summary.
    std::string frase;
    // The last line of the output, which counts the searches with findings over the whole match.
    std::string ultima;

    friend void PrintTo(const CasoDeVerificacao& caso, std::ostream* saida) { *saida << caso.heuristica; }
};

class VerificacaoDaHeuristica : public testing::TestWithParam<CasoDeVerificacao> {};

TEST_P(VerificacaoDaHeuristica, DizOsAchadosDeCadaBuscaESaiComUmQuandoHa) {
    const Resultado r = Roda({"--verificar-heuristica", "--semente", "1", "--heuristica", GetParam().heuristica,
                              Exemplo("exemplo_dois_adversarios.txt")});
    EXPECT_EQ(r.status, GetParam().status) << r.erros;
    const auto linhas = r.Linhas();
    // The first two lines are read by index and the search for the sentence starts at the third,
    // so a shorter output must stop the test here.
    ASSERT_GE(linhas.size(), 4u);
    EXPECT_EQ(linhas[0],
              "Verificação da heurística em cada busca da partida (relógio começando em 1 ms; planejador tempo × " +
                  GetParam().heuristica + ").");
    EXPECT_EQ(linhas[1], "Busca 1 (ciclo 1):");
    // Marks where the section of the first search ends. Looking for the sentence only before this
    // point keeps a later search from satisfying the check; if there is no second search, the
    // section runs to the end.
    const auto segunda = std::find(linhas.begin(), linhas.end(), "Busca 2 (ciclo 2):");
    EXPECT_NE(std::find(linhas.begin() + 2, segunda, "  " + GetParam().frase), segunda);
    EXPECT_EQ(linhas.back(), GetParam().ultima);
}

// With the objective at (9, 7), manhattan gives 1 + 1 = 2 from (8, 6) although one diagonal step
// arrives, so it overestimates. Twice the larger distance gives 2 from (8, 7) and 0 one step on, a
// drop of 2 for a cost of 1. The other two have no findings and exit with 0; zero guides nothing
// and touches 490 states against 87.
INSTANTIATE_TEST_SUITE_P(
    Executavel, VerificacaoDaHeuristica,
    testing::Values(
        CasoDeVerificacao{"manhattan", 1, "Heurística não admissível: em (8, 6), t = 5, H = 2, mas falta só 1 passo.",
                          "Achados em 11 das 11 buscas da partida."},
        CasoDeVerificacao{"2 * max(adx, ady)", 1,
                          "Heurística não consistente: de (8, 7), t = 5, H = 2, para (9, 7), t = 6, H = 0: H cai 2 "
                          "num passo que custa 1.",
                          "Achados em 11 das 11 buscas da partida."},
        CasoDeVerificacao{"chebyshev", 0, "Heurística admissível e consistente nos 87 estados que a busca tocou.",
                          "Sem achados nas 11 buscas da partida."},
        CasoDeVerificacao{"zero", 0, "Heurística admissível e consistente nos 490 estados que a busca tocou.",
                          "Sem achados nas 11 buscas da partida."}));

}  // namespace

namespace {

// --partidas: the CSV on standard output, the summary on standard error.
Resultado Partidas(std::vector<std::string> argumentos) {
    // The option is put in front of the caller's arguments, so the files stay at the end. The
    // vector is taken by value and the caller's own is left as it was.
    argumentos.insert(argumentos.begin(), {"--csv", "-"});
    return Roda(argumentos);
}

std::vector<std::string> Campos(const std::string& linha) {
    // Starts with one empty field, so a line with n commas always gives n + 1 fields: a,,b gives
    // a, an empty one and b, and an empty line gives a single empty field.
    std::vector<std::string> campos(1);
    for (char c : linha) {
        if (c == ',')
            campos.emplace_back();
        else
            campos.back() += c;
    }
    return campos;
}

TEST(ExecutavelPartidas, CsvIgualComUmaOuDuasTarefas) {
    const std::vector<std::string> base = {"--partidas", "40",   "--aleatorio",
                                           "--semente",  "1000", Exemplo("exemplo_dois_adversarios.txt")};
    auto argumentos = base;
    // Only the number of tasks differs between the two runs. Equal output means that neither the
    // order of the rows nor their values depend on which task finished first.
    argumentos.insert(argumentos.end(), {"--tarefas", "1"});
    const Resultado uma = Partidas(argumentos);
    argumentos = base;
    argumentos.insert(argumentos.end(), {"--tarefas", "2"});
    const Resultado duas = Partidas(argumentos);
    ASSERT_EQ(uma.status, 0) << uma.erros;
    ASSERT_EQ(duas.status, 0) << duas.erros;
    EXPECT_EQ(uma.saida, duas.saida);
    // A header and one row for each of the 40 matches.
    EXPECT_EQ(uma.Linhas().size(), 41u);
    EXPECT_EQ(uma.Linhas().front().rfind("arquivo,partida,semente,fim,ciclos,buscas,", 0), 0u) << uma.Linhas().front();
    EXPECT_NE(uma.erros.find("Desfechos\n"), std::string::npos) << "the summary goes to standard error";
    EXPECT_EQ(uma.erros.find('\r'), std::string::npos) << "no progress bar when standard error is no terminal";
}

// Row k tells the match that --semente S+k plays alone: its outcome, and one search
// for each busca line of its event log.
TEST(ExecutavelPartidas, LinhaKEAPartidaSozinhaComSementeSMaisK) {
    // Runs twice with different opponents, each on a scenario that suits them, since the seed
    // could be passed on correctly for one behaviour and not for the other.
    for (const auto& opcoes : {std::vector<std::string>{"--aleatorio"}, std::vector<std::string>{"--ataque"}}) {
        const std::string cenario =
            Exemplo(opcoes[0] == "--ataque" ? "adversarios_atacantes.txt" : "exemplo_dois_adversarios.txt");
        auto argumentos = opcoes;
        argumentos.insert(argumentos.end(), {"--partidas", "12", "--semente", "4294967290", cenario});
        const Resultado varias = Partidas(argumentos);
        ASSERT_EQ(varias.status, 0) << varias.erros;
        const auto linhas = varias.Linhas();
        ASSERT_EQ(linhas.size(), 13u);
        const auto cabecalho = Campos(linhas[0]);
        // Of the twelve matches these are the first, the two on either side of the point where the
        // seed wraps, 4294967295 and 0, and the last, with seed 5.
        for (size_t k : {0u, 5u, 6u, 11u}) {
            const auto campos = Campos(linhas[k + 1]);
            ASSERT_EQ(campos.size(), cabecalho.size()) << linhas[k + 1];
            EXPECT_EQ(campos[0], cenario);
            EXPECT_EQ(campos[1], std::to_string(k));
            // The seeds wrap as the clock does: 4294967290 + 6 is 0.
            const std::string semente = std::to_string((4294967290ull + k) % 4294967296ull);
            EXPECT_EQ(campos[2], semente);

            auto sozinha = opcoes;
            sozinha.insert(sozinha.end(), {"--eventos", "--semente", semente, cenario});
            const auto log = Roda(sozinha).Linhas();
            ASSERT_FALSE(log.empty());
            // Field 3 is the outcome and field 5 the number of searches, following the header
            // arquivo,partida,semente,fim,ciclos,buscas. Inserting a column before them would
            // shift both.
            EXPECT_EQ("fim " + campos[3], log.back()) << "match " << k << " " << opcoes[0];
            const auto buscas =
                std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("busca ", 0) == 0; });
            EXPECT_EQ(campos[5], std::to_string(buscas)) << "match " << k << " " << opcoes[0];
        }
    }
}

TEST(ExecutavelPartidas, ResumoNaSaidaPadraoComUmaLinhaPorArquivo) {
    const Resultado r = Roda({"--partidas", "3", "--semente", "9", Exemplo("exemplo_dois_adversarios.txt"),
                              Exemplo("defesa_do_goleiro.txt")});
    ASSERT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.saida.rfind("3 partidas por arquivo em ", 0), 0u) << r.saida;
    EXPECT_NE(r.saida.find("semente 9+k"), std::string::npos);
    for (const std::string titulo :
         {"Desfechos\n", "Ciclos por partida\n", "Escolhas por busca\n", "Planejador e colisões\n", "Tempo"}) {
        // Each table runs from its title to the next blank line. The title, the header and one row
        // for each of the two files make the four lines expected, in the order the files were
        // given.
        const auto inicio = r.saida.find(titulo);
        ASSERT_NE(inicio, std::string::npos) << titulo;
        // A header and a row per file.
        const auto tabela = tardomil::DivideLinhas(r.saida.substr(inicio, r.saida.find("\n\n", inicio) - inicio));
        ASSERT_EQ(tabela.size(), 4u) << titulo;
        EXPECT_EQ(tabela[2].rfind(Exemplo("exemplo_dois_adversarios.txt"), 0), 0u);
        EXPECT_EQ(tabela[3].rfind(Exemplo("defesa_do_goleiro.txt"), 0), 0u);
    }
    // For 3 of 3 the interval's lower end is n / (n + z²). With z = 1.959964 that is 3 / 6.841459
    // = 0.438503, shown as 43,9%; z rounded to 1.96 would give 0.438494 and 43,8%.
    EXPECT_NE(r.saida.find("3 (100,0%)  43,9% a 100,0%"), std::string::npos) << "three goals, Wilson's interval";
}

// Every file under the four planners, the program's first with the very matches a
// plain run plays; the program's planner never collides.
TEST(ExecutavelPartidas, CompararJogaCadaPlanejadorNasMesmasSementes) {
    const std::string atacantes = Exemplo("adversarios_atacantes.txt");
    const std::string protetores = Exemplo("adversarios_protetores.txt");
    const Resultado r =
        Roda({"--comparar", "--partidas", "6", "--semente", "5", "--tarefas", "1", "--ataque", atacantes, protetores});
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto linhas = r.Linhas();
    const auto cabecalho =
        std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l.rfind("arquivo", 0) == 0; });
    ASSERT_NE(cabecalho, linhas.end()) << r.saida;
    EXPECT_EQ(tardomil::ColunasDaLinha(*cabecalho),
              (std::vector<std::string>{"arquivo", "planejador", "heurística", "partidas", "gols", "IC 95%", "ciclos",
                                        "escolhas", "p95", "passos/rota", "colisões", "no limite"}));
    const std::vector<std::pair<std::string, std::string>> planejadores = {
        {"tempo", "manhattan"}, {"tempo", "chebyshev"}, {"tempo", "zero"}, {"sem-tempo", "manhattan"}};
    // The header and eight rows, four planners for each of two files. The loop reads that many
    // lines after the header without checking again.
    ASSERT_GE(linhas.end() - cabecalho, 9);
    for (size_t i = 0; i < 8; ++i) {
        // Rows are grouped by file and, within a file, follow the list of planners: i = 5 is the
        // protectors' file with tempo and chebyshev.
        const std::vector<std::string> linha =
            tardomil::ColunasDaLinha(*(cabecalho + 1 + static_cast<std::ptrdiff_t>(i)));
        ASSERT_EQ(linha.size(), 12u) << *(cabecalho + 1 + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(linha[0], i < 4 ? atacantes : protetores);
        EXPECT_EQ(linha[1], planejadores[i % 4].first);
        EXPECT_EQ(linha[2], planejadores[i % 4].second);
        EXPECT_EQ(linha[3], "6");
        // Collisions are required to be zero only for the planner that takes time into account;
        // the row of sem-tempo may hold another value.
        if (linha[1] == "tempo") {
            EXPECT_EQ(linha[10], "0,00");
        }
    }

    // The program's row holds the goals of the plain run on the same seeds.
    const Resultado simples = Roda({"--partidas", "6", "--semente", "5", "--tarefas", "1", "--ataque", atacantes});
    ASSERT_EQ(simples.status, 0) << simples.erros;
    const std::vector<std::string> programa = tardomil::ColunasDaLinha(*(cabecalho + 1));
    // The comparison's column of goals holds the percentage alone, while the plain summary puts it
    // in parentheses after the count, as in 3 (100,0%).
    EXPECT_NE(simples.saida.find("(" + programa[4] + ")"), std::string::npos) << simples.saida << programa[4];
}

TEST(ExecutavelPartidas, ArquivoIlegivelOuVazioEAvisadoEOsOutrosJogam) {
    // One file does not exist, the second is standard input, which Roda leaves empty, and the
    // third is good. Its row in the summary shows that the batch went on, while the status 2 still
    // tells a script that something was left out.
    const Resultado r = Roda({"--partidas", "2", "/nao/existe.txt", "-", Exemplo("defesa_do_goleiro.txt")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erros.find("não foi possível ler o arquivo '/nao/existe.txt'"), std::string::npos) << r.erros;
    EXPECT_NE(r.erros.find("o arquivo '-' está vazio"), std::string::npos) << r.erros;
    EXPECT_NE(r.saida.find(Exemplo("defesa_do_goleiro.txt") + "  "), std::string::npos) << r.saida;
    EXPECT_EQ(Roda({"--partidas", "2", "/nao/existe.txt"}).status, 2);
}

// The cells of a CSV line with no quoted field, each named by the header's column.
std::map<std::string, std::string> CamposPorNome(const std::string& cabecalho, const std::string& linha) {
    const std::vector<std::string> nomes = Campos(cabecalho);
    const std::vector<std::string> valores = Campos(linha);
    std::map<std::string, std::string> campos;
    // Stops at the shorter of the two lines. A column without a value is then missing from the
    // map, and reading it with at throws instead of giving an empty text.
    for (size_t i = 0; i < nomes.size() && i < valores.size(); ++i) campos[nomes[i]] = valores[i];
    return campos;
}

std::string Sha256sum(const std::string& arquivo) {
    std::string saida;
    if (FILE* processo = ::popen(("sha256sum " + Aspas(arquivo)).c_str(), "r")) {
        char bloco[256];
        for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, processo)) > 0;) saida.append(bloco, n);
        ::pclose(processo);
    }
    // The tool prints the digest as 64 hexadecimal digits, then the file's name. If it could not
    // run the result is empty, and the comparison with the CSV fails.
    return saida.substr(0, 64);
}

// Each row carries where it came from: a file name that opens that very file (its
// bytes, also when they are not UTF-8), the scene's SHA-256 as sha256sum gives it,
// the program's version and the options that play the match again.
TEST(ExecutavelPartidas, CsvDizDeOndeVemCadaLinha) {
    const PastaDoTeste pasta;
    // The byte E9 alone is é in Latin-1 and no valid UTF-8. The CSV must keep it so that the name
    // opens the file, while the summary, meant to be read, shows the letter in UTF-8.
    const std::string cenario = pasta / "lat\xE9.txt";
    std::ofstream(cenario, std::ios::binary) << "0\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5\r\n";
    const Resultado r = Partidas({"--partidas", "2", "--semente", "7", "--ataque", "--timeout", "12", cenario});
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto linhas = r.Linhas();
    ASSERT_EQ(linhas.size(), 3u);
    const auto campos = CamposPorNome(linhas[0], linhas[1]);
    EXPECT_EQ(campos.at("arquivo"), cenario);
    EXPECT_EQ(Conteudo(campos.at("arquivo")), Conteudo(cenario)) << "the name opens the file";
    EXPECT_EQ(campos.at("cena_sha256"), Sha256sum(cenario));
    EXPECT_EQ(campos.at("versao"), TARDOMIL_VERSAO_DO_PROJETO);
    // The options come in the program's own order, not in that of the command line, which had
    // --ataque first. The seed is not among them, because it changes from row to row and has its
    // own column.
    EXPECT_EQ(campos.at("opcoes"), "--timeout 12 --ataque");
    // The summary writes the name as text.
    EXPECT_NE(r.erros.find("lat\xC3\xA9.txt  "), std::string::npos) << r.erros;

    // The row's options and seed replay its match alone.
    const Resultado sozinha =
        Roda({"--eventos", "--timeout", "12", "--ataque", "--semente", campos.at("semente"), cenario});
    EXPECT_EQ(sozinha.Linhas().back(), "fim " + campos.at("fim"));
}

// Two options swept: a batch for every combination, the last option changing
// fastest, each on the same seeds, its values in columns of their own and in the
// options that replay a row; one summary, a row per combination.
TEST(ExecutavelPartidas, VarreduraDeDuasOpcoesNoCsv) {
    const std::string atacantes = Exemplo("adversarios_atacantes.txt");
    const Resultado r = Partidas({"--partidas", "3", "--semente", "5", "--varrer", "forca=1,3", "--varrer",
                                  "comportamento=uniforme,aleatorio,ataque", atacantes});
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto linhas = r.Linhas();
    // The header and 3 matches for each of 2 × 3 combinations: 19 lines.
    ASSERT_EQ(linhas.size(), 1u + 3 * 2 * 3);
    const std::string& cabecalho = linhas[0];
    // The last 20 characters are the two swept options with their commas. They come after the
    // usual columns, in the order of the --varrer arguments.
    EXPECT_EQ(cabecalho.substr(cabecalho.size() - 20), ",forca,comportamento");
    const std::vector<std::pair<std::string, std::string>> combinacoes = {
        {"1", "uniforme"}, {"1", "aleatorio"}, {"1", "ataque"}, {"3", "uniforme"}, {"3", "aleatorio"}, {"3", "ataque"}};
    for (size_t i = 1; i < linhas.size(); ++i) {
        const auto campos = CamposPorNome(cabecalho, linhas[i]);
        // Every three rows share a combination. Row 8 gives (8 - 1) / 3 = 2, which is forca 1 with
        // ataque, and its seed is 5 + 7 % 3 = 6.
        const auto& [forca, comportamento] = combinacoes[(i - 1) / 3];
        EXPECT_EQ(campos.at("forca"), forca) << linhas[i];
        EXPECT_EQ(campos.at("comportamento"), comportamento) << linhas[i];
        EXPECT_EQ(campos.at("semente"), std::to_string(5 + (i - 1) % 3)) << linhas[i];
        // uniforme is what the program does with no option, so it adds nothing to the column; the
        // other two are written as options of their own name.
        const std::string opcoes =
            std::string("--forca ") + forca + (comportamento == "uniforme" ? "" : " --" + comportamento);
        EXPECT_EQ(campos.at("opcoes"), opcoes) << linhas[i];
    }
    // A row replays alone with its options and seed.
    const auto ultima = CamposPorNome(cabecalho, linhas.back());
    const auto log =
        Roda({"--eventos", "--forca", "3", "--ataque", "--semente", ultima.at("semente"), atacantes}).Linhas();
    const auto buscas =
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("busca ", 0) == 0; });
    EXPECT_EQ(ultima.at("buscas"), std::to_string(buscas));

    const size_t tabela = r.erros.find("Desfechos\n");
    ASSERT_NE(tabela, std::string::npos) << r.erros;
    const auto resumo = tardomil::DivideLinhas(r.erros.substr(tabela, r.erros.find("\n\n", tabela) - tabela));
    // The title, the header and one row for each of the six combinations.
    ASSERT_EQ(resumo.size(), 2u + combinacoes.size());
    EXPECT_EQ(tardomil::ColunasDaLinha(resumo[1])[1], "forca");
    EXPECT_EQ(tardomil::ColunasDaLinha(resumo[1])[2], "comportamento");
    for (size_t i = 0; i < combinacoes.size(); ++i) {
        const auto celulas = tardomil::ColunasDaLinha(resumo[2 + i]);
        EXPECT_EQ(celulas[1], combinacoes[i].first);
        EXPECT_EQ(celulas[2], combinacoes[i].second);
        EXPECT_EQ(celulas[3], "3") << "three matches each";
    }
}

// A line per search of every match, each telling what the trace of that match,
// played alone with its seed, tells of the same search.
TEST(ExecutavelPartidas, PorBuscaComoOTracoDaPartidaSozinha) {
    const std::vector<std::string> opcoes = {"--aleatorio", "--planejador", "sem-tempo"};
    const std::string atacantes = Exemplo("adversarios_atacantes.txt");
    std::vector<std::string> argumentos = opcoes;
    // The seeds are 160 and 161, and the replays below take the same ones. The options that decide
    // the match are shared through opcoes, so both sides play alike.
    argumentos.insert(argumentos.end(), {"--partidas", "2", "--semente", "160", "--por-busca", "-", atacantes});
    const Resultado r = Roda(argumentos);
    ASSERT_EQ(r.status, 0) << r.erros;
    std::vector<nlohmann::json> linhas;
    for (const std::string& linha : r.Linhas()) linhas.push_back(nlohmann::json::parse(linha));
    // Runs on through both matches and is not reset, because the lines of the second follow those
    // of the first. The check after the loops then finds lines that belong to no cycle of the
    // traces.
    size_t i = 0;
    int64_t colisoes = 0;
    for (int k = 0; k < 2; ++k) {
        std::vector<std::string> sozinha = opcoes;
        sozinha.insert(sozinha.end(), {"--traco", "-", "--semente", std::to_string(160 + k), atacantes});
        const nlohmann::json traco = nlohmann::json::parse(Roda(sozinha).saida);
        for (const nlohmann::json& ciclo : traco.at("ciclos")) {
            ASSERT_LT(i, linhas.size());
            const nlohmann::json& linha = linhas[i++];
            EXPECT_EQ(linha.at("arquivo"), atacantes);
            EXPECT_EQ(linha.at("partida"), k);
            EXPECT_EQ(linha.at("semente"), 160 + k);
            EXPECT_EQ(linha.at("planejador"), "sem-tempo");
            EXPECT_EQ(linha.at("ciclo"), ciclo.at("ciclo"));
            EXPECT_EQ(linha.at("voo"), ciclo.at("voo"));
            const nlohmann::json& busca = ciclo.at("busca");
            EXPECT_EQ(linha.at("resultado"), busca.at("resultado"));
            EXPECT_EQ(linha.at("escolhas"), busca.at("escolhas"));
            // The trace lists the open nodes at every pick, and the line of the search keeps the
            // number at the last one.
            EXPECT_EQ(linha.at("abertos"), busca.at("escolhidos").back().at("abertos"));
            // A route is stored as its cells, the starting one included, so nine cells are eight
            // steps. A search that found no route has null on both sides.
            EXPECT_EQ(linha.at("passos"),
                      busca.at("rota").is_null() ? nlohmann::json() : nlohmann::json(busca.at("rota").size() - 1));
            EXPECT_EQ(linha.at("colisoes").at("total"), ciclo.at("colisoes").size());
            colisoes += linha.at("colisoes").at("total").get<int64_t>();
        }
    }
    EXPECT_EQ(i, linhas.size());
    // With none at all, the comparison of collisions would only have matched zeros. The number
    // belongs to these seeds, this scenario and this planner, and changes with them.
    EXPECT_EQ(colisoes, 4) << "the robot is met: the collisions are compared too";
}

TEST(ExecutavelPartidas, CsvEmArquivo) {
    const std::string cenario = testing::TempDir() + "partidas_cenario.txt";
    // The last line has no line end, which must not cost the scenario its last opponent or its
    // load.
    std::ofstream(cenario, std::ios::binary) << "0\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5";
    const std::string csv = testing::TempDir() + "partidas.csv";
    const Resultado escrito = Roda({"--partidas", "2", "--csv", csv, cenario});
    EXPECT_EQ(escrito.status, 0) << escrito.erros;
    // A header and two rows in the file; the summary moves to standard output, which the CSV
    // leaves free.
    EXPECT_EQ(tardomil::DivideLinhas(Conteudo(csv)).size(), 3u);
    EXPECT_NE(escrito.saida.find("Desfechos"), std::string::npos);
    EXPECT_EQ(Roda({"--partidas", "2", "--csv", "/nao/existe/x.csv", cenario}).status, 2);
    std::remove(cenario.c_str());
    std::remove(csv.c_str());
}

// A batch stopped by Ctrl-C or a killed job says how far it got, removes the file
// beside the CSV it was to replace and leaves the old one as it was.
struct SinalNoLote {
    int sinal;
    std::string nome;
    // The shell's convention for a signal, 128 plus its number: SIGINT is 2 and gives 130, SIGTERM
    // is 15 and gives 143.
    int status;
};

class LoteInterrompido : public testing::TestWithParam<SinalNoLote> {};

TEST_P(LoteInterrompido, DizQuantasJogouEDeixaOCsvComoEra) {
    const PastaDoTeste pasta;
    const std::string csv = pasta / "partidas.csv";
    const std::string erros = pasta / "erros";
    std::ofstream(csv, std::ios::binary) << "linhas de antes\n";
    // The shell prints its own process id and then becomes the program through exec, which keeps
    // the id, so the signal reaches the program and not a shell around it. The number of matches
    // is far beyond what could finish before the signal.
    const std::string comando = "echo $$; exec " + Aspas(TARDOMIL_SIM) + " --partidas 1000000000 --tarefas 2 --csv " +
                                Aspas(csv) + " " + Aspas(Exemplo("exemplo_dois_adversarios.txt")) + " </dev/null 2>" +
                                Aspas(erros);
    FILE* processo = ::popen(comando.c_str(), "r");
    ASSERT_NE(processo, nullptr);
    // Its pid, then the summary's first line: by then the CSV is open, the signals are
    // caught and the matches are being played.
    char linha[512];
    ASSERT_NE(std::fgets(linha, sizeof linha, processo), nullptr);
    const auto pid = static_cast<pid_t>(std::stol(linha));
    // Kept in a variable and checked only after pclose. An ASSERT here would leave the test with
    // the batch still running and nobody to stop it.
    const bool comecou = std::fgets(linha, sizeof linha, processo) != nullptr;
    ::kill(pid, GetParam().sinal);
    const int estado = ::pclose(processo);
    ASSERT_TRUE(comecou);
    // The program must catch the signal, clean up and exit by itself; dying from the signal would
    // fail here.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), GetParam().status);
    EXPECT_EQ(Conteudo(csv), "linhas de antes\n");
    const std::string mensagem = Conteudo(erros);
    const std::string esperada = "tardomil-sim: interrompido por " + GetParam().nome + " depois de ";
    EXPECT_EQ(mensagem.rfind(esperada, 0), 0u) << mensagem;
    EXPECT_NE(mensagem.find("; '" + csv + "' ficou como estava\n"), std::string::npos) << mensagem;
    // The file of errors lies in the same folder, so it goes first and the CSV must be all that
    // remains.
    std::filesystem::remove(erros);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta / ""), std::filesystem::directory_iterator()), 1)
        << "the file beside the CSV is gone";
}

INSTANTIATE_TEST_SUITE_P(ExecutavelPartidas, LoteInterrompido,
                         testing::Values(SinalNoLote{SIGINT, "SIGINT", 130}, SinalNoLote{SIGTERM, "SIGTERM", 143}),
                         [](const testing::TestParamInfo<SinalNoLote>& caso) { return caso.param.nome; });

}  // namespace
