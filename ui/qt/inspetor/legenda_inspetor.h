// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace tardomil {

// The inspector's legend: every colour of the main field, trails and the planned
// route included, and each mark of the inspector's own field.
class TLegendaInspetor : public QWidget {
    Q_OBJECT

public:
    explicit TLegendaInspetor(QWidget* pai);

protected:
    // Made again in another language.
    void changeEvent(QEvent* evento) override;

private:
    void Monta();
};

}  // namespace tardomil
