// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/inspetor_busca.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/comum/ajustes.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/inspetor/campo_inspetor.h"
#include "ui/qt/inspetor/comparar_planejadores.h"
#include "ui/qt/inspetor/grafico_escolhas.h"
#include "ui/qt/inspetor/legenda_inspetor.h"
#include "ui/qt/inspetor/sinais_registro.h"
#include "ui/qt/inspetor/tabela_de_textos.h"

namespace tardomil {

namespace {

const QColor SemRota(Qt::darkRed);

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

QString Celula(const TEstado& celula) { return QStringLiteral("(%1, %2)").arg(celula.X).arg(celula.Y); }

QTableView* Tabela(const char* nome, TTabelaDeTextos* modelo) {
    auto* tabela = new QTableView;
    tabela->setObjectName(QString::fromLatin1(nome));
    tabela->setModel(modelo);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabela->verticalHeader()->setVisible(false);
    tabela->verticalHeader()->setDefaultSectionSize(20);
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setStretchLastSection(true);
    return tabela;
}

QPushButton* Botao(QHBoxLayout* fila, const char* nome, const QString& texto, const QString& dica = {}) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setToolTip(dica);
    botao->setFocusPolicy(Qt::NoFocus);
    fila->addWidget(botao);
    return botao;
}

QGroupBox* Grupo(const QString& titulo, QWidget* conteudo) {
    auto* grupo = new QGroupBox(titulo);
    (new QVBoxLayout(grupo))->addWidget(conteudo);
    return grupo;
}

QLabel* Frase(const char* nome) {
    auto* rotulo = new QLabel;
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setWordWrap(true);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rotulo;
}

}  // namespace

TInspetorBusca::TInspetorBusca(TSinaisDoRegistro& sinais) : sinais_(sinais), modelo_(sinais.Registro()) {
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
    divisoes_->setStretchFactor(0, 0);
    divisoes_->setStretchFactor(1, 1);
    divisoes_->setStretchFactor(2, 0);
    (new QVBoxLayout(this))->addWidget(divisoes_);
    CriaTeclas();

    // Armed anew after each tick, so that a change of speed counts from the next pick on.
    reproducao_.setSingleShot(true);
    connect(&reproducao_, &QTimer::timeout, this, [this] {
        modelo_.Tique();
        Mostra();
        if (modelo_.Reprodutor().Reproduzindo()) reproducao_.start(modelo_.Reprodutor().Intervalo());
    });

    const TAjustes ajustes;
    modelo_.PoeVelocidade(ajustes.EscolhasPorSegundo(TReprodutor::VelocidadeInicial));
    if (!restoreGeometry(ajustes.GeometriaDoInspetor())) PoeNoTamanhoInicial();
    divisoes_->restoreState(ajustes.DivisoesDoInspetor());

    connect(&sinais_, &TSinaisDoRegistro::Mudou, this, &TInspetorBusca::RegistroMudou);
}

TInspetorBusca::~TInspetorBusca() = default;

// The first time: most of the screen, as the field grows with the window.
void TInspetorBusca::PoeNoTamanhoInicial() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect livre = tela->availableGeometry();
    resize(livre.size() * 0.9);
    move(livre.center() - rect().center());
    const int lateral = std::max(280, width() / 5);
    divisoes_->setSizes({lateral, width() - 2 * lateral, lateral});
}

QWidget* TInspetorBusca::CriaTabelaECiclos() {
    ciclos_ = new TTabelaDeTextos({QStringLiteral("Ciclo"), QStringLiteral("Desfecho"), QStringLiteral("Robô"),
                                   QStringLiteral("Nós escolhidos"), QStringLiteral("Lista aberta no fim")},
                                  this);
    tabela_ = Tabela("TabelaCiclos", ciclos_);
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() != modelo_.BuscaEscolhida())
            Faz([busca = atual.row()](TModeloInspetor& m) { m.EscolheBusca(busca); });
    });
    explicacaoDaTabela_ = Frase("ExplicacaoDaTabela");
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(tabela_, 1);
    coluna->addWidget(explicacaoDaTabela_);

    grafico_ = new TGraficoEscolhas(modelo_, nullptr);
    grafico_->AoEscolher = [this](int32_t busca) { Faz([busca](TModeloInspetor& m) { m.EscolheBusca(busca); }); };
    auto* divisao = new QSplitter(Qt::Vertical);
    divisao->addWidget(Grupo(QStringLiteral("Buscas da partida"), painel));
    divisao->addWidget(grafico_);
    divisao->setMinimumWidth(250);
    return divisao;
}

QWidget* TInspetorBusca::CriaCampoEReprodutor() {
    auto* painel = new QWidget;
    auto* coluna = new QVBoxLayout(painel);

    auto* opcoes = new QHBoxLayout;
    calor_ = new QCheckBox(QStringLiteral("Calor: escolhas em cada célula (qualquer t)"));
    calor_->setObjectName(QStringLiteral("CBCalor"));
    rotaFinal_ = new QCheckBox(QStringLiteral("Mostrar rota final"));
    rotaFinal_->setObjectName(QStringLiteral("CBRotaFinal"));
    rotaFinal_->setToolTip(QStringLiteral("Sem esta opção, a rota só aparece na última escolha."));
    for (QCheckBox* caixa : {calor_, rotaFinal_}) {
        caixa->setFocusPolicy(Qt::NoFocus);
        opcoes->addWidget(caixa);
    }
    opcoes->addStretch(1);
    coluna->addLayout(opcoes);

    campo_ = new TCampoInspetor(modelo_, painel);
    campo_->AoPassarOMouse = [this](int32_t x, int32_t y) {
        mouseX_ = x;
        mouseY_ = y;
        MostraMouse();
    };
    connect(calor_, &QCheckBox::toggled, campo_, &TCampoInspetor::MostraCalor);
    connect(rotaFinal_, &QCheckBox::toggled, this,
            [this](bool mostra) { Faz([mostra](TModeloInspetor& m) { m.MostraRotaFinal(mostra); }); });
    coluna->addWidget(campo_, 1);

    mouse_ = Frase("RotuloMouse");
    coluna->addWidget(mouse_);

    auto* filaTempo = new QHBoxLayout;
    rotuloTempo_ = new QLabel;
    rotuloTempo_->setMinimumWidth(70);
    filaTempo->addWidget(rotuloTempo_);
    tempo_ = new QSlider(Qt::Horizontal);
    tempo_->setObjectName(QStringLiteral("SliderTempo"));
    tempo_->setToolTip(QStringLiteral("Camada de tempo t: adversários previstos em t e nós com G = t (↑ ↓)"));
    tempo_->setFocusPolicy(Qt::NoFocus);
    connect(tempo_, &QSlider::valueChanged, this,
            [this](int t) { Faz([t](TModeloInspetor& m) { m.EscolheTempo(t); }); });
    filaTempo->addWidget(tempo_, 1);
    fixaCamada_ = new QCheckBox(QStringLiteral("Fixar camada"));
    fixaCamada_->setObjectName(QStringLiteral("CBFixarCamada"));
    fixaCamada_->setToolTip(QStringLiteral("A camada t fica onde você a pôs enquanto as escolhas mudam."));
    fixaCamada_->setFocusPolicy(Qt::NoFocus);
    connect(fixaCamada_, &QCheckBox::toggled, this,
            [this](bool fixa) { Faz([fixa](TModeloInspetor& m) { m.FixaCamada(fixa); }); });
    filaTempo->addWidget(fixaCamada_);
    coluna->addLayout(filaTempo);

    resumo_ = new QLabel;
    resumo_->setObjectName(QStringLiteral("ResumoCamada"));
    coluna->addWidget(resumo_);
    coluna->addWidget(CriaBarraDoReprodutor());
    return painel;
}

QWidget* TInspetorBusca::CriaBarraDoReprodutor() {
    auto* grupo = new QGroupBox(QStringLiteral("Escolhas da busca, uma a uma (contadas a partir de 0)"));
    auto* coluna = new QVBoxLayout(grupo);
    explicacao_ = Frase("ExplicacaoDaBusca");
    QFont negrito = explicacao_->font();
    negrito.setBold(true);
    explicacao_->setFont(negrito);
    coluna->addWidget(explicacao_);

    // Two rows, stepping and jumping at a speed, so that the inspector fits a 1280 × 720 screen.
    botoes_ = new QWidget;
    auto* filas = new QVBoxLayout(botoes_);
    filas->setContentsMargins(0, 0, 0, 0);
    auto* botoes = new QHBoxLayout;
    filas->addLayout(botoes);
    auto comando = [this](QPushButton* botao, ComandoDoReprodutor c) {
        connect(botao, &QPushButton::clicked, this, [this, c] { Executa(c); });
        return botao;
    };
    using enum ComandoDoReprodutor;
    comando(Botao(botoes, "BtnPrimeira", QStringLiteral("« Primeira"), QStringLiteral("Home")), Primeira);
    comando(Botao(botoes, "BtnAnterior", QStringLiteral("‹ Anterior"), QStringLiteral("←")), Anterior);
    reproduzir_ =
        comando(Botao(botoes, "BtnReproduzir", QStringLiteral("Reproduzir"), QStringLiteral("Espaço")), Reproduz);
    comando(Botao(botoes, "BtnProxima", QStringLiteral("Próxima ›"), QStringLiteral("→")), Proxima);
    comando(Botao(botoes, "BtnUltima", QStringLiteral("Última »"), QStringLiteral("End")), Ultima);
    botoes->addSpacing(12);
    escolha_ = new QSlider(Qt::Horizontal);
    escolha_->setObjectName(QStringLiteral("SliderEscolha"));
    escolha_->setToolTip(QStringLiteral("Qualquer escolha da busca"));
    escolha_->setFocusPolicy(Qt::NoFocus);
    connect(escolha_, &QSlider::valueChanged, this,
            [this](int escolha) { Faz([escolha](TModeloInspetor& m) { m.EscolhePasso(escolha); }); });
    botoes->addWidget(escolha_, 1);
    botoes = new QHBoxLayout;
    filas->addLayout(botoes);
    comando(Botao(botoes, "BtnProximaRecusa", QStringLiteral("Próxima recusa"),
                  QStringLiteral("A próxima escolha com um candidato recusado")),
            ProximaRecusa);
    comando(Botao(botoes, "BtnProximaCamada", QStringLiteral("Próxima camada"),
                  QStringLiteral("A próxima escolha que chega a um t ainda não alcançado")),
            ProximaCamada);
    comando(Botao(botoes, "BtnPai", QStringLiteral("Pai"), QStringLiteral("A escolha que gerou o nó atual")), Pai);
    botoes->addSpacing(12);
    connect(Botao(botoes, "BtnComparar", QStringLiteral("Comparar"),
                  QStringLiteral("A mesma cena buscada por cada planejador, lado a lado")),
            &QPushButton::clicked, this, [this] {
                const std::optional<TComparacaoBusca> comparacao = modelo_.Comparacao();
                if (!comparacao || !modelo_.Cena()) return;
                (new TComparaPlanejadores(*comparacao, *modelo_.Cena(), this))->show();
            });
    botoes->addSpacing(12);
    botoes->addWidget(new QLabel(QStringLiteral("Velocidade")));
    velocidade_ = new QSlider(Qt::Horizontal);
    velocidade_->setObjectName(QStringLiteral("SliderVelocidade"));
    velocidade_->setRange(TReprodutor::VelocidadeMinima, TReprodutor::AteOFim);
    velocidade_->setFocusPolicy(Qt::NoFocus);
    connect(velocidade_, &QSlider::valueChanged, this, [this](int velocidade) {
        Faz([velocidade](TModeloInspetor& m) { m.PoeVelocidade(velocidade); });
        TAjustes().LembraEscolhasPorSegundo(modelo_.Reprodutor().Velocidade());
    });
    botoes->addWidget(velocidade_, 1);
    rotuloVelocidade_ = new QLabel;
    rotuloVelocidade_->setObjectName(QStringLiteral("RotuloVelocidade"));
    rotuloVelocidade_->setMinimumWidth(110);
    botoes->addWidget(rotuloVelocidade_);
    coluna->addWidget(botoes_);

    rotuloEscolha_ = Frase("RotuloEscolha");
    coluna->addWidget(rotuloEscolha_);
    return grupo;
}

// Each key under the name the model knows it by.
void TInspetorBusca::CriaTeclas() {
    const std::pair<Qt::Key, const char*> teclas[] = {
        {Qt::Key_Left, "ArrowLeft"}, {Qt::Key_Right, "ArrowRight"}, {Qt::Key_Home, "Home"},      {Qt::Key_End, "End"},
        {Qt::Key_Space, " "},        {Qt::Key_Up, "ArrowUp"},       {Qt::Key_Down, "ArrowDown"},
    };
    for (const auto& tecla : teclas) {
        const char* nome = tecla.second;
        auto* atalho = new QShortcut(tecla.first, this);
        atalho->setContext(Qt::WindowShortcut);
        connect(atalho, &QShortcut::activated, this,
                [this, nome] { Faz([nome](TModeloInspetor& m) { m.Tecla(nome); }); });
    }
}

QWidget* TInspetorBusca::CriaListas() {
    abertos_ = new TTabelaDeTextos(
        {QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("Célula")}, this);
    candidatos_ = new TTabelaDeTextos({QStringLiteral("Célula em t + 1"), QStringLiteral("O que aconteceu")}, this);
    recusas_ = new TTabelaDeTextos({QStringLiteral("Célula"), QStringLiteral("Vezes"), QStringLiteral("Motivo")}, this);
    auto* legenda = new QScrollArea;
    legenda->setWidget(new TLegendaInspetor(nullptr));
    legenda->setWidgetResizable(true);

    auto* coluna = new QSplitter(Qt::Vertical);
    coluna->addWidget(
        Grupo(QStringLiteral("Início da lista aberta antes da escolha"), Tabela("TabelaAbertos", abertos_)));
    coluna->addWidget(Grupo(QStringLiteral("Candidatos da escolha atual"), Tabela("TabelaCandidatos", candidatos_)));
    coluna->addWidget(
        Grupo(QStringLiteral("Recusas da busca, por célula e motivo"), Tabela("TabelaRecusas", recusas_)));
    coluna->addWidget(Grupo(QStringLiteral("Legenda"), legenda));
    coluna->setMinimumWidth(250);
    return coluna;
}

void TInspetorBusca::RegistroMudou() {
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
    const TMudancas mudancas = modelo_.TomaMudancas();
    if (mudancas.Buscas) MostraBuscas();
    if (mudancas.Busca) MostraBusca();
    if (mudancas.Escolha) MostraEscolha();
    if (mudancas.Camada) MostraCamada();
    if (mudancas.Camada || mudancas.Marcas) resumo_->setText(Texto(modelo_.ResumoDaCamada()));
    if (mudancas.Marcas) {
        campo_->Atualiza();
        MostraMouse();
    }
    if (mudancas.Reproducao) MostraReproducao();
}

void TInspetorBusca::MostraBuscas() {
    const TRegistroPartida& registro = sinais_.Registro();
    const bool nova = registro.Execucoes() != execucaoMostrada_;
    if (nova) {
        execucaoMostrada_ = registro.Execucoes();
        ciclos_->Troca({});
    }
    std::vector<TLinhaDeTextos> linhas;
    for (int32_t busca = ciclos_->rowCount(); busca < modelo_.NumBuscas(); ++busca) {
        const TLinhaDeCiclo linha = modelo_.Linha(busca);
        linhas.push_back({{Texto(linha.Ciclo), Texto(linha.Desfecho), Texto(linha.Robo),
                           QString::number(linha.Escolhas), QString::number(linha.Abertos)},
                          linha.Fim == FimDaBusca::Rota ? QColor() : SemRota,
                          Texto(linha.Explicacao)});
    }
    {
        const QSignalBlocker bloqueio(tabela_->selectionModel());
        ciclos_->Acrescenta(std::move(linhas));
    }
    grafico_->Sincroniza(nova);
}

// The search's table row and bar, its sentence, its refusals, and how far its picks
// and layers go.
void TInspetorBusca::MostraBusca() {
    const int32_t busca = modelo_.BuscaEscolhida();
    {
        const QSignalBlocker bloqueio(tabela_->selectionModel());
        if (busca >= 0 && busca < ciclos_->rowCount()) {
            tabela_->selectRow(busca);
            tabela_->scrollTo(ciclos_->index(busca, 0));
        } else {
            tabela_->clearSelection();
        }
    }
    grafico_->Destaca(busca);

    const QString explicacao = Texto(modelo_.Explicacao());
    explicacao_->setText(explicacao);
    explicacao_->setStyleSheet(
        busca >= 0 && modelo_.Linha(busca).Fim != FimDaBusca::Rota ? QStringLiteral("color: #8b0000;") : QString());
    explicacaoDaTabela_->setText(busca >= 0 ? explicacao : QString());
    std::vector<TLinhaDeTextos> recusas;
    for (const TRecusaVista& r : modelo_.Recusas())
        recusas.push_back({{Celula(r.Celula), QString::number(r.Vezes), Texto(r.Motivo)}, {}, {}});
    recusas_->Troca(std::move(recusas));

    const int32_t escolhas = modelo_.NumEscolhas();
    botoes_->setEnabled(escolhas > 0);
    escolha_->setEnabled(escolhas > 0);
    const QSignalBlocker bloqueioEscolha(escolha_);
    escolha_->setRange(0, std::max(0, escolhas - 1));
    const QSignalBlocker bloqueioTempo(tempo_);
    tempo_->setRange(0, modelo_.Reprodutor().TempoMaximo());
}

void TInspetorBusca::MostraEscolha() {
    const QSignalBlocker bloqueio(escolha_);
    escolha_->setValue(std::max(0, modelo_.Reprodutor().Escolha()));
    rotuloEscolha_->setText(modelo_.NumEscolhas() > 0 ? Texto(modelo_.DescricaoDaEscolha()) : QString());
    std::vector<TLinhaDeTextos> frente;
    for (const TNohRegistrado& noh : modelo_.FrenteDosAbertos())
        frente.push_back(
            {{QString::number(noh.F), QString::number(noh.G), QString::number(noh.H), Celula(noh.Celula)}, {}, {}});
    abertos_->Troca(std::move(frente));
    std::vector<TLinhaDeTextos> candidatos;
    for (const TCandidatoVisto& c : modelo_.Candidatos())
        candidatos.push_back({{Celula(c.Celula), Texto(c.Texto)}, c.Mantido ? QColor(Qt::darkGreen) : SemRota, {}});
    candidatos_->Troca(std::move(candidatos));
}

void TInspetorBusca::MostraCamada() {
    const QSignalBlocker bloqueio(tempo_);
    tempo_->setValue(modelo_.Reprodutor().Tempo());
    rotuloTempo_->setText(QStringLiteral("t = %1").arg(modelo_.Reprodutor().Tempo()));
    const QSignalBlocker bloqueioFixa(fixaCamada_);
    fixaCamada_->setChecked(modelo_.Reprodutor().CamadaFixa());
}

// The timer waits what the player says, from now.
void TInspetorBusca::MostraReproducao() {
    const TReprodutor& reprodutor = modelo_.Reprodutor();
    reproduzir_->setText(reprodutor.Reproduzindo() ? QStringLiteral("Pausar") : QStringLiteral("Reproduzir"));
    {
        const QSignalBlocker bloqueio(velocidade_);
        velocidade_->setValue(reprodutor.Velocidade());
    }
    rotuloVelocidade_->setText(Texto(reprodutor.RotuloDaVelocidade()));
    reproducao_.setInterval(reprodutor.Intervalo());
    if (reprodutor.Reproduzindo())
        reproducao_.start();
    else
        reproducao_.stop();
}

void TInspetorBusca::MostraMouse() {
    const std::string texto = modelo_.DescricaoDaCelula(mouseX_, mouseY_);
    mouse_->setText(texto.empty() ? QStringLiteral("Passe o mouse sobre o campo para ver o que há em cada célula.")
                                  : Texto(texto));
}

void TInspetorBusca::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (pendente_) RegistroMudou();
}

void TInspetorBusca::hideEvent(QHideEvent* evento) {
    Executa(ComandoDoReprodutor::Pausa);
    TAjustes().LembraInspetor(saveGeometry(), divisoes_->saveState());
    QWidget::hideEvent(evento);
}

}  // namespace tardomil
