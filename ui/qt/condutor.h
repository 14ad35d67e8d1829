// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "simulation/espera.h"
#include "simulation/tarefa.h"

class QWidget;

namespace tardomil {

// Runs the main window's commands from the event loop, which never stops: a command
// runs until it must wait, and the wait is answered without blocking (a timer for a
// pause, a turn of the event loop for pending events, a box opened window-modal on
// the window for a message) before the command is resumed.
//
// Commands pile up. One that starts while another waits (a click on "Atualizar
// Campo" during a match) goes on top, and the one below is resumed only once every
// command above it has ended: the newer one runs as if inside the older one's wait.
// A window that the user answers (a file dialog, the about window) takes its place
// on the pile the same way.
class TCondutor : public QObject {
    Q_OBJECT

public:
    using TId = uint64_t;

    // Boxes open window-modal on the window.
    explicit TCondutor(QWidget& janela);
    ~TCondutor() override;

    // Starts a command on top of the pile and runs it until its first wait.
    template <typename R>
    TId Executa(TComando<R> comando) {
        auto dono = std::make_shared<TComando<R>>(std::move(comando));
        return Inicia([dono] { return dono->Continua(); });
    }

    // Shows a window the user answers (window-modal), on top of the pile; once it
    // emits 'fim', 'depois' runs and the window leaves the pile.
    template <typename Janela, typename Sinal>
    void Abre(Janela& janela, Sinal fim, std::function<void()> depois) {
        const TId id = Empilha(&janela);
        connect(
            &janela, fim, this, [this, id, depois = std::move(depois)] { Conclui(id, depois); },
            Qt::SingleShotConnection);
        janela.show();
    }

    bool EmCurso(TId id) const;
    bool Ocupado() const { return !pilha_.empty(); }

    // Ends every command at once and closes the windows they opened.
    void Encerra();

signals:
    // A pause of a command begins; the event loop runs during it.
    void PausaIniciada(uint32_t milissegundos);
    // A command waits for a message or an error box, which is about to open.
    void MensagemIniciada();

private:
    struct TEntrada;
    using TPasso = std::function<void(TEntrada&)>;
    struct TEntrada {
        TId id;
        std::function<const TEspera*()> continua;  // empty for a window the user answers
        TPasso pendente;                           // due once the entry is back on top
        QPointer<QWidget> aberta;                  // the box or window open for it
    };

    TId Inicia(std::function<const TEspera*()> continua);
    TId Empilha(QWidget* aberta);
    // Runs 'passo' on the entry now if it is on top, or once it is back on top; never
    // if it has left the pile meanwhile.
    void NoTopo(TId id, TPasso passo);
    void Remove(TId id);
    void RetomaTopo();
    // Runs the entry's command until it waits, then arranges its resumption.
    void Prossegue(const TEntrada& entrada);
    void AgendaRetomada(TId id, const TEspera& espera);
    void Conclui(TId id, const std::function<void()>& depois);

    QWidget& janela_;
    std::vector<TEntrada> pilha_;
    TId proximoId_ = 1;
};

}  // namespace tardomil
