// SPDX-License-Identifier: GPL-3.0-or-later
#include "mao.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace tardomil {

namespace {

QWindow* JanelaNativa(QWidget& controle) { return controle.window()->windowHandle(); }

// Whether a modal window keeps input from the control's window, as Qt rules for
// input from the window system.
bool Bloqueada(QWidget& controle) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != controle.window();
}

// Given now, or once the program next handles its events: then only if the
// control still exists.
void Entrega(QWidget& alvo, TMao::Entrega entrega, const std::function<void(QWidget&)>& gesto) {
    if (entrega == TMao::Entrega::Agora) return gesto(alvo);
    QPointer<QWidget> guarda(&alvo);
    QMetaObject::invokeMethod(
        &alvo,
        [guarda, gesto] {
            if (guarda) gesto(*guarda);
        },
        Qt::QueuedConnection);
}

QPoint NaJanela(QWidget& alvo, QPoint ponto) { return alvo.mapTo(alvo.window(), ponto); }

// Qt's test input, handed over at once and without running the pending events, as
// the window system's is: a turn of the monkey never runs inside another's gesture.
// Each press later than the last by more than a double click's interval.
void Botao(QWidget& alvo, QPoint ponto, QEvent::Type tipo, Qt::MouseButtons apertados) {
    static int instante = 0;
    QWindow* janela = JanelaNativa(alvo);
    if (!janela) return;
    instante += 1000;
    qt_handleMouseEvent(janela, NaJanela(alvo, ponto), alvo.mapToGlobal(QPointF(ponto)), apertados, Qt::LeftButton,
                        tipo, Qt::NoModifier, instante);
}

int CodigoDaTecla(QChar caractere) {
    if (caractere == QLatin1Char('\n')) return Qt::Key_Return;
    if (caractere == QLatin1Char('\t')) return Qt::Key_Tab;
    if (caractere.unicode() >= 0x20 && caractere.unicode() < 0x7F) return caractere.toUpper().unicode();
    return Qt::Key_unknown;
}

}  // namespace

void TMao::Clica(QWidget& alvo, QPoint ponto, Entrega entrega) {
    tardomil::Entrega(alvo, entrega, [ponto](QWidget& controle) {
        QPointer<QWidget> guarda(&controle);
        Botao(controle, ponto, QEvent::MouseButtonPress, Qt::LeftButton);
        if (guarda) Botao(*guarda, ponto, QEvent::MouseButtonRelease, Qt::NoButton);
    });
}

void TMao::Arrasta(QWidget& alvo, QPoint de, QPoint para) {
    QPointer<QWidget> guarda(&alvo);
    Botao(alvo, de, QEvent::MouseButtonPress, Qt::LeftButton);
    for (const QPoint ponto : {(de + para) / 2, para})
        if (guarda) Botao(*guarda, ponto, QEvent::MouseMove, Qt::LeftButton);
    if (guarda) Botao(*guarda, para, QEvent::MouseButtonRelease, Qt::NoButton);
}

void TMao::Roda(QWidget& alvo, QPoint ponto, int angulo) {
    if (Bloqueada(alvo)) return;
    QWheelEvent roda(QPointF(ponto), QPointF(alvo.mapToGlobal(ponto)), QPoint(), QPoint(0, angulo), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&alvo, &roda);
}

void TMao::Tecla(QWidget& janela, int tecla, Qt::KeyboardModifiers modificadores, const QString& texto) {
    QPointer<QWindow> nativa(JanelaNativa(janela));
    if (nativa) qt_handleKeyEvent(nativa, QEvent::KeyPress, tecla, modificadores, texto);
    if (nativa) qt_handleKeyEvent(nativa, QEvent::KeyRelease, tecla, modificadores, texto);
}

void TMao::Digita(QWidget& janela, const QString& texto) {
    QPointer<QWidget> guarda(&janela);
    for (const QChar caractere : texto) {
        if (!guarda) return;
        const QString digitado = caractere == QLatin1Char('\n') ? QStringLiteral("\r") : QString(caractere);
        Tecla(*guarda, CodigoDaTecla(caractere), Qt::NoModifier, digitado);
    }
}

void TMao::PedeFechamento(QWidget& janela, Entrega entrega, std::function<void()> aoChegar) {
    tardomil::Entrega(janela, entrega, [aoChegar](QWidget& alvo) {
        QWindow* nativa = JanelaNativa(alvo);
        if (!nativa || Bloqueada(alvo)) return;
        if (aoChegar) aoChegar();
        nativa->close();
    });
}

}  // namespace tardomil
