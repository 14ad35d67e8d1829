#include "ui/qt/dialogos.h"

#include <QFileDialog>
#include <QPushButton>

#include "ui/qt/aplicacao.h"
#include "ui/qt/pastas.h"

namespace tardomil {

void MostraMensagemModal(QWidget* pai, const QString& texto, QMessageBox::Icon icone) {
    QMessageBox caixa(icone, TituloDaAplicacao, texto, QMessageBox::NoButton, pai);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

namespace {

std::optional<QString> EscolheArquivo(QWidget* pai, const QString& nome, const QString& titulo,
                                      QFileDialog::AcceptMode modo, const QStringList& filtros) {
    QFileDialog dialogo(pai, titulo);
    dialogo.setObjectName(nome);
    dialogo.setAcceptMode(modo);
    // Opening a name that does not exist is allowed; it fails with the usual error.
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(filtros);
    dialogo.setDefaultSuffix(QStringLiteral("txt"));
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setDirectory(PastaDosDialogos());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    LembraPastaDosDialogos(arquivo);
    return arquivo;
}

}  // namespace

std::optional<QString> EscolheArquivoParaAbrir(QWidget* pai) {
    return EscolheArquivo(pai, QStringLiteral("OpenDialog1"), QStringLiteral("Abrir"), QFileDialog::AcceptOpen,
                          {QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("Todos os Arquivos (*.*)")});
}

std::optional<QString> EscolheArquivoParaSalvar(QWidget* pai) {
    return EscolheArquivo(pai, QStringLiteral("SaveDialog1"), QStringLiteral("Salvar Como"), QFileDialog::AcceptSave,
                          {QStringLiteral("Arquivo Texto (*.txt)")});
}

}  // namespace tardomil
