// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/form2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QPushButton>

#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/controles.h"

namespace tardomil {

namespace {

// The heading's colour: the desktop colour of the system the program was born on.
const QColor CorDoTitulo(0x00, 0x4E, 0x98);

// The paragraphs below the heading, each wrapped inside its box.
struct Paragrafo {
    const char* nome;
    int topo, largura, altura;
    const char* texto;
};

const Paragrafo Paragrafos[] = {
    {"Label1", 56, 326, 52,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "Este programa resolve um caso particular do futebol de robôs com o algoritmo A*. "
                       "F2, ou o menu do botão direito sobre o campo, abre o Inspetor da Busca, que "
                       "mostra cada busca passo a passo.")},
    {"Label2", 120, 311, 39,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "A primeira versão (junho de 2003), feita por estudantes, resolveu o caso de "
                       "adversários em movimento uniforme com um A* preditivo.")},
    {"Label3", 176, 331, 39,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "A segunda versão (julho de 2004), feita por estudantes, melhorou a interface "
                       "para facilitar o uso e o ensino com as simulações.")},
    {"Label4", 216, 333, 39,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "Em termos de algoritmo, foi adicionada a possibilidade dos adversários terem "
                       "movimento aleatório e, para isso, o algoritmo teve que ser modificado para "
                       "permitir replanejamento da rota.")},
    {"Label5", 272, 322, 39,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "A terceira versão (julho de 2004), feita por outros estudantes, trouxe a mesma "
                       "melhoria da interface.")},
    {"Label8", 312, 333, 52,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "Em termos de algoritmo, foi adicionada as possibilidades dos adversários terem "
                       "movimento defensivo (protetor) e agressivo (ataque). A bola foi criada como "
                       "classe de objeto, permitindo a criação de um replanejamento pós-chute.")},
    {"Label9", 368, 309, 26,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "Ainda foi criado um goleiro com área de ação e um dispositivo de timeout "
                       "ajustável para o fim de jogo.")},
    {"Label7", 408, 330, 52,
     QT_TRANSLATE_NOOP("tardomil::TForm2",
                       "As três versões foram feitas por estudantes do curso de Ciência da Computação "
                       "da universidade, nas aulas de Inteligência Artificial e Robótica, com os "
                       "professores das disciplinas.")},
};

}  // namespace

TForm2::TForm2(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("Form2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // The whole window, frame included, is about 385 x 528 pixels.
    resize(377, 501);
    move(209, 5);

    auto* titulo = Cria<QLabel>(this, "Label6", 24, 16, 334, 24);
    titulo->setFont(Fonte(21, true));
    DefineCor(titulo, QPalette::WindowText, CorDoTitulo);

    for (const Paragrafo& paragrafo : Paragrafos) {
        auto* rotulo = Cria<QLabel>(this, paragrafo.nome, 24, paragrafo.topo, paragrafo.largura, paragrafo.altura);
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto* fechar = Cria<QPushButton>(this, "Button1", 139, 464, 99, 25);
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &TForm2::Button1Click);

    // Modal once and for all: a window whose modality changed on every showing
    // would be made anew each time by the window system. Window-modal, so that the
    // search inspector stays usable while it is up.
    setWindowModality(Qt::WindowModal);
    Traduz();
    create();
}

void TForm2::Traduz() {
    setWindowTitle(tr("Sobre o Tardomil"));
    findChild<QLabel*>(QStringLiteral("Label6"))->setText(tr("Tardomil com algoritmo A*"));
    for (const Paragrafo& paragrafo : Paragrafos)
        findChild<QLabel*>(QString::fromLatin1(paragrafo.nome))->setText(tr(paragrafo.texto));
    findChild<QPushButton*>(QStringLiteral("Button1"))->setText(tr("Fechar"));
}

void TForm2::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Traduz();
}

// Hiding ends the modal display. Qt's own ways to end a dialog (accept, reject,
// close) destroy its native window.
void TForm2::Button1Click() { hide(); }

void TForm2::closeEvent(QCloseEvent* evento) {
    hide();
    evento->ignore();
}

void TForm2::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    // A minimized window is hidden by the window system, but still open.
    if (!evento->spontaneous()) emit Fechada();
}

}  // namespace tardomil
