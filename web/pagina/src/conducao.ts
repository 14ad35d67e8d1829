// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a command of the core from the event loop: the core says what it waits for,
// the page waits that long (or for the user) and lets it go on.
import type { ModuloTardomil, Sessao } from "./tardomil_pagina.js";
import { mostraMensagem } from "./dialogos.js";

const dorme = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export async function conduz(modulo: ModuloTardomil, sessao: Sessao, desenha: () => void,
  aoEsperarMensagem: (sim: boolean) => void) {
  const { Pausa, Eventos, Erro } = modulo.TipoDeEspera;
  for (;;) {
    const espera = sessao.continua();
    desenha();
    if (!espera) return;
    if (espera.tipo === Pausa) {
      await dorme(espera.milissegundos);
    } else if (espera.tipo === Eventos) {
      await dorme(0);
    } else {
      aoEsperarMensagem(true);
      // The core says it in the program's Portuguese, as the event log records it.
      await mostraMensagem(modulo.traduz(espera.texto), espera.tipo === Erro, "comando");
      aoEsperarMensagem(false);
    }
  }
}
