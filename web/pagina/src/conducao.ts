// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a command of the core from the event loop: the core says what it waits for,
// the page waits that long (or for the user) and lets it go on.
import type { Sessao } from "./tardomil_pagina.js";
import { mostraMensagem } from "./dialogos.js";

const dorme = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export async function conduz(sessao: Sessao, desenha: () => void, aoEsperarMensagem: (sim: boolean) => void) {
  for (;;) {
    const espera = sessao.continua();
    desenha();
    if (!espera) return;
    switch (espera.tipo) {
      case "pausa":
        await dorme(espera.milissegundos);
        break;
      case "eventos":
        await dorme(0);
        break;
      case "mensagem":
      case "erro":
        aoEsperarMensagem(true);
        await mostraMensagem(espera.texto, espera.tipo === "erro", "comando");
        aoEsperarMensagem(false);
        break;
    }
  }
}
