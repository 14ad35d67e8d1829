// SPDX-License-Identifier: GPL-3.0-or-later
// The examples menu, built from the core's list. An example opens on a committed
// choice, the "Abrir exemplo" button or Enter on the menu, never while the arrows go
// over the closed menu; a file that does not arrive is said beside the menu, and the
// scene and the menu's choice stay as they were.
import { aoMudarDeIdioma } from "./idioma.js";
import type { ModuloTardomil } from "./tardomil_pagina.js";

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export function preparaExemplos(modulo: ModuloTardomil, abre: (arquivo: string, bytes: Uint8Array) => Promise<void>) {
  const menu = elemento<HTMLSelectElement>("exemplos");
  const estado = elemento<HTMLElement>("estado-exemplo");
  for (const { arquivo, titulo } of modulo.exemplos()) menu.add(new Option(titulo, arquivo));
  let aberto = "";
  // The example that did not arrive, said beside the menu; "" for none.
  let faltou = "";
  const dizOQueFaltou = () =>
    (estado.textContent = faltou && modulo.Sessao.textoExemploNaoCarregou(faltou));
  aoMudarDeIdioma(() => {
    const titulos = new Map(modulo.exemplos().map(({ arquivo, titulo }) => [arquivo, titulo]));
    for (const opcao of menu.options) if (titulos.has(opcao.value)) opcao.text = titulos.get(opcao.value) ?? "";
    dizOQueFaltou();
  });

  const abreEscolhido = async () => {
    const arquivo = menu.value;
    if (!arquivo) return;
    let bytes: Uint8Array;
    try {
      const resposta = await fetch("examples/" + encodeURIComponent(arquivo));
      if (!resposta.ok) throw new Error(String(resposta.status));
      bytes = new Uint8Array(await resposta.arrayBuffer());
    } catch {
      faltou = arquivo;
      dizOQueFaltou();
      menu.value = aberto;
      return;
    }
    faltou = "";
    dizOQueFaltou();
    aberto = arquivo;
    await abre(arquivo, bytes);
  };
  elemento("BtnExemplo").addEventListener("click", () => void abreEscolhido());
  menu.addEventListener("keydown", (e) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    void abreEscolhido();
  });
}
