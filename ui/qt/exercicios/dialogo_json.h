// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace tardomil {

// The dialog that chooses a JSON file to open or to save to (a name typed without
// extension gets ".json"), window-modal on its owner once opened with open(), in the
// folder the program's dialogs last used; it deletes itself once answered.
QFileDialog* CriaDialogoJson(QWidget& pai, const QString& nome, const QString& titulo, const QString& filtro, bool salvar);

// The file chosen in an answered dialog, its folder remembered; nothing on cancel.
std::optional<QString> JsonEscolhido(QFileDialog& dialogo);

// The bytes of a file, at most one past `maximo` so that a larger one shows as such;
// nothing when it cannot be read.
std::optional<std::string> LeBytes(const QString& caminho, qint64 maximo);

}  // namespace tardomil
