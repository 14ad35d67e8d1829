// SPDX-License-Identifier: GPL-3.0-or-later
// "Planejamento": the planner of the next matches, beside the options. Its words, its
// lists and the checking of the expression are the core's; the page draws them and
// forwards each change.
import { aoMudarDeIdioma } from "./idioma.js";
import type { ItemDoPlanejamento, Sessao } from "./tardomil_pagina.js";

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

function preenche(lista: HTMLSelectElement, itens: ItemDoPlanejamento[]): void {
  lista.replaceChildren(...itens.map((i) => new Option(i.rotulo, i.valor)));
}

// Fills the group and keeps it as the core says; aoMudar follows every change (the
// inspector's header and "Comparar" state the planner). Returns what redraws it.
export function preparaPlanejamento(sessao: Sessao, aoMudar: () => void): () => void {
  const heuristica = elemento<HTMLSelectElement>("heuristica");
  const expressao = elemento<HTMLInputElement>("expressao");
  const planejador = elemento<HTMLSelectElement>("planejador");
  const desempate = elemento<HTMLSelectElement>("desempate");
  // Its words and lists, in the current language.
  const rotula = () => {
    const p = sessao.planejamento();
    elemento("titulo-planejamento").textContent = p.titulo;
    elemento("rotulo-heuristica").textContent = p.rotuloDaHeuristica;
    elemento("rotulo-expressao").textContent = p.rotuloDaExpressao;
    elemento("rotulo-planejador").textContent = p.rotuloDoPlanejador;
    elemento("rotulo-desempate").textContent = p.rotuloDoDesempate;
    elemento("ajuda-expressao").textContent = p.ajuda;
    preenche(heuristica, p.heuristicas);
    preenche(planejador, p.planejadores);
    preenche(desempate, p.desempates);
  };
  rotula();

  const mostra = () => {
    const p = sessao.planejamento();
    heuristica.value = p.heuristica;
    planejador.value = p.planejador;
    desempate.value = p.desempate;
    // Rewritten only when the core's differs, so that typing keeps its cursor.
    if (expressao.value !== p.expressao) expressao.value = p.expressao;
    expressao.setAttribute("aria-invalid", String(p.erro !== ""));
    elemento("circunflexo").textContent = p.circunflexo;
    elemento("erro-expressao").textContent = p.erro;
    elemento("resumo-planejamento").textContent = p.resumo;
  };
  const muda = (acao: () => void) => () => {
    acao();
    mostra();
    aoMudar();
  };
  heuristica.addEventListener("change", muda(() => sessao.escolheHeuristica(heuristica.value)));
  expressao.addEventListener("input", muda(() => sessao.escreveExpressao(expressao.value)));
  planejador.addEventListener("change", muda(() => sessao.escolhePlanejador(planejador.value)));
  desempate.addEventListener("change", muda(() => sessao.escolheDesempate(desempate.value)));
  mostra();
  aoMudarDeIdioma(() => {
    rotula();
    mostra();
  });
  return mostra;
}
