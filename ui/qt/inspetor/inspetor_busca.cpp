// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/inspetor_busca.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "inspecao/textos.h"
#include "relatos/imagem_inspetor.h"
#include "ui/qt/comum/ajustes.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/pecas.h"
#include "ui/qt/inspetor/botao_de_imagem.h"
#include "ui/qt/inspetor/campo_inspetor.h"
#include "ui/qt/inspetor/comparar_planejadores.h"
#include "ui/qt/inspetor/frase_fixa.h"
#include "ui/qt/inspetor/grafico_escolhas.h"
#include "ui/qt/inspetor/legenda_inspetor.h"
#include "ui/qt/inspetor/sinais_registro.h"
#include "ui/qt/inspetor/tabela_de_textos.h"
#include "ui/qt/inspetor/teclas_reprodutor.h"
#include "ui/qt/planejamento/janela_planejamento.h"

namespace tardomil {

namespace {

// Builds the search inspector's window and keeps it in step with modelo_, which holds the chosen
// search, pick and layer. User actions are handed to Faz as functions on the model; Mostra then
// takes the changes the model has gathered and refreshes the parts they name. Values written back
// into the widgets are shielded by signal blockers or by mostrandoBusca_, so that showing a state
// is not taken for a new choice. Fixed texts are set by functions registered through Traduz, which
// changeEvent has applied again in a new language. While the window is hidden, changes in the
// record are only noted and are caught up with on the next show.
const QColor SemRota(Qt::darkRed);

// The side columns' widths, in pixels: at least, and as a part of the window's width
// when the field keeps the room its player needs.
constexpr int LarguraDasBuscas = 230;
constexpr int LarguraDasListas = 240;
constexpr double ParteDasBuscas = 0.25;
constexpr double ParteDasListas = 0.2;

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

QString Celula(const TEstado& celula) { return QStringLiteral("(%1, %2)").arg(celula.X).arg(celula.Y); }

QString Numero(double valor) { return Texto(TextoDoNumero(valor)); }

// Sets up a read-only table in which one whole row is selected at a time. Columns are as wide as
// their contents and texts are never elided, so a narrow table scrolls sideways, by pixels,
// instead of cutting them.
QTableView* Tabela(const char* nome, TTabelaDeTextos* modelo) {
    auto* tabela = new QTableView;
    tabela->setObjectName(QString::fromLatin1(nome));
    tabela->setModel(modelo);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabela->setTextElideMode(Qt::ElideNone);
    tabela->verticalHeader()->setVisible(false);
    tabela->verticalHeader()->setDefaultSectionSize(tabela->fontMetrics().lineSpacing() + 6);
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setStretchLastSection(true);
    // Keeps the header and three rows visible, however far the splitter squeezes the table.
    tabela->setMinimumHeight(tabela->horizontalHeader()->sizeHint().height() +
                             3 * (tabela->fontMetrics().lineSpacing() + 6));
    return tabela;
}

// A table whose last column wraps its text in as many lines as it needs.
QTableView* TabelaQueQuebra(const char* nome, TTabelaDeTextos* modelo) {
    QTableView* tabela = Tabela(nome, modelo);
    tabela->setWordWrap(true);
    // With no sideways scrolling, the last column has to fit in what the others leave, which is
    // what makes it wrap.
    tabela->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabela->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Read once, here, so the model must already have all its columns when the table is made.
    const int ultima = modelo->columnCount() - 1;
    tabela->horizontalHeader()->setSectionResizeMode(ultima, QHeaderView::Stretch);
    // The height of a row depends on how the last column wraps, so the rows are measured again
    // when that column changes width. The other columns do not wrap to a new width and are
    // skipped.
    QObject::connect(tabela->horizontalHeader(), &QHeaderView::sectionResized, tabela, [tabela, ultima](int coluna) {
        if (coluna == ultima) tabela->resizeRowsToContents();
    });
    return tabela;
}

// The layout makes the group the parent of the content, so callers may pass a widget without one.
QGroupBox* Grupo(QWidget* conteudo) {
    auto* grupo = new QGroupBox;
    auto* coluna = new QVBoxLayout(grupo);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->addWidget(conteudo);
    return grupo;
}

QHBoxLayout* Fila(QVBoxLayout* coluna) {
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    coluna->addLayout(fila);
    return fila;
}

// Wide enough for the widest of the texts it will show, so that it never moves its neighbours.
void LarguraParaTodos(QWidget& widget, const QStringList& textos, int folga) {
    // Needs all the texts of the current language, so it has to be called again whenever they are
    // translated.
    int largura = 0;
    for (const QString& texto : textos) largura = std::max(largura, widget.fontMetrics().horizontalAdvance(texto));
    widget.setFixedWidth(largura + folga);
}

QString RotuloDaVelocidade(int32_t velocidade) { return Texto(TReprodutor::RotuloDaVelocidade(velocidade)); }

}  // namespace

// The model reads the record behind sinais, so both must outlive this window. The planning window
// may be null, and then its button and its signal are left out. The columns are built first, the
// saved settings applied next and the signals connected last, so that no change arrives at widgets
// not yet made.
TInspetorBusca::TInspetorBusca(TSinaisDoRegistro& sinais, TJanelaPlanejamento* planejamento)
    : sinais_(sinais), planejamento_(planejamento), modelo_(sinais.Registro()) {
    setObjectName(QStringLiteral("InspetorBusca"));
    Traduz([this] { setWindowTitle(tr("Inspetor da Busca")); });
    setWindowFlag(Qt::Window);
    // Closing the main window still ends the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Fonte(13));
    // Made before the columns, because their builders register widgets with it through Vigia. The
    // function it gets answers whether the key meant anything to the model; the answer is carried
    // out of Faz in a captured variable.
    teclas_ = new TTeclasDoReprodutor(
        [this](std::string_view tecla, bool shift) {
            bool significa = false;
            Faz([&](TModeloInspetor& m) { significa = m.Tecla(tecla, shift); });
            return significa;
        },
        this);

    divisoes_ = new QSplitter(Qt::Horizontal);
    divisoes_->setObjectName(QStringLiteral("DivisoesInspetor"));
    divisoes_->setChildrenCollapsible(false);
    divisoes_->addWidget(CriaBuscas());
    divisoes_->addWidget(CriaCampoEReprodutor());
    divisoes_->addWidget(CriaListas());
    // Only the middle column stretches, so the field takes the width gained when the window grows.
    divisoes_->setStretchFactor(0, 0);
    divisoes_->setStretchFactor(1, 1);
    divisoes_->setStretchFactor(2, 0);
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(4, 4, 4, 4);
    tudo->addWidget(divisoes_);

    // Armed anew after each tick, so that a change of speed counts from the next pick on.
    reproducao_.setSingleShot(true);
    // The model advances first and may stop playing on that very step, so the timer is armed again
    // only after asking it. The interval is also read afresh each time.
    connect(&reproducao_, &QTimer::timeout, this, [this] {
        modelo_.Tique();
        Mostra();
        if (modelo_.Reprodutor().Reproduzindo()) reproducao_.start(modelo_.Reprodutor().Intervalo());
    });

    const TAjustes ajustes;
    modelo_.PoeVelocidade(ajustes.EscolhasPorSegundo(TReprodutor::VelocidadeInicial));
    // The initial size sets the window and the columns together, so it is used when either of the
    // two saved states cannot be restored. If the geometry fails, the splitter's state is not even
    // tried.
    if (!restoreGeometry(ajustes.GeometriaDoInspetor()) || !divisoes_->restoreState(ajustes.DivisoesDoInspetor()))
        PoeNoTamanhoInicial();

    connect(&sinais_, &TSinaisDoRegistro::Mudou, this, &TInspetorBusca::RegistroMudou);
    if (planejamento_) {
        modelo_.AcompanhaPlanejamento(&planejamento_->Escolha());
        connect(planejamento_, &TJanelaPlanejamento::Mudou, this,
                [this] { Faz([](TModeloInspetor& m) { m.PlanejamentoMudou(); }); });
    }
}

TInspetorBusca::~TInspetorBusca() = default;

void TInspetorBusca::Traduz(std::function<void()> poeTextos) { textos_.Poe(std::move(poeTextos)); }

// The first time: most of the screen, the field taking what the side columns leave.
void TInspetorBusca::PoeNoTamanhoInicial() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    // With no screen to measure, the window keeps the size Qt gives it.
    if (!tela) return;
    const QRect livre = tela->availableGeometry();
    resize(livre.size() * 0.9);
    move(livre.center() - rect().center());
    // The lists take a fifth of the width, but no less than their minimum: 345 in a window of
    // 1728, 240 in one of 1152.
    const int listas = std::max(LarguraDasListas, static_cast<int>(width() * ParteDasListas));
    // Index 1 is the middle column, by the order in which the constructor added them.
    const int campo = divisoes_->widget(1)->minimumSizeHint().width();
    // The searches want a quarter of the width but yield to the field. With a field needing 700, a
    // window of 1728 gives them the full 432. One of 1152 wants 288 and has only 1152 - 240 - 700
    // - 20 = 192 free, so they get their minimum of 230. Raising the upper bound to that minimum
    // keeps the clamp's bounds in order.
    const int buscas = std::clamp(static_cast<int>(width() * ParteDasBuscas), LarguraDasBuscas,
                                  std::max(LarguraDasBuscas, width() - listas - campo - 20));
    divisoes_->setSizes({buscas, width() - buscas - listas, listas});
}

QWidget* TInspetorBusca::CriaBuscas() {
    // The headers stay empty until the function below names them. MostraBuscas fills the rows with
    // five texts in this same order.
    ciclos_ = new TTabelaDeTextos(QStringList(5), this);
    Traduz([this] {
        ciclos_->PoeCabecalhos(
            {tr("Ciclo"), tr("Nós\nescolhidos"), tr("Desfecho"), tr("Robô"), tr("Lista aberta\nno fim")});
    });
    tabela_ = Tabela("TabelaCiclos", ciclos_);
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        // Three cases are not a user's choice: the window is changing the table itself, the
        // selection was cleared and there is no row, or the row is already the model's search.
        if (mostrandoBusca_ || !atual.isValid() || atual.row() == modelo_.BuscaEscolhida()) return;
        Faz([busca = atual.row()](TModeloInspetor& m) { m.EscolheBusca(busca); });
    });
    explicacaoDaTabela_ = new TFraseFixa("ExplicacaoDaTabela", 5);
    planejador_ = new TFraseFixa("PlanejadorDaPartida", 2);
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(planejador_);
    coluna->addWidget(tabela_, 1);
    coluna->addWidget(explicacaoDaTabela_);

    // Gets its parent when it is added to the splitter below. It reads the same model as the
    // window, so the two cannot disagree about a search.
    grafico_ = new TGraficoEscolhas(modelo_, nullptr);
    grafico_->AoEscolher = [this](int32_t busca) { Faz([busca](TModeloInspetor& m) { m.EscolheBusca(busca); }); };
    auto* divisao = new QSplitter(Qt::Vertical);
    divisao->setChildrenCollapsible(false);
    QGroupBox* buscas = Grupo(painel);
    Traduz([buscas] { buscas->setTitle(tr("Buscas da partida")); });
    divisao->addWidget(buscas);
    divisao->addWidget(grafico_);
    // A little under the width given at first, so the user can still narrow the column.
    divisao->setMinimumWidth(LarguraDasBuscas - 60);
    return divisao;
}

QWidget* TInspetorBusca::CriaCampoEReprodutor() {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(2, 0, 2, 0);
    coluna->setSpacing(4);

    QHBoxLayout* opcoes = Fila(coluna);
    calor_ = new QCheckBox;
    calor_->setObjectName(QStringLiteral("CBCalor"));
    rotaFinal_ = new QCheckBox;
    rotaFinal_->setObjectName(QStringLiteral("CBRotaFinal"));
    Traduz([this] {
        calor_->setText(tr("Calor: escolhas em cada célula (qualquer t)"));
        rotaFinal_->setText(tr("Mostrar rota final"));
        rotaFinal_->setToolTip(tr("Sem esta opção, a rota só aparece na última escolha."));
    });
    opcoes->addWidget(calor_);
    opcoes->addWidget(rotaFinal_);
    opcoes->addStretch(1);
    // The image is made from the model and the check box as they are when the function is called,
    // not as they were when the button was built.
    opcoes->addWidget(new TBotaoDeImagem(*this, "BtnSalvarImagemDoInspetor",
                                         [this] { return SvgDoInspetor(modelo_, calor_->isChecked()); }));

    campo_ = new TCampoInspetor(modelo_, painel);
    campo_->AoApontar = [this](int32_t x, int32_t y) { Faz([x, y](TModeloInspetor& m) { m.ApontaCelula(x, y); }); };
    teclas_->Vigia(*campo_, true);
    // Heat is a setting of the field alone and does not pass through the model, which is why the
    // saved image needs the check box's state as a separate argument.
    connect(calor_, &QCheckBox::toggled, campo_, &TCampoInspetor::MostraCalor);
    connect(rotaFinal_, &QCheckBox::toggled, this,
            [this](bool mostra) { Faz([mostra](TModeloInspetor& m) { m.MostraRotaFinal(mostra); }); });
    coluna->addWidget(campo_, 1);

    celula_ = new TFraseFixa("RotuloCelula", 3);
    coluna->addWidget(celula_);

    QHBoxLayout* filaTempo = Fila(coluna);
    rotuloTempo_ = new QLabel;
    rotuloTempo_->setObjectName(QStringLiteral("RotuloTempo"));
    // Fixed at the width of a four-digit layer, so the slider beside it does not shift when t goes
    // from 9 to 10 or from 99 to 100.
    LarguraParaTodos(*rotuloTempo_, {QStringLiteral("t = 8888")}, 4);
    filaTempo->addWidget(rotuloTempo_);
    tempo_ = new QSlider(Qt::Horizontal);
    tempo_->setObjectName(QStringLiteral("SliderTempo"));
    Traduz([this] { tempo_->setToolTip(tr("Camada de tempo t: adversários previstos em t e nós com G = t (↑ ↓)")); });
    // The slider also emits this when the program sets its value or range, so MostraBusca and
    // MostraCamada block its signals while they do so.
    connect(tempo_, &QSlider::valueChanged, this,
            [this](int t) { Faz([t](TModeloInspetor& m) { m.EscolheTempo(t); }); });
    filaTempo->addWidget(tempo_, 1);
    fixaCamada_ = new QCheckBox;
    fixaCamada_->setObjectName(QStringLiteral("CBFixarCamada"));
    Traduz([this] {
        fixaCamada_->setText(tr("Fixar camada"));
        fixaCamada_->setToolTip(tr("A camada t fica onde você a pôs enquanto as escolhas mudam."));
    });
    connect(fixaCamada_, &QCheckBox::toggled, this,
            [this](bool fixa) { Faz([fixa](TModeloInspetor& m) { m.FixaCamada(fixa); }); });
    filaTempo->addWidget(fixaCamada_);

    resumo_ = new TFraseFixa("ResumoCamada", 1);
    coluna->addWidget(resumo_);
    coluna->addWidget(CriaReprodutor());
    return painel;
}

// Four rows that fit the narrowest column: stepping, the slider of picks, the jumps,
// and the speed.
QWidget* TInspetorBusca::CriaReprodutor() {
    auto* grupo = new QGroupBox;
    Traduz([grupo] { grupo->setTitle(tr("Escolhas da busca, uma a uma (contadas a partir de 0)")); });
    auto* coluna = new QVBoxLayout(grupo);
    coluna->setContentsMargins(6, 4, 6, 4);
    coluna->setSpacing(4);
    explicacao_ = new TFraseFixa("ExplicacaoDaBusca", 2);
    QFont negrito = explicacao_->font();
    negrito.setBold(true);
    explicacao_->setFont(negrito);
    coluna->addWidget(explicacao_);

    // Steps, slider and jumps share one parent so that MostraBusca can disable them together when
    // the search has no picks. The speed is outside it and can be set at any time.
    botoes_ = new QWidget;
    auto* filas = new QVBoxLayout(botoes_);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(4);
    // Wires a button to one command of the player and lets the player's keys be watched on it too,
    // then returns the button so that the calls can be nested.
    auto comando = [this](QPushButton* botao, ComandoDoReprodutor c) {
        connect(botao, &QPushButton::clicked, this, [this, c] { Executa(c); });
        teclas_->Vigia(*botao);
        return botao;
    };
    using enum ComandoDoReprodutor;
    QHBoxLayout* passos = Fila(filas);
    QPushButton* primeira = comando(Botao(passos, "BtnPrimeira"), Primeira);
    QPushButton* anterior = comando(Botao(passos, "BtnAnterior"), Anterior);
    reproduzir_ = comando(Botao(passos, "BtnReproduzir"), Reproduz);
    QPushButton* proxima = comando(Botao(passos, "BtnProxima"), Proxima);
    QPushButton* ultima = comando(Botao(passos, "BtnUltima"), Ultima);
    // The function is kept and run again after this method has returned, so the button pointers
    // must be captured by copy.
    Traduz([=, this] {
        primeira->setText(tr("« Primeira"));
        primeira->setToolTip(tr("Home"));
        anterior->setText(tr("‹ Anterior"));
        anterior->setToolTip(QStringLiteral("←"));
        // Asks the model instead of assuming a stopped player, so a change of language while it
        // plays still shows the text for pausing.
        reproduzir_->setText(TextoDeReproduzir());
        reproduzir_->setToolTip(tr("Espaço"));
        // Measured over both of the button's texts, so the buttons to its right stay put when
        // playing starts or stops.
        LarguraParaTodos(*reproduzir_, {tr("Reproduzir"), tr("Pausar")}, 24);
        proxima->setText(tr("Próxima ›"));
        proxima->setToolTip(QStringLiteral("→"));
        ultima->setText(tr("Última »"));
        ultima->setToolTip(tr("End"));
    });
    passos->addStretch(1);

    escolha_ = new QSlider(Qt::Horizontal);
    escolha_->setObjectName(QStringLiteral("SliderEscolha"));
    Traduz([this] { escolha_->setToolTip(tr("Qualquer escolha da busca")); });
    connect(escolha_, &QSlider::valueChanged, this,
            [this](int escolha) { Faz([escolha](TModeloInspetor& m) { m.EscolhePasso(escolha); }); });
    teclas_->Vigia(*escolha_);
    filas->addWidget(escolha_);

    QHBoxLayout* saltos = Fila(filas);
    QPushButton* proximaRecusa = comando(Botao(saltos, "BtnProximaRecusa"), ProximaRecusa);
    QPushButton* proximaCamada = comando(Botao(saltos, "BtnProximaCamada"), ProximaCamada);
    QPushButton* pai = comando(Botao(saltos, "BtnPai"), Pai);
    QPushButton* comparar = Botao(saltos, "BtnComparar");
    QPushButton* criar = Botao(saltos, "BtnCriarExercicio");
    Traduz([=] {
        proximaRecusa->setText(tr("Próxima recusa"));
        proximaRecusa->setToolTip(tr("A próxima escolha com um candidato recusado"));
        proximaCamada->setText(tr("Próxima camada"));
        proximaCamada->setToolTip(tr("A próxima escolha que chega a um t ainda não alcançado"));
        pai->setText(tr("Pai"));
        pai->setToolTip(tr("A escolha que gerou o nó atual"));
        comparar->setText(tr("Comparar"));
        comparar->setToolTip(tr("A mesma cena buscada por cada planejador, lado a lado"));
        criar->setText(tr("Criar exercício"));
        criar->setToolTip(tr("Um exercício sobre esta busca, a partir desta escolha, na janela Exercícios"));
    });
    // The model may have no comparison to give, and then nothing opens. Otherwise the dialog takes
    // the result over by move and frees itself on closing. It is shown without blocking, so the
    // inspector goes on working and several comparisons can be open at once.
    connect(comparar, &QPushButton::clicked, this, [this] {
        std::optional<TComparacaoBusca> comparacao = modelo_.Comparacao();
        if (comparacao) (new TComparaPlanejadores(std::move(*comparacao), this))->show();
    });
    // The search and the pick are read at the moment of the click, so the exercise starts from
    // what the window is then showing.
    connect(criar, &QPushButton::clicked, this,
            [this] { emit ExercicioPedido(modelo_.BuscaEscolhida(), modelo_.Reprodutor().Escolha()); });
    saltos->addStretch(1);
    coluna->addWidget(botoes_);
    coluna->addWidget(CriaVelocidade());

    rotuloEscolha_ = new TFraseFixa("RotuloEscolha", 2);
    coluna->addWidget(rotuloEscolha_);
    coluna->addWidget(CriaVerificacao());
    return grupo;
}

// The checker's finding the player stands at and its summary, with the jump to the
// next finding and the choice of the planner beside them.
QWidget* TInspetorBusca::CriaVerificacao() {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    QHBoxLayout* fila = Fila(coluna);
    proximoAchado_ = Botao(fila, "BtnProximoAchado");
    Traduz([this] {
        proximoAchado_->setText(tr("Próximo achado"));
        proximoAchado_->setToolTip(tr("Leva à escolha e à camada do próximo estado em que a heurística falha"));
    });
    connect(proximoAchado_, &QPushButton::clicked, this,
            [this] { Faz([](TModeloInspetor& m) { m.ProximoAchado(); }); });
    teclas_->Vigia(*proximoAchado_);
    achado_ = new TFraseFixa("FraseDoAchado", 2);
    fila->addWidget(achado_, 1);
    // With no planning window there is nothing for the button to open, so it is not made at all.
    if (planejamento_) {
        QPushButton* planejar = Botao(fila, "BtnPlanejamento");
        Traduz([planejar] {
            planejar->setText(tr("Planejamento…"));
            planejar->setToolTip(tr("Escolhe a heurística, o planejador e o desempate das partidas"));
        });
        connect(planejar, &QPushButton::clicked, planejamento_, &TJanelaPlanejamento::Abre);
    }
    resumoDaVerificacao_ = new TFraseFixa("ResumoDaVerificacao", 2);
    coluna->addWidget(resumoDaVerificacao_);
    return painel;
}

// The speed's slider between the names of its ends, with the speed it stands at.
QWidget* TInspetorBusca::CriaVelocidade() {
    auto* linha = new QWidget;
    auto* fila = new QHBoxLayout(linha);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    auto* nome = new QLabel;
    auto* minima = new QLabel;
    auto* maxima = new QLabel;
    fila->addWidget(nome);
    fila->addWidget(minima);
    velocidade_ = new QSlider(Qt::Horizontal);
    velocidade_->setObjectName(QStringLiteral("SliderVelocidade"));
    // The slider ends at AteOFim, not at VelocidadeMaxima, so running to the end is simply its
    // last position.
    velocidade_->setRange(TReprodutor::VelocidadeMinima, TReprodutor::AteOFim);
    velocidade_->setTickPosition(QSlider::TicksBelow);
    velocidade_->setTickInterval(5);
    velocidade_->setPageStep(5);
    velocidade_->setMinimumWidth(120);
    connect(velocidade_, &QSlider::valueChanged, this, [this](int velocidade) {
        Faz([velocidade](TModeloInspetor& m) { m.PoeVelocidade(velocidade); });
        // Stores the speed the model reports after the change, not the slider's raw value.
        // MostraReproducao blocks the slider's signals, so only a change made on the slider itself
        // is saved here.
        TAjustes().LembraEscolhasPorSegundo(modelo_.Reprodutor().Velocidade());
    });
    fila->addWidget(velocidade_, 1);
    fila->addWidget(maxima);
    rotuloVelocidade_ = new QLabel;
    rotuloVelocidade_->setObjectName(QStringLiteral("RotuloVelocidade"));
    rotuloVelocidade_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = rotuloVelocidade_->font();
    negrito.setBold(true);
    rotuloVelocidade_->setFont(negrito);
    Traduz([this, nome, minima, maxima] {
        nome->setText(tr("Velocidade:"));
        minima->setText(RotuloDaVelocidade(TReprodutor::VelocidadeMinima));
        maxima->setText(RotuloDaVelocidade(TReprodutor::AteOFim));
        // The label is sized for the two texts taken as its widest, so the slider keeps its length
        // while the speed changes.
        LarguraParaTodos(*rotuloVelocidade_,
                         {RotuloDaVelocidade(TReprodutor::VelocidadeMaxima), RotuloDaVelocidade(TReprodutor::AteOFim)},
                         8);
    });
    fila->addWidget(rotuloVelocidade_);
    return linha;
}

QWidget* TInspetorBusca::CriaListas() {
    // The number of columns is given now because TabelaQueQuebra looks up the last one when it
    // builds its table. The rows made in MostraEscolha and MostraBusca follow the order of the
    // headers below.
    abertos_ = new TTabelaDeTextos(QStringList(4), this);
    candidatos_ = new TTabelaDeTextos(QStringList(2), this);
    recusas_ = new TTabelaDeTextos(QStringList(3), this);
    Traduz([this] {
        abertos_->PoeCabecalhos({QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"), tr("Célula")});
        candidatos_->PoeCabecalhos({tr("Célula\nem t + 1"), tr("O que aconteceu")});
        recusas_->PoeCabecalhos({tr("Célula"), tr("Vezes"), tr("Motivo")});
    });
    auto* legenda = new QScrollArea;
    legenda->setObjectName(QStringLiteral("RolagemDaLegenda"));
    // The scroll area takes ownership of the legend. Since the legend is resized with the area and
    // sideways scrolling is off, it must fit the column's width and scrolls only up and down.
    legenda->setWidget(new TLegendaInspetor(nullptr));
    legenda->setWidgetResizable(true);
    legenda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legenda->setMinimumHeight(4 * fontMetrics().lineSpacing());

    auto* coluna = new QSplitter(Qt::Vertical);
    coluna->setObjectName(QStringLiteral("ColunaDasListas"));
    coluna->setChildrenCollapsible(false);
    // Groups are stacked in the order of these calls, and each is named so that it can be found by
    // its object name.
    auto adiciona = [coluna](const char* nome, QWidget* conteudo) {
        QGroupBox* grupo = Grupo(conteudo);
        grupo->setObjectName(QString::fromLatin1(nome));
        coluna->addWidget(grupo);
        return grupo;
    };
    QGroupBox* abertos = adiciona("GrupoAbertos", Tabela("TabelaAbertos", abertos_));
    QGroupBox* candidatos = adiciona("GrupoCandidatos", TabelaQueQuebra("TabelaCandidatos", candidatos_));
    QGroupBox* recusas = adiciona("GrupoRecusas", TabelaQueQuebra("TabelaRecusas", recusas_));
    QGroupBox* legendas = adiciona("GrupoLegenda", legenda);
    // Captures the four group pointers by copy, since the function outlives this call.
    Traduz([=] {
        abertos->setTitle(tr("Início da lista aberta antes da escolha"));
        candidatos->setTitle(tr("Candidatos da escolha atual"));
        recusas->setTitle(tr("Recusas da busca, por célula e motivo"));
        legendas->setTitle(tr("Legenda"));
    });
    coluna->setMinimumWidth(LarguraDasListas - 40);
    return coluna;
}

void TInspetorBusca::RegistroMudou() {
    // A hidden window does no work: however many changes come, one flag is left for showEvent,
    // which calls this method again and catches up in one go.
    if (!isVisible()) {
        pendente_ = true;
        return;
    }
    pendente_ = false;
    Faz([](TModeloInspetor& m) { m.RegistroMudou(); });
}

void TInspetorBusca::Executa(ComandoDoReprodutor comando) {
    Faz([comando](TModeloInspetor& m) { m.Executa(comando); });
}

void TInspetorBusca::Mostra() {
    // The order below matters. MostraBuscas must add the rows before MostraBusca selects one of
    // them, and MostraBusca must set the sliders' ranges before MostraEscolha and MostraCamada set
    // their values, because a slider cuts a value down to the range it has at that moment.
    const TMudancas mudancas = modelo_.TomaMudancas();
    if (mudancas.Buscas) MostraBuscas();
    if (mudancas.Busca) MostraBusca();
    if (mudancas.Escolha) MostraEscolha();
    if (mudancas.Camada) MostraCamada();
    // The layer's summary depends on the layer and on the marks, so either change refreshes it.
    if (mudancas.Camada || mudancas.Marcas) resumo_->PoeTexto(Texto(modelo_.ResumoDaCamada()));
    if (mudancas.Marcas) {
        campo_->Atualiza();
        MostraApontada();
    }
    if (mudancas.Reproducao) MostraReproducao();
}

// New rows at the end, and the last row shown again: its step, or the error that ended
// the match, may have come since.
void TInspetorBusca::MostraBuscas() {
    const TRegistroPartida& registro = sinais_.Registro();
    // The run counter tells a new match from more searches of the same one, even when both have
    // the same number of rows.
    const bool nova = registro.Execucoes() != execucaoMostrada_;
    // Keeps the flag's earlier value and puts it back at the end, so a call made while the flag is
    // already set does not clear it too soon.
    const bool guarda = std::exchange(mostrandoBusca_, true);
    if (nova) {
        execucaoMostrada_ = registro.Execucoes();
        ciclos_->Troca({});
    }
    // With 7 rows shown and 9 searches in the model, rows 6, 7 and 8 are written: one again and
    // two new. An empty table gives max(0, -1) = 0 and is filled from the start.
    const int primeira = std::max(0, ciclos_->rowCount() - 1);
    std::vector<TLinhaDeTextos> linhas;
    for (int32_t busca = primeira; busca < modelo_.NumBuscas(); ++busca) {
        const TLinhaDeCiclo linha = modelo_.Linha(busca);
        linhas.push_back({{Texto(linha.Ciclo), QString::number(linha.Escolhas), Texto(linha.Desfecho),
                           Texto(linha.Robo), QString::number(linha.Abertos)},
                          linha.Fim == FimDaBusca::Rota ? QColor() : SemRota,
                          Texto(linha.Explicacao)});
    }
    ciclos_->PoeDesde(primeira, std::move(linhas));
    mostrandoBusca_ = guarda;
    // The chart gets the same verdict on the run as the table, so both start over together.
    grafico_->Sincroniza(nova);
}

// The search's table row and bar, its sentence, its refusals, and how far its picks
// and layers go.
void TInspetorBusca::MostraBusca() {
    const int32_t busca = modelo_.BuscaEscolhida();
    {
        // Selecting a row emits currentRowChanged at once, and the handler set in CriaBuscas would
        // take it for the user's choice if this flag were not set.
        const bool guarda = std::exchange(mostrandoBusca_, true);
        // With no search chosen, or one whose row is not there yet, the selection is cleared
        // instead of keeping an old row marked.
        if (busca >= 0 && busca < ciclos_->rowCount()) {
            tabela_->selectionModel()->setCurrentIndex(ciclos_->index(busca, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            tabela_->scrollTo(ciclos_->index(busca, 0));
        } else {
            tabela_->selectionModel()->clear();
        }
        mostrandoBusca_ = guarda;
    }
    grafico_->Destaca(busca);

    const QString explicacao = Texto(modelo_.Explicacao());
    explicacao_->PoeTexto(explicacao);
    // The check for busca comes first, since a negative index must not reach Linha.
    explicacao_->PoeCor(busca >= 0 && modelo_.Linha(busca).Fim != FimDaBusca::Rota ? SemRota : QColor());
    explicacaoDaTabela_->PoeTexto(busca >= 0 ? explicacao : QString());
    std::vector<TLinhaDeTextos> recusas;
    for (const TRecusaVista& r : modelo_.Recusas())
        recusas.push_back({{Celula(r.Celula), QString::number(r.Vezes), Texto(r.Motivo)}, {}, {}});
    recusas_->Troca(std::move(recusas));

    planejador_->PoeTexto(Texto(modelo_.Planejador()));
    MostraVerificacao();

    const int32_t escolhas = modelo_.NumEscolhas();
    botoes_->setEnabled(escolhas > 0);
    // Narrowing a range can move the slider and emit valueChanged, which would come back as a
    // choice of pick. The same goes for the layers below. Both blockers hold until the method
    // returns.
    const QSignalBlocker bloqueioEscolha(escolha_);
    // Picks are counted from 0, so 12 of them give the range 0 to 11. With none, the range is 0 to
    // 0 and botoes_ is already disabled.
    escolha_->setRange(0, std::max(0, escolhas - 1));
    const QSignalBlocker bloqueioTempo(tempo_);
    tempo_->setRange(0, modelo_.Reprodutor().TempoMaximo());
}

void TInspetorBusca::MostraVerificacao() {
    const TVerificacaoDaBusca& verificacao = modelo_.Verificacao();
    // The button depends on there being places to jump to, while the colour of the sentence
    // depends on TemAchados; the two are asked separately.
    proximoAchado_->setEnabled(!verificacao.Lugares.empty());
    achado_->PoeTexto(Texto(modelo_.FraseDoAchado()));
    achado_->PoeCor(verificacao.TemAchados() ? SemRota : QColor());
    resumoDaVerificacao_->PoeTexto(Texto(verificacao.Resumo));
}

void TInspetorBusca::MostraEscolha() {
    const QSignalBlocker bloqueio(escolha_);
    // The player's pick can be negative when there is none, and the slider then rests at 0.
    escolha_->setValue(std::max(0, modelo_.Reprodutor().Escolha()));
    rotuloEscolha_->PoeTexto(modelo_.NumEscolhas() > 0 ? Texto(modelo_.DescricaoDaEscolha()) : QString());
    // Both lists are built whole and swapped in, since one step of the player can change any of
    // their rows.
    std::vector<TLinhaDeTextos> frente;
    for (const TNohRegistrado& noh : modelo_.FrenteDosAbertos())
        frente.push_back({{Numero(noh.F), QString::number(noh.G), Numero(noh.H), Celula(noh.Celula)}, {}, {}});
    abertos_->Troca(std::move(frente));
    std::vector<TLinhaDeTextos> candidatos;
    // Green marks a candidate that was kept, and the dark red of a failed search one that was not.
    for (const TCandidatoVisto& c : modelo_.Candidatos())
        candidatos.push_back({{Celula(c.Celula), Texto(c.Texto)}, c.Mantido ? QColor(Qt::darkGreen) : SemRota, {}});
    candidatos_->Troca(std::move(candidatos));
}

void TInspetorBusca::MostraCamada() {
    // Both widgets would report these values as the user's own: the slider as a choice of layer,
    // the check box as a request to fix it.
    const QSignalBlocker bloqueio(tempo_);
    tempo_->setValue(modelo_.Reprodutor().Tempo());
    rotuloTempo_->setText(QStringLiteral("t = %1").arg(modelo_.Reprodutor().Tempo()));
    const QSignalBlocker bloqueioFixa(fixaCamada_);
    fixaCamada_->setChecked(modelo_.Reprodutor().CamadaFixa());
}

// Used by the translation of the buttons and by MostraReproducao, so the button's text follows
// both the language and the state of the player.
QString TInspetorBusca::TextoDeReproduzir() const {
    return modelo_.Reprodutor().Reproduzindo() ? tr("Pausar") : tr("Reproduzir");
}

// The timer waits what the player says, from now.
void TInspetorBusca::MostraReproducao() {
    const TReprodutor& reprodutor = modelo_.Reprodutor();
    reproduzir_->setText(TextoDeReproduzir());
    {
        // Without the blocker, showing the speed would set it in the model again and write it to
        // the settings.
        const QSignalBlocker bloqueio(velocidade_);
        velocidade_->setValue(reprodutor.Velocidade());
    }
    rotuloVelocidade_->setText(Texto(reprodutor.RotuloDaVelocidade()));
    reproducao_.setInterval(reprodutor.Intervalo());
    // Calling start on a timer that is already running begins its wait again with the interval
    // just set, so a new speed does not have to sit out the old wait.
    if (reprodutor.Reproduzindo())
        reproducao_.start();
    else
        reproducao_.stop();
}

void TInspetorBusca::MostraApontada() { celula_->PoeTexto(Texto(modelo_.DescricaoDaApontada())); }

void TInspetorBusca::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // The window already counts as visible during this event, so RegistroMudou gets past its own
    // check and clears the flag.
    if (pendente_) RegistroMudou();
    // The player's keys work at once.
    if (std::exchange(primeiraVez_, false)) campo_->setFocus();
}

// The chart and the field draw the model's texts anew as they repaint; the table's rows
// are all shown again.
void TInspetorBusca::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    // The fixed texts are put again on each of these events, while the costlier work on the model
    // is done only when the language differs from the one it was last written in. Qt can send more
    // than one such event for a single change, as one translator is removed and another installed.
    textos_.PoeDeNovo();
    if (idiomaDoModelo_ == IdiomaAtual()) return;
    idiomaDoModelo_ = IdiomaAtual();
    modelo_.IdiomaMudou();
    // No longer equal to the record's count of runs, so MostraBuscas empties the table and writes
    // all the rows again, not just the last. The chart starts over with it.
    execucaoMostrada_ = -1;
    Mostra();
}

void TInspetorBusca::hideEvent(QHideEvent* evento) {
    // Pausing keeps the player from running on unseen. The sizes are saved here because closing
    // the window also hides it, so one place serves both.
    Executa(ComandoDoReprodutor::Pausa);
    TAjustes().LembraInspetor(saveGeometry(), divisoes_->saveState());
    QWidget::hideEvent(evento);
}

}  // namespace tardomil
