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
        &alvo, [guarda, gesto] { if (guarda) gesto(*guarda); }, Qt::QueuedConnection);
}

QPoint NaJanela(QWidget& alvo, QPoint ponto) { return alvo.mapTo(alvo.window(), ponto); }

int CodigoDaTecla(QChar caractere) {
    if (caractere == QLatin1Char('\n')) return Qt::Key_Return;
    if (caractere == QLatin1Char('\t')) return Qt::Key_Tab;
    if (caractere.unicode() >= 0x20 && caractere.unicode() < 0x7F) return caractere.toUpper().unicode();
    return Qt::Key_unknown;
}

}  // namespace

void TMao::Clica(QWidget& alvo, QPoint ponto, Entrega entrega) {
    tardomil::Entrega(alvo, entrega, [ponto](QWidget& controle) {
        if (QWindow* janela = JanelaNativa(controle))
            QTest::mouseClick(janela, Qt::LeftButton, {}, NaJanela(controle, ponto));
    });
}

void TMao::Arrasta(QWidget& alvo, QPoint de, QPoint para) {
    QPointer<QWidget> guarda(&alvo);
    QWindow* janela = JanelaNativa(alvo);
    if (!janela) return;
    QPointer<QWindow> nativa(janela);
    QTest::mousePress(janela, Qt::LeftButton, {}, NaJanela(alvo, de));
    for (const QPoint ponto : {(de + para) / 2, para})
        if (guarda && nativa) QTest::mouseMove(nativa, NaJanela(*guarda, ponto));
    if (guarda && nativa) QTest::mouseRelease(nativa, Qt::LeftButton, {}, NaJanela(*guarda, para));
}

void TMao::Roda(QWidget& alvo, QPoint ponto, int angulo) {
    if (Bloqueada(alvo)) return;
    QWheelEvent roda(QPointF(ponto), QPointF(alvo.mapToGlobal(ponto)), QPoint(), QPoint(0, angulo), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&alvo, &roda);
}

void TMao::Tecla(QWidget& janela, int tecla, Qt::KeyboardModifiers modificadores, const QString& texto) {
    if (QWindow* nativa = JanelaNativa(janela))
        QTest::sendKeyEvent(QTest::Click, nativa, static_cast<Qt::Key>(tecla), texto, modificadores);
}

void TMao::Digita(QWidget& janela, const QString& texto) {
    QPointer<QWidget> guarda(&janela);
    for (const QChar caractere : texto) {
        if (!guarda) return;
        const QString digitado = caractere == QLatin1Char('\n') ? QStringLiteral("\r") : QString(caractere);
        Tecla(*guarda, CodigoDaTecla(caractere), Qt::NoModifier, digitado);
    }
}

void TMao::PedeFechamento(QWidget& janela, Entrega entrega) {
    // The window system lets no request through to a window that a modal one blocks.
    tardomil::Entrega(janela, entrega, [](QWidget& alvo) {
        if (QWindow* nativa = JanelaNativa(alvo); nativa && !Bloqueada(alvo)) nativa->close();
    });
}

}  // namespace tardomil
