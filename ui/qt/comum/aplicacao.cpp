// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/comum/aplicacao.h"

#include <QApplication>
#include <QSettings>
#include <QStyleFactory>

#include "ui/qt/comum/icone.h"
#include "ui/qt/comum/idioma_das_janelas.h"

namespace tardomil {

namespace {

constexpr int LarguraDaFonte = 80;  // percent of the face's own width

}  // namespace

QFont Fonte(int pixels, bool negrito) {
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(pixels);
    // The layout was drawn for a narrower face than DejaVu Sans: narrowing it keeps
    // every caption inside its control at the given character height.
    fonte.setStretch(LarguraDaFonte);
    fonte.setBold(negrito);
    return fonte;
}

void ConfiguraAplicacao(QApplication& aplicacao) {
    aplicacao.setApplicationName(TituloDaAplicacao);
    // Qt's file dialogs write their state to a file of their own (QtProject.conf) beside
    // the program's one, through the default place of settings: what the program keeps of
    // that state goes into its own file (TAjustes), and that default place is one where
    // no file can be made, so that Qt's writes go nowhere.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    // One style everywhere, so that the layout looks the same on every desktop.
    aplicacao.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    aplicacao.setFont(Fonte(11));
    aplicacao.setWindowIcon(IconeDoTardomil());
    // Portuguese until the program is told otherwise, Qt's own texts (the file dialogs'
    // buttons and labels) included where the system has Qt's translations.
    DefineIdiomaDasJanelas(TIdioma::Portugues);
}

}  // namespace tardomil
