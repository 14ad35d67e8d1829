// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace tardomil {

// What a picture may be saved as.
enum class TipoDeImagem {
    Quadro,    // PNG or SVG, as the name chosen ends
    Animacao,  // an animated GIF
};

// The dialog that chooses where a picture goes, window-modal on its owner once shown,
// deleted once answered. A name typed without extension gets the kind's (".png" or
// ".svg" as the filter chosen says, ".gif" for an animation). It opens in the folder
// a picture was last saved to, at first the user's pictures.
QFileDialog* CriaDialogoDeImagem(QWidget& pai, const QString& nome, const QString& titulo, TipoDeImagem tipo);

// Writes an SVG picture to the file: its text when the name ends in ".svg", otherwise
// drawn at its own size as a PNG. The old file stays as it was when the new one cannot
// be written whole, and the error's text ("Cannot create file ...") is returned.
std::optional<std::string> GravaImagem(const QString& caminho, const std::string& svg);
// Writes these bytes to the file, the same way.
std::optional<std::string> GravaBytes(const QString& caminho, const std::string& bytes);

}  // namespace tardomil
