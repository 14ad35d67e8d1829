// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/icones_de_arquivo.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

namespace tardomil {

// Serves a file dialog's icons and type names from an entry's path and kind, never its contents:
// the file overload sorts the entry into drive, folder or file, and the IconType overload takes
// the picture from the application's style.
QIcon TIconesDeArquivo::icon(IconType tipo) const {
    switch (tipo) {
        case Computer: return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
        case Drive: return QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
        case Folder: return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
        default: return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    }
}

QIcon TIconesDeArquivo::icon(const QFileInfo& arquivo) const {
    // The root is a directory too, so this test has to come before isDir(), or it would get the
    // folder icon.
    if (arquivo.isRoot()) return icon(Drive);
    return icon(arquivo.isDir() ? Folder : File);
}

QString TIconesDeArquivo::type(const QFileInfo& arquivo) const {
    // The name alone: the file is not opened.
    return QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchExtension).comment();
}

}  // namespace tardomil
