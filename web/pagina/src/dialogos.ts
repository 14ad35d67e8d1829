// SPDX-License-Identifier: GPL-3.0-or-later
// The program's messages as in-page dialogs that never block the page: the rest of
// the page, the inspector included, stays usable while one is up.

const caixa = () => document.getElementById("mensagem") as HTMLDialogElement;

let aoConfirmar: (() => void) | null = null;

export function mostraMensagem(texto: string, erro: boolean): Promise<void> {
  const dialogo = caixa();
  (document.getElementById("mensagem-texto") as HTMLElement).textContent = texto;
  dialogo.classList.toggle("erro", erro);
  dialogo.show();
  (document.getElementById("mensagem-ok") as HTMLButtonElement).focus();
  return new Promise((resolve) => {
    aoConfirmar = resolve;
  });
}

export function confirmaMensagem(): void {
  if (!aoConfirmar) return;
  const resolve = aoConfirmar;
  aoConfirmar = null;
  caixa().close();
  resolve();
}

export function mensagemAberta(): boolean {
  return aoConfirmar !== null;
}

export function preparaDialogos(): void {
  document.getElementById("mensagem-ok")?.addEventListener("click", confirmaMensagem);
  caixa().addEventListener("cancel", (evento) => {
    evento.preventDefault();
    confirmaMensagem();
  });
  const sobre = document.getElementById("sobre") as HTMLDialogElement;
  document.getElementById("BtnSobre")?.addEventListener("click", () => sobre.showModal());
  document.getElementById("sobre-fechar")?.addEventListener("click", () => sobre.close());
}
