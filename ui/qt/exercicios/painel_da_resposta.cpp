// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/exercicios/painel_da_resposta.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tardomil {

namespace {

// Shows the controls that suit the current question and turns what the learner enters into a
// TResposta. Pergunta resets the panel and shows one page; the page's controls lead through a
// Responde... method to Responde, which hands the answer to AoResponder and shows the text it
// returns as a refusal. Trava closes the panel until the next Pergunta. The values of Pagina are
// indices into paginas_, so their order must match the list filled in the constructor.
enum Pagina { PaginaNoh, PaginaValor, PaginaAlternativas, PaginaPartida };

Pagina PaginaDo(TipoQuestao tipo) {
    switch (tipo) {
        case TipoQuestao::ProximaEscolha: return PaginaNoh;
        case TipoQuestao::Valor: return PaginaValor;
        case TipoQuestao::Candidato:
        case TipoQuestao::ComoTermina: return PaginaAlternativas;
        case TipoQuestao::Partida: break;
    }
    return PaginaPartida;
}

QLabel* Frase(const QString& texto = {}) {
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    return rotulo;
}

// An empty sentence takes no room.
void PoeFrase(QLabel& rotulo, const QString& texto) {
    rotulo.setText(texto);
    rotulo.setVisible(!texto.isEmpty());
}

QPushButton* BotaoResponder() {
    auto* botao = new QPushButton;
    botao->setObjectName(QStringLiteral("BtnResponder"));
    return botao;
}

// Digit keys 1 to 9; a tenth alternative can be answered only with its button.
constexpr int TeclasDeAlternativa = 9;

}  // namespace

TPainelDaResposta::TPainelDaResposta(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("PainelDaResposta"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    // Only the page of the question's kind shows, and only it takes room.
    paginas_ = {CriaNoh(), CriaValor(), CriaAlternativas(), CriaPartida()};
    // The Cria... methods also set valor_, alternativas_, gol_, semGol_ and ciclo_, which Pergunta
    // uses unchecked, so every page is built here even though one shows at a time.
    for (QWidget* pagina : paginas_) {
        pagina->hide();
        coluna->addWidget(pagina);
    }
    recusa_ = Frase();
    recusa_->setObjectName(QStringLiteral("RecusaDaResposta"));
    recusa_->setStyleSheet(QStringLiteral("color: #b00000"));
    coluna->addWidget(recusa_);
}

QWidget* TPainelDaResposta::CriaNoh() {
    QLabel* como = Frase();
    textos_.Poe([como] {
        como->setText(tr("Clique no nó no campo, ou leve o quadro até ele com as setas e tecle Enter. Page Up e "
                         "Page Down mudam a camada de tempo t."));
    });
    return como;
}

QWidget* TPainelDaResposta::CriaValor() {
    auto* pagina = new QWidget;
    auto* fila = new QHBoxLayout(pagina);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel;
    fila->addWidget(rotulo);
    valor_ = new QLineEdit;
    valor_->setObjectName(QStringLiteral("CampoValor"));
    fila->addWidget(valor_, 1);
    QPushButton* responder = BotaoResponder();
    fila->addWidget(responder);
    textos_.Poe([rotulo, responder] {
        rotulo->setText(tr("Valor:"));
        responder->setText(tr("Responder"));
    });
    connect(valor_, &QLineEdit::returnPressed, this, &TPainelDaResposta::RespondeValor);
    connect(responder, &QPushButton::clicked, this, &TPainelDaResposta::RespondeValor);
    return pagina;
}

QWidget* TPainelDaResposta::CriaAlternativas() {
    auto* pagina = new QWidget;
    alternativas_ = new QVBoxLayout(pagina);
    alternativas_->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= TeclasDeAlternativa; ++k) {
        // The shortcuts belong to the panel, not to the page, so hiding or disabling the page does
        // not silence them; Pergunta and Trava switch them one by one. Key 3 answers index 2.
        auto* tecla = new QShortcut(QKeySequence(Qt::Key_0 + k), this);
        tecla->setEnabled(false);
        connect(tecla, &QShortcut::activated, this, [this, k] { RespondeAlternativa(k - 1); });
        teclas_.push_back(tecla);
    }
    return pagina;
}

QWidget* TPainelDaResposta::CriaPartida() {
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* fila = new QHBoxLayout;
    gol_ = new QRadioButton;
    gol_->setObjectName(QStringLiteral("OpcaoGol"));
    ciclo_ = new QSpinBox;
    ciclo_->setObjectName(QStringLiteral("CampoCiclo"));
    ciclo_->setRange(1, 9999);
    fila->addWidget(gol_);
    fila->addWidget(ciclo_);
    fila->addStretch(1);
    coluna->addLayout(fila);
    semGol_ = new QRadioButton;
    semGol_->setObjectName(QStringLiteral("OpcaoSemGol"));
    coluna->addWidget(semGol_);
    QPushButton* responder = BotaoResponder();
    textos_.Poe([this, responder] {
        gol_->setText(tr("Sim, no ciclo"));
        semGol_->setText(tr("Não"));
        responder->setText(tr("Responder"));
    });
    coluna->addWidget(responder, 0, Qt::AlignLeft);
    // Changing the cycle implies a goal, so it also picks that option.
    connect(ciclo_, &QSpinBox::valueChanged, gol_, [this] { gol_->setChecked(true); });
    connect(responder, &QPushButton::clicked, this, &TPainelDaResposta::RespondePartida);
    return pagina;
}

void TPainelDaResposta::Pergunta(const TQuestaoPreparada& questao) {
    // The copy is kept because RespondeAlternativa looks up the kind and the alternatives when a
    // button or key is pressed later.
    questao_ = questao;
    travado_ = false;
    PoeFrase(*recusa_, {});
    const Pagina pagina = PaginaDo(questao.Questao.Tipo);
    for (size_t i = 0; i < paginas_.size(); ++i) paginas_[i]->setVisible(i == static_cast<size_t>(pagina));
    valor_->clear();
    for (QRadioButton* opcao : {gol_, semGol_}) {
        // Qt will not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while the choice is cleared. Both options start unchecked, which RespondePartida
        // relies on to notice that nothing was chosen.
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
    // Going back from, say, 37 to 1 would emit valueChanged and check gol_ before the learner has
    // chosen anything.
    ciclo_->blockSignals(true);
    ciclo_->setValue(1);
    ciclo_->blockSignals(false);
    while (QLayoutItem* item = alternativas_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (size_t i = 0; i < questao.Alternativas.size(); ++i) {
        auto* linha = new QWidget;
        auto* fila = new QHBoxLayout(linha);
        fila->setContentsMargins(0, 0, 0, 0);
        const int indice = static_cast<int>(i);
        auto* botao = new QPushButton(QString::number(indice + 1));
        botao->setObjectName(QStringLiteral("BtnAlternativa%1").arg(indice + 1));
        // Room for two digits, so that the texts line up beside buttons 1 to 99.
        botao->setFixedWidth(botao->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 16);
        connect(botao, &QPushButton::clicked, this, [this, indice] { RespondeAlternativa(indice); });
        fila->addWidget(botao, 0, Qt::AlignTop);
        fila->addWidget(Frase(QString::fromStdString(questao.Alternativas[i].Texto)), 1);
        alternativas_->addWidget(linha);
    }
    // With four alternatives, keys 1 to 4 work and 5 to 9 stay off. On the other pages all are
    // off, leaving the digits free for typing a value or a cycle.
    for (size_t k = 0; k < teclas_.size(); ++k)
        teclas_[k]->setEnabled(pagina == PaginaAlternativas && k < questao.Alternativas.size());
    for (QWidget* controles : paginas_) controles->setEnabled(true);
    // Comes after the pages are enabled again, since a disabled widget does not take the focus.
    if (pagina == PaginaValor) valor_->setFocus();
}

void TPainelDaResposta::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) textos_.PoeDeNovo();
}

// The flag stops answers in Responde itself, whichever path they come by; disabling the keys and
// pages makes the lock visible.
void TPainelDaResposta::Trava() {
    travado_ = true;
    for (QShortcut* tecla : teclas_) tecla->setEnabled(false);
    for (QWidget* pagina : paginas_) pagina->setEnabled(false);
}

void TPainelDaResposta::Responde(const TResposta& resposta) {
    if (travado_ || !AoResponder) return;
    // An empty result hides the refusal line. The text is placed after AoResponder returns, so it
    // replaces whatever the callback itself caused to be shown there.
    PoeFrase(*recusa_, AoResponder(resposta));
}

void TPainelDaResposta::RespondeValor() {
    const std::optional<double> numero = LeNumeroDigitado(valor_->text().toStdString());
    // Text that is not a number never reaches AoResponder; it stays in the field for the learner
    // to correct.
    if (!numero) {
        PoeFrase(*recusa_, tr("Escreva um número, como 7 ou 2,5."));
        return;
    }
    Responde(TRespostaValor{*numero});
}

void TPainelDaResposta::RespondeAlternativa(int indice) {
    if (indice < 0 || indice >= static_cast<int>(questao_.Alternativas.size())) return;
    // This kind is answered by position, while a candidate is answered by the move its key names.
    // A key that names no move sends nothing.
    if (questao_.Questao.Tipo == TipoQuestao::ComoTermina) return Responde(TRespostaAlternativa{indice});
    const std::optional<DestinoDoMovimento> destino =
        DestinoDoMovimentoDaPalavra(questao_.Alternativas[static_cast<size_t>(indice)].Chave);
    if (destino) Responde(TRespostaMovimento{*destino});
}

void TPainelDaResposta::RespondePartida() {
    if (!gol_->isChecked() && !semGol_->isChecked()) {
        PoeFrase(*recusa_, tr("Escolha se o robô marca ou não."));
        return;
    }
    // Without a goal the cycle is sent as 0, which the spin box, starting at 1, cannot produce. If
    // the learner sets 37 and then picks semGol_, the answer is false and 0, not 37.
    Responde(TRespostaPartida{gol_->isChecked(), gol_->isChecked() ? ciclo_->value() : 0});
}

}  // namespace tardomil
