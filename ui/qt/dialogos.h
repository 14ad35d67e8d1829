// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace tardomil {

// A message box captioned with the program's title and a single "OK" button,
// window-modal on its owner once opened; it deletes itself once answered.
QMessageBox* CriaCaixaDeMensagem(QWidget& pai, const QString& texto, QMessageBox::Icon icone = QMessageBox::NoIcon);

// The dialogs that choose the file to open (OpenDialog1) or to save to
// (SaveDialog1), window-modal on their owner once shown; each deletes itself once
// answered. A name typed without extension gets ".txt".
QFileDialog* CriaDialogoParaAbrir(QWidget& pai);
QFileDialog* CriaDialogoParaSalvar(QWidget& pai);

// The file the user chose in an answered dialog; nothing when the user cancelled.
std::optional<QString> ArquivoEscolhido(QFileDialog& dialogo);

}  // namespace tardomil
