// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class QObject;

namespace tardomil {

// One text a user may read, and where: the path of object names down to its control,
// with what of the control shows it ("Form1/GroupBox2/CBPlan:text").
struct TTextoVisivel {
    QString onde;
    QString texto;
};

// Every text a window shows, itself and all it holds: window titles, captions of labels,
// buttons and group boxes, tooltips, menus and their actions, the items of lists, the
// headers of tables, placeholder texts, and what read-only or disabled text boxes hold
// (what the user types is the user's). Controls named in `dados` hold data, not the
// program's words, and are left out with all they hold.
std::vector<TTextoVisivel> TextosVisiveis(const QObject& janela, const QStringList& dados = {});

}  // namespace tardomil
