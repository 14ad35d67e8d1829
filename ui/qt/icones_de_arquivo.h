// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractFileIconProvider>

namespace tardomil {

// Icons and type names for the file dialogs, told from the name and the kind of
// each entry alone. Qt's own provider reads each file's first bytes to guess its
// type, and reading some files never ends (a device such as /proc/kmsg, a pipe
// with no writer), which froze the dialog and the program with it.
class TIconesDeArquivo : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType tipo) const override;
    QIcon icon(const QFileInfo& arquivo) const override;
    QString type(const QFileInfo& arquivo) const override;
};

}  // namespace tardomil
