// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercícios" as a learner uses it: the exercise opened from a file or a link, every
// question answered with the mouse, the keyboard and the answer's controls, right and
// wrong, what the learner is told after each answer in practice and only at the end in
// a test, and the result saved and graded again by tardomil-sim.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/correcao_turma.h"
#include "exercicios/link_exercicio.h"
#include "janela_teste.h"
#include "ui/qt/exercicios/campo_exercicio.h"
#include "ui/qt/exercicios/janela_exercicios.h"
#include "ui/qt/exercicios/legenda_das_marcas.h"
#include "ui/qt/inspetor/inspetor_busca.h"

using namespace tardomil;

namespace {

const QString ArquivoDeCadaTipo = QStringLiteral(TARDOMIL_EXERCICIO_DE_CADA_TIPO);

QString LeTexto(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(arquivo.readAll());
}

void Escreve(const QString& caminho, const QString& texto) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(texto.toUtf8());
}

class Exercicios : public JanelaPrincipal {
protected:
    Exercicios() {
        EXPECT_TRUE(pasta.isValid());
        Janela().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Janela()));
    }

    TJanelaExercicios& Janela() { return janela.AbreExercicios(); }

    template <typename Tipo = QWidget>
    Tipo& NaJanela(const char* nome) {
        return Controle<Tipo>(Janela(), nome);
    }
    QString Texto(const char* rotulo) { return NaJanela<QLabel>(rotulo).text(); }
    TCampoExercicio& Campo() { return NaJanela<TCampoExercicio>("CampoExercicio"); }
    const TSessaoExercicio& Sessao() { return *Janela().Sessao(); }
    const TQuestaoPreparada& Questao(int32_t i) { return Sessao().Exercicio().Questao(i); }

    // The exercise of one question of each kind, in this mode, as a file of its own.
    QString ArquivoNoModo(const char* modo) {
        QString texto = LeTexto(ArquivoDeCadaTipo);
        texto.replace(QStringLiteral("\"pratica\""), QStringLiteral("\"%1\"").arg(QLatin1String(modo)));
        const QString caminho = pasta.filePath(QStringLiteral("exercicio.json"));
        Escreve(caminho, texto);
        return caminho;
    }

    // Opened as a user does: the button, then the file typed in the dialog.
    void AbrePeloDialogo(const QString& caminho) {
        usuario.NomesDeArquivo = {caminho};
        NaJanela<QPushButton>("BtnAbrirExercicio").click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return usuario.NomesDeArquivo.empty() && Janela().Sessao(); }, 10000));
    }

    // The right answer, as the grading tells it: the pick the record holds, the value
    // of its node, the one choice or the one match's end that grades right.
    TResposta Certa(int32_t i) {
        const TQuestaoPreparada& questao = Questao(i);
        const TQuestao& q = questao.Questao;
        const auto certa = [&](const TResposta& r) { return Sessao().Exercicio().Corrige(i, r).Certa; };
        if (q.Tipo == TipoQuestao::ProximaEscolha || q.Tipo == TipoQuestao::Valor) {
            const TNohRegistrado& noh = Sessao().Registro().Buscas()[static_cast<size_t>(q.Busca)]
                                            .Busca.Escolhas[static_cast<size_t>(q.Escolha)]
                                            .Noh;
            if (q.Tipo == TipoQuestao::ProximaEscolha) return TRespostaNoh{noh.Celula, static_cast<int32_t>(noh.G)};
            return TRespostaValor{noh.F};
        }
        if (q.Tipo == TipoQuestao::ComoTermina) return TRespostaAlternativa{questao.AlternativaCerta};
        if (q.Tipo == TipoQuestao::Candidato) {
            for (const TAlternativa& alternativa : questao.Alternativas) {
                const TResposta r = TRespostaMovimento{*DestinoDoMovimentoDaPalavra(alternativa.Chave)};
                if (certa(r)) return r;
            }
        }
        for (int32_t ciclo = 0; ciclo <= 200; ++ciclo) {
            const TResposta r = TRespostaPartida{ciclo > 0, ciclo};
            if (certa(r)) return r;
        }
        ADD_FAILURE() << "no right answer to question " << i;
        return {};
    }

    // The field's layer moved with Page Up and Page Down, as a user does.
    void VaiParaACamada(int32_t t) {
        auto& camada = NaJanela<QSlider>("SliderCamada");
        for (int passos = 0; camada.value() != t && passos < 500; ++passos)
            QTest::keyClick(&Campo(), camada.value() < t ? Qt::Key_PageUp : Qt::Key_PageDown);
        ASSERT_EQ(camada.value(), t);
        EXPECT_EQ(Texto("RotuloCamada"), QStringLiteral("Camada t = %1").arg(t));
    }

    void ClicaNoNoh(const TRespostaNoh& noh) {
        VaiParaACamada(noh.T);
        QTest::mouseClick(&Campo(), Qt::LeftButton, {}, Campo().Retangulo(noh.Celula.X, noh.Celula.Y).center());
    }

    // The frame led from where it stands to the cell with the arrows, then Enter.
    void TeclaONoh(const TRespostaNoh& noh) {
        VaiParaACamada(noh.T);
        const TEstado de = Campo().Quadro();
        for (int32_t x = de.X; x != noh.Celula.X; x += x < noh.Celula.X ? 1 : -1)
            QTest::keyClick(&Campo(), x < noh.Celula.X ? Qt::Key_Right : Qt::Key_Left);
        for (int32_t y = de.Y; y != noh.Celula.Y; y += y < noh.Celula.Y ? 1 : -1)
            QTest::keyClick(&Campo(), y < noh.Celula.Y ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(Campo().Quadro(), noh.Celula);
        QTest::keyClick(&Campo(), Qt::Key_Return);
    }

    QPushButton& BotaoVisivel(const char* nome) {
        for (QPushButton* botao : Janela().findChildren<QPushButton*>(QString::fromLatin1(nome)))
            if (botao->isVisible()) return *botao;
        throw std::runtime_error(std::string("nenhum botão visível: ") + nome);
    }

    // Answers the current question through its controls, as a learner would.
    void Responde(const TResposta& resposta) {
        // The controls of the question just shown appear once the event loop runs.
        QApplication::processEvents();
        const TQuestaoPreparada& questao = Questao(Sessao().Atual());
        if (const auto* noh = std::get_if<TRespostaNoh>(&resposta)) return ClicaNoNoh(*noh);
        if (const auto* valor = std::get_if<TRespostaValor>(&resposta)) {
            auto& campo = NaJanela<QLineEdit>("CampoValor");
            QTest::keyClicks(&campo, QString::number(valor->Valor, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
            QTest::keyClick(&campo, Qt::Key_Return);
            return;
        }
        if (const auto* movimento = std::get_if<TRespostaMovimento>(&resposta)) {
            for (size_t k = 0; k < questao.Alternativas.size(); ++k)
                if (questao.Alternativas[k].Chave == PalavraDoDestinoDoMovimento(movimento->Destino))
                    return BotaoVisivel(QStringLiteral("BtnAlternativa%1").arg(k + 1).toLatin1().constData()).click();
            ADD_FAILURE() << "no such choice";
            return;
        }
        if (const auto* alternativa = std::get_if<TRespostaAlternativa>(&resposta)) {
            // Its key, 1 to 9.
            QTest::keyClick(&Janela(), static_cast<Qt::Key>(Qt::Key_1 + alternativa->Indice));
            return;
        }
        const auto& partida = std::get<TRespostaPartida>(resposta);
        if (partida.Gol) {
            NaJanela<QSpinBox>("CampoCiclo").setValue(partida.Ciclo);
            NaJanela<QRadioButton>("OpcaoGol").click();
        } else {
            NaJanela<QRadioButton>("OpcaoSemGol").click();
        }
        BotaoVisivel("BtnResponder").click();
    }

    // A node, value, fate, sentence or end that grades wrong.
    TResposta Errada(int32_t i) {
        const TResposta certa = Certa(i);
        TResposta errada;
        if (const auto* noh = std::get_if<TRespostaNoh>(&certa)) errada = TRespostaNoh{{0, 0}, noh->T};
        if (const auto* valor = std::get_if<TRespostaValor>(&certa)) errada = TRespostaValor{valor->Valor + 1};
        if (const auto* movimento = std::get_if<TRespostaMovimento>(&certa))
            errada = TRespostaMovimento{movimento->Destino == DestinoDoMovimento::Mantido ? DestinoDoMovimento::Repetido
                                                                                       : DestinoDoMovimento::Mantido};
        if (const auto* alternativa = std::get_if<TRespostaAlternativa>(&certa))
            errada = TRespostaAlternativa{alternativa->Indice == 0 ? 1 : 0};
        if (const auto* partida = std::get_if<TRespostaPartida>(&certa))
            errada = partida->Gol ? TResposta(TRespostaPartida{false, 0}) : TResposta(TRespostaPartida{true, 1});
        EXPECT_FALSE(Sessao().Exercicio().Corrige(i, errada).Certa) << "question " << i;
        return errada;
    }

    // Saved through the dialog; the file's text.
    QString GravaResultado(const QString& nome) {
        const QString caminho = pasta.filePath(nome);
        usuario.NomesDeArquivo = {caminho};
        NaJanela<QPushButton>("BtnGravarResultado").click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return usuario.NomesDeArquivo.empty(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&caminho] { return QFile::exists(caminho); }, 10000));
        return LeTexto(caminho);
    }

    QTemporaryDir pasta;
};

TEST_F(Exercicios, OMenuDoCampoAbreAJanela) {
    Janela().close();
    QContextMenuEvent clique(QContextMenuEvent::Mouse, {20, 20}, janela.Campo().mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&janela.Campo(), &clique);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 3; ++i) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return janela.AbreExercicios().isVisible(); }, 2000));
    EXPECT_EQ(Janela().windowTitle(), "Exercícios");
    EXPECT_EQ(janela.size(), QSize(756, 488)) << "the main window stays as it was";
}

// Each question answered right with the mouse, a click or the keys, then wrong; the
// grading told at once with its marks, the score so far, Enter to go on; at the end the
// result file that tardomil-sim grades to the same score.
TEST_F(Exercicios, NaPraticaCadaRespostaECorrigidaNaHoraEOResultadoSeCorrigeDeNovo) {
    const QString exercicio = ArquivoNoModo("pratica");
    AbrePeloDialogo(exercicio);
    ASSERT_EQ(Sessao().NumQuestoes(), 5);
    EXPECT_EQ(usuario.DialogosDeArquivo.back().filtros, QStringList({"Exercício (*.json)"}));
    EXPECT_TRUE(Texto("TituloDoExercicio").startsWith("Uma questão de cada tipo — Prática"));
    QTest::keyClicks(&NaJanela<QLineEdit>("CampoNome"), "Ana");
    QTest::keyClick(&NaJanela<QLineEdit>("CampoNome"), Qt::Key_Tab);

    const std::vector<bool> acerta = {true, false, true, false, true};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Sessao().Atual(), i);
        EXPECT_EQ(Texto("Cabecalho"), QStringLiteral("Questão %1 de 5").arg(i + 1));
        EXPECT_EQ(Texto("Enunciado").toStdString(), Questao(i).Enunciado);
        EXPECT_TRUE(Texto("Veredito").isEmpty());
        Responde(acerta[static_cast<size_t>(i)] ? Certa(i) : Errada(i));
        ASSERT_TRUE(Sessao().Respondida(i)) << NaJanela<QLabel>("RecusaDaResposta").text().toStdString();
        const TCorrecao* correcao = Sessao().Correcao(i);
        ASSERT_NE(correcao, nullptr);
        EXPECT_EQ(correcao->Certa, acerta[static_cast<size_t>(i)]);
        EXPECT_EQ(Texto("Veredito").toStdString(), correcao->Frase);
        EXPECT_TRUE(Texto("Veredito").startsWith(correcao->Certa ? "Certo" : "Errado"));
        EXPECT_EQ(Texto("Placar").toStdString(), Sessao().TextoDoPlacar());
        // The marks of the grading and their legend.
        QStringList legenda;
        std::vector<TipoMarca> tipos;
        for (const TMarcaCampo& marca : correcao->Vista.Marcas)
            if (std::find(tipos.begin(), tipos.end(), marca.Tipo) == tipos.end()) tipos.push_back(marca.Tipo);
        std::sort(tipos.begin(), tipos.end());
        for (const TipoMarca tipo : tipos) legenda << QString::fromUtf8(LegendaDaMarca(tipo));
        EXPECT_EQ(NaJanela<TLegendaDasMarcas>("LegendaDasMarcas").Textos(), legenda);
        EXPECT_FALSE(Campo().AceitandoNoh());
        // A second answer is not taken; Enter goes on.
        QTest::keyClick(&Janela(), Qt::Key_Return);
    }
    ASSERT_TRUE(Sessao().Terminada());
    EXPECT_EQ(Texto("Cabecalho"), "3 de 5 certas");
    auto& lista = NaJanela<QListWidget>("ListaDeRespostas");
    ASSERT_EQ(lista.count(), 5);
    lista.setCurrentRow(1);
    EXPECT_EQ(Texto("Veredito").toStdString(), Sessao().Correcao(1)->Frase);
    EXPECT_EQ(Texto("Enunciado").toStdString(), Questao(1).Enunciado);

    // Not over the exercise itself.
    const QString antes = LeTexto(exercicio);
    GravaResultado(QStringLiteral("exercicio.json"));
    EXPECT_EQ(LeTexto(exercicio), antes);
    EXPECT_TRUE(Texto("Aviso").contains("arquivo do exercício"));

    const QString resultado = GravaResultado(QStringLiteral("ana.json"));
    ASSERT_FALSE(resultado.isEmpty());
    EXPECT_EQ(resultado.toStdString(), Sessao().ResultadoJson());
    EXPECT_EQ(NaJanela<QLineEdit>("LinhaCsv").text().toStdString(), Sessao().LinhaCsv());
    EXPECT_TRUE(NaJanela<QLineEdit>("LinhaCsv").text().startsWith("Ana,"));
    const TResultadoCorrigido corrigido =
        CorrigeResultado(Sessao().Exercicio(), "ana.json", resultado.toStdString());
    EXPECT_EQ(corrigido.Erro, "");
    EXPECT_EQ(corrigido.Certas(), 3);

    QProcess simulador;
    simulador.start(QStringLiteral(TARDOMIL_SIMULADOR),
                    {QStringLiteral("--corrigir"), exercicio, pasta.filePath(QStringLiteral("ana.json"))});
    ASSERT_TRUE(simulador.waitForFinished(60000));
    EXPECT_EQ(simulador.exitCode(), 0) << simulador.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(simulador.readAllStandardOutput()).contains("3 de 5 certas"));
}

TEST_F(Exercicios, SetasEEnterRespondemUmaProximaEscolha) {
    Janela().AbreArquivo(ArquivoNoModo("pratica"));
    ASSERT_NE(Janela().Sessao(), nullptr);
    ASSERT_TRUE(Campo().AceitandoNoh());
    EXPECT_EQ(Campo().Quadro(), Sessao().Registro().Buscas()[0].Cena.Robo) << "the frame starts on the robot";
    Campo().setFocus();
    TeclaONoh(std::get<TRespostaNoh>(Certa(0)));
    ASSERT_TRUE(Sessao().Respondida(0));
    EXPECT_TRUE(Sessao().Correcao(0)->Certa);
}

// A test keeps every answer to itself until the end, and then tells them all, those
// left unanswered too.
TEST_F(Exercicios, NaProvaNadaEDitoAntesDoFim) {
    Janela().AbreArquivo(ArquivoNoModo("prova"));
    ASSERT_NE(Janela().Sessao(), nullptr);
    EXPECT_TRUE(Texto("TituloDoExercicio").contains("Prova"));
    NaJanela<QLineEdit>("CampoNome").setText("Bruno");
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Responde(i % 2 == 0 ? Certa(i) : Errada(i));
        EXPECT_TRUE(Sessao().Respondida(i));
        EXPECT_EQ(Sessao().Correcao(i), nullptr);
        EXPECT_EQ(Sessao().Atual(), i + 1) << "on to the next question at once";
        EXPECT_TRUE(Texto("Veredito").isEmpty());
        EXPECT_FALSE(Texto("Placar").contains("certas"));
        EXPECT_TRUE(NaJanela<TLegendaDasMarcas>("LegendaDasMarcas").Textos().size() <= 1);
        EXPECT_FALSE(NaJanela<QPushButton>("BtnGravarResultado").isEnabled());
    }
    // The last one skipped.
    NaJanela<QPushButton>("BtnProxima").click();
    ASSERT_TRUE(Sessao().Terminada());
    EXPECT_EQ(Texto("Cabecalho"), "2 de 5 certas");
    auto& lista = NaJanela<QListWidget>("ListaDeRespostas");
    ASSERT_EQ(lista.count(), 5);
    EXPECT_TRUE(lista.item(0)->text().startsWith("1. Certo"));
    EXPECT_TRUE(lista.item(1)->text().startsWith("2. Errado"));
    EXPECT_TRUE(lista.item(4)->text().startsWith("5. Sem resposta"));
    QTest::keyClick(&lista, Qt::Key_Down);
    EXPECT_EQ(Texto("Veredito").toStdString(), Sessao().Correcao(1)->Frase);
    const QString resultado = GravaResultado(QStringLiteral("bruno.json"));
    EXPECT_EQ(CorrigeResultado(Sessao().Exercicio(), "bruno.json", resultado.toStdString()).Certas(), 2);
}

// What cannot be opened is told in the window, and the exercise open stays as it was.
TEST_F(Exercicios, OQueNaoAbreDizPorqueENadaSePerde) {
    Janela().AbreArquivo(ArquivoNoModo("pratica"));
    ASSERT_NE(Janela().Sessao(), nullptr);
    Responde(Certa(0));
    ASSERT_TRUE(Sessao().Respondida(0));

    const QString quebrado = pasta.filePath(QStringLiteral("quebrado.json"));
    Escreve(quebrado, QStringLiteral("{\"cena\": 3}"));
    const QString foraDeAlcance = pasta.filePath(QStringLiteral("busca99.json"));
    Escreve(foraDeAlcance, LeTexto(ArquivoDeCadaTipo).replace("\"busca\": 0, \"escolha\": 2}", "\"busca\": 99, \"escolha\": 2}"));
    struct TCaso {
        std::function<void()> abre;
        QString diz;
    };
    const std::vector<TCaso> casos = {
        {[&] { Janela().AbreArquivo(quebrado); }, "O exercício " + QDir::toNativeSeparators(quebrado) + " foi recusado: "},
        {[&] { Janela().AbreArquivo(foraDeAlcance); }, "busca 99 fora do intervalo"},
        {[&] { Janela().AbreArquivo(pasta.filePath("nenhum.json")); }, "Cannot open file "},
        {[&] { Janela().AbreLink("https://exemplo.org/tardomil/?exercicio=%%%"); }, "malformado"},
        {[&] { Janela().AbreLink("?cena=2"); }, "exercicio="},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.diz.toStdString());
        NaJanela<QLabel>("Aviso").clear();
        caso.abre();
        // A file that reads asks first whether to leave the answers; the user agrees.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Texto("Aviso").contains(caso.diz); }, 5000))
            << Texto("Aviso").toStdString();
        EXPECT_TRUE(NaJanela<QLabel>("Aviso").isVisible());
        EXPECT_TRUE(Sessao().Respondida(0)) << "the answers stay";
    }
    // A name the result cannot keep.
    NaJanela<QLineEdit>("CampoNome").setText("   ");
    NaJanela<QPushButton>("BtnGravarResultado").click();
    EXPECT_TRUE(Texto("Aviso").startsWith("Esse nome não pode ser usado: "));
    EXPECT_TRUE(usuario.DialogosDeArquivo.empty()) << "no dialog without a name";

    // A result that cannot be written says so, and keeps the answers for another place.
    NaJanela<QLineEdit>("CampoNome").setText("Ana");
    Janela().GravaResultado(pasta.filePath("nenhuma/pasta/ana.json"));
    EXPECT_TRUE(Texto("Aviso").contains("Cannot create file")) << Texto("Aviso").toStdString();
    EXPECT_TRUE(Sessao().Respondida(0));

    // Another exercise over answers not saved asks first; "Cancelar" keeps them.
    usuario.AoVerJanelaModal = [](QWidget& modal) {
        if (auto* caixa = qobject_cast<QMessageBox*>(&modal))
            for (QAbstractButton* botao : caixa->buttons())
                if (botao->text() == "Cancelar") botao->click();
    };
    Janela().AbreArquivo(ArquivoDeCadaTipo);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !usuario.Mensagens.empty() || !QApplication::activeModalWidget(); }, 2000));
    QTest::qWait(50);
    EXPECT_TRUE(Sessao().Respondida(0));
}

TEST_F(Exercicios, UmLinkAbreOExercicio) {
    auto lido = LeExercicio(LeTexto(ArquivoDeCadaTipo).toStdString());
    ASSERT_TRUE(std::holds_alternative<TExercicio>(lido));
    const TLinkEscrito link = EscreveLinkDoExercicio("https://exemplo.org/tardomil/", std::get<TExercicio>(lido));
    ASSERT_EQ(link.Erro, "");
    NaJanela<QPushButton>("BtnColarLink").click();
    auto& campo = NaJanela<QLineEdit>("CampoLink");
    EXPECT_TRUE(campo.isVisible());
    campo.setText(QString::fromStdString(link.Endereco));
    QTest::keyClick(&campo, Qt::Key_Return);
    ASSERT_NE(Janela().Sessao(), nullptr) << Texto("Aviso").toStdString();
    EXPECT_EQ(Sessao().NumQuestoes(), 5);
    EXPECT_FALSE(campo.isVisible());
}

// "Criar exercício" on the search the inspector shows, from its pick; refused, with the
// reason, when the match does not replay.
TEST_F(Exercicios, CriarExercicioNoInspetor) {
    Acelera();
    Prepara(QString("0\n2 7\n10 7\n0 0\n20 5 5"), "3");
    Clica("BStart");
    janela.AbreInspetor();
    TInspetorBusca& inspetor = *janela.Inspetor();
    inspetor.Modelo().EscolheBusca(0);
    inspetor.Modelo().EscolhePasso(2);
    Controle<QPushButton>(inspetor, "BtnCriarExercicio").click();
    ASSERT_NE(Janela().Sessao(), nullptr) << Texto("Aviso").toStdString();
    EXPECT_EQ(Sessao().Questao().Questao, TQuestao::ProximaEscolha(0, 3));
    EXPECT_EQ(Sessao().Exercicio().Exercicio().Cena, std::vector<std::string>({"0", "2 7", "10 7", "0 0", "20 5 5"}));

    // Saved, it reads back as the same exercise.
    usuario.NomesDeArquivo = {pasta.filePath("criado.json")};
    NaJanela<QPushButton>("BtnGravarExercicio").click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return usuario.NomesDeArquivo.empty(); }, 10000));
    // Written beside its name and renamed over it once whole: there, it is complete.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(pasta.filePath("criado.json")); }, 10000));
    auto relido = LeExercicio(LeTexto(pasta.filePath("criado.json")).toStdString());
    ASSERT_TRUE(std::holds_alternative<TExercicio>(relido));
    EXPECT_EQ(HashDoExercicio(std::get<TExercicio>(relido)), Sessao().Exercicio().Hash());

    // Random opponents follow the clock, which the seed does not repeat.
    Janela().close();
    Prepara(QString("2\n3 7\n12 7\n0 0\n20 5 5\n8 5 0 0\n8 9 0 0"), "3");
    Ctrl<QCheckBox>("CBAdversario").setChecked(true);
    Clica("BStart");
    inspetor.Modelo().EscolheBusca(inspetor.Modelo().NumBuscas() - 1);
    usuario.Mensagens.clear();
    Controle<QPushButton>(inspetor, "BtnCriarExercicio").click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !usuario.Mensagens.empty(); }, 5000));
    EXPECT_TRUE(usuario.Mensagens.front().texto.contains("não se repete")) << usuario.Mensagens.front().texto.toStdString();
}

}  // namespace
