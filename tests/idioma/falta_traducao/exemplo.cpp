// SPDX-License-Identifier: GPL-3.0-or-later
// A source whose one text lacks its English, for the check of the translations
// (never built): Tr("comentado") is no call, and the joined literal is translated.
std::string Frases(int n) {
    return Formata(Tr("Rota de %1 "
                      "passos"),
                   n) +
           std::string(Tr("Frase sem tradução"));
}
