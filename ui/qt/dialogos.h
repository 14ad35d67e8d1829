#pragma once
#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace tardomil {

// A modal message captioned with the program's title and a single "OK" button;
// returns once the user has acknowledged it. Other windows keep repainting.
void MostraMensagemModal(QWidget* pai, const QString& texto, QMessageBox::Icon icone = QMessageBox::NoIcon);

// The file the user chose to open (OpenDialog1) or to save to (SaveDialog1);
// nothing when the user cancelled. A name typed without extension gets ".txt".
std::optional<QString> EscolheArquivoParaAbrir(QWidget* pai);
std::optional<QString> EscolheArquivoParaSalvar(QWidget* pai);

}  // namespace tardomil
