// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "exercicios/exercicio.h"
#include "exercicios/sessao_exercicio.h"
#include "ui/qt/comum/textos_traduzidos.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSlider;

namespace tardomil {

class TCampoExercicio;
class TLegendaDasMarcas;
class TModeloInspetor;
class TPainelDaResposta;

// "Exercícios": a learner works through an exercise, opened from a file, a pasted link
// or the inspector's "Criar exercício". The field is the inspector's, standing where
// each question or its grading puts it, with their marks; beside it the question, the
// answer's controls, what the learner is told and the score. At the end, the score
// and every answer with its reason, and the result file to save. Nothing a learner
// answered is lost to a file that cannot be read or written: the window says why and
// keeps it all.
class TJanelaExercicios : public QWidget {
    Q_OBJECT

public:
    TJanelaExercicios();
    ~TJanelaExercicios() override;

    // The exercise the inspector made; refused with its reason in the window.
    void Abre(TExercicio exercicio);
    // A link's text: "?exercicio=...", or a whole address with that query.
    void AbreLink(const QString& link);
    // An exercise file.
    void AbreArquivo(const QString& caminho);

    // The learner's session; none before an exercise is open.
    const TSessaoExercicio* Sessao() const { return sessao_.get(); }
    // The result file written whole, and its gradebook row shown.
    void GravaResultado(const QString& caminho);

protected:
    // Another language: the window's own texts, and the session's questions, sentences
    // and score said again where the learner stands.
    void changeEvent(QEvent* evento) override;

private:
    QWidget* CriaBarra();
    QWidget* CriaColunaDoCampo();
    QWidget* CriaColunaDaQuestao();

    // Before another exercise replaces answers that were not saved, the user agrees.
    void ConfirmaTroca(std::function<void()> troca);
    // A window-modal question; `depois` runs once the user answers `sim`.
    void Confirma(const QString& pergunta, const QString& sim, std::function<void()> depois);
    // The file dialog, then `grava` on the file chosen (written over only once the user
    // agrees).
    void PedeArquivoParaGravar(const char* nome, const QString& titulo, const QString& filtro, const QString& sugestao,
                               void (TJanelaExercicios::*grava)(const QString&));
    void Comeca(std::variant<TSessaoExercicio, std::string> aberta, const QString& arquivo);
    void PedeArquivo();
    void PedeGravacao();
    void GravaExercicio(const QString& caminho);
    void ConfereNome();
    void Avisa(const QString& texto, bool erro);

    QString Responde(const TResposta& resposta);
    void Proxima();
    void MostraTitulo();
    void MostraQuestao();
    void MostraRespondida(const TCorrecao& correcao);
    void MostraCorrecao(const TCorrecao& correcao);
    void MostraFim();
    void MostraRevisao(int questao);
    void MostraCamada();

    std::unique_ptr<TSessaoExercicio> sessao_;
    std::unique_ptr<TModeloInspetor> modelo_;
    // The file the exercise came from, which a result never overwrites; empty for a
    // link or the inspector's.
    QString arquivoDoExercicio_;
    bool gravado_ = true;
    TTextosTraduzidos textos_;

    QLineEdit* nome_ = nullptr;
    QWidget* barraDoLink_ = nullptr;
    QLineEdit* link_ = nullptr;
    QLabel* aviso_ = nullptr;
    QLabel* titulo_ = nullptr;
    QWidget* colunaDoCampo_ = nullptr;
    TCampoExercicio* campo_ = nullptr;
    QSlider* camada_ = nullptr;
    QLabel* rotuloCamada_ = nullptr;
    QScrollArea* rolagem_ = nullptr;
    QLabel* cabecalho_ = nullptr;
    QLabel* enunciado_ = nullptr;
    TPainelDaResposta* painel_ = nullptr;
    QListWidget* revisao_ = nullptr;
    QLabel* veredito_ = nullptr;
    TLegendaDasMarcas* legenda_ = nullptr;
    QLabel* placar_ = nullptr;
    QPushButton* proxima_ = nullptr;
    QPushButton* gravarResultado_ = nullptr;
    QPushButton* gravarExercicio_ = nullptr;
    QLineEdit* linhaCsv_ = nullptr;
    QPushButton* copiarCsv_ = nullptr;
};

}  // namespace tardomil
