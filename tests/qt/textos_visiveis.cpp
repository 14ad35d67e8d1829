// SPDX-License-Identifier: GPL-3.0-or-later
#include "textos_visiveis.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <functional>
#include <stdexcept>

namespace tardomil {

namespace {

// Gathers the texts of a window and its descendants, each paired with a path that says where it
// was found. TextosVisiveis walks the objects, drops those that SobDados finds at or below a named
// data control, and gives each remaining action or widget a callback. TextosDoControle and
// Cabecalhos choose what to read from a control; the callback alone discards blank texts, adds the
// path from Caminho and appends to the result.
QString Caminho(const QObject& objeto, const QObject& janela) {
    QStringList nomes;
    for (const QObject* o = &objeto; o; o = o->parent()) {
        // An unnamed object goes by its class name, so two unnamed siblings of the same class get
        // the same path.
        nomes.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        if (o == &janela) break;
    }
    return nomes.join(QLatin1Char('/'));
}

bool SobDados(const QObject& objeto, const QObject& janela, const QStringList& dados) {
    // The climb starts at the object itself and includes the window, so a data name matches a
    // control, what it holds, or the whole window. For a window without a parent, the null test
    // ends the loop.
    for (const QObject* o = &objeto; o && o != janela.parent(); o = o->parent())
        if (!o->objectName().isEmpty() && dados.contains(o->objectName())) return true;
    return false;
}

using TAnota = std::function<void(const char*, const QString&)>;

// The headers a table shows; a list's model numbers its rows unseen.
void Cabecalhos(const QAbstractItemView& vista, const TAnota& anota) {
    const QAbstractItemModel* modelo = vista.model();
    if (!modelo) return;
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        anota("cabecalho", modelo->headerData(coluna, Qt::Horizontal).toString());
    // Row headers count only for a table that has not hidden them. isHidden is asked rather than
    // isVisible, which is also false for each child of a window not yet on screen.
    const auto* tabela = qobject_cast<const QTableView*>(&vista);
    if (tabela && !tabela->verticalHeader()->isHidden())
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            anota("cabecalho", modelo->headerData(linha, Qt::Vertical).toString());
}

void TextosDoControle(const QWidget& w, const TAnota& anota) {
    if (w.isWindow()) anota("titulo", w.windowTitle());
    anota("dica", w.toolTip());
    anota("status", w.statusTip());
    anota("ajuda", w.whatsThis());
    // These tests are separate, not an else chain, because one widget may give several texts: a
    // read-only line edit gives both its placeholder and its content.
    if (const auto* rotulo = qobject_cast<const QLabel*>(&w)) anota("texto", rotulo->text());
    if (const auto* botao = qobject_cast<const QAbstractButton*>(&w)) anota("texto", botao->text());
    if (const auto* grupo = qobject_cast<const QGroupBox*>(&w)) anota("titulo", grupo->title());
    if (const auto* menu = qobject_cast<const QMenu*>(&w)) anota("titulo", menu->title());
    if (const auto* linha = qobject_cast<const QLineEdit*>(&w)) {
        anota("exemplo", linha->placeholderText());
        if (linha->isReadOnly()) anota("texto", linha->text());
    }
    if (const auto* caixa = qobject_cast<const QPlainTextEdit*>(&w)) {
        anota("exemplo", caixa->placeholderText());
        if (caixa->isReadOnly() || !caixa->isEnabled()) anota("texto", caixa->toPlainText());
    }
    if (const auto* caixa = qobject_cast<const QTextEdit*>(&w)) {
        anota("exemplo", caixa->placeholderText());
        if (caixa->isReadOnly() || !caixa->isEnabled()) anota("texto", caixa->toPlainText());
    }
    if (const auto* lista = qobject_cast<const QComboBox*>(&w))
        for (int i = 0; i < lista->count(); ++i) anota("item", lista->itemText(i));
    if (const auto* abas = qobject_cast<const QTabBar*>(&w))
        for (int i = 0; i < abas->count(); ++i) anota("aba", abas->tabText(i));
    if (const auto* vista = qobject_cast<const QAbstractItemView*>(&w)) Cabecalhos(*vista, anota);
}

}  // namespace

std::vector<TTextoVisivel> TextosVisiveis(const QObject& janela, const QStringList& dados) {
    std::vector<TTextoVisivel> textos;
    // findChildren returns descendants only, so the window itself is put in first.
    QList<const QObject*> objetos{&janela};
    for (const QObject* filho : janela.findChildren<QObject*>()) objetos << filho;
    for (const QObject* objeto : objetos) {
        if (SobDados(*objeto, janela, dados)) continue;
        // Only the blank test trims; the text is stored with its spaces. The references it
        // captures hold for this turn of the loop, so it must not be kept.
        const auto anota = [&](const char* parte, const QString& texto) {
            if (!texto.trimmed().isEmpty())
                textos.push_back({Caminho(*objeto, janela) + QLatin1Char(':') + QString::fromLatin1(parte), texto});
        };
        if (const auto* acao = qobject_cast<const QAction*>(objeto)) {
            // Qt derives an action's tooltip from its text when none is set, so such an action
            // gives two entries, ":texto" and ":dica".
            anota("texto", acao->text());
            anota("dica", acao->toolTip());
            anota("status", acao->statusTip());
        } else if (const auto* controle = qobject_cast<const QWidget*>(objeto)) {
            TextosDoControle(*controle, anota);
        }
    }
    return textos;
}

}  // namespace tardomil
