// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <optional>

#include "idioma/idioma.h"

namespace tardomil {

// Everything the program keeps between runs, in one file:
// $XDG_CONFIG_HOME/tardomil/tardomil.conf.
class TAjustes {
public:
    TAjustes();

    static QString Arquivo();

    // The folder of the last file chosen in a file dialog, and what else the dialogs
    // keep (their history, sidebar, columns and view), as QFileDialog::saveState gives it.
    QString PastaDosDialogos() const;
    void LembraPastaDosDialogos(const QString& pasta);
    QByteArray EstadoDosDialogos() const;
    void LembraEstadoDosDialogos(const QByteArray& estado);

    // The "Inspetor da Busca": its place and size, its dividers, its player's speed.
    QByteArray GeometriaDoInspetor() const;
    QByteArray DivisoesDoInspetor() const;
    void LembraInspetor(const QByteArray& geometria, const QByteArray& divisoes);
    int EscolhasPorSegundo(int padrao) const;
    void LembraEscolhasPorSegundo(int escolhas);

    // The language last picked in the windows; nothing before any was picked.
    std::optional<TIdioma> Idioma() const;
    void LembraIdioma(TIdioma idioma);

private:
    QSettings arquivo_;
};

}  // namespace tardomil
