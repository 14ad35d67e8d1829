// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "janela/janela.h"
#include "ui/qt/condutor.h"

class QCheckBox;
class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tardomil {

class TBarraDeRolagem;
class TCampo;
class TFilmeDoCampo;
class TCampoNumerico;
class TForm2;
class TInspetorBusca;
class TJanelaExercicios;
class TJanelaPlanejamento;
class TSinaisDoRegistro;
class TRegistroPartida;
struct TOrigemDaPartida;
struct TVariantePlanejador;

// The main window: the field, the legend, the options, the configuration text and
// the command buttons. It is the window the game logic talks to, and it runs the
// commands from its event loop.
class TForm1 : public QWidget, public TJanela {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    TCampo& Campo() { return *campo_; }
    TForm2& Form2() { return *form2_; }
    TCondutor& Condutor() { return condutor_; }
    bool PartidaEmCurso() const;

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
    // "Planejamento", the planner of the next matches: the field's context menu, or
    // the inspector.
    TJanelaPlanejamento& Planejamento() { return *planejamento_; }
    // Opens (or brings up) "Exercícios": the field's context menu, or "Criar exercício"
    // in the inspector.
    TJanelaExercicios& AbreExercicios();

    // The window operations the logic uses.
    uint32_t RelogioMs() override;
    bool Marcada(Caixa caixa) override;
    int32_t Posicao(Controle controle) override;
    std::string TextoTimeout() override;
    std::vector<std::string> LinhasConfiguracao() override;

protected:
    void PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) override;
    void closeEvent(QCloseEvent* evento) override;
    // A new language: every text of the window is given again in it.
    void changeEvent(QEvent* evento) override;

private:
    void FormCreate();
    void Liga(QPushButton* botao, void (TForm1::*tratador)());
    // Shows the file dialog; the file chosen in it goes to `usa` once it closes.
    void PedeArquivo(QFileDialog* dialogo, void (TForm1::*usa)(const QString&));
    void AbreArquivo(const QString& arquivo);
    void SalvaArquivo(const QString& arquivo);
    // The controls of the layout, each group in its place.
    void CriaControles();
    void CriaLegenda();
    void CriaOpcoes();
    void CriaConfiguracao();
    void CriaBotoes();
    void OrdenaTabulacao();
    // Every caption, title, tooltip and menu item, in the current language.
    void Traduz();
    void LigaInspetor();
    // The field's menu "Idioma": each language in its own name, the current one checked.
    void LigaIdioma();
    void TraduzIdioma();
    void LigaExercicios();
    // What replays the match about to start, for "Criar exercício".
    void GuardaOrigem(const TVariantePlanejador& variante);
    void CriaExercicioDaBusca(int32_t busca, int32_t escolha);
    // The field's tooltip, with the planner chosen when it is not the program's.
    void DizPlanejamentoNoCampo();
    // The field's pictures: "Salvar imagem do campo…" and "Salvar animação da partida…"
    // in its context menu, and the pictures of the match as it plays.
    void LigaImagens();
    void ComecaFilme();
    void Filma(int32_t X, int32_t Y, TColor cor);
    void SalvaImagemDoCampo(const QString& arquivo);
    void SalvaAnimacao(const QString& arquivo);
    // Done with a message when the file could not be written.
    void Grava(const std::optional<std::string>& erro);
    // Where a field update keeps its scene: not the record a running match is filling.
    TRegistroPartida* RegistroDaAtualizacao();
    // Named, and checked or not, as the options table says.
    QCheckBox* CriaCaixa(QWidget* grupo, Caixa caixa, int topo, int largura, int altura);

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
    // The record's changes as a signal; declared after the record, which it listens
    // to, and before the inspector, which listens to it, so each goes first.
    std::unique_ptr<TSinaisDoRegistro> sinais_;
    // Declared before the inspector, which reads its choice.
    std::unique_ptr<TJanelaPlanejamento> planejamento_;
    std::unique_ptr<TInspetorBusca> inspetor_;
    std::unique_ptr<TJanelaExercicios> exercicios_;
    // The latest match's scene, options and seed; none before the first.
    std::unique_ptr<TOrigemDaPartida> origem_;
    // What the field showed during the latest match, while filmando_.
    std::unique_ptr<TFilmeDoCampo> filme_;
    bool filmando_ = false;

    // Declared last, so that the commands it runs end before what they use goes.
    TCondutor condutor_{*this};
    TCondutor::TId partida_ = 0;  // the running match's place on the pile
};

}  // namespace tardomil
