// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/condutor.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/qt/dialogos.h"

namespace tardomil {

TCondutor::TCondutor(QWidget& janela) : janela_(janela) {}

TCondutor::~TCondutor() { Encerra(); }

TCondutor::TId TCondutor::Inicia(std::function<const TEspera*()> continua) {
    const TId id = Empilha(nullptr);
    pilha_.back().continua = std::move(continua);
    Prossegue(id);
    return id;
}

TCondutor::TId TCondutor::Empilha(QWidget* aberta) {
    pilha_.push_back({proximoId_++, {}, {}, aberta});
    return pilha_.back().id;
}

TCondutor::TEntrada* TCondutor::Entrada(TId id) {
    const auto entrada = std::find_if(pilha_.begin(), pilha_.end(), [id](const TEntrada& e) { return e.id == id; });
    return entrada == pilha_.end() ? nullptr : &*entrada;
}

bool TCondutor::EmCurso(TId id) const {
    return std::any_of(pilha_.begin(), pilha_.end(), [id](const TEntrada& e) { return e.id == id; });
}

void TCondutor::NoTopo(TId id, std::function<void()> passo) {
    TEntrada* entrada = Entrada(id);
    if (!entrada) return;  // ended meanwhile
    if (&pilha_.back() == entrada)
        passo();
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
    const std::function<void()> passo = std::exchange(pilha_.back().pendente, {});
    passo();
}

void TCondutor::Prossegue(TId id) {
    TEntrada* entrada = Entrada(id);
    if (!entrada) return;
    // A copy: the pile may change while the command runs.
    const std::function<const TEspera*()> continua = entrada->continua;
    if (const TEspera* espera = continua())
        Atende(id, *espera);
    else
        Remove(id);
}

void TCondutor::Atende(TId id, const TEspera& espera) {
    const auto segue = [this, id] { NoTopo(id, [this, id] { Prossegue(id); }); };
    switch (espera.Tipo) {
        case TEspera::TTipo::Pausa:
            emit PausaIniciada(espera.Milissegundos);
            QTimer::singleShot(static_cast<int>(espera.Milissegundos), this, segue);
            return;
        case TEspera::TTipo::Eventos: QTimer::singleShot(0, this, segue); return;
        case TEspera::TTipo::Mensagem:
        case TEspera::TTipo::Erro:
            // Input given before the box opens (a click on "Fim de Jogo") still reaches
            // its control: the window handles its pending events first.
            QTimer::singleShot(0, this,
                               [this, id, espera] { NoTopo(id, [this, id, espera] { AbreCaixa(id, espera); }); });
            return;
    }
}

void TCondutor::AbreCaixa(TId id, const TEspera& espera) {
    QMessageBox* caixa =
        CriaCaixaDeMensagem(janela_, QString::fromStdString(espera.Texto),
                            espera.Tipo == TEspera::TTipo::Erro ? QMessageBox::Critical : QMessageBox::NoIcon);
    Entrada(id)->aberta = caixa;
    connect(
        caixa, &QDialog::finished, this, [this, id] { NoTopo(id, [this, id] { Prossegue(id); }); },
        Qt::SingleShotConnection);
    caixa->open();
}

void TCondutor::Conclui(TId id, const std::function<void()>& depois) {
    NoTopo(id, [this, id, depois] {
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
