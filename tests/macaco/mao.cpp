#include "mao.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace tardomil {

namespace {

using Sistema = QWindowSystemInterface;

QWindow* JanelaNativa(QWidget& controle) { return controle.window()->windowHandle(); }

// Events are always queued first; delivering now is handling the queue at once,
// as the event loop would.
void Entrega(TMao::Entrega entrega) {
    if (entrega == TMao::Entrega::Agora) Sistema::flushWindowSystemEvents();
}

void Botao(QWidget& alvo, QPoint ponto, QEvent::Type tipo, Qt::MouseButtons apertados) {
    QWindow* janela = JanelaNativa(alvo);
    if (!janela) return;
    const QPointF local = alvo.mapTo(alvo.window(), ponto);
    Sistema::handleMouseEvent<Sistema::AsynchronousDelivery>(janela, local, alvo.mapToGlobal(QPointF(ponto)), apertados,
                                                             Qt::LeftButton, tipo);
}

int CodigoDaTecla(QChar caractere) {
    if (caractere == QLatin1Char('\n')) return Qt::Key_Return;
    if (caractere == QLatin1Char('\t')) return Qt::Key_Tab;
    if (caractere.unicode() >= 0x20 && caractere.unicode() < 0x7F) return caractere.toUpper().unicode();
    return Qt::Key_unknown;
}

}  // namespace

void TMao::Clica(QWidget& alvo, QPoint ponto, Entrega entrega) {
    Botao(alvo, ponto, QEvent::MouseButtonPress, Qt::LeftButton);
    Botao(alvo, ponto, QEvent::MouseButtonRelease, Qt::NoButton);
    tardomil::Entrega(entrega);
}

void TMao::Arrasta(QWidget& alvo, QPoint de, QPoint para) {
    Botao(alvo, de, QEvent::MouseButtonPress, Qt::LeftButton);
    Botao(alvo, (de + para) / 2, QEvent::MouseMove, Qt::LeftButton);
    Botao(alvo, para, QEvent::MouseMove, Qt::LeftButton);
    Botao(alvo, para, QEvent::MouseButtonRelease, Qt::NoButton);
    tardomil::Entrega(Entrega::Agora);
}

void TMao::Roda(QWidget& alvo, QPoint ponto, int angulo) {
    QWindow* janela = JanelaNativa(alvo);
    if (!janela) return;
    Sistema::handleWheelEvent(janela, alvo.mapTo(alvo.window(), QPointF(ponto)), alvo.mapToGlobal(QPointF(ponto)),
                              QPoint(), QPoint(0, angulo));
    tardomil::Entrega(Entrega::Agora);
}

void TMao::Tecla(QWidget& janela, int tecla, Qt::KeyboardModifiers modificadores, const QString& texto) {
    QWindow* nativa = JanelaNativa(janela);
    if (!nativa) return;
    Sistema::handleKeyEvent<Sistema::AsynchronousDelivery>(nativa, QEvent::KeyPress, tecla, modificadores, texto);
    Sistema::handleKeyEvent<Sistema::AsynchronousDelivery>(nativa, QEvent::KeyRelease, tecla, modificadores, texto);
    tardomil::Entrega(Entrega::Agora);
}

void TMao::Digita(QWidget& janela, const QString& texto) {
    for (const QChar caractere : texto) {
        const QString digitado = caractere == QLatin1Char('\n') ? QStringLiteral("\r") : QString(caractere);
        Tecla(janela, CodigoDaTecla(caractere), Qt::NoModifier, digitado);
    }
}

void TMao::PedeFechamento(QWidget& janela, Entrega entrega) {
    if (QWindow* nativa = JanelaNativa(janela)) {
        Sistema::handleCloseEvent<Sistema::AsynchronousDelivery>(nativa);
        tardomil::Entrega(entrega);
    }
}

}  // namespace tardomil
