// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/exercicios/dialogo_json.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/qt/comum/ajustes.h"

namespace tardomil {

// Builds the dialog for JSON files, takes the user's choice from it and reads a file up to a
// limit. JsonEscolhido stores the chosen folder in TAjustes, where the next CriaDialogoJson looks
// for it. The choice must be read while finished is handled, because the dialog is then due for
// deletion.
QFileDialog* CriaDialogoJson(QWidget& pai, const QString& nome, const QString& titulo, const QString& filtro,
                             bool salvar) {
    auto* dialogo = new QFileDialog(&pai, titulo);
    dialogo->setObjectName(nome);
    dialogo->setWindowModality(Qt::WindowModal);
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo->setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo->setNameFilters({filtro});
    dialogo->setDefaultSuffix(QStringLiteral("json"));
    // Its own question on a file that exists would run an event loop of its own; the
    // window asks instead.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    const QString pasta = TAjustes().PastaDosDialogos();
    // A folder never stored, or gone since, gives way to the home folder.
    dialogo->setDirectory(!pasta.isEmpty() && QDir(pasta).exists() ? pasta : QDir::homePath());
    QObject::connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
    return dialogo;
}

std::optional<QString> JsonEscolhido(QFileDialog& dialogo) {
    if (dialogo.result() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    TAjustes().LembraPastaDosDialogos(QFileInfo(arquivo).absolutePath());
    return arquivo;
}

std::optional<std::string> LeBytes(const QString& caminho, qint64 maximo) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    // With a limit of 1000, a file of 5000 bytes yields 1001, which the caller can tell from one
    // of exactly 1000.
    const QByteArray bytes = arquivo.read(maximo + 1);
    // An empty result alone could also mean an empty file.
    if (arquivo.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

}  // namespace tardomil
