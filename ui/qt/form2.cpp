#include "ui/qt/form2.h"

#include <QPushButton>

#include "ui/qt/aplicacao.h"
#include "ui/qt/controles.h"

namespace tardomil {

namespace {

// The heading's colour: the desktop colour of the system the program was born on.
const QColor CorDoTitulo(0x00, 0x4E, 0x98);

void CriaParagrafo(QWidget* pai, const char* nome, int topo, int largura, int altura, const QString& texto) {
    auto* rotulo = Cria<QLabel>(pai, nome, 24, topo, largura, altura);
    rotulo->setText(texto);
    rotulo->setWordWrap(true);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

TForm2::TForm2() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sobre o Tardomil"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // The whole window, frame included, is about 385 x 528 pixels.
    resize(377, 501);
    move(209, 5);

    auto* titulo = Cria<QLabel>(this, "Label6", 24, 16, 334, 24);
    titulo->setText(QStringLiteral("Tardomil com algoritmo A*"));
    titulo->setFont(Fonte(21, true));
    QPalette paleta = titulo->palette();
    paleta.setColor(QPalette::WindowText, CorDoTitulo);
    titulo->setPalette(paleta);

    CriaParagrafo(this, "Label1", 56, 326, 52,
                  QStringLiteral("Este programa resolve um caso particular do futebol de robôs com o algoritmo A*. "
                                 "Detalhes sobre o algoritmo, a robótica móvel e as simplificações feitas estão "
                                 "na documentação do programa."));
    CriaParagrafo(this, "Label2", 120, 311, 39,
                  QStringLiteral("A primeira versão (junho de 2003), feita por estudantes, resolveu o caso de "
                                 "adversários em movimento uniforme com um A* preditivo."));
    CriaParagrafo(this, "Label3", 176, 331, 39,
                  QStringLiteral("A segunda versão (julho de 2004), feita por estudantes, melhorou a interface "
                                 "para facilitar o uso e o ensino com as simulações."));
    CriaParagrafo(this, "Label4", 216, 333, 39,
                  QStringLiteral("Em termos de algoritmo, foi adicionada a possibilidade dos adversários terem "
                                 "movimento aleatório e, para isso, o algoritmo teve que ser modificado para "
                                 "permitir replanejamento da rota."));
    CriaParagrafo(this, "Label5", 272, 322, 39,
                  QStringLiteral("A terceira versão (julho de 2004), feita por outros estudantes, trouxe a mesma "
                                 "melhoria da interface."));
    CriaParagrafo(this, "Label8", 312, 333, 52,
                  QStringLiteral("Em termos de algoritmo, foi adicionada as possibilidades dos adversários terem "
                                 "movimento defensivo (protetor) e agressivo (ataque). A bola foi criada como "
                                 "classe de objeto, permitindo a criação de um replanejamento pós-chute."));
    CriaParagrafo(this, "Label9", 368, 309, 26,
                  QStringLiteral("Ainda foi criado um goleiro com área de ação e um dispositivo de timeout "
                                 "ajustável para o fim de jogo."));
    CriaParagrafo(this, "Label7", 408, 330, 52,
                  QStringLiteral("As três versões foram feitas por estudantes do curso de Ciência da Computação "
                                 "da universidade, nas aulas de Inteligência Artificial e Robótica, com os "
                                 "professores das disciplinas."));

    auto* fechar = Cria<QPushButton>(this, "Button1", 139, 464, 99, 25);
    fechar->setText(QStringLiteral("Fechar"));
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::Button1Click() { close(); }

}  // namespace tardomil
