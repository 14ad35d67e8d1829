// SPDX-License-Identifier: GPL-3.0-or-later
// The program's messages as in-page dialogs that never block the page: the rest of
// the page, the inspector included, stays usable while one is up. Messages wait in a
// queue and each gets its own OK, so that one command's message can never take the
// place of another's.
import { aoMudarDeIdioma, t } from "./idioma.js";

const caixa = () => document.getElementById("mensagem") as HTMLDialogElement;

// Who waits for the answer: the command under way (a match, a field update), or the
// page itself (a file too large, a text that cannot be saved...).
export type Origem = "comando" | "pagina";

interface Pendente {
  texto: string;
  erro: boolean;
  origem: Origem;
  responde: () => void;
}

const fila: Pendente[] = [];
let focoAntes: HTMLElement | null = null;

// How many wait after the one shown.
function mostraFila(): void {
  const depois = document.getElementById("mensagem-fila") as HTMLElement;
  depois.textContent = fila.length > 1 ? t("Mais %1 depois desta.", fila.length - 1) : "";
}

function exibe(): void {
  const atual = fila[0];
  const dialogo = caixa();
  (document.getElementById("mensagem-texto") as HTMLElement).textContent = atual.texto;
  mostraFila();
  dialogo.classList.toggle("erro", atual.erro);
  if (!dialogo.open) {
    focoAntes = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    dialogo.show();
  }
  (document.getElementById("mensagem-ok") as HTMLButtonElement).focus();
}

export function mostraMensagem(texto: string, erro: boolean, origem: Origem = "pagina"): Promise<void> {
  return new Promise((responde) => {
    fila.push({ texto, erro, origem, responde });
    if (fila.length === 1) exibe();
    else mostraFila();
  });
}

// Answers the message shown, or the first one of the given origin wherever it waits.
export function confirmaMensagem(origem?: Origem): void {
  const indice = origem === undefined ? 0 : fila.findIndex((m) => m.origem === origem);
  if (indice < 0 || indice >= fila.length) return;
  const [respondida] = fila.splice(indice, 1);
  if (fila.length > 0) {
    exibe();
  } else {
    caixa().close();
    if (focoAntes?.isConnected && !(focoAntes as HTMLButtonElement).disabled) focoAntes.focus();
    focoAntes = null;
  }
  respondida.responde();
}

export function preparaDialogos(): void {
  document.getElementById("mensagem-ok")?.addEventListener("click", () => confirmaMensagem());
  caixa().addEventListener("cancel", (evento) => {
    evento.preventDefault();
    confirmaMensagem();
  });
  const sobre = document.getElementById("sobre") as HTMLDialogElement;
  document.getElementById("BtnSobre")?.addEventListener("click", () => sobre.showModal());
  document.getElementById("sobre-fechar")?.addEventListener("click", () => sobre.close());
  aoMudarDeIdioma(mostraFila);
}
