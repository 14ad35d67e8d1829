// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/botao_de_imagem.h"

#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/imagem_em_arquivo.h"

namespace tardomil {

// No parent is set here, so the caller or a layout has to adopt the button. janela is the context
// of the connections, which end if it is destroyed.
TBotaoDeImagem::TBotaoDeImagem(QWidget& janela, const char* nome, std::function<std::string()> svg) {
    setObjectName(QString::fromLatin1(nome));
    Retraduz();
    QObject::connect(this, &QPushButton::clicked, &janela, [&janela, svg = std::move(svg)] {
        // A QPointer turns null if the dialog is deleted, which the finished handler checks before
        // reading from it.
        QPointer<QFileDialog> dialogo = CriaDialogoDeImagem(janela, QStringLiteral("DialogoDeImagem"),
                                                           tr("Salvar imagem"), TipoDeImagem::Quadro);
        // The picture as it stands when asked for, whatever changes while the dialog is up.
        QObject::connect(dialogo, &QDialog::finished, &janela, [&janela, dialogo, imagem = svg()](int resultado) {
            // finished also comes on cancelling, and then nothing is written.
            if (!dialogo || resultado != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return;
            const std::optional<std::string> erro = GravaImagem(dialogo->selectedFiles().constFirst(), imagem);
            if (!erro) return;
            auto* caixa = new QMessageBox(QMessageBox::Critical, TituloDaAplicacao, QString::fromStdString(*erro),
                                          QMessageBox::Ok, &janela);
            // open() returns at once, so the box lives on the heap and deletes itself when closed.
            caixa->setAttribute(Qt::WA_DeleteOnClose);
            caixa->open();
        });
        // Does not wait for the answer; the saving happens in the finished handler above.
        dialogo->open();
    });
}

void TBotaoDeImagem::Retraduz() {
    setText(tr("Salvar imagem…"));
    setToolTip(tr("Salva o que o campo mostra agora em PNG ou SVG."));
}

void TBotaoDeImagem::changeEvent(QEvent* evento) {
    QPushButton::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Retraduz();
}

}  // namespace tardomil
