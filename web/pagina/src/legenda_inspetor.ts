// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's legend as the core gives it: what a node, G, H and F are, each mark of
// the inspector's field drawn as the field draws it, and the main field's colours.
import { corCss } from "./cores.js";
import { type Marcas, PinturaDoInspetor } from "./pintura_inspetor.js";
import type { EntradaDaLegenda, ModuloTardomil } from "./tardomil_pagina.js";

const LADO = 30;
const SEM_MARCAS: Marcas = { calor: false, calorMaximo: 0, caminho: [], rota: [], apontada: null, encontro: null };

export function montaLegenda(modulo: ModuloTardomil, pintura: PinturaDoInspetor, raiz: HTMLElement): void {
  const legenda = modulo.legendaDoInspetor();
  const explicacao = document.createElement("p");
  explicacao.textContent = legenda.explicacao;
  const grupos = legenda.grupos.map((grupo) => {
    const titulo = document.createElement("h4");
    titulo.textContent = grupo.titulo;
    const lista = document.createElement("ul");
    lista.className = "legenda-inspetor";
    for (const entrada of grupo.entradas) {
      const item = document.createElement("li");
      const texto = document.createElement("span");
      texto.textContent = entrada.texto;
      item.append(amostra(modulo, pintura, entrada), texto);
      lista.append(item);
    }
    return [titulo, lista];
  });
  // Made again in another language: what stands under the section's heading is the legend.
  raiz.querySelectorAll(":scope > :not(h3)").forEach((feito) => feito.remove());
  raiz.append(explicacao, ...grupos.flat());
}

function amostra(modulo: ModuloTardomil, pintura: PinturaDoInspetor, entrada: EntradaDaLegenda): HTMLCanvasElement {
  const { Celula, Caminho, Rota, Calor } = modulo.AmostraDaLegenda;
  const largura = entrada.amostra === Calor ? 2 * LADO : LADO;
  const tela = document.createElement("canvas");
  const razao = devicePixelRatio || 1;
  tela.width = largura * razao;
  tela.height = LADO * razao;
  tela.style.width = `${largura}px`;
  tela.style.height = `${LADO}px`;
  tela.setAttribute("aria-hidden", "true");
  const c = tela.getContext("2d");
  if (!c) return tela;
  c.scale(razao, razao);
  if (entrada.amostra === Celula) {
    pintura.fundo(c, 0, 0, LADO, entrada.vista, entrada.foraDoCampo, SEM_MARCAS);
    pintura.frente(c, 0, 0, LADO, entrada.vista, false);
  } else if (entrada.amostra === Caminho || entrada.amostra === Rota) {
    c.fillStyle = corCss(modulo.corDoChao(false, false));
    c.fillRect(0, 0, LADO, LADO);
    pintura.linha(c, [{ x: 2, y: LADO - 6 }, { x: LADO / 2, y: LADO / 2 }, { x: LADO - 2, y: LADO / 2 }], LADO,
      entrada.amostra === Rota);
  } else if (entrada.amostra === Calor) {
    const passos = 8;
    for (let i = 0; i < passos; ++i) {
      c.fillStyle = corCss(modulo.corDoCalor(i + 1, passos));
      c.fillRect((i * largura) / passos, 0, largura / passos + 1, LADO);
    }
  } else {
    c.fillStyle = corCss(entrada.cor);
    c.fillRect(0, 0, LADO, LADO);
    c.strokeStyle = "#808080";
    c.strokeRect(0.5, 0.5, LADO - 1, LADO - 1);
  }
  return tela;
}
