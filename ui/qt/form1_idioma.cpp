// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows, picked in the field's context menu: "Idioma", with
// each language in its own name, so that a user who cannot read the current one still
// finds their own.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/qt/campo.h"
#include "ui/qt/comum/idioma_das_janelas.h"
#include "ui/qt/comum/pecas.h"
#include "ui/qt/form1.h"

namespace tardomil {

namespace {

const char* NomeDaAcao(TIdioma idioma) {
    return idioma == TIdioma::Ingles ? "AcaoIdiomaIngles" : "AcaoIdiomaPortugues";
}

}  // namespace

void TForm1::LigaIdioma() {
    auto* menu = campo_->findChild<QMenu*>(QStringLiteral("MenuDoCampo"));
    auto* idiomas = new QMenu(menu);
    idiomas->setObjectName(QStringLiteral("MenuDoIdioma"));
    auto* grupo = new QActionGroup(idiomas);
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        auto* acao = new QAction(Texto(NomeDoIdioma(idioma)), grupo);
        acao->setObjectName(QString::fromLatin1(NomeDaAcao(idioma)));
        acao->setCheckable(true);
        connect(acao, &QAction::triggered, this, [idioma] { EscolheIdiomaDasJanelas(idioma); });
        idiomas->addAction(acao);
    }
    menu->addSeparator();
    menu->addMenu(idiomas);
}

void TForm1::TraduzIdioma() {
    auto* idiomas = findChild<QMenu*>(QStringLiteral("MenuDoIdioma"));
    idiomas->setTitle(Texto(Tr("Idioma")));
    findChild<QAction*>(QString::fromLatin1(NomeDaAcao(IdiomaAtual())))->setChecked(true);
}

}  // namespace tardomil
