// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

namespace tardomil {

// The about window: what the program is and how it came about. Created once at
// start-up, shown any number of times, window-modal on its owner, always with the
// same content (in the current language).
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // With the main window as its owner, the about window stays in front of it.
    explicit TForm2(QWidget* dono = nullptr);

    // "Fechar": hides the window, which ends its modal display.
    void Button1Click();

protected:
    // The close box hides the window as "Fechar" does.
    void closeEvent(QCloseEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Traduz();

signals:
    // The window was closed, whichever way.
    void Fechada();
};

}  // namespace tardomil
