/*
 * Builds the search inspector's window and keeps its widgets in step with one model. A choice in
 * the table, the graph, a slider or a button, or a tick of the playback timer, goes to the model
 * first; Mostra then writes the model's state back to the widgets, with the signals of the table
 * and sliders blocked so that the refresh does not return as input. The match record calls
 * RegistroMudou, which adds the new searches and refreshes, or only notes the change while the
 * window is hidden, for showEvent to catch up. The record must outlive the window, whose
 * destructor clears the listener.
 */
#include "ui/qt/inspetor_busca.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/aplicacao.h"
#include "ui/qt/campo_inspetor.h"
#include "ui/qt/grafico_escolhas.h"
#include "ui/qt/legenda_inspetor.h"

namespace tardomil {

namespace {

// Between two picks in playback, in milliseconds: a little under 7 picks a second.
constexpr int MsPorEscolha = 150;

// The two names decide where the settings are stored, so changing either one loses the saved
// layout.
QSettings Configuracoes() { return QSettings(QStringLiteral("Tardomil"), QStringLiteral("Inspetor da Busca")); }

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

QString Celula(const TEstado& celula) { return QStringLiteral("(%1, %2)").arg(celula.X).arg(celula.Y); }

// Made without a parent; the group box it is put into takes ownership.
QTableWidget* Tabela(const char* nome, const QStringList& colunas) {
    auto* tabela = new QTableWidget(0, static_cast<int>(colunas.size()));
    tabela->setObjectName(QString::fromLatin1(nome));
    tabela->setHorizontalHeaderLabels(colunas);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->verticalHeader()->setVisible(false);
    tabela->verticalHeader()->setDefaultSectionSize(20);
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setStretchLastSection(true);
    return tabela;
}

// The row must exist already, so callers set the row count first. The table owns the items and
// deletes the one a new item replaces. The tooltip shows a text in full where its column is too
// narrow, and an invalid colour leaves the table's own.
void PoeLinha(QTableWidget* tabela, int linha, const QStringList& textos, const QColor& cor = QColor()) {
    for (int coluna = 0; coluna < textos.size(); ++coluna) {
        auto* item = new QTableWidgetItem(textos[coluna]);
        item->setToolTip(textos[coluna]);
        if (cor.isValid()) item->setForeground(cor);
        tabela->setItem(linha, coluna, item);
    }
}

QPushButton* Botao(QHBoxLayout* fila, const char* nome, const QString& texto) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(QString::fromLatin1(nome));
    fila->addWidget(botao);
    return botao;
}

QGroupBox* Grupo(const QString& titulo, QWidget* conteudo) {
    auto* grupo = new QGroupBox(titulo);
    (new QVBoxLayout(grupo))->addWidget(conteudo);
    return grupo;
}

}  // namespace

TInspetorBusca::TInspetorBusca(TRegistroPartida& registro) : registro_(registro), modelo_(registro) {
    setObjectName(QStringLiteral("InspetorBusca"));
    setWindowTitle(QStringLiteral("Inspetor da Busca"));
    setWindowFlag(Qt::Window);
    // Closing the main window still ends the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Fonte(13));

    divisoes_ = new QSplitter(Qt::Horizontal);
    divisoes_->setObjectName(QStringLiteral("DivisoesInspetor"));
    divisoes_->addWidget(CriaTabelaECiclos());
    divisoes_->addWidget(CriaCampoEReprodutor());
    divisoes_->addWidget(CriaListas());
    // Only the middle column, with the field, takes the extra width when the window grows.
    divisoes_->setStretchFactor(0, 0);
    divisoes_->setStretchFactor(1, 1);
    divisoes_->setStretchFactor(2, 0);
    (new QVBoxLayout(this))->addWidget(divisoes_);

    reproducao_.setInterval(MsPorEscolha);
    connect(&reproducao_, &QTimer::timeout, this, [this] {
        // The last pick has nothing after it, so the tick stops playback: with 10 picks, pick 9
        // gives 9 + 1 >= 10.
        if (modelo_.EscolhaAtual() + 1 >= modelo_.NumEscolhas())
            AlternaReproducao();
        else
            EscolhePasso(modelo_.EscolhaAtual() + 1);
    });

    const QSettings configuracoes = Configuracoes();
    // With nothing saved yet this fails and the initial size is used. The splitter's restoreState
    // below then fails too and leaves the widths set by PoeNoTamanhoInicial; it has to come after,
    // or those widths would replace the saved ones.
    if (!restoreGeometry(configuracoes.value(QStringLiteral("geometria")).toByteArray())) PoeNoTamanhoInicial();
    divisoes_->restoreState(configuracoes.value(QStringLiteral("divisoes")).toByteArray());

    // Connected last, as RegistroMudou uses the widgets and the model set up above.
    registro_.AoMudar = [this] { RegistroMudou(); };
}

// The listener captures this window, so a later change of the record would otherwise call into a
// destroyed object.
TInspetorBusca::~TInspetorBusca() { registro_.AoMudar = nullptr; }

// The first time: most of the screen, as the field grows with the window.
void TInspetorBusca::PoeNoTamanhoInicial() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect livre = tela->availableGeometry();
    resize(livre.size() * 0.9);
    move(livre.center() - rect().center());
    // A fifth of the window for each side, but not below the 250 pixels that both side columns
    // have as their minimum. A window 1500 wide gives 300, 900 and 300; one 1000 wide gives 250,
    // 500 and 250.
    const int lateral = std::max(250, width() / 5);
    divisoes_->setSizes({lateral, width() - 2 * lateral, lateral});
}

QWidget* TInspetorBusca::CriaTabelaECiclos() {
    tabela_ = Tabela("TabelaCiclos", {QStringLiteral("Ciclo"), QStringLiteral("Robô"), QStringLiteral("Nós escolhidos"),
                                      QStringLiteral("Tamanho da lista aberta"), QStringLiteral("Rota")});
    connect(tabela_, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // The row is -1 when the table loses its current cell, as when it is emptied. The same row
        // comes again when only the column changes, and needs no refresh.
        if (linha < 0 || linha == modelo_.BuscaEscolhida()) return;
        modelo_.EscolheBusca(linha);
        Mostra();
    });
    grafico_ = new TGraficoEscolhas(modelo_, nullptr);
    grafico_->AoEscolher = [this](int32_t busca) {
        modelo_.EscolheBusca(busca);
        Mostra();
    };
    auto* coluna = new QSplitter(Qt::Vertical);
    coluna->addWidget(Grupo(QStringLiteral("Ciclos da partida"), tabela_));
    coluna->addWidget(grafico_);
    coluna->setMinimumWidth(250);
    return coluna;
}

QWidget* TInspetorBusca::CriaCampoEReprodutor() {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);

    calor_ = new QCheckBox(QStringLiteral("Calor: quantas escolhas (em qualquer t) caíram em cada célula"));
    calor_->setObjectName(QStringLiteral("CBCalor"));
    coluna->addWidget(calor_);

    campo_ = new TCampoInspetor(modelo_, painel);
    // The cell is kept, not just described, because Mostra describes it again when the layer or
    // pick changes under a still mouse.
    campo_->AoPassarOMouse = [this](int32_t x, int32_t y) {
        mouseX_ = x;
        mouseY_ = y;
        MostraMouse();
    };
    // The heat goes straight to the field: it changes how the field is drawn, not what the model
    // has selected.
    connect(calor_, &QCheckBox::toggled, campo_, &TCampoInspetor::MostraCalor);
    coluna->addWidget(campo_, 1);

    mouse_ = new QLabel;
    mouse_->setObjectName(QStringLiteral("RotuloMouse"));
    coluna->addWidget(mouse_);

    auto* filaTempo = new QHBoxLayout;
    filaTempo->addWidget(new QLabel(QStringLiteral("t")));
    tempo_ = new QSlider(Qt::Horizontal);
    tempo_->setObjectName(QStringLiteral("SliderTempo"));
    tempo_->setToolTip(QStringLiteral("Camada de tempo: adversários previstos e nós com G = t"));
    // Runs for the user's moves only, since Mostra blocks the slider's signals while it sets the
    // range and value.
    connect(tempo_, &QSlider::valueChanged, this, [this](int t) {
        modelo_.EscolheTempo(t);
        Mostra();
    });
    filaTempo->addWidget(tempo_, 1);
    rotuloTempo_ = new QLabel;
    rotuloTempo_->setMinimumWidth(60);
    filaTempo->addWidget(rotuloTempo_);
    coluna->addLayout(filaTempo);

    resumo_ = new QLabel;
    resumo_->setObjectName(QStringLiteral("ResumoCamada"));
    coluna->addWidget(resumo_);
    coluna->addWidget(CriaBarraDoReprodutor());
    return painel;
}

QWidget* TInspetorBusca::CriaBarraDoReprodutor() {
    auto* grupo = new QGroupBox(QStringLiteral("Escolhas da busca, uma a uma"));
    auto* coluna = new QVBoxLayout(grupo);
    // The buttons share a widget of their own so that Mostra can enable or disable them all at
    // once.
    botoes_ = new QWidget;
    auto* botoes = new QHBoxLayout(botoes_);
    botoes->setContentsMargins(0, 0, 0, 0);
    connect(Botao(botoes, "BtnPrimeira", QStringLiteral("« Primeira")), &QPushButton::clicked, this,
            [this] { EscolhePasso(0); });
    // At the first pick this asks for one before it, and the next button can ask for one past the
    // last; neither is limited here, so the limits are left to the model.
    connect(Botao(botoes, "BtnAnterior", QStringLiteral("‹ Anterior")), &QPushButton::clicked, this,
            [this] { EscolhePasso(modelo_.EscolhaAtual() - 1); });
    reproduzir_ = Botao(botoes, "BtnReproduzir", QStringLiteral("Reproduzir"));
    connect(reproduzir_, &QPushButton::clicked, this, &TInspetorBusca::AlternaReproducao);
    connect(Botao(botoes, "BtnProxima", QStringLiteral("Próxima ›")), &QPushButton::clicked, this,
            [this] { EscolhePasso(modelo_.EscolhaAtual() + 1); });
    connect(Botao(botoes, "BtnUltima", QStringLiteral("Última »")), &QPushButton::clicked, this,
            [this] { EscolhePasso(modelo_.NumEscolhas() - 1); });
    coluna->addWidget(botoes_);

    escolha_ = new QSlider(Qt::Horizontal);
    escolha_->setObjectName(QStringLiteral("SliderEscolha"));
    connect(escolha_, &QSlider::valueChanged, this, [this](int escolha) { EscolhePasso(escolha); });
    coluna->addWidget(escolha_);
    rotuloEscolha_ = new QLabel;
    rotuloEscolha_->setObjectName(QStringLiteral("RotuloEscolha"));
    rotuloEscolha_->setWordWrap(true);
    coluna->addWidget(rotuloEscolha_);
    return grupo;
}

QWidget* TInspetorBusca::CriaListas() {
    abertos_ = Tabela("TabelaAbertos",
                      {QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("Célula")});
    candidatos_ = Tabela("TabelaCandidatos", {QStringLiteral("Célula"), QStringLiteral("Destino")});
    auto* legenda = new QScrollArea;
    legenda->setWidget(new TLegendaInspetor(nullptr));
    // Lets the legend follow the width of the scroll area, which owns it.
    legenda->setWidgetResizable(true);

    auto* coluna = new QSplitter(Qt::Vertical);
    coluna->addWidget(Grupo(QStringLiteral("Início da lista aberta antes da escolha"), abertos_));
    coluna->addWidget(Grupo(QStringLiteral("Candidatos da escolha atual"), candidatos_));
    coluna->addWidget(Grupo(QStringLiteral("Legenda"), legenda));
    coluna->setMinimumWidth(250);
    return coluna;
}

void TInspetorBusca::RegistroMudou() {
    // While hidden, not even the model is told. Any number of changes then costs a single update,
    // made when the window is shown.
    if (!isVisible()) {
        pendente_ = true;
        return;
    }
    pendente_ = false;
    modelo_.RegistroMudou();
    // A different run number means that the rows shown belong to another match, so they are
    // dropped and counted from zero. In the same run, rows are only added.
    const bool nova = registro_.Execucoes() != execucaoMostrada_;
    if (nova) {
        execucaoMostrada_ = registro_.Execucoes();
        // Emptying the table may signal a current row of -1, which the table's handler ignores.
        tabela_->setRowCount(0);
        linhasMostradas_ = 0;
    }
    {
        // Blocks only what the table itself emits, so that new rows do not count as a choice of
        // search; the view still follows its own model and repaints.
        const QSignalBlocker bloqueio(tabela_);
        tabela_->setRowCount(modelo_.NumBuscas());
        // Rows already filled are not written again: with 40 shown and 43 searches, only rows 40
        // to 42 are made. This keeps each update short while a match is running. A search that
        // ended without a route is in dark red.
        for (; linhasMostradas_ < modelo_.NumBuscas(); ++linhasMostradas_) {
            const TLinhaDeCiclo linha = modelo_.Linha(linhasMostradas_);
            PoeLinha(tabela_, linhasMostradas_,
                     {Texto(linha.Ciclo), Texto(linha.Robo), QString::number(linha.Escolhas),
                      QString::number(linha.Abertos), Texto(linha.Rota)},
                     linha.Fim == FimDaBusca::Rota ? QColor() : QColor(Qt::darkRed));
        }
    }
    grafico_->Sincroniza(nova);
    Mostra();
}

// Safe to call after any change, as it reads everything from the model. It does not change the
// model's selection, so widgets and model cannot set each other off in a loop.
void TInspetorBusca::Mostra() {
    const int32_t busca = modelo_.BuscaEscolhida();
    {
        // Selecting a row moves the current cell, which must not reach the handler as the user's
        // choice.
        const QSignalBlocker bloqueio(tabela_);
        if (busca >= 0)
            tabela_->selectRow(busca);
        else
            tabela_->clearSelection();
    }
    grafico_->Destaca(busca);

    // Blocked to the end of the method, and before setRange, which can itself move the value:
    // going from layer 25 to a search whose last layer is 10 would signal 10 and change the model
    // halfway through the refresh.
    const QSignalBlocker bloqueioTempo(tempo_);
    tempo_->setRange(0, modelo_.TempoMaximo());
    tempo_->setValue(modelo_.Tempo());
    rotuloTempo_->setText(QStringLiteral("t = %1").arg(modelo_.Tempo()));
    resumo_->setText(Texto(modelo_.ResumoDaCamada()));

    const int32_t escolhas = modelo_.NumEscolhas();
    const QSignalBlocker bloqueioEscolha(escolha_);
    // Without picks the range would end at -1, so it is held at 0, and so is the position when no
    // pick is current.
    escolha_->setRange(0, std::max(0, escolhas - 1));
    escolha_->setValue(std::max(0, modelo_.EscolhaAtual()));
    botoes_->setEnabled(escolhas > 0);
    escolha_->setEnabled(escolhas > 0);
    // Playback can be running when the selection moves to a search without picks. As the timer is
    // active, the toggle can only stop it here and does not come back into Mostra.
    if (escolhas == 0 && reproducao_.isActive()) AlternaReproducao();

    QString descricao = Texto(modelo_.DescricaoDaEscolha());
    if (descricao.isEmpty())
        descricao = modelo_.Cena() ? QStringLiteral("Cena carregada, antes de qualquer busca.")
                                   : QStringLiteral("Nenhuma partida ainda: inicie uma simulação ou atualize o campo.");
    rotuloEscolha_->setText(descricao);
    MostraListas();
    MostraMouse();
    // Only asks for a repaint; Qt merges several requests into one.
    campo_->update();
}

void TInspetorBusca::MostraListas() {
    const std::vector<TNohRegistrado> frente = modelo_.FrenteDosAbertos();
    // Sets the rows before they are filled and removes those left from a longer list. The same
    // holds for the candidates below.
    abertos_->setRowCount(static_cast<int>(frente.size()));
    for (size_t i = 0; i < frente.size(); ++i) {
        const TNohRegistrado& noh = frente[i];
        PoeLinha(abertos_, static_cast<int>(i),
                 {QString::number(noh.F), QString::number(noh.G), QString::number(noh.H), Celula(noh.Celula)});
    }
    const std::vector<TCandidatoVisto> candidatos = modelo_.Candidatos();
    candidatos_->setRowCount(static_cast<int>(candidatos.size()));
    // Candidates that were kept are in green, the others in red.
    for (size_t i = 0; i < candidatos.size(); ++i)
        PoeLinha(candidatos_, static_cast<int>(i), {Celula(candidatos[i].Celula), Texto(candidatos[i].Texto)},
                 candidatos[i].Mantido ? QColor(Qt::darkGreen) : QColor(Qt::darkRed));
}

void TInspetorBusca::MostraMouse() {
    const std::string texto = modelo_.DescricaoDaCelula(mouseX_, mouseY_);
    mouse_->setText(texto.empty() ? QStringLiteral("Passe o mouse sobre o campo para ver G, H e F.") : Texto(texto));
}

// The one way to a pick for the buttons, the slider and playback. Mostra then puts the slider
// where the model says, which need not be the number asked for.
void TInspetorBusca::EscolhePasso(int32_t escolha) {
    modelo_.EscolhePasso(escolha);
    Mostra();
}

// Starts or stops playback and keeps the button's text in step with the timer, so the timer should
// not be started or stopped elsewhere.
void TInspetorBusca::AlternaReproducao() {
    if (reproducao_.isActive()) {
        reproducao_.stop();
        reproduzir_->setText(QStringLiteral("Reproduzir"));
        return;
    }
    if (modelo_.NumEscolhas() == 0) return;
    // At the last pick the first tick would stop playback at once, so it starts again from the
    // first.
    if (modelo_.EscolhaAtual() + 1 >= modelo_.NumEscolhas()) EscolhePasso(0);
    reproducao_.start();
    reproduzir_->setText(QStringLiteral("Pausar"));
}

// Qt marks the widget visible before it sends this event, so RegistroMudou passes its own
// visibility check. As pendente_ starts true, the first show fills the window even if the record
// has not changed since.
void TInspetorBusca::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (pendente_) RegistroMudou();
}

void TInspetorBusca::hideEvent(QHideEvent* evento) {
    // Nobody would see the picks go by, so playback stops and stays stopped when the window is
    // shown again.
    if (reproducao_.isActive()) AlternaReproducao();
    QSettings configuracoes = Configuracoes();
    // Saved at each hide, not in the destructor, so the layout is kept even if the window is only
    // closed and shown again later.
    configuracoes.setValue(QStringLiteral("geometria"), saveGeometry());
    configuracoes.setValue(QStringLiteral("divisoes"), divisoes_->saveState());
    QWidget::hideEvent(evento);
}

}  // namespace tardomil
