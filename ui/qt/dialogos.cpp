// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialogos.h"

#include <QFileDialog>
#include <QPushButton>

#include "ui/qt/comum/ajustes.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/icones_de_arquivo.h"
#include "ui/qt/pastas.h"

namespace tardomil {

namespace {

// A text of any length shown in a box that fits the screen: very long texts lose
// their middle, and long runs without a space get invisible places to wrap.
constexpr qsizetype MaximoDeCaracteres = 1200;
constexpr qsizetype TrechoSemQuebra = 40;
constexpr QChar Reticencias(0x2026);
constexpr QChar EspacoDeLarguraZero(0x200B);

QString TextoQueCabe(const QString& texto) {
    QString curto = texto;
    if (texto.size() > MaximoDeCaracteres) {
        qsizetype inicio = MaximoDeCaracteres * 3 / 4;
        qsizetype fim = texto.size() - MaximoDeCaracteres / 4;
        // Never between the two halves of a character beyond the 16-bit range.
        if (texto[inicio].isLowSurrogate()) --inicio;
        if (texto[fim].isLowSurrogate()) ++fim;
        curto = texto.left(inicio) + Reticencias + texto.mid(fim);
    }
    QString quebravel;
    qsizetype trecho = 0;
    for (qsizetype i = 0; i < curto.size(); ++i) {
        quebravel += curto[i];
        trecho = curto[i].isSpace() ? 0 : trecho + 1;
        if (trecho >= TrechoSemQuebra && !curto[i].isHighSurrogate()) {
            quebravel += EspacoDeLarguraZero;
            trecho = 0;
        }
    }
    return quebravel;
}

}  // namespace

QMessageBox* CriaCaixaDeMensagem(QWidget& pai, const QString& texto, QMessageBox::Icon icone) {
    auto* caixa = new QMessageBox(icone, TituloNoIdioma(), TextoQueCabe(texto), QMessageBox::NoButton, &pai);
    caixa->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QObject::connect(caixa, &QDialog::finished, caixa, &QObject::deleteLater);
    return caixa;
}

namespace {

QFileDialog* CriaDialogo(QWidget& pai, const QString& nome, const QString& titulo, QFileDialog::AcceptMode modo,
                         const QStringList& filtros) {
    // One for every dialog: Qt's dialogs read it from a thread of their own, up to
    // their very end.
    static TIconesDeArquivo icones;
    auto* dialogo = new QFileDialog(&pai, titulo);
    dialogo->setObjectName(nome);
    dialogo->setWindowModality(Qt::WindowModal);
    // Qt's own dialog, so that it uses these icons.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setIconProvider(&icones);
    dialogo->setAcceptMode(modo);
    // Opening a name that does not exist is allowed; it fails with the usual error.
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setNameFilters(filtros);
    dialogo->setDefaultSuffix(QStringLiteral("txt"));
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    // The history, sidebar and view the last dialog left; the folder is the program's choice.
    dialogo->restoreState(TAjustes().EstadoDosDialogos());
    dialogo->setDirectory(PastaDosDialogos());
    QObject::connect(dialogo, &QDialog::finished, dialogo,
                     [dialogo] { TAjustes().LembraEstadoDosDialogos(dialogo->saveState()); });
    QObject::connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
    return dialogo;
}

}  // namespace

QFileDialog* CriaDialogoParaAbrir(QWidget& pai) {
    return CriaDialogo(pai, QStringLiteral("OpenDialog1"), QCoreApplication::translate("tardomil::Dialogos", "Abrir"),
                       QFileDialog::AcceptOpen,
                       {QCoreApplication::translate("tardomil::Dialogos", "Arquivos Texto (*.txt)"),
                        QCoreApplication::translate("tardomil::Dialogos", "Todos os Arquivos (*.*)")});
}

QFileDialog* CriaDialogoParaSalvar(QWidget& pai) {
    return CriaDialogo(pai, QStringLiteral("SaveDialog1"),
                       QCoreApplication::translate("tardomil::Dialogos", "Salvar Como"), QFileDialog::AcceptSave,
                       {QCoreApplication::translate("tardomil::Dialogos", "Arquivo Texto (*.txt)")});
}

std::optional<QString> ArquivoEscolhido(QFileDialog& dialogo) {
    if (dialogo.result() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    LembraPastaDosDialogos(arquivo);
    return arquivo;
}

}  // namespace tardomil
