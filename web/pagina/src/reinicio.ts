// SPDX-License-Identifier: GPL-3.0-or-later
// When the core stops for good (WebAssembly aborts, as when its memory runs out),
// the page does not stay half alive: it keeps the scene and the options that its
// controls show, and reloads with a fresh core that takes them back.

const CHAVE = "tardomil-reinicio";

export interface Retomada {
  texto: string;
  caixas: Record<string, boolean>;
  controles: Record<string, number>;
  timeout: string;
  planejamento: { heuristica: string; expressao: string; planejador: string; desempate: string };
}

let reiniciando = false;

export function reinicia(): void {
  if (reiniciando) return;
  reiniciando = true;
  const retomada: Retomada = {
    texto: (document.getElementById("Memo1") as HTMLTextAreaElement).value,
    caixas: {},
    controles: {},
    timeout: (document.getElementById("TimeOutEdit") as HTMLInputElement).value,
    planejamento: {
      heuristica: (document.getElementById("heuristica") as HTMLSelectElement).value,
      expressao: (document.getElementById("expressao") as HTMLInputElement).value,
      planejador: (document.getElementById("planejador") as HTMLSelectElement).value,
      desempate: (document.getElementById("desempate") as HTMLSelectElement).value,
    },
  };
  for (const caixa of document.querySelectorAll<HTMLInputElement>("input[data-caixa]"))
    retomada.caixas[caixa.dataset.caixa ?? ""] = caixa.checked;
  for (const controle of document.querySelectorAll<HTMLInputElement>("input[data-controle]"))
    retomada.controles[controle.dataset.controle ?? ""] = Number(controle.value);
  sessionStorage.setItem(CHAVE, JSON.stringify(retomada));
  location.reload();
}

// What the previous core left, once: nothing on an ordinary load.
export function retomada(): Retomada | null {
  const guardada = sessionStorage.getItem(CHAVE);
  sessionStorage.removeItem(CHAVE);
  return guardada === null ? null : (JSON.parse(guardada) as Retomada);
}

// What reaches the page when the core fails: an abort surfaces as a
// WebAssembly.RuntimeError, and a C++ exception that left the core (memory exhausted:
// std::bad_alloc) as the number Emscripten throws for it, or a CppException object.
// The core handles its own errors, so either leaves it in no state to go on.
export function ehQuedaDoNucleo(erro: unknown): boolean {
  return erro instanceof WebAssembly.RuntimeError || typeof erro === "number" ||
    (erro instanceof Error && erro.name === "CppException");
}

// A failure in any call into the core, not only in a command's run, restarts it.
export function vigiaONucleo(): void {
  addEventListener("error", (evento) => {
    if (ehQuedaDoNucleo(evento.error)) reinicia();
  });
  addEventListener("unhandledrejection", (evento) => {
    if (ehQuedaDoNucleo(evento.reason)) reinicia();
  });
}
