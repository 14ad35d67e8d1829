// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/condutor.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "idioma/idioma.h"
#include "ui/qt/dialogos.h"

namespace tardomil {

TCondutor::TCondutor(QWidget& janela) : janela_(janela) {}

TCondutor::~TCondutor() { Encerra(); }

TCondutor::TId TCondutor::Inicia(std::function<const TEspera*()> continua) {
    const TId id = Empilha(nullptr);
    pilha_.back().continua = std::move(continua);
    Prossegue(pilha_.back());
    return id;
}

TCondutor::TId TCondutor::Empilha(QWidget* aberta) {
    pilha_.push_back({proximoId_++, {}, {}, aberta});
    return pilha_.back().id;
}

bool TCondutor::EmCurso(TId id) const {
    return std::any_of(pilha_.begin(), pilha_.end(), [id](const TEntrada& e) { return e.id == id; });
}

void TCondutor::NoTopo(TId id, TPasso passo) {
    const auto entrada = std::find_if(pilha_.begin(), pilha_.end(), [id](const TEntrada& e) { return e.id == id; });
    if (entrada == pilha_.end()) return;  // ended meanwhile
    if (std::next(entrada) == pilha_.end())
        passo(*entrada);
    else
        entrada->pendente = std::move(passo);
}

void TCondutor::Remove(TId id) {
    const bool eraOTopo = !pilha_.empty() && pilha_.back().id == id;
    std::erase_if(pilha_, [id](const TEntrada& e) { return e.id == id; });
    // From the event loop, so that the entry below goes on after whatever ended this one.
    if (eraOTopo && !pilha_.empty() && pilha_.back().pendente) QTimer::singleShot(0, this, &TCondutor::RetomaTopo);
}

void TCondutor::RetomaTopo() {
    if (pilha_.empty() || !pilha_.back().pendente) return;
    const TPasso passo = std::exchange(pilha_.back().pendente, {});
    passo(pilha_.back());
}

void TCondutor::Prossegue(const TEntrada& entrada) {
    // Copies: the pile, and the entry with it, may change while the command runs.
    const TId id = entrada.id;
    const std::function<const TEspera*()> continua = entrada.continua;
    if (const TEspera* espera = continua())
        AgendaRetomada(id, *espera);
    else
        Remove(id);
}

// The whole road from a wait back to its command: whatever the wait, the command goes
// on through Prossegue once the wait is over and its entry is on top of the pile.
// 'espera' is the command's and changes when it goes on: what outlives this call is copied.
void TCondutor::AgendaRetomada(TId id, const TEspera& espera) {
    const auto retoma = [this, id] { NoTopo(id, [this](TEntrada& entrada) { Prossegue(entrada); }); };
    switch (espera.Tipo) {
        case TEspera::TTipo::Pausa:
            emit PausaIniciada(espera.Milissegundos);
            QTimer::singleShot(static_cast<int>(espera.Milissegundos), this, retoma);
            return;
        case TEspera::TTipo::Eventos: QTimer::singleShot(0, this, retoma); return;
        case TEspera::TTipo::Mensagem:
        case TEspera::TTipo::Erro: break;
    }
    emit MensagemIniciada();
    // The command says it in the program's Portuguese, as the event log records it.
    const QString texto = QString::fromStdString(std::string(Tr(espera.Texto)));
    const QMessageBox::Icon icone = espera.Tipo == TEspera::TTipo::Erro ? QMessageBox::Critical : QMessageBox::NoIcon;
    // Input given before the box opens (a click on "Fim de Jogo") still reaches its
    // control: the window handles its pending events first. The box closed, the command
    // goes on.
    QTimer::singleShot(0, this, [this, id, texto, icone, retoma] {
        NoTopo(id, [this, texto, icone, retoma](TEntrada& entrada) {
            QMessageBox* caixa = CriaCaixaDeMensagem(janela_, texto, icone);
            entrada.aberta = caixa;
            connect(caixa, &QDialog::finished, this, retoma, Qt::SingleShotConnection);
            caixa->open();
        });
    });
}

void TCondutor::Conclui(TId id, const std::function<void()>& depois) {
    NoTopo(id, [this, id, depois](TEntrada&) {
        // What follows a dialog (the field update after a file is opened) goes on top
        // of the dialog's entry, so that the commands below keep waiting for it.
        if (depois) depois();
        Remove(id);
    });
}

void TCondutor::Encerra() {
    std::vector<QPointer<QWidget>> abertas;
    for (const TEntrada& entrada : pilha_) abertas.push_back(entrada.aberta);
    // The commands first: what they made is released before their windows go.
    pilha_.clear();
    for (const QPointer<QWidget>& aberta : abertas)
        if (aberta) aberta->close();
}

}  // namespace tardomil
