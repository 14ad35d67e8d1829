#pragma once
#include <QWidget>
#include <map>
#include <memory>

#include "janela/janela.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tardomil {

class TBarraDeRolagem;
class TCampo;
class TCampoNumerico;
class TForm2;
class TInspetorBusca;
class TRegistroPartida;
class TVigiaDeFechamento;

// The main window: the field, the legend, the options, the configuration text and
// the command buttons. It is the window the game logic talks to.
class TForm1 : public QWidget, public TJanela {
public:
    TForm1();
    ~TForm1() override;

    TCampo& Campo() { return *campo_; }
    TForm2& Form2() { return *form2_; }
    bool PartidaEmCurso() const { return partidaEmCurso_; }

    // Button handlers.
    void BStartClick();
    void BtnSalvarClick();
    void BtnAbrirClick();
    void Button1Click();
    void BtnFimClick();
    void BtnSobreClick();

    // Opens (or brings up) the "Inspetor da Busca": F2, or the field's context menu.
    void AbreInspetor();
    TInspetorBusca* Inspetor() { return inspetor_.get(); }

    // The window operations the logic uses.
    void Mensagem(const std::string& texto) override;
    void ProcessaEventos() override;
    void Sleep(uint32_t milissegundos) override;
    uint32_t RelogioMs() override;
    bool Marcada(Caixa caixa) override;
    int32_t Posicao(Controle controle) override;
    std::string TextoTimeout() override;
    std::vector<std::string> LinhasConfiguracao() override;

protected:
    void PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) override;
    void CaixaDeErro(const std::string& texto) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void FormCreate();
    // Binds a button to its handler; once the handler has returned, a close that
    // the user asked for meanwhile is carried out.
    void Liga(QPushButton* botao, void (TForm1::*tratador)());
    void FechaSePedido();
    // Repaints what changed and puts the window's picture back on the screen,
    // handling no other event.
    void Repinta();
    // The controls of the layout, each group in its place.
    void CriaControles();
    void CriaLegenda();
    void CriaOpcoes();
    void CriaConfiguracao();
    void CriaBotoes();
    void OrdenaTabulacao();
    void LigaInspetor();
    // Where a field update keeps its scene: not the record a running match is filling.
    TRegistroPartida* RegistroDaAtualizacao();
    QCheckBox* CriaCaixa(QWidget* grupo, Caixa caixa, const char* nome, int topo, int largura, int altura,
                         const QString& texto);

    TCampo* campo_ = nullptr;
    std::map<Caixa, QCheckBox*> caixas_;
    TBarraDeRolagem* ScrollBarVelocidade = nullptr;
    TBarraDeRolagem* ScrollBola = nullptr;
    TCampoNumerico* SpinEdit1 = nullptr;
    QLineEdit* TimeOutEdit = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::unique_ptr<TForm2> form2_;
    // Every match's searches, for the inspector; declared before it, which reads it.
    std::unique_ptr<TRegistroPartida> registro_;
    std::unique_ptr<TInspetorBusca> inspetor_;

    bool partidaEmCurso_ = false;
    // The user closed the window during a match or while a modal box was up: it
    // closes once the match and the box have returned.
    bool fecharAoTerminar_ = false;
    std::unique_ptr<TVigiaDeFechamento> vigia_;
};

}  // namespace tardomil
