// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/planejamento/janela_planejamento.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "idioma/idioma.h"
#include "simulation/valor_de_opcao.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/pecas.h"

namespace tardomil {

namespace {

// The core's texts, kept in Portuguese in its tables, in the current language.
QString Traduzido(std::string_view texto) { return Texto(Tr(texto)); }

// The items get their values as data and no text yet: TraduzLista fills the labels, so a change of
// language never touches the values that Valor and Seleciona work with. The list has no parent
// until a layout takes it.
QComboBox* Lista(const char* nome, std::span<const TItemDoPlanejamento> itens) {
    auto* lista = new QComboBox;
    lista->setObjectName(QString::fromLatin1(nome));
    for (const TItemDoPlanejamento& item : itens) lista->addItem(QString(), Texto(item.Valor));
    return lista;
}

// Matches labels to items by position, so it needs the same items in the same order as Lista was
// given. The selection stays where it was.
void TraduzLista(QComboBox& lista, std::span<const TItemDoPlanejamento> itens) {
    for (size_t i = 0; i < itens.size(); ++i) lista.setItemText(static_cast<int>(i), Traduzido(itens[i].Rotulo));
}

// The signals are blocked because setCurrentIndex would emit currentIndexChanged, which leads to
// Faz, then Mostra, and back here. A value that is not in the list gives index -1, which leaves
// nothing selected.
void Seleciona(QComboBox& lista, std::string_view valor) {
    const QSignalBlocker bloqueio(lista);
    lista.setCurrentIndex(lista.findData(Texto(valor)));
}

// Reads the item's data and not its visible label, which changes with the language. With nothing
// selected it gives an empty string.
std::string Valor(const QComboBox& lista) { return lista.currentData().toString().toStdString(); }

QLabel* Rotulo(const char* nome, bool quebra) {
    auto* rotulo = new QLabel;
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setWordWrap(quebra);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rotulo;
}

}  // namespace

// Builds the controls, lays them out, connects them and last calls Traduz, which fills in the
// texts and the current choice. Filling the lists already moves their index, but nothing is
// connected at that point, so opening the window does not count as a choice and Mudou stays
// silent.
TJanelaPlanejamento::TJanelaPlanejamento(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("JanelaPlanejamento"));
    // Closing the main window still ends the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(Fonte(13));

    heuristica_ = Lista("ListaHeuristica", TEscolhaDoPlanejador::Heuristicas());
    // The expression and its caret in one monospaced font, so that the caret stands
    // under the character it names.
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    expressao_ = new QLineEdit;
    expressao_->setObjectName(QStringLiteral("CampoExpressao"));
    expressao_->setFont(fixa);
    expressao_->setMaxLength(TExpressaoHeuristica::ComprimentoMaximo);
    expressao_->setPlaceholderText(QStringLiteral("max(adx, ady)"));
    // No word wrap here: a wrapped line would move the caret away from the column it points at.
    circunflexo_ = Rotulo("CircunflexoDaExpressao", false);
    circunflexo_->setFont(fixa);
    erro_ = Rotulo("ErroDaExpressao", true);
    erro_->setStyleSheet(QStringLiteral("color: #b00000;"));
    ajuda_ = Rotulo("AjudaDaExpressao", true);
    planejador_ = Lista("ListaPlanejador", TEscolhaDoPlanejador::Planejadores());
    desempate_ = Lista("ListaDesempate", TEscolhaDoPlanejador::Desempates());
    resumo_ = Rotulo("ResumoDoPlanejamento", true);
    QFont negrito = resumo_->font();
    negrito.setBold(true);
    resumo_->setFont(negrito);

    auto* formulario = new QFormLayout;
    auto linha = [this, formulario](std::string_view rotulo, QWidget* controle) {
        auto* nome = new QLabel;
        // The view does not copy the text, so the model's text must outlive this window. It is
        // kept untranslated, as the key that Traduz looks up again at each change of language.
        rotulos_.push_back({nome, rotulo});
        formulario->addRow(nome, controle);
    };
    // The expression's field with its caret and its error under it, in lines kept for
    // them whether they say something or not, so that nothing below moves as one types.
    circunflexo_->setMinimumHeight(2 * QFontMetrics(fixa).lineSpacing());
    erro_->setMinimumHeight(2 * erro_->fontMetrics().lineSpacing());
    // A form row takes a single widget as its field, so the input and the three labels under it
    // are stacked in one container.
    auto* expressao = new QWidget;
    auto* abaixo = new QVBoxLayout(expressao);
    abaixo->setContentsMargins(0, 0, 0, 0);
    abaixo->setSpacing(2);
    for (QWidget* parte : {static_cast<QWidget*>(expressao_), static_cast<QWidget*>(circunflexo_),
                           static_cast<QWidget*>(erro_), static_cast<QWidget*>(ajuda_)})
        abaixo->addWidget(parte);
    linha(TEscolhaDoPlanejador::RotuloDaHeuristica, heuristica_);
    linha(TEscolhaDoPlanejador::RotuloDaExpressao, expressao);
    linha(TEscolhaDoPlanejador::RotuloDoPlanejador, planejador_);
    linha(TEscolhaDoPlanejador::RotuloDoDesempate, desempate_);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(formulario);
    coluna->addWidget(resumo_);
    coluna->addStretch(1);

    // currentIndexChanged fires for changes made by code as well as by the user; the blocker in
    // Seleciona is what keeps Mostra from coming back through these connections.
    connect(heuristica_, &QComboBox::currentIndexChanged, this,
            [this] { Faz([this](TEscolhaDoPlanejador& e) { e.EscolheHeuristica(Valor(*heuristica_)); }); });
    // textEdited, unlike textChanged, is emitted for the user's edits and not for setText, so
    // Mostra can write into the field without starting another round.
    connect(expressao_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        Faz([&texto](TEscolhaDoPlanejador& e) { e.EscreveExpressao(texto.toStdString()); });
    });
    connect(planejador_, &QComboBox::currentIndexChanged, this,
            [this] { Faz([this](TEscolhaDoPlanejador& e) { e.EscolhePlanejador(Valor(*planejador_)); }); });
    connect(desempate_, &QComboBox::currentIndexChanged, this,
            [this] { Faz([this](TEscolhaDoPlanejador& e) { e.EscolheDesempate(Valor(*desempate_)); }); });
    setMinimumWidth(560);
    // Needs every control and the rows in rotulos_ to exist, so it comes after them.
    Traduz();
}

// Can run any number of times, as it sets every text from its untranslated source and not from
// what is shown. The colon is added here and is not part of the text to translate.
void TJanelaPlanejamento::Traduz() {
    setWindowTitle(Traduzido(TEscolhaDoPlanejador::Titulo));
    for (const auto& [rotulo, texto] : rotulos_) rotulo->setText(Traduzido(texto) + QLatin1Char(':'));
    TraduzLista(*heuristica_, TEscolhaDoPlanejador::Heuristicas());
    TraduzLista(*planejador_, TEscolhaDoPlanejador::Planejadores());
    TraduzLista(*desempate_, TEscolhaDoPlanejador::Desempates());
    ajuda_->setText(Traduzido(TEscolhaDoPlanejador::AjudaDaExpressao()));
    // The texts the model composes, in the language it now gives them in.
    Mostra();
}

void TJanelaPlanejamento::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // Other changes arrive here too, such as the font set in the constructor before the lists
    // exist. Traduz would then follow null pointers, so it must run for a change of language
    // alone.
    if (evento->type() == QEvent::LanguageChange) Traduz();
}

// On a window already open show() does nothing, so the other two calls bring it to the front and
// give it the keyboard.
void TJanelaPlanejamento::Abre() {
    show();
    raise();
    activateWindow();
}

// Every action of the user passes through here. The order matters: the model takes the action, the
// controls are brought in line with it, and only then does Mudou tell the listeners, who find the
// new state in Escolha(). The signal goes out even when the action left the choice as it was.
template <typename Acao>
void TJanelaPlanejamento::Faz(Acao acao) {
    acao(escolha_);
    Mostra();
    emit Mudou();
}

// Shows the whole model and not just the control that was used, since one action may affect what
// the others should show. It reads the model and never changes it, so it can be called at any time
// once the controls exist.
void TJanelaPlanejamento::Mostra() {
    Seleciona(*heuristica_, escolha_.Heuristica());
    Seleciona(*planejador_, escolha_.Planejador());
    Seleciona(*desempate_, escolha_.Desempate());
    const QString texto = QString::fromStdString(escolha_.TextoDaExpressao());
    // setText moves the cursor to the end and clears the undo history. While the user types, the
    // field already holds the model's text, so skipping the call lets them edit in the middle of
    // the expression.
    if (expressao_->text() != texto) expressao_->setText(texto);
    const std::optional<TErroExpressao>& erro = escolha_.Erro();
    // Without an error the caret's label is emptied, so that no old caret stays under a corrected
    // expression; its minimum height keeps the layout still.
    circunflexo_->setText(
        erro ? QString::fromStdString(TextoComCircunflexo(escolha_.TextoDaExpressao(), erro->Coluna, "")) : QString());
    erro_->setText(QString::fromStdString(escolha_.TextoDoErro()));
    resumo_->setText(QString::fromStdString(escolha_.Resumo()));
}

}  // namespace tardomil
