// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/comum/ajustes.h"

namespace tardomil {

namespace {

const QString ChaveDaPasta = QStringLiteral("dialogos/pasta");
const QString ChaveDaGeometria = QStringLiteral("inspetor/geometria");
const QString ChaveDasDivisoes = QStringLiteral("inspetor/divisoes");
const QString ChaveDaVelocidade = QStringLiteral("inspetor/escolhas_por_segundo");

}  // namespace

TAjustes::TAjustes() : arquivo_(QStringLiteral("tardomil"), QStringLiteral("tardomil")) {}

QString TAjustes::PastaDosDialogos() const { return arquivo_.value(ChaveDaPasta).toString(); }

void TAjustes::LembraPastaDosDialogos(const QString& pasta) { arquivo_.setValue(ChaveDaPasta, pasta); }

QByteArray TAjustes::GeometriaDoInspetor() const { return arquivo_.value(ChaveDaGeometria).toByteArray(); }

QByteArray TAjustes::DivisoesDoInspetor() const { return arquivo_.value(ChaveDasDivisoes).toByteArray(); }

void TAjustes::LembraInspetor(const QByteArray& geometria, const QByteArray& divisoes) {
    arquivo_.setValue(ChaveDaGeometria, geometria);
    arquivo_.setValue(ChaveDasDivisoes, divisoes);
}

int TAjustes::EscolhasPorSegundo(int padrao) const { return arquivo_.value(ChaveDaVelocidade, padrao).toInt(); }

void TAjustes::LembraEscolhasPorSegundo(int escolhas) { arquivo_.setValue(ChaveDaVelocidade, escolhas); }

}  // namespace tardomil
