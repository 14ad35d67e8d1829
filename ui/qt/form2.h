#pragma once
#include <QDialog>

namespace tardomil {

// The about window: what the program is and how it came about. Created once at
// start-up, shown modally any number of times, always with the same content.
class TForm2 : public QDialog {
public:
    TForm2();

    // "Fechar": hides the window, which ends its modal display.
    void Button1Click();
};

}  // namespace tardomil
